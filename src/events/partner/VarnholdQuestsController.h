// The quests panel of the partner event window: two tabs (the partner game's quests and this game's),
// each list split into daily and one-time rows in the server's order, the link's connected or
// disconnected mark, and the reset countdown of the selected tab. The first state shown selects the
// app quests; every state published rebuilds the selected tab's rows (rows are reused, surplus ones
// hidden). Each opening asks for a fresh state. Main thread only.
#pragma once

#include <optional>
#include <vector>

#include "events/partner/VarnholdQuestResetCountdown.h"
#include "events/partner/VarnholdQuestView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "server/rest/VarnholdWS.h"

namespace game {

class VarnholdQuestsController : public platform::Component {
public:
    using QuestType = VarnholdQuestType;

    // Editor values.
    platform::Ref<platform::Button> varnholdQuestsTabButton;
    platform::Ref<platform::Button> zrvQuestsTabButton;
    platform::Sprite tabSprite;
    platform::Sprite selectedTabSprite;
    platform::Ref<VarnholdQuestResetCountdown> resetCountdown;
    platform::Ref<platform::GameObject> dailyQuestsContainer;
    platform::Ref<platform::GameObject> oneTimeQuestsContainer;
    platform::Ref<platform::GameObject> connectedStatus;
    platform::Ref<platform::GameObject> disconnectedStatus;
    platform::Template<VarnholdQuestView> questViewTemplate;
    // Rows stand one under another from the top of their container, this far apart.
    float rowSpacing = 120;

    void OnStateUpdated(const std::optional<VarnholdEventStateModel>& state);
    void SetQuestType(QuestType type);
    void UpdateQuestsLists();
    void UpdateVarnholdQuestsList(const std::vector<VarnholdQuest>& quests);
    void UpdateZrvQuestsList(const std::vector<VarnholdZrvQuest>& quests);

    std::optional<QuestType> SelectedQuestType() const { return _selected; }
    const std::vector<platform::Ref<VarnholdQuestView>>& DailyRows() const { return _dailyRows; }
    const std::vector<platform::Ref<VarnholdQuestView>>& OneTimeRows() const { return _oneTimeRows; }

protected:
    void Start() override;

private:
    template <class Quest>
    void UpdateList(const std::vector<Quest>& quests);

    std::optional<QuestType> _selected;
    std::optional<VarnholdEventStateModel> _state;
    std::vector<platform::Ref<VarnholdQuestView>> _dailyRows;
    std::vector<platform::Ref<VarnholdQuestView>> _oneTimeRows;
};

}  // namespace game

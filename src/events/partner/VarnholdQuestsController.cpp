/*
 * Holds the last event state and the selected tab, and rebuilds the rows from that pair when
 * either changes. Start wires the tabs and subscribes to the data source before it requests an
 * update, so the answer finds its listener. Both quest kinds pass through UpdateList, which splits
 * them by period into two row pools. The tabs share these pools, so a row can show a partner quest
 * now and an app quest after the next tap.
 */
#include "events/partner/VarnholdQuestsController.h"

#include <string>

#include "events/partner/VarnholdEventDataSource.h"
#include "foundation/ui/UIUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

using namespace platform;

void VarnholdQuestsController::Start() {
    auto self = RefAs<VarnholdQuestsController>();
    if (varnholdQuestsTabButton)
        varnholdQuestsTabButton->onClick()
            .Subscribe([self](Unit) {
                if (self) self->SetQuestType(QuestType::Varnhold);
            })
            .AddTo(*this);
    if (zrvQuestsTabButton)
        zrvQuestsTabButton->onClick()
            .Subscribe([self](Unit) {
                if (self) self->SetQuestType(QuestType::Zrv);
            })
            .AddTo(*this);
    if (!VarnholdEventDataSource::instanceExists()) return;
    auto* source = VarnholdEventDataSource::instance();
    source->CurrentStateObservable()
        .Subscribe([self](const VarnholdEventDataSource::State& state) {
            if (self) self->OnStateUpdated(state);
        })
        .AddTo(*this);
    source->RequestStateUpdate();
}

void VarnholdQuestsController::OnStateUpdated(const std::optional<VarnholdEventStateModel>& state) {
    Log::Info("[VarnholdQuestsController] OnStateUpdated: " + (state ? std::string(state->isIntegrated ? "True" : "False") : ""));
    // An empty state leaves the last one on screen instead of clearing the rows.
    if (!state) return;
    _state = state;
    if (connectedStatus) connectedStatus->SetActive(state->isIntegrated);
    if (disconnectedStatus) disconnectedStatus->SetActive(!state->isIntegrated);
    // Both branches rebuild the lists once, as SetQuestType calls UpdateQuestsLists itself. The
    // state has to be stored before this point.
    if (_selected)
        UpdateQuestsLists();
    else
        SetQuestType(QuestType::Zrv);
}

void VarnholdQuestsController::SetQuestType(QuestType type) {
    _selected = type;
    auto mark = [this](const Ref<Button>& tab, bool selected) {
        if (!tab) return;
        if (auto image = tab->gameObject().GetComponent<Image>()) image->SetSprite(selected ? selectedTabSprite : tabSprite);
    };
    mark(varnholdQuestsTabButton, type == QuestType::Varnhold);
    mark(zrvQuestsTabButton, type == QuestType::Zrv);
    // A tab tapped before the first state still gets its mark and countdown; the lists stay empty
    // until a state arrives, which then keeps that choice.
    UpdateQuestsLists();
    if (resetCountdown) resetCountdown->UpdateQuestType(type);
}

void VarnholdQuestsController::UpdateQuestsLists() {
    if (!_state || !_selected) return;
    if (*_selected == QuestType::Zrv)
        UpdateZrvQuestsList(_state->varnholdZrvQuests);
    else
        UpdateVarnholdQuestsList(_state->varnholdQuests);
}

template <class Quest>
void VarnholdQuestsController::UpdateList(const std::vector<Quest>& quests) {
    std::vector<Quest> daily, oneTime;
    // Whatever is not DAILY counts as one-time, and the incoming order is kept within both groups.
    for (const auto& quest : quests) (quest.timePeriod == Quest::TimePeriod::DAILY ? daily : oneTime).push_back(quest);
    auto bind = [this](VarnholdQuestView& view, const Quest& quest, int index) {
        view.Bind(quest);
        auto row = view.gameObject().GetComponent<RectTransform>();
        auto container = view.gameObject().parent();
        const auto* area = container ? container->GetComponent<RectTransform>().get() : nullptr;
        // Measured from the container's centre, upwards. In a container 600 high with rows of 110
        // and a spacing of 120, the rows stand at 245, 125, 5, -115 and -235; a sixth at -355
        // would pass the bottom edge at -300.
        if (row && area)
            row->SetAnchoredPosition(
                {0, area->rect().height / 2 - row->sizeDelta().y / 2 - rowSpacing * static_cast<float>(index)});
    };
    UIUtils::UpdateListWithReusedItems(&daily, questViewTemplate, _dailyRows, dailyQuestsContainer, bind);
    UIUtils::UpdateListWithReusedItems(&oneTime, questViewTemplate, _oneTimeRows, oneTimeQuestsContainer, bind);
}

void VarnholdQuestsController::UpdateVarnholdQuestsList(const std::vector<VarnholdQuest>& quests) { UpdateList(quests); }

void VarnholdQuestsController::UpdateZrvQuestsList(const std::vector<VarnholdZrvQuest>& quests) { UpdateList(quests); }

}  // namespace game

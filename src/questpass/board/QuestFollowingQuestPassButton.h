// The board's quest button: the icon of the quest tracked on the machine, its progress bar with
// "points/required", and a badge with the number of quest-pass items waiting. With nothing tracked it
// shows the quest pass emblem instead of the progress. Until the first quest arrives both texts read
// "LOADING". Scene component; main thread.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/i18n/ITranslationsReloader.h"
#include "platform/engine/Component.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "server/rest/QuestPassRecords.h"
#include "slots/presentation/side/SlotsBoardButtonWithProgress.h"

namespace game {

class QuestFollowingQuestPassButton : public platform::Component, public ITranslationsReloader {
public:
    // Editor values.
    platform::Ref<SlotsBoardButtonWithProgress> progress;
    platform::Ref<platform::GameObject> indicator;
    platform::Ref<platform::Text> indicatorText;
    platform::Ref<platform::Image> questIcon;
    platform::Ref<platform::GameObject> questPassIcon;
    platform::Ref<platform::GameObject> progressUi;
    platform::Color dimIconColor{0.5f, 0.5f, 0.5f, 1};
    platform::Sprite anySlotIcon = "quest_icon_slot";

    platform::Observable<platform::Unit> OnClick() const;
    // Bar at 0, loading texts, emblem hidden, the generic icon dimmed.
    void PreInit();
    void ShowLoadingState(bool loading);
    // The quest (or none) with the machine's icon (none: the generic one), at once or animated.
    void UpdateProgress(const std::optional<QuestPassQuest>& quest, const std::optional<platform::Sprite>& slotIcon,
                        bool instant);
    // Shown above 0: "9+" from 10 on.
    void UpdateIndicator(std::int32_t count);
    void ReloadTranslations() override;

    bool LoadingState() const { return _loadingState; }

private:
    void ApplyIcon(bool collectable, const std::optional<platform::Sprite>& slotIcon);

    bool _loadingState = false;
};

}  // namespace game

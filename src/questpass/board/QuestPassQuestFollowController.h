// Keeps the board's quest button on the quest the server tracks for the player on this machine: the
// tracked-quest request when the machine opens and at each UTC midnight, then the tracked quest of
// every completed round (the same quest animates, another one jumps). The badge counts the pass's
// waiting quests and rewards, updated only while the reels stand still. A tap stops auto play, then
// collects a finished quest (a daily one through the rewards window's advert doubling while the
// day's doubling lasts) or opens the quest pass window. Scene component; main thread.
#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/rx/Disposable.h"
#include "questpass/board/QuestFollowingQuestPassButton.h"
#include "server/rest/QuestPassWS.h"
#include "slots/presentation/ui/BaseSlotUI.h"
#include "ui/rewards/RewardsWindow.h"
#include "ui/widgets/CountdownTimer.h"

namespace game {

class QuestPassQuestFollowController : public platform::Component {
public:
    // Set by the scene before the controller starts.
    platform::Ref<QuestFollowingQuestPassButton> button;
    platform::Ref<BaseSlotUI> _slotUi;
    // The endpoint of the calls; none: the client's registry.
    std::shared_ptr<QuestPassWS> endpoint;

    void OnClick();
    const std::optional<TrackedSlotQuestPassQuest>& TrackedQuest() const { return _trackedQuest; }
    bool Loading() const { return _loading; }
    bool ButtonInitialized() const { return _buttonInitialized; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    QuestPassWS& Ws() const;
    std::int64_t SlotId() const;
    std::optional<platform::Sprite> SlotIcon(const std::optional<TrackedSlotQuestPassQuest>& tracked) const;
    void LoadTrackedQuest();
    void InitButton(const std::optional<TrackedSlotQuestPassQuest>& tracked);
    void OnRound(const std::optional<TrackedSlotQuestPassQuest>& tracked);
    void UpdateBadge();
    void Collect();
    void SendCollection(bool doubled, bool useAdCoupon);
    void OnMidnight();
    void StartMidnightCountdown();

    platform::Ref<CountdownTimer> _countdownTimer;
    std::optional<TrackedSlotQuestPassQuest> _trackedQuest;
    bool _loading = false;
    bool _buttonInitialized = false;
    platform::SerialDisposable _trackedRequest;
    platform::Ref<RewardsWindow> _rewardsWindow;
    platform::CompositeDisposable _subscriptions;
};

// Puts the quest button on the machine's board, beside the other side buttons.
platform::Ref<QuestPassQuestFollowController> AddQuestPassBoardButton(const platform::Ref<platform::GameObject>& board,
                                                                      const platform::Ref<BaseSlotUI>& slotUi);

}  // namespace game

/*
 * Feeds the button from two sources, the tracked-quest request and the completed rounds, and turns
 * taps into a collection or a window. Both sources end in _trackedQuest, which later decides
 * whether an update animates and what a tap does. _loading marks a running request or collection
 * and blocks taps, while _buttonInitialized says whether the button has been filled since the
 * start or the last midnight. Start must run first, because it readies the button and the timer
 * that the other steps use unchecked.
 */
#include "questpass/board/QuestPassQuestFollowController.h"

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/Image.h"
#include "questpass/data/QuestPassDataSource.h"
#include "server/rest/EndpointRecipe.h"
#include "server/rest/RestClient.h"
#include "ui/layout/ProgressBars.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

QuestPassWS& QuestPassQuestFollowController::Ws() const { return endpoint ? *endpoint : RestClient::QuestPass(); }

// 0 stands for no current machine and is sent to the server as it is.
std::int64_t QuestPassQuestFollowController::SlotId() const {
    const auto& slot = GameData::CurrentSlot();
    return slot ? slot->id : 0;
}

std::optional<platform::Sprite> QuestPassQuestFollowController::SlotIcon(
    const std::optional<TrackedSlotQuestPassQuest>& tracked) const {
    // A quest for spins on any machine keeps the generic icon, even when the current machine has
    // one of its own.
    if (tracked && tracked->quest && tracked->quest->questName == QuestType::ANY_SLOT_SPIN) return std::nullopt;
    const auto& slot = GameData::CurrentSlot();
    if (!slot || slot->icon.empty()) return std::nullopt;
    return slot->icon;
}

void QuestPassQuestFollowController::Start() {
    // Without a button nothing is subscribed or requested, which is why the handlers below use it
    // without a check.
    if (!GameData::WasProperlyLaunched() || !button) return;
    button->PreInit();
    auto self = RefAs<QuestPassQuestFollowController>();
    _subscriptions.Add(button->OnClick().Subscribe([self](platform::Unit) {
        if (self) self->OnClick();
    }));
    _countdownTimer = gameObject().GetComponent<CountdownTimer>();
    if (!_countdownTimer) _countdownTimer = gameObject().AddComponent<CountdownTimer>();
    _subscriptions.Add(_countdownTimer->OnCountDownComplete().Subscribe([self](platform::Unit) {
        if (self) self->OnMidnight();
    }));
    StartMidnightCountdown();
    if (_slotUi)
        _subscriptions.Add(_slotUi->UiEvents().OnRoundCompleted.AsObservable().Subscribe(
            [self](const BaseSlotUI::RoundCompletedEvent& round) {
                if (self) self->OnRound(round.second);
            }));
    if (QuestPassDataSource::instanceExists())
        _subscriptions.Add(QuestPassDataSource::instance()->DataChangedObservable().Subscribe(
            [self](const QuestPassDataSource::State&) {
                if (self) self->UpdateBadge();
            }));
    LoadTrackedQuest();
}

void QuestPassQuestFollowController::OnDestroy() {
    _subscriptions.Dispose();
    _trackedRequest.Dispose();
}

// Aims at one midnight only, so OnMidnight has to call it again for the next day.
void QuestPassQuestFollowController::StartMidnightCountdown() {
    _countdownTimer->StartCountdown(AbsoluteTime::UtcMidnight(), 1, CountdownTimer::DefaultCurrentTimeGetter());
}

void QuestPassQuestFollowController::LoadTrackedQuest() {
    // The earlier request is dropped before _loading is raised. Its Finally step clears the flag
    // when it is disposed, and in the opposite order that would mark the new request as finished.
    _trackedRequest.Set(platform::Disposable());
    auto self = RefAs<QuestPassQuestFollowController>();
    _loading = true;
    _trackedRequest.Set(Ws().GetTrackedSlotQuest(SlotId())
                            .Finally([self] {
                                if (self) self->_loading = false;
                            })
                            .Subscribe(
                                [self](const TrackedSlotQuestPassQuest& tracked) {
                                    if (!self) return;
                                    self->_loading = false;
                                    self->InitButton(tracked);
                                },
                                [](std::exception_ptr error) { ExceptionExtensions::LogException(error); }));
}

// Fills the button without animation and accepts an answer with no quest, which brings up the
// emblem. From here on rounds may animate.
void QuestPassQuestFollowController::InitButton(const std::optional<TrackedSlotQuestPassQuest>& tracked) {
    _trackedQuest = tracked;
    button->UpdateProgress(tracked ? tracked->quest : std::nullopt, SlotIcon(tracked), true);
    _buttonInitialized = true;
}

void QuestPassQuestFollowController::OnRound(const std::optional<TrackedSlotQuestPassQuest>& tracked) {
    // The round's quest is newer than any answer still on its way.
    if (_loading) {
        // Disposing the request keeps a late answer from putting older points back on the button.
        _trackedRequest.Set(platform::Disposable());
        _loading = false;
    }
    // Read before InitButton, which overwrites _trackedQuest and would make every round look like
    // a continuation.
    const bool hadQuest = _trackedQuest && _trackedQuest->quest;
    const bool hasQuest = tracked && tracked->quest;
    // Covers the first fill and the loss of a quest. When there was no quest before and there is
    // none now, an initialized button is left as it is.
    if (!_buttonInitialized || (hadQuest && !hasQuest)) InitButton(tracked);
    if (!hasQuest) return;
    // With quest 7 tracked, a round reporting quest 7 with more points animates, while one
    // reporting quest 8 jumps. The hadQuest test comes first because the id comparison reads the
    // old quest.
    const bool instant = !hadQuest || _trackedQuest->quest->id != tracked->quest->id;
    button->UpdateProgress(tracked->quest, SlotIcon(tracked), instant);
    UpdateBadge();
    _trackedQuest = tracked;
}

void QuestPassQuestFollowController::UpdateBadge() {
    // A state published during a spin is skipped, not queued. The next call reads the last
    // published state, so nothing is lost by waiting.
    if (_slotUi && _slotUi->IsPlaying) return;
    if (!QuestPassDataSource::instanceExists()) return;
    const auto& state = QuestPassDataSource::instance()->LastPublishedState();
    if (!state) return;
    // 2 finished quests and 3 level rewards show as 5, and a sum of 0 hides the badge.
    button->UpdateIndicator(state->AvailableCollectibleQuestsCount() + state->AvailableCollectibleRewardsCount());
}

void QuestPassQuestFollowController::OnClick() {
    // Ignoring taps here keeps a second tap from sending the same collection twice.
    if (_loading) return;
    if (_slotUi)
        if (auto* controller = _slotUi->SlotController()) controller->StopAutoSpins();
    if (_trackedQuest && _trackedQuest->quest && _trackedQuest->quest->CanBeCollected()) {
        Collect();
    } else if (WindowsSpawner::instanceExists()) {
        WindowsSpawner::instance()->QuestPassWindow();
    }
}

void QuestPassQuestFollowController::Collect() {
    if (!_trackedQuest || !_trackedQuest->quest || _loading) return;
    const auto& quest = *_trackedQuest->quest;
    // The choice of doubling needs all three: a daily quest, the day's doubling still unused, and
    // a spawner to open the window. Otherwise the plain reward is collected at once.
    if (quest.questPeriodType != QuestTimePeriod::DAILY || !_trackedQuest->canClaimDailyAdReward ||
        !WindowsSpawner::instanceExists()) {
        SendCollection(false, false);
        return;
    }
    // Kept in a field because SendCollection later updates this window with the doubled reward, or
    // closes it on failure.
    _rewardsWindow = WindowsSpawner::instance()->RewardsWindow();
    if (!_rewardsWindow) return;
    auto self = RefAs<QuestPassQuestFollowController>();
    // Nothing is sent to the server until the player chooses in the window.
    _subscriptions.Add(_rewardsWindow->ShowRewardsWindowInDeferredMode(quest.rewardResponse, true)
                           .Subscribe([self](const RewardsWindow::DeferredModeCallback& choice) {
                               if (self) self->SendCollection(choice.DoubleRewardForAd, choice.UseAdCoupon);
                           }));
}

void QuestPassQuestFollowController::SendCollection(bool doubled, bool useAdCoupon) {
    // Checked again because a round may have cleared the quest while the rewards window was open.
    // The id sent is the one tracked at this moment.
    if (!_trackedQuest || !_trackedQuest->quest) return;
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN);
    auto self = RefAs<QuestPassQuestFollowController>();
    // The hooks belong to the single attempt, inside the retry, so _loading follows each attempt
    // and a failure is logged even when the retry succeeds.
    auto attempt = Ws().CollectQuestRewardOnSlot(_trackedQuest->quest->id, SlotId(), doubled, useAdCoupon)
                       .WhileRunning(
                           [self] {
                               if (self) self->_loading = true;
                           },
                           [self] {
                               LoadingScreenManager::HideLoadingScreen();
                               if (self) self->_loading = false;
                           })
                       .DoOnError([](std::exception_ptr error) { ExceptionExtensions::LogException(error); });
    _subscriptions.Add(
        rest::WithRetry(attempt, RetryPolicy::Attempts(2, 1))
            .Subscribe(
                [self, doubled](const QuestPassCollectSlotQuestRewardResponse& answer) {
                    if (!self) return;
                    // The next quest goes on the button first, even when the answer carries no
                    // reward to show.
                    self->InitButton(answer.trackedQuest);
                    const auto& claim = answer.claimRewardResponse;
                    if (auto& user = GameData::User()) user->UpdateAll(claim.updatedUser);
                    // Without a claimed reward there is no window to fill, and the pass data is
                    // not reloaded either.
                    if (!claim.HasClaimedReward()) return;
                    // A doubled reward goes into the window the player chose in, while a plain one
                    // is shown through a window asked for here.
                    if (doubled) {
                        RewardsWindow::UpdateWithDoubledReward(self->_rewardsWindow, *claim.claimedReward);
                    } else if (WindowsSpawner::instanceExists()) {
                        if (auto window = WindowsSpawner::instance()->RewardsWindow())
                            window->ShowRewardsWindow(*claim.claimedReward);
                    }
                    // Reloading publishes a new state, which reaches UpdateBadge through the
                    // subscription made in Start, so the collected quest leaves the count.
                    // LoadData does nothing if the source is already busy.
                    if (QuestPassDataSource::instanceExists()) QuestPassDataSource::instance()->LoadData();
                },
                [self](std::exception_ptr error) {
                    // The dialog needs nothing from the controller, so the player sees the error
                    // even if the board has closed meanwhile.
                    DialogBuilder::ShowSimpleInformationDialog(
                        ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
                    if (self && self->_rewardsWindow) self->_rewardsWindow->CloseWindow();
                }));
}

void QuestPassQuestFollowController::OnMidnight() {
    // Lowered so that a round finishing before the answer fills the button itself; OnRound then
    // cancels the request.
    _buttonInitialized = false;
    button->ShowLoadingState(true);
    LoadTrackedQuest();
    StartMidnightCountdown();
}

// Builds the button's objects in code and wires the three components: the progress bar, the view
// over it and the controller over both. Children are created from back to front.
platform::Ref<QuestPassQuestFollowController> AddQuestPassBoardButton(const platform::Ref<platform::GameObject>& board,
                                                                      const platform::Ref<BaseSlotUI>& slotUi) {
    platform::Ref<platform::Text> label;
    auto clickable = ui::MakeButton("QuestPassButton", board, {150, 150}, {-870, 110}, "", &label);
    auto& object = clickable->gameObject();
    auto progress = object.AddComponent<SlotsBoardButtonWithProgress>();
    progress->button = clickable;
    progress->progressPanel = clickable->GetComponent<platform::Image>();
    progress->fullProgressPanelIcon = "quest_panel_full";
    progress->incompleteProgressPanelIcon = "quest_panel";
    auto progressUi = platform::GameObject::Create("ProgressUi", object.ref());
    ui::Stretch(progressUi);
    auto bar = platform::GameObject::Create("Progress", progressUi);
    ui::Centred(bar, {140, 24}, {0, -55});
    progress->progressBar = bar->AddComponent<FillingProgressBar>();
    auto fill = platform::GameObject::Create("Fill", bar);
    ui::Stretch(fill);
    progress->progressBar->progressBar = fill->AddComponent<platform::Image>();
    // The fill and the quest icon take no raycasts, so taps on them reach the button underneath.
    progress->progressBar->progressBar->SetRaycastTarget(false);
    // Has the same size and place as the bar, so the full state can stand in for it without a
    // shift.
    progress->fullProgressBar = platform::GameObject::Create("FullProgress", progressUi);
    ui::Centred(progress->fullProgressBar, {140, 24}, {0, -55});
    progress->progressText = ui::Label("ProgressText", progressUi, {140, 40}, {0, -55});
    progress->collectText = ui::Label("CollectText", progressUi, {140, 40}, {0, -55}, I18n::Get("COLLECT"));

    auto view = object.AddComponent<QuestFollowingQuestPassButton>();
    view->progress = progress;
    view->progressUi = progressUi;
    auto icon = platform::GameObject::Create("QuestIcon", object.ref());
    ui::Centred(icon, {90, 90}, {0, 15});
    view->questIcon = icon->AddComponent<platform::Image>();
    view->questIcon->SetRaycastTarget(false);
    auto emblem = platform::GameObject::Create("QuestPassIcon", object.ref());
    ui::Centred(emblem, {90, 90}, {0, 15});
    emblem->AddComponent<platform::Image>()->SetSprite("quest_pass_emblem");
    view->questPassIcon = emblem;
    auto badgeText = ui::Label("Indicator", object.ref(), {60, 40}, {55, 60});
    view->indicator = badgeText->gameObject().ref();
    view->indicatorText = badgeText;
    // Hidden until UpdateBadge has a count above 0.
    view->indicator->SetActive(false);

    auto controller = object.AddComponent<QuestPassQuestFollowController>();
    // Both references must be in place before Start runs, since it subscribes to them once.
    controller->button = view;
    controller->_slotUi = slotUi;
    return controller;
}

}  // namespace game

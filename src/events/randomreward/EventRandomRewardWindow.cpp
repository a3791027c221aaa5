/*
 * Runs the event window from loading the state to buying the remaining rewards. The controller
 * turns taps and button clicks into requests of the data source and shows the answers on the
 * tiles, in the rewards window or in a dialog. It does not tell the bottom panel or the highlight
 * animation about changes: both read the shared data source in their own Update. A tile's draw
 * animation starts with the tap, before the answer is known, and the reveal waits for its end.
 * Loading comes first, since a tap does nothing without a record.
 */
#include "events/randomreward/EventRandomRewardWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "events/randomreward/EventRandomRewardButton.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/sound/SoundsExtensions.h"
#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/DateTimeUtil.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Accelerometer.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "store/payment/Purchaser.h"
#include "store/purchase/StorePurchasesController.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::Ref;
using State = EventRandomRewardDataSource::State;

// ---- EventRandomRewardWindow ----

platform::Observable<platform::Unit> EventRandomRewardWindow::OnCollectRewardButtonClicked() const {
    // Never gives callers a stream to subscribe to even without a button; it simply sends nothing.
    return actionButton ? actionButton->onClick() : platform::Observable<platform::Unit>::Never();
}

void EventRandomRewardWindow::Start() {
    auto self = RefAs<EventRandomRewardWindow>();
    if (closeButton)
        closeButton->onClick()
            .Subscribe([self](platform::Unit) {
                if (self) self->CloseWindow();
            })
            .AddTo(*this);
}

// ---- EventRandomRewardView ----

platform::RectTransform* EventRandomRewardView::Rect() const { return gameObject().GetComponent<platform::RectTransform>().get(); }

platform::Observable<platform::Unit> EventRandomRewardView::OnClick() const {
    return button ? button->onClick() : platform::Observable<platform::Unit>::Never();
}

void EventRandomRewardView::Start() {
    // The highlight animation always returns to this height, so it is read before any animation
    // moves the tile.
    if (auto* rect = Rect()) startY_ = rect->anchoredPosition().y;
    ChangeRewardStateToHidden();
}

void EventRandomRewardView::OnDestroy() {
    // The tweens act on this tile's objects, some through plain pointers, so they must not outlive
    // it.
    highlight_.Kill();
    drawAnimation_.Kill();
    reveal_.Kill();
}

void EventRandomRewardView::ChangeRewardStateToHidden() {
    if (rewardGroup) rewardGroup->SetAlpha(0);
    // White leaves the sprite in its own colours, which undoes the grey of a revealed tile.
    if (image) image->SetColor(platform::Color::white());
}

// Shows a reward at once, without animation. The drawn one stands out by its font size, a lighter
// tile (0.45 against 0.15) and full opacity instead of 0.66.
void EventRandomRewardView::InitializeWithReward(const Reward& reward, bool drawn) {
    if (rewardView) {
        rewardView->BindReward(reward);
        if (const auto& text = rewardView->Text()) text->SetFontSize(drawn ? drawnRewardFontSize : regularRewardFontSize);
    }
    const float grey = drawn ? 0.45f : 0.15f;
    if (image) image->SetColor({grey, grey, grey, 1});
    if (rewardGroup) rewardGroup->SetAlpha(drawn ? 1.0f : 0.66f);
}

platform::Tween EventRandomRewardView::StartHighlightAnimation(double duration) {
    // A running highlight is dropped first. The new one aims at fixed values based on startY_, not
    // on the present height, so repeated starts cannot make the tile drift.
    highlight_.Kill();
    auto* rect = Rect();
    if (!rect) return {};
    const float start = startY_;
    // Each Append begins a half and the Join after it runs alongside. With a duration of 1 the
    // tile rises by 20 and grows to 1.02 in 0.5 seconds, then returns in the other 0.5.
    auto sequence = platform::Tweens::NewSequence()
                        .Append(platform::MoveLocalYTo(*rect, start + 20, duration / 2))
                        .Join(platform::ScaleTo(*rect, 1.02f, duration / 2))
                        .Append(platform::MoveLocalYTo(*rect, start, duration / 2))
                        .Join(platform::ScaleTo(*rect, 1.0f, duration / 2))
                        .SetEase(platform::Ease::InOutSine)
                        .SetTarget(*this);
    if (shine) {
        shine->duration = static_cast<float>(duration);
        shine->Play();
    }
    highlight_ = sequence;
    return highlight_;
}

void EventRandomRewardView::AbortHighlightAnimation() {
    // Completing, unlike killing, brings the tile to the sequence's last values, its resting
    // height and scale 1, so that the next animation starts from there.
    if (highlight_ && highlight_.IsActive()) highlight_.Complete();
}

void EventRandomRewardView::StartDrawRewardAnimation() {
    if (openingSound) SoundsExtensions::PlaySound(openingSound);
    // The highlight and the draw animation both change the tile's scale and position, so the first
    // must end before the second begins.
    AbortHighlightAnimation();
    auto* rect = Rect();
    if (!rect) return;
    // The three shakes of position, rotation and scale run together and form one step of 1.25
    // seconds in the sequence below.
    auto shakes = platform::Tweens::NewSequence()
                      .Append(platform::ShakeAnchored(*rect, {1, 1}, 1.25))
                      .Join(platform::ShakeRotation(*rect, 1, 1.25))
                      .Join(platform::Tweens::Shake([rect] { return rect->localScale(); },
                                                    [rect](const platform::Vector3& v) { rect->SetLocalScale(v); },
                                                    {0.2f, 0.2f, 0}, 1.25));
    auto sequence = platform::Tweens::NewSequence()
                        .Append(platform::ScaleTo(*rect, 0.9f, 0.15))
                        .Append(platform::ScaleTo(*rect, 1.0f, 0.15))
                        .Append(shakes);
    // The tile ends in the same grey that InitializeWithReward gives a drawn one, so a later
    // opening looks alike. The whole sequence lasts 0.15 + 0.15 + 1.25 + 0.25 = 1.8 seconds, or
    // 1.55 without an image.
    if (image) sequence = sequence.Append(platform::ColorTo(*image, {0.45f, 0.45f, 0.45f, 1}, 0.25));
    drawAnimation_ = sequence.SetEase(platform::Ease::InOutSine).SetTarget(*this);
}

void EventRandomRewardView::BindRewardAnimation(const RewardComponent& component) {
    if (!rewardView) return;
    rewardView->BindWithSingleComponent(component);
    auto* viewRect = rewardView->gameObject().GetComponent<platform::RectTransform>().get();
    // The reward starts at scale 0 and grows to 1 while its group fades in.
    if (viewRect) viewRect->SetLocalScale(platform::Vector3(0, 0, 0));
    // The reveal waits for what is left of the draw animation. If the answer comes 0.5 seconds
    // into the 1.8, the delay is 1.3; if the animation is already over, it is 0.
    const double delay = Drawing() ? std::max(0.0, drawAnimation_.Duration() - drawAnimation_.Elapsed()) : 0.0;
    auto sequence = platform::Tweens::NewSequence().AppendInterval(delay);
    if (rewardGroup) sequence = sequence.Append(platform::FadeTo(*rewardGroup, 1, 0.25));
    if (viewRect) sequence = sequence.Join(platform::ScaleTo(*viewRect, 1.0f, 0.25));
    reveal_ = sequence.SetTarget(*this);
}

// ---- EventRandomRewardController ----

void EventRandomRewardController::Awake() {
    window_ = gameObject().GetComponent<EventRandomRewardWindow>();
    const auto buttons = platform::Engine::Current().FindObjectsOfType<EventRandomRewardButton>(true);
    // The lobby's button is optional; it is kept only to hide its indicator after a collection.
    if (!buttons.empty()) lobbyButton_ = buttons.front();
}

void EventRandomRewardController::Start() {
    // The tiles stay locked until a loaded record says NOT_DRAWN, so a failed load leaves them
    // locked.
    SetTilesInteractable(false);
    auto self = RefAs<EventRandomRewardController>();
    if (dataSource)
        subscriptions_.Add(dataSource->LoadState().Subscribe(
            [self](const EventRandomRewardState& state) {
                if (self) self->OnStateLoaded(state);
            },
            [](std::exception_ptr error) { ExceptionExtensions::LogException(error); }));
    if (window_)
        subscriptions_.Add(window_->OnCollectRewardButtonClicked().Subscribe([self](platform::Unit) {
            if (self) self->OnButtonClick();
        }));
    // Each handler captures its own copy of i, the tile's index, which is later stored as the
    // drawn tile.
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i])
            subscriptions_.Add(tiles[i]->OnClick().Subscribe([self, i](platform::Unit) {
                if (self) self->OnRewardObjectClick(static_cast<std::int32_t>(i));
            }));
    // The purchase events are static and shared by the whole store, so the handlers must sort out
    // purchases that were not started here.
    subscriptions_.Add(StorePurchasesController::OnPurchaseFinished().Subscribe([self](const CompletedOrder& order) {
        if (self) self->OnPurchaseFinished(order);
    }));
    subscriptions_.Add(StorePurchasesController::OnPurchaseCancelled().Subscribe([self](platform::Unit) {
        if (self) self->OnPurchaseFailed();
    }));
}

// Ends the requests still running as well as the click and purchase subscriptions.
void EventRandomRewardController::OnDestroy() { subscriptions_.Dispose(); }

void EventRandomRewardController::SetTilesInteractable(bool interactable) {
    if (!tilesGroup) return;
    tilesGroup->SetInteractable(interactable);
    tilesGroup->SetBlocksRaycasts(interactable);
}

EventRandomRewardView* EventRandomRewardController::Tile(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= tiles.size()) return nullptr;
    return tiles[static_cast<std::size_t>(index)].get();
}

std::vector<Reward> EventRandomRewardController::CreateAdjustedRewardsList(const EventRandomRewardState& state) const {
    const auto& user = GameData::User();
    // Layout and lookup read the same stored index, so the drawn reward lies on the tile that the
    // callers mark as drawn. Without a user the seed comes from id 0.
    return EventRandomRewardUtils::CreateAdjustedRewardsList(state.dailyRewards, state.baseReward, user ? user->id : 0,
                                                             EventRandomRewardDataSource::DrawnRewardObjectIndex());
}

void EventRandomRewardController::OnStateLoaded(const EventRandomRewardState& state) {
    SetTilesInteractable(EventRandomRewardDataSource::StateOf(state) == State::NOT_DRAWN);
    // This copy, not the record, tells the later handlers whether a reward has been drawn.
    drawnReward_ = state.drawnReward;
    for (auto& tile : tiles)
        if (tile) tile->ChangeRewardStateToHidden();
    // Past this point tiles.size() - 1 cannot wrap around, and tiles.front() exists.
    if (tiles.empty()) return;
    const auto stored = EventRandomRewardDataSource::DrawnRewardObjectIndex();
    if (!state.dailyRewards.empty()) {
        const auto list = CreateAdjustedRewardsList(state);
        const auto drawnIndex = EventRandomRewardUtils::TileIndexWithin(stored, list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Rewards beyond the last tile all go onto it, and the last one written stays: with 9
            // tiles and 11 rewards, tile 8 shows the reward at index 10.
            auto& tile = tiles[std::min(i, tiles.size() - 1)];
            if (tile) tile->InitializeWithReward(list[i], static_cast<std::int32_t>(i) == drawnIndex);
        }
    } else if (state.drawnReward) {
        // Without the day's list only the drawn reward is known. It goes onto the stored tile, or
        // the first one if that index has no tile.
        auto* tile = Tile(stored);
        if (!tile) tile = tiles.front().get();
        if (tile) tile->InitializeWithReward(*state.drawnReward, true);
    }
}

void EventRandomRewardController::OnRewardObjectClick(std::int32_t index) {
    // A tap counts only with a loaded record, no earlier draw and no request under way, which
    // keeps a second tap from drawing again.
    if (!dataSource || !dataSource->CurrentState() || drawnReward_ || dataSource->IsUpdatingState()) return;
    SetTilesInteractable(false);
    // All tiles may be in the middle of a highlight, not just the tapped one, so each is brought
    // to rest.
    for (auto& tile : tiles)
        if (tile) tile->AbortHighlightAnimation();
    // The animation starts now to cover the wait for the answer; OnRewardDrawn adds the reward to
    // it.
    if (auto* tile = Tile(index)) tile->StartDrawRewardAnimation();
    auto self = RefAs<EventRandomRewardController>();
    subscriptions_.Add(dataSource->DrawReward().Subscribe(
        [self, index](const Reward& reward) {
            if (self) self->OnRewardDrawn(reward, index);
        },
        [](std::exception_ptr error) { ShowErrorDialog(error); }));
}

void EventRandomRewardController::OnRewardDrawn(const Reward& reward, std::int32_t index) {
    // The index is stored only after a successful draw, so a failed one leaves the former value.
    // The next opening of the window reads it to place the reward on the same tile.
    EventRandomRewardDataSource::SetDrawnRewardObjectIndex(index);
    drawnReward_ = reward;
    auto* tile = Tile(index);
    if (!tile && !tiles.empty()) tile = tiles.front().get();
    // The tile has room for one component, so the first stands for the reward; the rewards window
    // gets the whole of it.
    if (tile && !reward.components.empty()) tile->BindRewardAnimation(reward.components.front());
}

void EventRandomRewardController::OnButtonClick() {
    if (!dataSource || dataSource->IsUpdatingState()) return;
    const auto& state = dataSource->CurrentState();
    auto self = RefAs<EventRandomRewardController>();
    switch (dataSource->CurrentStateAbstraction()) {
        case State::NOT_DRAWN:
        case State::COMPLETED: return;
        case State::REWARD_DRAWN: {
            if (!drawnReward_ || !WindowsSpawner::instanceExists()) return;
            rewardsWindow_ = WindowsSpawner::instance()->RewardsWindow();
            if (!rewardsWindow_) return;
            // In deferred mode the window reports the player's choice first, and only that choice
            // starts the claim, since the request must say whether the reward is doubled and a
            // coupon used.
            subscriptions_.Add(rewardsWindow_->ShowRewardsWindowInDeferredMode(*drawnReward_, true, "")
                                   .Subscribe([self](const RewardsWindow::DeferredModeCallback& choice) {
                                       if (self) self->Collect(choice.DoubleRewardForAd, choice.UseAdCoupon);
                                   }));
            return;
        }
        case State::REWARD_COLLECTED:
            // An error hides the loading screen again. After a success it stays up, because the
            // purchase follows directly.
            LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN);
            subscriptions_.Add(dataSource->PlaceOrderForAllDailyRewards().Subscribe(
                [self](const CreateOrderResponse& order) {
                    if (self) self->OnStoreOrderPlaced(order);
                },
                [](std::exception_ptr error) {
                    LoadingScreenManager::HideLoadingScreen();
                    ShowErrorDialog(error);
                }));
            return;
        case State::ORDER_STARTED:
            if (state && state->orderStatus) {
                LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN);
                // The order already exists, so its purchase is taken up again with the recorded id
                // and package instead of placing a second order.
                CompletePurchase(state->orderStatus->id, state->rewardIapPackage);
            } else {
                DialogBuilder::ShowSimpleInformationDialog(I18n::Get("NO_ORDER_FOUND"));
            }
            return;
    }
}

void EventRandomRewardController::Collect(bool doubledForAd, bool useAdCoupon) {
    if (!dataSource) return;
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN);
    auto self = RefAs<EventRandomRewardController>();
    subscriptions_.Add(dataSource->ClaimReward(doubledForAd, useAdCoupon)
                           .Finally([] { LoadingScreenManager::HideLoadingScreen(); })
                           .Subscribe(
                               [self](const EventRandomRewardCollectRewardResponse& answer) {
                                   if (self) self->OnRewardCollected(answer);
                               },
                               [self](std::exception_ptr error) {
                                   if (self) self->OnRewardCollectFail(error);
                               }));
}

void EventRandomRewardController::OnRewardCollected(const EventRandomRewardCollectRewardResponse& answer) {
    if (dataSource && dataSource->CurrentState()) {
        // The data source has already written the day's rewards into the record when this handler
        // runs, so the list here is the full grid.
        const auto list = CreateAdjustedRewardsList(*dataSource->CurrentState());
        const auto stored = EventRandomRewardUtils::TileIndexWithin(EventRandomRewardDataSource::DrawnRewardObjectIndex(),
                                                                    list.size());
        for (std::size_t i = 0; i < list.size(); ++i)
            if (static_cast<std::int32_t>(i) != stored)
                if (auto* tile = Tile(static_cast<std::int32_t>(i))) tile->InitializeWithReward(list[i], false);
    }
    if (lobbyButton_) lobbyButton_->HideIndicator();
    // The rewards window is still the one opened for the choice; it changes only if the answer
    // names a claimed reward.
    if (answer.claimInfo.claimedReward) RewardsWindow::UpdateWithDoubledReward(rewardsWindow_, *answer.claimInfo.claimedReward);
}

void EventRandomRewardController::OnRewardCollectFail(std::exception_ptr error) {
    ExceptionExtensions::LogException(error);
    ShowErrorDialog(error);
    // The rewards window may already be closing by the player's hand, so it is closed only if that
    // has not been requested.
    if (rewardsWindow_ && !rewardsWindow_->IsDestroyRequested()) rewardsWindow_->CloseWindow();
}

void EventRandomRewardController::ShowErrorDialog(std::exception_ptr error) {
    DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
}

void EventRandomRewardController::OnStoreOrderPlaced(const CreateOrderResponse& order) {
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN);
    CompletePurchase(order.id, order.iapPackage.value_or(std::string()));
}

void EventRandomRewardController::StartOrder(const std::string& orderId, const std::string& iapPackage) {
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN);
    CompletePurchase(orderId, iapPackage);
}

void EventRandomRewardController::CompletePurchase(const std::string& orderId, const std::string& iapPackage) {
    // Set before the call, so that an outcome reported while it still runs is recognised as this
    // window's own.
    purchasing_ = true;
    StorePurchasesController::CompleteIapPurchase(orderId, iapPackage, PurchaseInvoker::EVENT_RANDOM_REWARD);
}

void EventRandomRewardController::OnPurchaseFinished(const CompletedOrder& order) {
    // A finished order names its invoker, so purchases from other places are left alone.
    if (order.PurchaseInvoker != PurchaseInvoker::EVENT_RANDOM_REWARD) return;
    purchasing_ = false;
    if (!dataSource) return;
    auto& state = dataSource->MutableState();
    // With this status the derived state becomes COMPLETED, and the bottom panel slides its button
    // away in its next Update.
    if (state && state->orderStatus) state->orderStatus->status = StoreOrderStatus::COMPLETED;
    if (state && state->orderReward && WindowsSpawner::instanceExists())
        if (auto rewards = WindowsSpawner::instance()->RewardsWindow()) rewards->ShowRewardsWindow(*state->orderReward, "");
    if (auto& user = GameData::User()) user->UpdateAll(order.CollectionResponse.updatedUser);
}

void EventRandomRewardController::OnPurchaseFailed() {
    // A cancellation carries no order, so this flag is the only sign that the purchase was started
    // here.
    if (!purchasing_) return;
    purchasing_ = false;
    DialogBuilder::ShowSimpleInformationDialog(I18n::Get("PURCHASE_FAILED"));
}

// ---- EventRandomRewardBottomPanelController ----

std::string EventRandomRewardBottomPanelController::ActionText(State state, const std::optional<std::string>& price) {
    // The placeholder stands in when the store knows no package for the recorded id.
    const auto shownPrice = price ? *price : std::string("$?.??");
    switch (state) {
        case State::ORDER_STARTED: return I18n::Get("COMPLETE_ORDER") + "\n" + shownPrice;
        case State::REWARD_COLLECTED: return I18n::Get("PURCHASE_OTHER_REWARDS") + "\n" + shownPrice;
        case State::REWARD_DRAWN: return I18n::Get("COLLECT_REWARD");
        // NOT_DRAWN and COMPLETED end here; the button is hidden in both, so the text is not seen.
        default: return "?";
    }
}

void EventRandomRewardBottomPanelController::Start() {
    // Apply computes its targets from these resting places, not from the present ones, so a slide
    // interrupted halfway does not shift later ones.
    if (countdown) countdownStartX_ = countdown->anchoredPosition().x;
    if (buttonsPanel) buttonsStartX_ = buttonsPanel->anchoredPosition().x;
    if (buttonsGroup) buttonsGroup->SetAlpha(0);
}

void EventRandomRewardBottomPanelController::OnDestroy() {
    move_.Kill();
    pulse_.Kill();
}

void EventRandomRewardBottomPanelController::Update() {
    if (!dataSource) return;
    const auto state = dataSource->CurrentStateAbstraction();
    // The state is compared in each frame, but tweens start only when it changes; otherwise the
    // slide would begin anew every frame.
    if (state == previous_) return;
    platform::Log::Info(std::string("[EventRandomReward] state: ") + EventRandomRewardDataSource::StateName(state));
    Apply(state);
    previous_ = state;
}

void EventRandomRewardBottomPanelController::Apply(State state) {
    // The former slide is killed so that two tweens never pull at the same objects; the new one
    // goes on from where they stand.
    move_.Kill();
    auto sequence = platform::Tweens::NewSequence();
    const bool shown = !EventRandomRewardUtils::IsStateWithoutActions(state);
    if (shown) {
        std::optional<std::string> price;
        if (const auto& record = dataSource->CurrentState())
            if (const auto package = Purchaser::GetIapPackageById(record->rewardIapPackage)) price = package->LocalizedPrice;
        if (blueShift) blueShift->SetEnabled(state == State::REWARD_DRAWN);
        if (actionText) actionText->SetText(ActionText(state, price));
        // Collecting the free reward shows a still, tinted button. The two purchase states pulse
        // instead, and the test for a running pulse keeps it going unbroken from REWARD_COLLECTED
        // to ORDER_STARTED.
        if (buttonsPanel && state == State::REWARD_DRAWN) {
            pulse_.Kill();
            buttonsPanel->SetLocalScale(platform::Vector3::one());
        } else if (buttonsPanel && !Pulsing()) {
            // Yoyo runs every second loop backwards and -1 repeats without end, so one beat from 1
            // to 1.15 and back takes a second.
            pulse_ = platform::ScaleTo(*buttonsPanel, 1.15f, 0.5)
                         .SetLoops(-1, platform::LoopType::Yoyo)
                         .SetEase(platform::Ease::InOutSine)
                         .SetTarget(*this);
        }
    }
    // With the template's places 0 and 500, a shown button moves to 0 and the countdown to 0 - 500
    // = -500, which keeps their distance. Hidden, they return to 500 and 0.
    if (countdown)
        sequence = sequence.Join(platform::MoveAnchoredTo(
            *countdown, {shown ? countdownStartX_ - buttonsStartX_ : countdownStartX_, countdown->anchoredPosition().y},
            moveDuration));
    if (buttonsPanel)
        sequence = sequence.Join(platform::MoveAnchoredTo(
            *buttonsPanel, {shown ? 0.0f : buttonsStartX_, buttonsPanel->anchoredPosition().y}, moveDuration));
    if (buttonsGroup) sequence = sequence.Join(platform::FadeTo(*buttonsGroup, shown ? 1.0f : 0.0f, moveDuration));
    move_ = sequence.SetEase(platform::Ease::OutSine).SetTarget(*this);
}

// ---- EventRandomRewardCountdownTimer ----

std::string EventRandomRewardCountdownTimer::Format(std::int64_t millisLeft) {
    // Parts of a second are cut off and negative times become 0: 59999 gives "0:59", 3661000 gives
    // "1:01:01" and -5000 gives "0:00". Hours appear only from 3600 seconds on.
    const auto seconds = std::max<std::int64_t>(0, millisLeft / 1000);
    char text[32];
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                      static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    return text;
}

void EventRandomRewardCountdownTimer::Update() {
    if (!text) return;
    // Both times come from AbsoluteTime, so the countdown does not mix in the device's own clock.
    text->SetText(Format(DateTimeUtil::ToUnixMillis(AbsoluteTime::UtcMidnight()) - AbsoluteTime::GetUTCTimeMillis()));
}

// ---- EventRandomRewardItemsHighlightAnimation ----

void EventRandomRewardItemsHighlightAnimation::Update() {
    // A negative wait_ is replaced by a full interval before the first round. Every branch below
    // sets wait_ again after it runs out.
    if (wait_ < 0) wait_ = interval;
    // Unscaled time keeps the rounds going even when the game's time scale is changed.
    wait_ -= platform::Time::unscaledDeltaTime();
    if (wait_ > 0) return;
    // One tile starts per highlightDelay. With nine tiles, a round takes about ten delays from the
    // shuffle to its end, and the next shuffle follows one interval later.
    if (next_ < round_.size()) {
        if (auto& tile = round_[next_]) tile->StartHighlightAnimation(highlightDuration);
        ++next_;
        wait_ = highlightDelay;
        tailPending_ = true;
        return;
    }
    if (tailPending_) {
        // The last tile's delay has passed; the round is over.
        tailPending_ = false;
        round_.clear();
        next_ = 0;
        wait_ = interval;
        return;
    }
    // A new round begins only while there is a draw to invite to and no request is running.
    if (dataSource && dataSource->CurrentStateAbstraction() == State::NOT_DRAWN && !dataSource->IsUpdatingState()) {
        auto& random = platform::Engine::Current().Service<platform::Random>();
        std::vector<std::pair<float, Ref<EventRandomRewardView>>> order;
        // Each tile gets a random number and the tiles are sorted by it, which gives a new order
        // in each round. The comparison looks only at the numbers, so the references need no order
        // of their own.
        for (auto& tile : tiles) order.emplace_back(random.value(), tile);
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [number, tile] : order) round_.push_back(tile);
        next_ = 0;
        wait_ = highlightDelay;
        return;
    }
    // Nothing to highlight now; the state is looked at again after an interval.
    wait_ = interval;
}

// ---- EventRandomRewardSpaceTiltTranslation ----

void EventRandomRewardSpaceTiltTranslation::Start() {
    // Tilt is measured from this place, so the grid returns to it when the acceleration is zero.
    if (element) start_ = element->anchoredPosition();
}

void EventRandomRewardSpaceTiltTranslation::Update() {
    if (!element) return;
    const auto acceleration = platform::Engine::Current().Service<platform::Accelerometer>().Acceleration();
    const platform::Vector2 target{start_.x + acceleration.x * maxTranslation.x, start_.y + acceleration.y * maxTranslation.y};
    const auto at = element->anchoredPosition();
    // The grid covers a share of the remaining way in each frame: about 0.067 at 60 frames a
    // second. The cap at 1 keeps a frame longer than 0.25 seconds from overshooting the target.
    const float step = std::min(1.0f, 4.0f * static_cast<float>(platform::Time::deltaTime()));
    element->SetAnchoredPosition({at.x + (target.x - at.x) * step, at.y + (target.y - at.y) * step});
}

}  // namespace game

/*
 * Subscribes the controller's operations to the board's streams and passes the controller's
 * display calls on to whichever views are set. Bind is the entry point: it subscribes first, then
 * copies the controller's present state to the views, and registers the board with the controller
 * last. After that, input flows from view to controller, and display updates come back through the
 * IKVSlotBoard overrides, which do nothing when their view is absent.
 */
#include "slots/presentation/board/KVSlotBoardBinder.h"

#include <memory>

namespace game {

using platform::Unit;

void KVSlotBoardBinder::Bind(KVSlotController& controller) {
    // A second call is ignored, even with another controller, so no click is handled twice.
    if (_controller != nullptr) return;
    _controller = &controller;
    SubscribeSpinButton(controller);
    SubscribeBetScreen(controller);
    if (autoPlayButton)
        autoPlayButton->OnClick()
            .Subscribe([this, &controller](Unit) {
                // Read before the controller handles the click: if the click switches auto play
                // off, a later read would give false and ask for the window on a stop.
                const bool wasOn = controller.AutoSpin();
                controller.OnAutoPlayButtonClicked();
                if (!wasOn) _autoPlayWindowRequested.OnNext(Unit{});
            })
            .AddTo(*this);

    // SubscribeBetScreen has already handed the tutorial to the bet buttons, so a state worked out
    // from this first bet can take it into account.
    ShowBet(controller.BetText(), controller.MinAvailableStake(), controller.MaxAvailableStake(), controller.Bet);
    SetSpinButtonMode(controller.SpinButton());
    if (controller.AutoSpin())
        ShowAutoSpinsLeft(controller.AutoPlayButtonText());
    else
        HideAutoSpinsLeft();
    // The controller gets a weak pointer, so it does not keep the board alive. shared_from_this
    // needs the binder to be owned by a shared pointer already, and the cast goes down to the
    // binder first because the interface is a separate base.
    controller.SetBoard(std::weak_ptr<IKVSlotBoard>(std::static_pointer_cast<KVSlotBoardBinder>(shared_from_this())));
}

void KVSlotBoardBinder::SubscribeSpinButton(KVSlotController& controller) {
    if (!spinButton) return;
    spinButton->OnClick().Subscribe([&controller](Unit) { controller.OnSpinButtonClicked(); }).AddTo(*this);
    if (controller.TutorialAvailable()) return;
    spinButton->SpinButtonDoubleClickListener()
        .Subscribe([&controller](Unit) { controller.SetFastAnimation(); })
        .AddTo(*this);
    spinButton->SpinButtonLongPressListener()
        .Subscribe([&controller](Unit) { controller.OnSpinButtonLongPress(); })
        .AddTo(*this);
}

void KVSlotBoardBinder::SubscribeBetScreen(KVSlotController& controller) {
    if (!betScreen) return;
    if (auto choice = betScreen->BetChoiceButton())
        choice->onClick()
            .Subscribe([this, &controller](Unit) {
                // Asked at each press, so the choice works as soon as the tutorial ends; the spin
                // button's double click and long press are decided once, in Bind.
                if (!controller.TutorialAvailable()) _betSelectionRequested.OnNext(controller.CurrentBetIndex());
            })
            .AddTo(*this);
    if (auto decrease = betScreen->DecreaseBetButton()) {
        decrease->tutorial = controller.GameTutorial();
        decrease->OnCLick().Subscribe([&controller](Unit) { controller.BetDown(); }).AddTo(*this);
        decrease->OnLongPressEvent().Subscribe([&controller](Unit) { controller.OnDecreaseButtonLongPress(); }).AddTo(*this);
    }
    if (auto increase = betScreen->IncreaseBetButton()) {
        increase->tutorial = controller.GameTutorial();
        increase->OnCLick().Subscribe([&controller](Unit) { controller.BetUp(); }).AddTo(*this);
        increase->OnLongPressEvent().Subscribe([&controller](Unit) { controller.OnIncreaseButtonLongPress(); }).AddTo(*this);
    }
}

void KVSlotBoardBinder::ShowBet(const std::string& text, std::int64_t min, std::int64_t max, std::int64_t bet) {
    if (betScreen) betScreen->UpdateCurrentBetValue(text, min, max, bet);
}

void KVSlotBoardBinder::RefreshBetButtons(std::int64_t min, std::int64_t max, std::int64_t bet) {
    if (betScreen) betScreen->UpdateBetButtonsState(min, max, bet);
}

void KVSlotBoardBinder::RefreshIncreaseBetButton(std::int64_t min, std::int64_t max, std::int64_t bet) {
    if (betScreen) betScreen->UpdateIncreaseButtonState(min, max, bet);
}

void KVSlotBoardBinder::RefreshDecreaseBetButton(std::int64_t min, std::int64_t max, std::int64_t bet) {
    if (!betScreen) return;
    // Goes straight to UpdateButtonState, past the extra tutorial rule in OnCurrentBetUpdated:
    // once the bet has been raised in the tutorial, this call can switch decrease on for a bet
    // above the minimum.
    if (auto decrease = betScreen->DecreaseBetButton()) decrease->UpdateButtonState(min, max, bet);
}

void KVSlotBoardBinder::UpdateCompassDropChance(float progress, bool increasing, bool isMaximum, bool silent) {
    if (compassDropChanceProgress) compassDropChanceProgress->UpdateProgress(progress, increasing, isMaximum, silent);
}

void KVSlotBoardBinder::SetCompassDropChance(float progress) {
    if (compassDropChanceProgress) compassDropChanceProgress->InstantUpdate(progress);
}

bool KVSlotBoardBinder::CompassDropChanceVisible() const {
    return compassDropChanceProgress && compassDropChanceProgress->Visible();
}

void KVSlotBoardBinder::SetSpinButtonMode(SpinButtonMode mode) {
    if (spinButton) spinButton->UpdateButtonState(mode);
}

void KVSlotBoardBinder::ShowFreeSpinsCount(std::int64_t count) {
    // The button drops the count outside FREE_SPINS mode, so the mode has to be set first.
    if (spinButton) spinButton->UpdateFreeSpinsCount(count);
}

void KVSlotBoardBinder::ShowAutoSpinsLeft(const std::string& text) {
    if (!autoPlayButton) return;
    autoPlayButton->UpdateText(text);
    autoPlayButton->ShowSpinsLeftText();
}

void KVSlotBoardBinder::UpdateAutoSpinsLeft(const std::string& text) {
    if (autoPlayButton) autoPlayButton->UpdateText(text);
}

void KVSlotBoardBinder::HideAutoSpinsLeft() {
    if (autoPlayButton) autoPlayButton->HideSpinsLeftText();
}

void KVSlotBoardBinder::ShowLastWin(std::int64_t wonCoins) {
    if (lastWinScreen) lastWinScreen->DisplayLastWinValue(wonCoins);
}

}  // namespace game

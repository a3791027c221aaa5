// Connects a machine's controller to its bottom board: the board's streams go to the controller's
// operations (spin, stop or start auto play, fast speed, bet steps and the smallest and largest bet),
// and the controller's display updates go to the board's views. The controller decides; the board
// shows. The auto-play window and the bet selection belong to the machine's windows: the binder only
// publishes that they were asked for. Any view may be absent. A scene component; main thread.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/rx/Subject.h"
#include "slots/engine/KVSlotController.h"
#include "slots/presentation/board/AutoPlayButton.h"
#include "slots/presentation/board/CompassDropChanceProgressBar.h"
#include "slots/presentation/board/KVSlotBetScreen.h"
#include "slots/presentation/board/KVSlotLastWinScreen.h"
#include "slots/presentation/board/KVSlotSpinButton.h"

namespace game {

class KVSlotBoardBinder : public platform::Component, public IKVSlotBoard {
public:
    // Editor values: the board's views.
    platform::Ref<KVSlotSpinButton> spinButton;
    platform::Ref<AutoPlayButton> autoPlayButton;
    platform::Ref<KVSlotBetScreen> betScreen;
    platform::Ref<KVSlotLastWinScreen> lastWinScreen;
    platform::Ref<CompassDropChanceProgressBar> compassDropChanceProgress;

    // Makes the subscriptions (the spin button's double click and long press only when the game
    // tutorial is not running now), shows the controller's current bet, mode and auto-play count,
    // and lets the controller drive the board from now on. Once; the controller must outlive the
    // binder's subscriptions (the machine's scene owns both).
    void Bind(KVSlotController& controller);
    KVSlotController* Controller() const { return _controller; }

    // The auto-play button was pressed while auto play was off.
    platform::Observable<platform::Unit> OnAutoPlayWindowRequested() const { return _autoPlayWindowRequested.AsObservable(); }
    // The bet-choice button was pressed outside the game tutorial, with the current bet index.
    platform::Observable<std::int32_t> OnBetSelectionRequested() const { return _betSelectionRequested.AsObservable(); }

    void ShowBet(const std::string& text, std::int64_t min, std::int64_t max, std::int64_t bet) override;
    void RefreshBetButtons(std::int64_t min, std::int64_t max, std::int64_t bet) override;
    void RefreshIncreaseBetButton(std::int64_t min, std::int64_t max, std::int64_t bet) override;
    void RefreshDecreaseBetButton(std::int64_t min, std::int64_t max, std::int64_t bet) override;
    void UpdateCompassDropChance(float progress, bool increasing, bool isMaximum, bool silent) override;
    void SetCompassDropChance(float progress) override;
    bool CompassDropChanceVisible() const override;
    void SetSpinButtonMode(SpinButtonMode mode) override;
    void ShowFreeSpinsCount(std::int64_t count) override;
    void ShowAutoSpinsLeft(const std::string& text) override;
    void UpdateAutoSpinsLeft(const std::string& text) override;
    void HideAutoSpinsLeft() override;
    void ShowLastWin(std::int64_t wonCoins) override;

private:
    void SubscribeSpinButton(KVSlotController& controller);
    void SubscribeBetScreen(KVSlotController& controller);

    KVSlotController* _controller = nullptr;
    platform::Signal _autoPlayWindowRequested;
    platform::Subject<std::int32_t> _betSelectionRequested;
};

}  // namespace game

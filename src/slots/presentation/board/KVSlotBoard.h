// The standard bottom board built in code, for machine scenes made without the editor: a strip along
// the bottom of the canvas with the bet buttons ("BetDown", "BetUp"), the bet-choice button showing
// the bet ("BetChoice"), the last win ("LastWin"), the compass drop-chance bar above the bet, the
// auto-play button ("AutoPlay") and the spin button ("Spin"), the binder, and the visibility
// controller with its blocker over the whole strip. The scene binds the controller once it exists
// (board.binder->Bind(controller)). Main thread.
#pragma once

#include "platform/engine/GameObject.h"
#include "slots/presentation/board/AutoPlayButton.h"
#include "slots/presentation/board/CompassDropChanceProgressBar.h"
#include "slots/presentation/board/KVSlotBetScreen.h"
#include "slots/presentation/board/KVSlotBoardBinder.h"
#include "slots/presentation/board/KVSlotBoardVisibilityController.h"
#include "slots/presentation/board/KVSlotLastWinScreen.h"
#include "slots/presentation/board/KVSlotSpinButton.h"

namespace game {

struct KVSlotBoard {
    static constexpr float kHeight = 220;

    platform::Ref<platform::GameObject> root;
    platform::Ref<KVSlotBoardVisibilityController> visibility;
    platform::Ref<KVSlotSpinButton> spinButton;
    platform::Ref<AutoPlayButton> autoPlayButton;
    platform::Ref<KVSlotBetScreen> betScreen;
    platform::Ref<KVSlotLastWinScreen> lastWinScreen;
    platform::Ref<CompassDropChanceProgressBar> compassDropChance;
    platform::Ref<KVSlotBoardBinder> binder;

    // Under parent (an object on a canvas); every part wakes once the whole board is wired.
    static KVSlotBoard Build(const platform::Ref<platform::GameObject>& parent,
                             BoardAnimationType animationType = BoardAnimationType::TRANSLATION);
};

}  // namespace game

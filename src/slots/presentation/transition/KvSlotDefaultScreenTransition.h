// The default switch between a machine's normal game and its bonus screen: the reels area fades out
// or in together with the bottom board. From Hide until the Show that follows has completed, the
// reels area takes no input (its canvas group still catches the touches, so nothing below reacts
// either). Each call returns its sequence so callers can append their own steps or wait for it. A
// scene component; main thread.
#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/tween/Tween.h"
#include "slots/presentation/board/KVSlotBoardVisibilityController.h"

namespace game {

class KvSlotDefaultScreenTransition : public platform::Component {
public:
    // Editor values.
    platform::Ref<KVSlotBoardVisibilityController> boardVisibilityController;
    platform::Ref<platform::CanvasGroup> machineCanvasGroup;
    float transitionDuration = 1;

    float TransitionDuration() const { return transitionDuration; }

    // The reels area stops taking input at once, then fades out with the board.
    platform::Sequence Hide(std::optional<float> duration = std::nullopt);
    // Fades in with the board; the reels area takes input again once the sequence has completed.
    platform::Sequence Show(std::optional<float> duration = std::nullopt);
    // The fade of the reels area joined with the board's show or hide, both over duration when
    // given, else transitionDuration.
    platform::Sequence DoTransition(bool show, std::optional<float> duration = std::nullopt);
    void EnableBlockedInputs();
};

}  // namespace game

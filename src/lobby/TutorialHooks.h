// What the lobby asks of the guided first-game tutorial, which lives in a later layer: each question
// or step is a hook the tutorial installs while it runs. An engine service; with no hook installed no
// tutorial runs, which is the state of a game without a tutorial manager. Main thread only.
#pragma once

#include <functional>

namespace platform {
class Engine;
class GreyscaleEffect;
}  // namespace platform

namespace game {

class SlotTile;

class TutorialHooks {
public:
    explicit TutorialHooks(platform::Engine&) {}

    // The first-game tutorial runs.
    std::function<bool()> gameTutorialAvailable;
    // Its part inside the machine is over.
    std::function<bool()> gameTutorialSlotPartDone;
    // Its lobby step takes the tutorial machine's quick-play tile to point at.
    std::function<void(SlotTile&)> assignTutorialSlotTile;
    // The input-blocking mask on or off, and the end of the screen darkening (animated or not).
    std::function<void(bool)> setActivePreventingMask;
    std::function<void(bool)> fadeOff;
    // Keeps an element's grey-out out of the darkening.
    std::function<void(platform::GreyscaleEffect&)> addUIEffectToSkip;

    static TutorialHooks& current();

    // A tutorial manager is there (some hook is installed).
    static bool ManagerExists();
    static bool GameTutorialAvailable();
    static bool GameTutorialSlotPartDone();
};

}  // namespace game

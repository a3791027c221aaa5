// What the lobby asks of the guided first-game tutorial: the questions go to the scene's tutorial
// coordinator (TutorialsManager), which answers "no tutorial" when it carries none or is missing;
// the tutorial's lobby step (which tile to point at) is a hook the tutorial installs while it runs.
// An engine service. Main thread only.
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

    // Its lobby step takes the tutorial machine's quick-play tile to point at.
    std::function<void(SlotTile&)> assignTutorialSlotTile;

    static TutorialHooks& current();

    // The scene has a tutorial coordinator.
    static bool ManagerExists();
    // Some tutorial (first game, quest pass, stickers) is the running one.
    static bool AnyTutorialActive();
    static bool GameTutorialAvailable();
    static bool GameTutorialSlotPartDone();
    // Forwarded to the running tutorial, when there is one.
    static void SetActivePreventingMask(bool active);
    static void FadeOff(bool instant);
    static void AddUIEffectToSkip(platform::GreyscaleEffect& effect);
};

}  // namespace game

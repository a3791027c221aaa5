#include "lobby/TutorialHooks.h"

#include "platform/engine/Engine.h"

namespace game {

TutorialHooks& TutorialHooks::current() { return platform::Engine::Current().Service<TutorialHooks>(); }

bool TutorialHooks::ManagerExists() {
    const auto& hooks = current();
    return hooks.gameTutorialAvailable || hooks.gameTutorialSlotPartDone || hooks.assignTutorialSlotTile ||
           hooks.setActivePreventingMask || hooks.fadeOff || hooks.addUIEffectToSkip;
}

bool TutorialHooks::GameTutorialAvailable() {
    auto hook = current().gameTutorialAvailable;
    return hook && hook();
}

bool TutorialHooks::GameTutorialSlotPartDone() {
    auto hook = current().gameTutorialSlotPartDone;
    return hook && hook();
}

}  // namespace game

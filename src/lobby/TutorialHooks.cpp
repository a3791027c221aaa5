/*
 * Passes the lobby's tutorial questions and commands on to the tutorial manager, looked up afresh
 * at each call. Without a manager the questions answer false and the commands do nothing, so
 * callers need no check of their own.
 */
#include "lobby/TutorialHooks.h"

#include "platform/engine/Engine.h"
#include "platform/toolkit/GreyscaleEffect.h"
#include "ui/tutorial/TutorialsManager.h"

namespace game {

namespace {
// Existence is tested before instance() is called. The pointer is not kept between calls, as the
// manager can come and go.
TutorialsManager* Manager() { return TutorialsManager::instanceExists() ? TutorialsManager::instance() : nullptr; }
}  // namespace

TutorialHooks& TutorialHooks::current() { return platform::Engine::Current().Service<TutorialHooks>(); }

bool TutorialHooks::ManagerExists() { return Manager() != nullptr; }

bool TutorialHooks::AnyTutorialActive() {
    auto* manager = Manager();
    return manager && manager->IsAnyTutorialActive();
}

bool TutorialHooks::GameTutorialAvailable() {
    auto* manager = Manager();
    return manager && manager->GameTutorialAvailable();
}

bool TutorialHooks::GameTutorialSlotPartDone() {
    auto* manager = Manager();
    return manager && manager->GameTutorialSlotPartDone();
}

void TutorialHooks::SetActivePreventingMask(bool active) {
    if (auto* manager = Manager()) manager->SetActivePreventingMask(active);
}

void TutorialHooks::FadeOff(bool instant) {
    if (auto* manager = Manager()) manager->FadeOff(instant);
}

// The manager takes a counted reference to the base effect type, hence the conversion from the
// plain reference.
void TutorialHooks::AddUIEffectToSkip(platform::GreyscaleEffect& effect) {
    if (auto* manager = Manager()) manager->AddUIEffectToSkip(effect.RefAs<platform::UiEffect>());
}

}  // namespace game

/*
 * Binds a button's clicks to the languages window. The spawner is looked up at each click, so one
 * created after Start still serves and a click without one does nothing.
 */
#include "ui/languages/LanguagesButton.h"

#include "ui/windows/WindowsSpawner.h"

namespace game {

void LanguagesButton::Start() {
    if (!button) button = gameObject().GetComponent<platform::Button>();
    if (!button) return;
    button->onClick()
        .Subscribe([](platform::Unit) {
            if (auto* spawner = WindowsSpawner::instance()) spawner->Languages();
        })
        .AddTo(*this);
}

}  // namespace game

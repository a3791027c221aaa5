/*
 * Asks for consent through a coroutine that opens a window and waits until it no longer exists.
 * The two classes share only the stored flag and the window's lifetime: the button handler writes
 * the flag and closes the window, which ends the wait and lets the caller go on.
 */
#include "startup/init/GDPRController.h"

#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "platform/services/Preferences.h"
#include "startup/common/Placeholders.h"
#include "startup/common/StartupSettings.h"
#include "ui/loading/LoadingScreenManager.h"

namespace game {

namespace {
platform::Preferences& Prefs() { return platform::Engine::Current().Service<platform::Preferences>(); }
}  // namespace

void GDPRWindow::Start() {
    BaseWindowScript::Start();
    if (acceptButton)
        acceptButton->onClick().Subscribe([this](platform::Unit) { OnAcceptButtonClicked(); }).AddTo(*this);
    if (messageText)
        messageText->SetText(FormatPlaceholders(I18n::Get("READ_POLICIES"),
                                                {StartupSettings::TermsOfServiceUrl, StartupSettings::PrivacyPolicyUrl}));
}

void GDPRWindow::OnAcceptButtonClicked() {
    Prefs().SetInt(GDPRController::HasAcceptedGDPRKey, 1);
    // Saved before closing, because closing is what releases the waiting routine.
    Prefs().Save();
    CloseWindow();
}

platform::Routine GDPRController::TryToShowGDPRWindow() {
    if (Prefs().GetInt(HasAcceptedGDPRKey, 0) != 0) co_return;
    platform::Ref<platform::GameObject> parent;
    if (LoadingScreenManager::instanceExists()) parent = LoadingScreenManager::instance()->gameObject().ref();
    auto window = _gdprWindow.Instantiate(parent);
    // The reference tests false once the window is gone, so the wait ends however it was closed;
    // the flag is not read again here.
    platform::WaitUntil closed{[window] { return !window; }};
    co_await closed;
}

void GDPRController::Reset() {
    Prefs().SetInt(HasAcceptedGDPRKey, 0);
    Prefs().Save();
}

}  // namespace game

/*
 * Runs the partner event window and the lobby button that opens it. Both follow the data source's
 * published state: the window turns it into the overlay and the loading screen, the button into
 * its indicator. One static reference holds the open window, set in Awake and cleared in
 * OnDestroy. Subscriptions are tied to their component and also test their own reference before
 * using it.
 */
#include "events/partner/VarnholdEventWindow.h"

#include <algorithm>

#include "events/partner/VarnholdEventDataSource.h"
#include "foundation/GameData.h"
#include "foundation/config/BuildInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Browser.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

namespace {
Ref<VarnholdEventWindow>& OpenWindow() {
    static Ref<VarnholdEventWindow> open;
    return open;
}
}  // namespace

// A window already asked to be destroyed counts as none, so a new one can take its place before
// the old one's OnDestroy runs.
Ref<VarnholdEventWindow> VarnholdEventWindow::Instance() {
    auto& open = OpenWindow();
    if (open && open->gameObject().IsDestroyRequested()) return {};
    return open;
}

void VarnholdEventWindow::Awake() {
    BaseWindowScript::Awake();
    // Tested before the slot is written, so a second window leaves the first one registered.
    if (Instance()) {
        GameObject::Destroy(gameObject().ref());
        return;
    }
    OpenWindow() = RefAs<VarnholdEventWindow>();
}

void VarnholdEventWindow::Start() {
    if (!VarnholdEventDataSource::instanceExists()) return;
    auto* source = VarnholdEventDataSource::instance();
    auto self = RefAs<VarnholdEventWindow>();
    source->IsUpdatingStateObservable()
        .Subscribe([self](bool busy) {
            if (!self) return;
            // Remembered so that OnDestroy knows whether this window left the loading screen up.
            self->_showsLoadingScreen = busy;
            if (busy)
                LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN, nullptr, true);
            else
                LoadingScreenManager::HideLoadingScreen();
        })
        .AddTo(*this);
    source->CurrentStateObservable()
        .Subscribe([self](const VarnholdEventDataSource::State& state) {
            // No state counts as not linked, so the quests stay locked until an answer says
            // otherwise.
            if (self && self->lockedQuestsOverlay) self->lockedQuestsOverlay->SetActive(!state || !state->isIntegrated);
        })
        .AddTo(*this);
    if (connectButton)
        connectButton->onClick()
            .Subscribe([self](Unit) {
                if (self && self->integrationSubWindow) self->integrationSubWindow->ShowWindow();
            })
            .AddTo(*this);
    if (partnerLogoButton)
        partnerLogoButton->onClick()
            .Subscribe([](Unit) {
                const auto& page = BuildInfo::Get().partnerGameUrl;
                if (!page.empty()) Engine::Current().Service<Browser>().OpenURL(page);
            })
            .AddTo(*this);
    if (closeButton)
        closeButton->onClick()
            .Subscribe([self](Unit) {
                if (self) self->CloseWindow();
            })
            .AddTo(*this);
}

void VarnholdEventWindow::OnDestroy() {
    // A window closed during a load no longer hears that the load has ended, so it has to hide the
    // loading screen itself.
    if (_showsLoadingScreen) LoadingScreenManager::HideLoadingScreen();
    // Clears the slot only if it is this window's: a duplicate being destroyed, or an old window
    // already replaced, must not unregister the current one.
    if (OpenWindow().get() == this) OpenWindow() = {};
    BaseWindowScript::OnDestroy();
}

void VarnholdButton::Start() {
    // Checked once at start; a button hidden here gets no subscriptions, so activating its object
    // later would not make it work.
    if (!GameData::IsVarnholdIntegrationEnabled()) {
        gameObject().SetActive(false);
        return;
    }
    if (button)
        button->onClick()
            .Subscribe([](Unit) { WindowsSpawner::OpenVarnholdEventWindow(); })
            .AddTo(*this);
    // The tap is wired before this exit, so the button still opens the window without an indicator
    // or a data source.
    if (!activityIndicator || !VarnholdEventDataSource::instanceExists()) return;
    auto self = RefAs<VarnholdButton>();
    VarnholdEventDataSource::instance()
        ->CurrentStateObservable()
        .Subscribe([self](const VarnholdEventDataSource::State& state) {
            if (!self || !self->activityIndicator) return;
            // One claimable quest is enough. With no state or an empty quest list the result is
            // false and the indicator is hidden.
            const bool waiting = state && std::any_of(state->varnholdQuests.begin(), state->varnholdQuests.end(),
                                                      [](const VarnholdQuest& quest) { return quest.IsClaimable(); });
            self->activityIndicator->SetActive(waiting);
        })
        .AddTo(*this);
}

}  // namespace game

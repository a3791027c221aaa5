/*
 * Runs the loading screen as a state machine: Hidden, FadingIn, Shown, FadingOut. The static calls
 * forward to the one instance, whose Show and Hide start a fade, turn it round or just leave a
 * note for its end, depending on the state; the end of a fade moves the state on through
 * FinishFadeIn or FinishFadeOut. Every fade takes a new number from fade_, and its end step acts
 * only while that number is current, so a fade that was given up can't change the state.
 */
#include "ui/loading/LoadingScreenManager.h"

#include <exception>
#include <string>
#include <utility>

#include "foundation/ExceptionExtensions.h"
#include "platform/engine/Safe.h"
#include "platform/services/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

namespace {
const char* NameOf(LoadingScreenType type) {
    return type == LoadingScreenType::DIMMING_LOADING_SCREEN ? "DIMMING_LOADING_SCREEN" : "NORMAL_LOADING_SCREEN";
}
}  // namespace

void LoadingScreenManager::ShowLoadingScreen(LoadingScreenType loadingScreenType, std::function<void()> onScreenShown,
                                             bool showAnimation) {
    // onScreenShown is moved from only on the path that returns, so it is still whole for the call
    // below.
    if (auto* manager = instance()) {
        manager->Show(loadingScreenType, std::move(onScreenShown), showAnimation);
        return;
    }
    platform::SafeInvoke("on loading screen shown", onScreenShown);
}

void LoadingScreenManager::HideLoadingScreen() {
    if (auto* manager = instance()) manager->Hide();
}

void LoadingScreenManager::UpdateProgressBar(float progress) {
    auto* manager = instance();
    if (manager && manager->_currentLoadingScreenUI) manager->_currentLoadingScreenUI->SetProgress(progress);
}

bool LoadingScreenManager::IsShown() {
    // Existence is asked first, so that a plain query doesn't log a missing instance.
    return instanceExists() && instance()->state_ != State::Hidden;
}

void LoadingScreenManager::Awake() {
    Singleton::Awake();
    // When the base step has asked for this object's destruction, the container is left as it is.
    if (gameObject().IsDestroyRequested()) return;
    if (loadingScreenContainer) {
        loadingScreenContainer->SetAlpha(0);
        loadingScreenContainer->gameObject().SetActive(false);
    }
}

void LoadingScreenManager::Show(LoadingScreenType type, std::function<void()> onScreenShown, bool showAnimation) {
    switch (state_) {
    case State::Shown:
        platform::SafeInvoke("on loading screen shown", onScreenShown);
        return;
    case State::Hidden:
        CreateScreen(type);
        StartFadeIn();
        platform::Log::Info(std::string("Show loading screen (") + NameOf(type) + ")");
        break;
    case State::FadingOut:
        // Someone needs the screen again before it was gone: turn the fade round, keep the screen.
        AbandonFade();
        StartFadeIn();
        platform::Log::Info(std::string("Show loading screen (") + NameOf(type) + ")");
        break;
    case State::FadingIn:
        break;
    }
    hideWhenShown_ = false;  // the latest ask wins
    if (onScreenShown) onShown_.push_back(std::move(onScreenShown));
    // Comes after the flag and the queue are updated, because completing the sequence runs
    // FinishFadeIn, which reads both. It also cuts short a fade-in that an earlier animated show
    // began.
    if (!showAnimation && _showAnimSequence) _showAnimSequence.Complete();
}

void LoadingScreenManager::Hide() {
    switch (state_) {
    case State::Hidden:
        return;
    case State::FadingIn:
        hideWhenShown_ = true;  // after the fade-in and its on-shown actions
        break;
    case State::Shown:
        StartFadeOut();
        break;
    case State::FadingOut:
        break;
    }
    platform::Log::Info("Hide loading screen");
}

// The dimming branch leaves _currentLoadingScreenUI empty, which is why UpdateProgressBar does
// nothing for that screen. Called only from Hidden, where no earlier copy is held.
void LoadingScreenManager::CreateScreen(LoadingScreenType type) {
    auto parent = loadingScreenContainer ? loadingScreenContainer->gameObject().ref() : gameObject().ref();
    try {
        if (type == LoadingScreenType::DIMMING_LOADING_SCREEN) {
            auto screen = dimmingLoadingScreen.Instantiate(parent);
            _currentLoadingScreenViewInstance = screen ? screen->gameObject().ref() : nullptr;
        } else {
            _currentLoadingScreenUI = loadingScreen.Instantiate(parent);
            _currentLoadingScreenViewInstance =
                _currentLoadingScreenUI ? _currentLoadingScreenUI->gameObject().ref() : nullptr;
        }
    } catch (...) {
        // Without its picture the screen still fades its container and runs the on-shown actions.
        ExceptionExtensions::LogException(std::current_exception());
    }
    if (loadingScreenContainer) loadingScreenContainer->gameObject().SetActive(true);
}

void LoadingScreenManager::StartFadeIn() {
    state_ = State::FadingIn;
    const auto id = ++fade_;
    auto self = RefAs<LoadingScreenManager>();
    auto done = [self, id] {
        if (auto* m = self.get(); m && m->fade_ == id) m->FinishFadeIn();
    };
    auto sequence = platform::Tweens::NewSequence();
    if (loadingScreenContainer) {
        // Turned round from a fade-out, the rest of the way takes its share of the full fade.
        const double duration = kFadeDuration * (1.0 - loadingScreenContainer->alpha());
        // At alpha 0.4 the remaining 0.6 takes 0.25 * 0.6 = 0.15 s.
        sequence.Append(platform::FadeTo(*loadingScreenContainer, 1, duration));
    } else {
        sequence.AppendInterval(kFadeDuration);
    }
    // OnKill also covers a fade killed from outside (all tweens killed): the screen then counts as up.
    _showAnimSequence = platform::Tween(sequence.SetTarget(gameObject()).OnKill(done));
}

void LoadingScreenManager::FinishFadeIn() {
    _showAnimSequence = {};
    // Set before the actions run, so a Show made by one of them is answered at once and a Hide
    // starts the fade-out directly.
    state_ = State::Shown;
    if (loadingScreenContainer) loadingScreenContainer->SetAlpha(1);
    // The list is taken out first: an action that hides and then shows again puts its new action
    // into onShown_, which must not grow while it is being walked.
    auto actions = std::move(onShown_);
    onShown_.clear();
    for (auto& action : actions) platform::SafeInvoke("on loading screen shown", action);
    // An action may have hidden or reshown the screen itself; only a hide still waiting is done here.
    if (hideWhenShown_ && state_ == State::Shown) StartFadeOut();
    hideWhenShown_ = false;
}

void LoadingScreenManager::StartFadeOut() {
    state_ = State::FadingOut;
    const auto id = ++fade_;
    auto self = RefAs<LoadingScreenManager>();
    auto done = [self, id] {
        if (auto* m = self.get(); m && m->fade_ == id) m->FinishFadeOut();
    };
    // OnKill is used on both paths, so a fade-out killed from outside still destroys the screen
    // and returns to Hidden.
    if (loadingScreenContainer)
        hideFade_ = platform::FadeTo(*loadingScreenContainer, 0, kFadeDuration).OnKill(done);
    else
        hideFade_ = platform::Tween(platform::Tweens::NewSequence().AppendInterval(kFadeDuration).SetTarget(gameObject()).OnKill(done));
}

void LoadingScreenManager::FinishFadeOut() {
    hideFade_ = {};
    state_ = State::Hidden;
    if (_currentLoadingScreenViewInstance) platform::GameObject::Destroy(_currentLoadingScreenViewInstance);
    // Emptied so that a later progress update doesn't reach for the destroyed copy.
    _currentLoadingScreenViewInstance = {};
    _currentLoadingScreenUI = {};
    if (loadingScreenContainer) {
        loadingScreenContainer->SetAlpha(0);
        loadingScreenContainer->gameObject().SetActive(false);
    }
}

void LoadingScreenManager::AbandonFade() {
    // Raised before the kills, since killing a fade runs its end step: a fade-out numbered 7 then
    // finds 8 in fade_ and does nothing, and the next fade takes 9.
    ++fade_;
    auto show = std::move(_showAnimSequence);
    auto hide = std::move(hideFade_);
    _showAnimSequence = {};
    hideFade_ = {};
    if (show) show.Kill();
    if (hide) hide.Kill();
}

}  // namespace game

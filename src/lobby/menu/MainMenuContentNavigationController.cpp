/*
 * Keeps one content page active and brings the back button, logo and scroll position into line
 * with it. Start settles the pages on the default one and then binds the buttons in one of two
 * ways, depending on whether the tutorial is available at that moment. Both sets of handlers end
 * in ChangeContent, which leaves the page swap itself to ReplaceActiveContent.
 */
#include "lobby/menu/MainMenuContentNavigationController.h"

#include "lobby/TutorialHooks.h"
#include "platform/tween/Tweens.h"

namespace game {

using namespace platform;

void MainMenuContentNavigationController::Start() {
    for (const auto& target : navigationTargets)
        if (target.Content && target.Content != defaultContent) target.Content->SetActive(false);
    // The loop above leaves the default page out, so this call is what activates it and sets the
    // buttons to match.
    ChangeContent(defaultContent);
    if (TutorialHooks::GameTutorialAvailable()) AddTutorialBindings();
    AddBindings();
}

void MainMenuContentNavigationController::ReplaceActiveContent(const Ref<GameObject>& content) {
    // Choosing the page that is already showing skips the deactivation, so it is not switched off
    // and on again. A null content hides the current page and shows none.
    if (_currentContent && _currentContent != content) _currentContent->SetActive(false);
    _currentContent = content;
    if (content) content->SetActive(true);
}

void MainMenuContentNavigationController::ChangeContent(const Ref<GameObject>& content) {
    ReplaceActiveContent(content);
    if (auto scroll = scrollRect) {
        // The tween runs over later frames, so both callbacks hold their own reference and test it
        // each time.
        Tweens::To<float>([scroll] { return scroll ? scroll->horizontalNormalizedPosition() : 0.0f; },
                          [scroll](const float& x) {
                              if (scroll) scroll->SetHorizontalNormalizedPosition(x);
                          },
                          0.0f, kScrollDuration)
            .SetTarget(*scroll);
    }
    const bool isDefault = content == defaultContent;
    if (navigateBackButton) navigateBackButton->gameObject().SetActive(!isDefault);
    if (logoImage) logoImage->SetActive(isDefault);
}

void MainMenuContentNavigationController::AddBindings() {
    if (navigateBackButton)
        navigateBackButton->onClick().Subscribe([this](Unit) { ChangeContent(defaultContent); }).AddTo(*this);
    for (const auto& target : navigationTargets) {
        if (!target.NavigationButton) continue;
        auto content = target.Content;
        target.NavigationButton->onClick()
            .Subscribe([this, content](Unit) {
                // Asked at each click rather than once, so the answer is the tutorial's state at
                // the time of the tap.
                if (!TutorialHooks::GameTutorialAvailable()) ChangeContent(content);
            })
            .AddTo(*this);
    }
}

void MainMenuContentNavigationController::AddTutorialBindings() {
    if (navigateBackButton)
        navigateBackButton->onClick().Subscribe([this](Unit) { ChangeContent(defaultContent); }).AddTo(*this);
    for (const auto& target : navigationTargets) {
        if (!target.NavigationButton) continue;
        auto content = target.Content;
        target.NavigationButton->onClick()
            .Subscribe([this, content](Unit) {
                // Until the slot part is done a tap changes nothing: neither the mask, nor the
                // darkening, nor the page.
                if (!TutorialHooks::GameTutorialAvailable() || !TutorialHooks::GameTutorialSlotPartDone()) return;
                TutorialHooks::SetActivePreventingMask(true);
                TutorialHooks::FadeOff(true);
                ChangeContent(content);
            })
            .AddTo(*this);
    }
}

}  // namespace game

/*
 * Drives a tab switch as a chain of callbacks: SelectElement announces the switch and sets
 * _isDuringAnimation, HidePage fades the old page, its callback starts ShowPage on the new one,
 * and that callback reaches Finish, which stores the index and clears the flag. Start brings the
 * elements to a hidden, unselected state before it selects the first one and subscribes to the
 * buttons. A missing button, page or opacity group is skipped over, so that the chain still
 * reaches Finish.
 */
#include "ui/widgets/tabs/TabNavigation.h"

#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/toolkit/Button.h"
#include "platform/tween/UiTweens.h"

namespace game {

using namespace platform;

void TabNavigationButton::Awake() { _image = GetComponent<Image>(); }

void TabNavigationButton::SetButtonColor(Color color) {
    if (_image) _image->SetColor(color);
}

Observable<Unit> TabNavigationButton::OnClick() const {
    if (auto button = GetComponent<Button>()) return button->onClick();
    // Without a Button the stream never emits, so Start can subscribe to it like to any other.
    return Observable<Unit>::Create([](const Observer<Unit>&) { return Disposable(); });
}

void TabNavigationPage::SetAlpha(float alpha) {
    if (auto group = CanvasGroup()) group->SetAlpha(alpha);
}

void TabNavigationPage::Fade(float alpha, std::function<void()> onDone) {
    auto group = CanvasGroup();
    // With nothing to fade, the callback still has to run: Finish hangs on it, and without it
    // _isDuringAnimation would stay true and block later switches.
    if (!group) {
        if (onDone) onDone();
        return;
    }
    FadeTo(*group, alpha, kFadeSeconds).OnComplete(std::move(onDone));
}

void TabNavigationPage::ShowPage(std::function<void()> onShown) {
    if (myBottomPanel) myBottomPanel->gameObject().SetActive(true);
    Fade(1, std::move(onShown));
}

void TabNavigationPage::HidePage(std::function<void()> onHidden) {
    if (myBottomPanel) myBottomPanel->gameObject().SetActive(false);
    Fade(0, std::move(onHidden));
}

void TabNavigationController::Start() {
    if (navigationElements.empty()) {
        Log::Error(kEmptyListError);
        return;
    }
    for (const auto& element : navigationElements) {
        if (element.navigationPage) {
            element.navigationPage->gameObject().SetActive(false);
            element.navigationPage->SetAlpha(0);
        }
        if (element.navigationButton) element.navigationButton->SetButtonColor(normalColor);
    }
    SelectElement(0, false);
    auto self = RefAs<TabNavigationController>();
    for (const auto& element : navigationElements) {
        if (!element.navigationButton) continue;
        // The index passed on is the element's own elementIndex, not the loop position, so the two
        // must agree for a click to open the page beside its button.
        element.navigationButton->OnClick()
            .Subscribe([self, index = element.elementIndex](Unit) {
                if (auto* controller = self.get()) controller->SelectElement(index, true);
            })
            .AddTo(*this);
    }
}

const TabNavigationElement* TabNavigationController::ElementAt(int index) const {
    if (index < 0 || index >= static_cast<int>(navigationElements.size())) return nullptr;
    return &navigationElements[static_cast<std::size_t>(index)];
}

void TabNavigationController::SelectElement(int index, bool animate) {
    // The initial -1 differs from 0, so the call from Start passes.
    if (index == _selectedElementIndex || _isDuringAnimation) return;
    const auto* target = ElementAt(index);
    if (!target) return;
    _onPageSelectingAnimationStarted.OnNext(index);
    const auto* previous = ElementAt(_selectedElementIndex);
    _isDuringAnimation = true;
    auto targetPage = target->navigationPage;
    if (targetPage) targetPage->gameObject().SetActive(true);
    if (previous && previous->navigationButton) previous->navigationButton->SetButtonColor(normalColor);
    if (target->navigationButton) target->navigationButton->SetButtonColor(selectedButtonColor);
    if (!animate) {
        Finish(index);
        if (targetPage) targetPage->SetAlpha(1);
        return;
    }
    auto self = RefAs<TabNavigationController>();
    auto finish = [self, index] {
        if (auto* controller = self.get()) controller->Finish(index);
    };
    auto showTarget = [targetPage, finish] {
        if (auto* page = targetPage.get())
            page->ShowPage(finish);
        else
            finish();
    };
    auto previousPage = previous ? previous->navigationPage : Ref<TabNavigationPage>();
    if (!previousPage) {
        showTarget();
        return;
    }
    // From element 0 to 2 with both pages fading: page 0 takes 0.25 s, page 2 another 0.25 s, and
    // Finish(2) runs after about 0.5 s. Page 2 is active throughout but stays at alpha 0 for the
    // first half.
    previousPage->HidePage([previousPage, showTarget] {
        showTarget();
        if (auto* page = previousPage.get()) page->gameObject().SetActive(false);
    });
}

void TabNavigationController::Finish(int index) {
    _selectedElementIndex = index;
    _isDuringAnimation = false;
    _onPageSelectingAnimationCompleted.OnNext(index);
}

}  // namespace game

// The older tab navigation (the club card window): a list of elements, each a button and a page. A
// switch fades the old page out (0.25 s), then the new one in (0.25 s); clicks during the switch are
// ignored. Each switch is published when it starts and when it completes. Scene components; main
// thread only.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

class TabNavigationButton : public platform::Component {
public:
    void SetButtonColor(platform::Color color);
    // The clicks of the button on the same object.
    platform::Observable<platform::Unit> OnClick() const;

protected:
    void Awake() override;

private:
    platform::Ref<platform::Image> _image;
};

// The base of the pages of a tab navigation.
class TabNavigationPage : public platform::Component {
public:
    static constexpr double kFadeSeconds = 0.25;

    platform::Ref<platform::RectTransform> myBottomPanel;

    // The group on the page's own object, looked up on each call.
    platform::Ref<platform::CanvasGroup> CanvasGroup() const { return GetComponent<platform::CanvasGroup>(); }
    void SetAlpha(float alpha);
    // The bottom panel shows at once and the page fades in; then the callback.
    void ShowPage(std::function<void()> onShown);
    // The bottom panel hides at once and the page fades out; then the callback.
    void HidePage(std::function<void()> onHidden);

private:
    void Fade(float alpha, std::function<void()> onDone);
};

struct TabNavigationElement {
    int elementIndex = 0;  // the element's place in the list
    platform::Ref<TabNavigationButton> navigationButton;
    platform::Ref<TabNavigationPage> navigationPage;

    int ElementIndex() const { return elementIndex; }
    const platform::Ref<TabNavigationButton>& NavigationButton() const { return navigationButton; }
    const platform::Ref<TabNavigationPage>& NavigationPage() const { return navigationPage; }
};

class TabNavigationController : public platform::Component {
public:
    static constexpr const char* kEmptyListError = "The list of navigation items is empty! Please add items to the list";

    // Editor values.
    std::vector<TabNavigationElement> navigationElements;
    platform::Color selectedButtonColor = platform::Color::white();
    platform::Color normalColor = platform::Color::white();

    // Ignored for the element selected and during a switch.
    void SelectElement(int index, bool animate);

    platform::Observable<int> OnPageSelectingAnimationStarted() const { return _onPageSelectingAnimationStarted.AsObservable(); }
    platform::Observable<int> OnPageSelectingAnimationCompleted() const {
        return _onPageSelectingAnimationCompleted.AsObservable();
    }
    int SelectedElementIndex() const { return _selectedElementIndex; }
    bool IsDuringAnimation() const { return _isDuringAnimation; }

protected:
    void Start() override;

private:
    const TabNavigationElement* ElementAt(int index) const;
    void Finish(int index);

    int _selectedElementIndex = -1;
    bool _isDuringAnimation = false;
    platform::Subject<int> _onPageSelectingAnimationStarted;
    platform::Subject<int> _onPageSelectingAnimationCompleted;
};

}  // namespace game

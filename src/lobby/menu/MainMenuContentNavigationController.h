// The lobby's content pages: one page shows at a time in place of the main content, the lobby's
// scroll view goes back to its left end, and the back button (shown only away from the main content)
// and the logo (shown only on it) swap. While the first-game tutorial runs, the page buttons wait for
// its part inside the machine to be done; then a page button lifts the tutorial's darkening as it
// switches.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ScrollRect.h"

namespace game {

struct MainMenuContentNavigationTarget {
    platform::Ref<platform::Button> NavigationButton;
    platform::Ref<platform::GameObject> Content;
};

class MainMenuContentNavigationController : public platform::Component {
public:
    static constexpr double kScrollDuration = 0.05;

    // Set by the lobby's builder.
    platform::Ref<platform::Button> navigateBackButton;
    platform::Ref<platform::GameObject> logoImage;
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<platform::GameObject> defaultContent;
    std::vector<MainMenuContentNavigationTarget> navigationTargets;

    void ChangeContent(const platform::Ref<platform::GameObject>& content);
    void ReplaceActiveContent(const platform::Ref<platform::GameObject>& content);
    const platform::Ref<platform::GameObject>& CurrentContent() const { return _currentContent; }

protected:
    void Start() override;

private:
    void AddTutorialBindings();
    void AddBindings();

    platform::Ref<platform::GameObject> _currentContent;
};

}  // namespace game

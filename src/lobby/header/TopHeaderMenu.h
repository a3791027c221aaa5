// The header's hamburger menu: a click on the button opens the panel over everything (its own drawing
// layers, with a full-screen catcher below it that closes it), a click on the button again, on the
// catcher or on any item closes it. Opening and closing fade the panel; while a fade runs the button
// and the panel take no input and further toggles are ignored.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/tween/Tween.h"

namespace game {

// One entry of the menu; its own action is bound by whoever builds the menu.
class TopHeaderMenuItem : public platform::Component {
public:
    platform::Ref<platform::Button> button;
};

class TopHeaderMenu : public platform::Component {
public:
    static constexpr int kPanelSortingOrder = 30000;
    static constexpr int kButtonSortingOrder = 30001;

    // Set by the header's builder.
    platform::Ref<platform::Button> hamburgerButton;
    platform::Ref<platform::GameObject> hamburgerButtonContainer;
    platform::Sprite hamburgerIcon = "icon_hamburger";
    platform::Sprite closeMenuIcon = "icon_close";
    platform::Ref<platform::CanvasGroup> menuCanvasGroup;
    float fadeAnimationDuration = 0.3f;

    void Show();
    void Hide();
    void Toggle();
    bool IsShown() const { return _isShown; }
    bool IsFading() const { return _tween.IsActive(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Fade(bool show);
    void SetLayers(bool on);

    platform::Ref<platform::Image> _hamburgerButtonImage;
    bool _isShown = false;
    platform::Ref<platform::GameObject> _blocker;
    platform::Tween _tween;
};

}  // namespace game

// The loot box window's small views: the theme setter that gives the box's five colours to the title,
// the spin button and the reel; the spin button (a sliding button with its text, icon, price display
// and an endless glow while owned boxes wait); the premium hint beside it ("WIN_UP_TO" with the best
// multiplier, hidden without one) that swings right and back; and the scale transition of the
// window's elements when it moves on to a premium box. Main thread only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "stickers/lootboxes/LootBoxReel.h"
#include "store/views/StorePriceButton.h"
#include "ui/animations/SmallAnimations.h"
#include "ui/buttons/SlidingButton.h"

namespace game {

class LootBoxSpinButton : public platform::Component {
public:
    platform::Ref<SlidingButton> slidingButton;
    platform::Ref<StorePriceButton> priceButton;
    platform::Ref<LootBoxGradient> top;
    platform::Ref<platform::Image> core;
    platform::Ref<platform::Image> background;
    platform::Ref<LootBoxGradient> frame;
    platform::Ref<platform::Text> text;
    platform::Ref<platform::Image> icon;
    platform::Sprite adIcon;
    // The glows of the top, core, background and frame.
    std::vector<platform::Ref<LightUpAnimation>> glows;

    platform::Ref<platform::Button> button() const { return slidingButton ? slidingButton->button : platform::Ref<platform::Button>{}; }
    bool Interactable() const;
    void SetInteractable(bool interactable);
    void ShowSimpleText(const std::string& shown);
    void ShowAdIcon();
    void SetPrice(const StoreStateProduct& product);
    void UnbindPrice();
    void StartLightUpAnimation();
    void StopLightUpAnimation();
    bool Glowing() const;
    void SetTheme(platform::Color primary, platform::Color secondary, platform::Color backgrounds, platform::Color textColor);
};

class LootBoxPremiumSpinAdArrow : public platform::Component {
public:
    platform::Ref<platform::RectTransform> arrow;
    platform::Ref<platform::Text> text;

    void Init(std::optional<std::int32_t> multiplier);

protected:
    void Start() override;
    void OnDestroy() override { _swing.Kill(); }

private:
    platform::Tween _swing;
};

class LootBoxThemeSetter : public platform::Component {
public:
    platform::Color primaryColor = platform::Color::white();
    platform::Color secondaryColor = platform::Color::white();
    platform::Color backgroundsColor = platform::Color::white();
    platform::Color highlightColor = platform::Color::white();
    platform::Color textColor = platform::Color::white();
    platform::Ref<platform::Text> title;
    platform::Ref<SpinningRewardsReel> reel;
    platform::Ref<LootBoxSpinButton> spinButton;
    platform::Ref<LootBoxGradient> decorationFrame;
    platform::Ref<LootBoxGradient> decorationBackground;

    // A colour that cannot be read keeps the one the setter holds.
    void SetTheme(const std::string& primary, const std::string& secondary, const std::string& backgrounds,
                  const std::string& highlight, const std::string& text);
};

class LootBoxBoxTransitionAnimation : public platform::Component {
public:
    std::vector<platform::Ref<platform::RectTransform>> elements;  // title, decoration, button, hint, owned text

    platform::Tween ScaleTransition(float targetScale, double duration);
};

}  // namespace game

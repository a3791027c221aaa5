/*
 * Puts text, prices, colours and glows onto the loot box window's small views and runs their two
 * movements. Parts are checked for null before use, so a view built without some of them still
 * works with the rest. The window passes a box's colours to the theme setter, which keeps the
 * parsed values and hands them on to the title, spin button and decorations.
 */
#include "stickers/lootboxes/LootBoxViews.h"

#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

using namespace platform;

bool LootBoxSpinButton::Interactable() const {
    auto b = button();
    return b && b->IsInteractable();
}

void LootBoxSpinButton::SetInteractable(bool interactable) {
    if (auto b = button()) b->SetInteractable(interactable);
}

void LootBoxSpinButton::ShowSimpleText(const std::string& shown) {
    if (icon) icon->gameObject().SetActive(false);
    if (text) text->SetText(shown);
}

void LootBoxSpinButton::ShowAdIcon() {
    if (!icon) return;
    icon->SetSprite(adIcon);
    icon->gameObject().SetActive(true);
}

// The display is updated first because its label is then copied onto the button. Without a display
// or its label, the button keeps the text it had.
void LootBoxSpinButton::SetPrice(const StoreStateProduct& product) {
    if (priceButton) priceButton->UpdatePrice(product);
    // The price display draws the price; the button's own text steps aside.
    if (text && priceButton && priceButton->priceText) text->SetText(priceButton->priceText->text());
}

void LootBoxSpinButton::UnbindPrice() {
    if (priceButton) priceButton->Unbind();
}

void LootBoxSpinButton::StartLightUpAnimation() {
    // Glows already running are skipped, so the window can call this at every redraw without
    // restarting them.
    for (auto& glow : glows)
        if (glow && !glow->IsLightingUp()) glow->StartAnimation(LightUpAnimation::Endless);
}

void LootBoxSpinButton::StopLightUpAnimation() {
    for (auto& glow : glows)
        if (glow && glow->IsLightingUp()) glow->SmoothlyKillAnimation();
}

bool LootBoxSpinButton::Glowing() const {
    for (const auto& glow : glows)
        if (glow && glow->IsLightingUp()) return true;
    return false;
}

void LootBoxSpinButton::SetTheme(Color primary, Color secondary, Color backgrounds, Color textColor) {
    if (core) core->SetColor(secondary);
    if (background) background->SetColor(backgrounds);
    if (text) text->SetColor(textColor);
    if (top) top->Set(primary, secondary);
    // The frame takes the two colours in the opposite order to the top strip, so the gradients run
    // against each other.
    if (frame) frame->Set(secondary, primary);
}

// Without a multiplier the hint hides itself. With 5, a text containing {0} gets X5 in its place;
// a text without the placeholder gets a space and X5 at its end.
void LootBoxPremiumSpinAdArrow::Init(std::optional<std::int32_t> multiplier) {
    gameObject().SetActive(multiplier.has_value());
    if (!multiplier || !text) return;
    auto shown = I18n::Get("WIN_UP_TO");
    const std::string value = "X" + std::to_string(*multiplier);
    if (const auto at = shown.find("{0}"); at != std::string::npos)
        shown.replace(at, 3, value);
    else
        shown += " " + value;
    text->SetText(shown);
}

void LootBoxPremiumSpinAdArrow::Start() {
    if (!arrow) return;
    const auto home = arrow->anchoredPosition();
    // One second out and one second back without end, so the tween never finishes by itself and
    // OnDestroy has to kill it.
    _swing = MoveAnchoredTo(*arrow, {home.x + 20, home.y}, 1.0)
                 .SetLoops(-1, LoopType::Yoyo)
                 .SetEase(Ease::InOutSine)
                 .SetTarget(*this);
}

void LootBoxThemeSetter::SetTheme(const std::string& primary, const std::string& secondary,
                                  const std::string& backgrounds, const std::string& highlight,
                                  const std::string& text) {
    // The held colour is the fallback, so after a change of box an unreadable colour leaves the
    // previous box's in place.
    primaryColor = ThemeColor(primary, primaryColor);
    secondaryColor = ThemeColor(secondary, secondaryColor);
    backgroundsColor = ThemeColor(backgrounds, backgroundsColor);
    highlightColor = ThemeColor(highlight, highlightColor);
    textColor = ThemeColor(text, textColor);
    if (title) title->SetColorGradient(VertexGradient{primaryColor, primaryColor, secondaryColor, secondaryColor});
    if (spinButton) spinButton->SetTheme(primaryColor, secondaryColor, backgroundsColor, textColor);
    // The reel gets the strings, not the colours parsed above, so the fallbacks kept here do not
    // reach it.
    if (reel) reel->SetTheme(primary, secondary, backgrounds, highlight, text);
    if (decorationBackground) decorationBackground->Set(decorationBackground->from, backgroundsColor);
    if (decorationFrame) decorationFrame->Set(primaryColor, secondaryColor);
}

// Join runs all the scalings side by side, so the whole sequence lasts just the given duration
// however many elements there are. Unscaled time matches the real-time wait in NextBoxTransition.
Tween LootBoxBoxTransitionAnimation::ScaleTransition(float targetScale, double duration) {
    auto sequence = Tweens::NewSequence();
    for (auto& element : elements)
        if (element) sequence.Join(ScaleTo(*element, targetScale, duration).SetEase(Ease::Linear));
    return sequence.SetTarget(*this).SetUnscaled();
}

}  // namespace game

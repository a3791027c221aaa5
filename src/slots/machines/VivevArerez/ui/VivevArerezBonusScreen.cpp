/*
 * Slides the bonus panel in and out and keeps its lights in step with the points. Awake finds the
 * panel's transform, and Start works out the hidden position that Hide returns to. SetBonusPoints
 * sets all lights at once, LightUpNextScreen advances by one, and both go through SetLight, which
 * records the state in _lit for IsLit and GetNextDisabledScreens.
 */
#include "slots/machines/VivevArerez/ui/VivevArerezBonusScreen.h"

#include <algorithm>
#include <string>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"

namespace game {

void VivevArerezBonusScreen::Awake() { _rectTransform = GetComponent<platform::RectTransform>(); }

void VivevArerezBonusScreen::Start() {
    if (_rectTransform) {
        const float h = _rectTransform->rect().height;
        const float canvasHeight = rootCanvas ? rootCanvas->rect().height : 0;
        // Uses the position from before the move below. With height 200, pivot 0.5, canvas height
        // 1080 and y 400, the result is 100 + 140 = 240; with y 600 the second term would be
        // negative and is held at 0, leaving 100.
        _defaultPosition = {0, h * _rectTransform->pivot().y +
                                   std::max(0.0f, canvasHeight / 2 - _rectTransform->position().y)};
        _rectTransform->SetAnchoredPosition(_defaultPosition);
    }
    for (std::size_t i = 0; i < multiplierTexts.size(); ++i) {
        if (!multiplierTexts[i]) continue;
        std::uint32_t multiplier = 1;
        // Text 0 is the fixed "x1" and text i shows multiplier i - 1, so {2, 3, 5} prints x1, x2,
        // x3, x5. A text without a multiplier, or a missing configuration, prints "x0".
        if (i >= 1) {
            const auto* list = config ? &config->BonusGameConfig().Multipliers() : nullptr;
            multiplier = list && i - 1 < list->size() ? (*list)[i - 1] : 0;
        }
        multiplierTexts[i]->SetText("x" + std::to_string(multiplier));
    }
    SetBonusPoints(0);
}

platform::Routine VivevArerezBonusScreen::Show() {
    SetBonusPoints(0);
    SoundsExtensions::PlaySound(slideSound);
    // Without a transform the lights are still reset and the sound still plays; only the slide is
    // left out.
    if (!_rectTransform) co_return;
    co_await platform::WaitForTween(
        platform::MoveAnchoredTo(*_rectTransform, _bonusPosition, animationDuration).SetEase(animationEase).SetTarget(*this));
}

platform::Routine VivevArerezBonusScreen::Hide() {
    SoundsExtensions::PlaySound(slideSound);
    if (!_rectTransform) co_return;
    co_await platform::WaitForTween(platform::MoveAnchoredTo(*_rectTransform, _defaultPosition, animationDuration)
                                        .SetEase(animationEase)
                                        .SetTarget(*this));
}

void VivevArerezBonusScreen::SetLight(std::size_t light, bool on) {
    // Sized on demand to match the images, so the write below stays in range.
    if (_lit.size() < screenLightsImages.size()) _lit.resize(screenLightsImages.size(), false);
    if (light >= screenLightsImages.size()) return;
    // Recorded even when the image reference is empty, so IsLit still follows the points.
    _lit[light] = on;
    if (screenLightsImages[light]) screenLightsImages[light]->SetColor(on ? lightOnColor : lightOffColor);
}

// With n = 3, lights 0 to 2 go on and the rest off. The count is stored as given, even above the
// number of lights.
void VivevArerezBonusScreen::SetBonusPoints(std::int32_t n) {
    for (std::size_t i = 0; i < screenLightsImages.size(); ++i) SetLight(i, static_cast<std::int32_t>(i) < n);
    _currentBonusPoints = n;
}

void VivevArerezBonusScreen::LightUpNextScreen() {
    // Capped at the number of lights: with 15 lights and 15 points, light 14 is simply set again.
    _currentBonusPoints = std::min(static_cast<std::int32_t>(screenLightsImages.size()), _currentBonusPoints + 1);
    // With no lights the count is 0 and the index below would be -1.
    if (_currentBonusPoints <= 0) return;
    SetLight(static_cast<std::size_t>(_currentBonusPoints - 1), true);
    SoundsExtensions::PlaySound(enableLightSound);
}

std::vector<platform::Ref<platform::RectTransform>> VivevArerezBonusScreen::GetNextDisabledScreens(std::int32_t n) const {
    std::vector<platform::Ref<platform::RectTransform>> lights;
    // Lists unlit lights in index order without lighting them. Empty references are skipped, so
    // fewer than n may come back, and n of 0 or less gives none.
    for (std::size_t i = 0; i < screenLightsImages.size() && static_cast<std::int32_t>(lights.size()) < n; ++i)
        if (!IsLit(i) && screenLightsImages[i]) lights.push_back(screenLightsImages[i]->GetComponent<platform::RectTransform>());
    return lights;
}

std::vector<platform::Ref<platform::RectTransform>> VivevArerezBonusScreen::GetAllScreens() const {
    std::vector<platform::Ref<platform::RectTransform>> lights;
    for (const auto& image : screenLightsImages)
        if (image) lights.push_back(image->GetComponent<platform::RectTransform>());
    return lights;
}

// Starts the routine without waiting for it, so plain code can trigger the slide.
void VivevArerezBonusScreen::ShowTest() { StartRoutine(Show()); }
void VivevArerezBonusScreen::HideTest() { StartRoutine(Hide()); }

}  // namespace game

/*
 * Sets the texts, background and overlays of the bonus screen on request and keeps no state of its
 * own beyond the scene objects. Each of those objects is optional: a part that is not set is
 * skipped, and the animations then return an empty tween.
 */
#include "slots/machines/Vaultix/ui/VaultixBonusGameScreenController.h"

#include <stdexcept>

#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

void VaultixBonusGameScreenController::ShowChoiceScreen() {
    if (choiceScreen) choiceScreen->gameObject().SetActive(true);
}

void VaultixBonusGameScreenController::HideChoiceScreen() {
    if (choiceScreen) choiceScreen->gameObject().SetActive(false);
}

// Brings the screen back to its neutral look, blank texts on grey, so that the last case's reward
// does not show while the next case arrives.
void VaultixBonusGameScreenController::HideScreenText() {
    HideChoiceScreen();
    if (rewardText) rewardText->SetText("");
    if (subtitleText) subtitleText->SetText("");
    if (screenBackground) screenBackground->SetSprite(grayScreenSprite);
}

const platform::Sprite& VaultixBonusGameScreenController::SpriteOf(ScreenColor screenColor) const {
    switch (screenColor) {
        case ScreenColor::GRAY: return grayScreenSprite;
        case ScreenColor::BLUE: return blueScreenSprite;
        case ScreenColor::YELLOW: return yellowScreenSprite;
        case ScreenColor::PINK: return pinkScreenSprite;
    }
    throw std::out_of_range("screenColor: " + std::to_string(static_cast<int>(screenColor)) + " is not a screen colour");
}

void VaultixBonusGameScreenController::UpdateScreenValues(const std::string& title, const std::string& subtitle,
                                                          ScreenColor screenColor) {
    // Looked up before anything is written, so a colour out of range throws with the old texts and
    // background still in place.
    const auto& sprite = SpriteOf(screenColor);
    if (rewardText) rewardText->SetText(title);
    if (subtitleText) subtitleText->SetText(subtitle);
    if (screenBackground) screenBackground->SetSprite(sprite);
    HideChoiceScreen();
}

platform::Tween VaultixBonusGameScreenController::ShowCaseShadows() {
    if (!caseShadowsGroup) return {};
    return platform::FadeTo(*caseShadowsGroup, 1, ShadowsFadeDuration).SetTarget(*caseShadowsGroup);
}

platform::Tween VaultixBonusGameScreenController::HideCaseShadows() {
    if (!caseShadowsGroup) return {};
    return platform::FadeTo(*caseShadowsGroup, 0, ShadowsFadeDuration).SetTarget(*caseShadowsGroup);
}

platform::Tween VaultixBonusGameScreenController::ShowResultAnimation() {
    if (!rewardText || !rewardText->rectTransform()) return {};
    auto& rect = *rewardText->rectTransform();
    // Two Yoyo loops are one swell to 1.15 and one return, 0.5 s in all, so the text ends at the
    // scale it started from.
    return platform::ScaleTo(rect, 1.15f, 0.25)
        .SetEase(platform::Ease::InOutSine)
        .SetLoops(2, platform::LoopType::Yoyo)
        .SetTarget(rect);
}

}  // namespace game

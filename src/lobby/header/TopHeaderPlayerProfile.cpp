/*
 * Turns balances, level and experience into what the player block shows. Coins and tokens share
 * UpdateValue, which either writes the end value directly or plays particles and counts towards
 * it, with a separate tween per counter so that they can run side by side. The caller supplies the
 * start value, as the block keeps no balance itself.
 */
#include "lobby/header/TopHeaderPlayerProfile.h"

#include <cmath>

#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "platform/services/NumberFormat.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

using namespace platform;

// In full, 1234567 becomes "1,234,567". Zero skips the engineering formatter and is written as a
// plain "0".
std::string TopHeaderPlayerProfile::ValueText(std::int64_t value, bool engineeringNotation) {
    if (!engineeringNotation) return FormatNumber(value, "#,##0.##");
    return value == 0 ? "0" : ToEngineeringNotation(value, 4);
}

void TopHeaderPlayerProfile::UpdateCoinsValue(std::int64_t start, std::int64_t end, bool animate) {
    UpdateValue(_coinsUpdateTween, coinsText, start, end, animate, coinsEngineeringNotation, coinsUpdateAnimationDuration);
}

void TopHeaderPlayerProfile::UpdateTokensValue(std::int64_t start, std::int64_t end, bool animate) {
    UpdateValue(_tokensUpdateTween, tokensText, start, end, animate, false, tokensUpdateAnimationDuration);
}

void TopHeaderPlayerProfile::UpdateValue(Tween& running, const Ref<Text>& text, std::int64_t start, std::int64_t end,
                                         bool animate, bool engineeringNotation, float duration) {
    auto write = [text, engineeringNotation](std::int64_t value) {
        if (text) text->SetText(ValueText(value, engineeringNotation));
    };
    if (!animate) {
        // A count still running would overwrite the value written next.
        running.Kill();
        write(end);
        return;
    }
    if (end > start && particlesUp) particlesUp->Play();
    if (end < start && particlesDown) particlesDown->Play();
    // Returns before the kill below, so a repeated balance does not interrupt a count that is
    // still on its way there.
    if (start == end) return;
    running.Kill();
    // The tween works in doubles and each step is rounded to a whole number. With linear easing,
    // 100 to 200 over 0.5 seconds shows 150 after 0.25 seconds.
    running = Tweens::To<double>([start] { return static_cast<double>(start); },
                                 [write](const double& v) { write(static_cast<std::int64_t>(std::llround(v))); },
                                 static_cast<double>(end), duration)
                  .SetEase(Ease::Linear)
                  .SetTarget(*this);
}

void TopHeaderPlayerProfile::UpdateLevelProgress(double normalizedPoints, bool animate) {
    if (!levelProgress) return;
    const auto fill = static_cast<float>(normalizedPoints);
    if (animate) {
        levelProgress->UpdateProgressSmoothly(fill);
        return;
    }
    // The smooth animation has to stop first, or it would move the bar away from the fill set
    // here.
    levelProgress->KillAnimation();
    levelProgress->SetProgress(fill);
}

void TopHeaderPlayerProfile::SetLevelText(std::int32_t level) {
    if (levelText) levelText->SetText(std::to_string(level));
}

// The experience is rounded to a whole number, so 299.6 left for level 8 is shown as 300 on the
// second line.
void TopHeaderPlayerProfile::ShowLevelTooltip(std::int32_t nextLevel, double experienceLeft) {
    if (!levelTooltip) return;
    levelTooltip->Show(I18n::Get("XP_LEFT") + " " + std::to_string(nextLevel) + ":\n " +
                       FormatNumber(std::round(experienceLeft), "#,##0") + " " + I18n::Get("XP"));
}

Observable<Unit> TopHeaderPlayerProfile::OnLevelTooltipButtonClicked() const {
    // Without a button the result is a stream that does not fire, so the controller can subscribe
    // without checking.
    return levelTooltipButton ? levelTooltipButton->onClick() : Observable<Unit>::Never();
}

}  // namespace game

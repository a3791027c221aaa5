/*
 * Writes one player's balances and experience into the texts of the three profile pages. Each
 * UpdateView formats its shared values once and fills the slots that are set, so a page without a
 * given text is simply passed over.
 */
#include "profile/views/PlayerProfileProgressViews.h"

#include <cmath>

#include "foundation/i18n/I18n.h"
#include "platform/services/NumberFormat.h"

namespace game {

namespace {
// Groups of three digits and at most two decimals, which whole numbers never show.
constexpr const char* kGrouped = "#,##0.##";
// Single precision, then to the nearest whole number with halves to even.
double RoundedPoints(double value) { return std::nearbyint(static_cast<double>(static_cast<float>(value))); }
}  // namespace

void PlayerProfileCurrencyView::UpdateView(std::int64_t coins, std::int64_t tokens) {
    const auto c = platform::FormatNumber(coins, kGrouped);
    const auto t = platform::FormatNumber(tokens, kGrouped);
    for (const auto& text : {coinsText, coinsTextStats, coinsTextSkinsGallery})
        if (text) text->SetText(c);
    for (const auto& text : {tokensText, tokensTextStats, tokensTextSkinsGallery})
        if (text) text->SetText(t);
}

void PlayerProfileExperienceBarView::UpdateView(double points, double requiredPoints, std::int32_t level) {
    if (experiencePointsText)
        experiencePointsText->SetText(platform::FormatNumber(RoundedPoints(points), kGrouped) + " / " +
                                      platform::FormatNumber(RoundedPoints(requiredPoints), kGrouped));
    if (levelText) levelText->SetText(std::to_string(level));
    const auto levelLine = I18n::Get("LEVEL") + " " + std::to_string(level);
    for (const auto& text : {levelTextStats, levelTextSkinsGallery})
        if (text) text->SetText(levelLine);
    if (experienceBarFillAmountSteer) {
        // No points are needed: nothing is missing (rather than a division by zero or a negative).
        const double missing = requiredPoints > 0 ? 1 - points / requiredPoints : 0;
        // The bar takes the unrounded values: 30 points of 120 give 1 - 0.25 = 0.75 missing, while
        // the points text shows both numbers rounded.
        experienceBarFillAmountSteer->SetFillAmount(static_cast<float>(missing));
    }
}

}  // namespace game

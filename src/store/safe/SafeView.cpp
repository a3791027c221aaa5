/*
 * Turns a safe record into a fill and from it sets the contents picture, the particles, the full
 * badge and the door. UpdateSafeState does this in one pass and compares with the state left by
 * the previous call, so the badge grows only on the change to full.
 */
#include "store/safe/SafeView.h"

#include <cmath>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/services/NumberFormat.h"
#include "platform/tween/UiTweens.h"

namespace game {

using namespace platform;

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

std::string SafeFillText(float fill) {
    // Rounding can run ahead of the full flag: a fill of 0.996 reads "100%" while IsFull is still
    // false.
    const double percent = std::round(static_cast<double>(fill) * 100.0);
    return FormatNumber(static_cast<std::int64_t>(percent), "0") + "%";
}

std::vector<std::string> SafeView::TextViewLines() const {
    return {"safe " + SafeFillText(currentFillPercentage) + " (" + FormatNumber(_balance, "#,##0") + " of " +
            FormatNumber(_capacity, "#,##0") + ")" + (isFull ? " full" : "") + (isOpened ? " open" : "")};
}

float SafeView::FillOf(const SafeProductResponse& response) {
    const auto capacity = static_cast<float>(response.limits.coinsMaximum);
    if (!(capacity > 0)) return 0;
    // Not capped: 1,200 coins in a safe for 1,000 give 1.2, which counts as full and reads "120%".
    return static_cast<float>(response.balance) / capacity;
}

void SafeView::UpdateSafeState(const SafeProductResponse& response) {
    const float fill = FillOf(response);
    const bool full = fill >= 1;
    if (safeFullBadge) {
        safeFullBadge->gameObject().SetActive(full);
        // isFull still holds the previous record's value here, so it must be overwritten only
        // after this block.
        if (full && full != isFull) {
            _badgeTween.Kill();
            safeFullBadge->SetLocalScale(Vector3{0, 0, 0});
            _badgeTween = ScaleTo(*safeFullBadge, 1.0f, kBadgeGrowSeconds);
        }
    }
    currentFillPercentage = fill;
    isFull = full;
    _balance = response.balance;
    _capacity = response.limits.coinsMaximum;

    if (safeContentImage) {
        // The first edge is inclusive: 200 of 1,000 shows the empty picture without particles, 210
        // the next one.
        if (fill <= 0.2f) safeContentImage->SetSprite(safeFilledZero);
        else if (fill < 0.25f) safeContentImage->SetSprite(safeFilledOne);
        else if (fill < 0.5f) safeContentImage->SetSprite(safeFilledTwentyFive);
        else if (fill < 0.75f) safeContentImage->SetSprite(safeFilledFifty);
        else if (fill < 1) safeContentImage->SetSprite(safeFilledSeventyFive);
        else safeContentImage->SetSprite(safeFilledFull);
    }
    Show(coinsParticlesLow, fill > 0.2f && fill < 0.25f);
    Show(coinsParticlesMedium, fill >= 0.25f && fill < 0.5f);
    Show(coinsParticlesHigh, fill >= 0.5f && fill < 0.75f);
    Show(coinsParticlesSuperHigh, fill >= 0.75f);

    if (full && !isOpened) OpenSafe();
    else if (!full && isOpened) CloseSafe();
}

void SafeView::OpenSafe() {
    isOpened = true;
    if (safeAnimator) safeAnimator->SetTrigger("Open");
}

void SafeView::CloseSafe() {
    isOpened = false;
    if (safeAnimator) safeAnimator->SetTrigger("Close");
}

void SafeView::OpenSafeWithSound() {
    if (safeOpenSound) SoundsExtensions::PlaySound(safeOpenSound);
    OpenSafe();
}

// Once this has set the full flag, a following full record no longer makes the badge grow.
void SafeView::UpdateFillPercentageCache(float fill) {
    currentFillPercentage = fill;
    isFull = fill >= 1;
}

void SafeView::OnDestroy() { _badgeTween.Kill(); }

}  // namespace game

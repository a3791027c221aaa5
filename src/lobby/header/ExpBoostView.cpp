/*
 * Shows the experience boost on the header badge and animates changes between totals.
 * UpdateMultiplierView either applies the values at once or starts one Animate routine, and the
 * running flag keeps a second from starting beside it. The stored multipliers are those last fully
 * shown, which is what a new pair is compared with.
 */
#include "lobby/header/ExpBoostView.h"

#include "foundation/i18n/I18n.h"
#include "platform/Diagnostics.h"
#include "platform/engine/Safe.h"
#include "platform/services/NumberFormat.h"
#include "startup/common/Placeholders.h"

namespace game {

using namespace platform;

std::string ExpBoostView::MultiplierText(double total) {
    KV_GCC12_RESTRICT_BEGIN
    return "X" + FormatNumber(total);
    KV_GCC12_RESTRICT_END
}

void ExpBoostView::UpdateMultiplierView(std::optional<double> currentMultiplier, std::optional<double> globalMultiplier,
                                        std::function<void()> onCompleted, bool animate) {
    // A missing multiplier counts as 0 in the sums.
    const double current = currentMultiplier.value_or(0);
    const double global = globalMultiplier.value_or(0);
    if (!animate) {
        _currentMultiplier = current;
        _globalMultiplier = global;
        _animationRunning = false;
        SafeInvoke("boost view completed", onCompleted);
        if (multiplierText) multiplierText->SetText(MultiplierText(current + global));
        return;
    }
    // onCompleted is not called on this path, so a caller must not wait for it after repeating the
    // same values.
    if ((current == _currentMultiplier && global == _globalMultiplier) || _animationRunning) return;
    _animationRunning = true;
    // Whether a multiplier was given is passed separately, because after value_or a missing one
    // looks like a 0.
    StartRoutine(Animate(current, global, currentMultiplier || globalMultiplier, std::move(onCompleted)));
}

void ExpBoostView::Fire(const AnimationClip& clip) {
    // A missing animator or state only skips the picture; Animate still waits the clip's length
    // and completes.
    if (multiplierAnimator && multiplierAnimator->HasState(clip.name)) multiplierAnimator->Play(clip.name);
}

// The parameters are taken by value because the routine outlives the call that started it.
Routine ExpBoostView::Animate(double current, double global, bool anyGiven, std::function<void()> onCompleted) {
    Fire(dissolveAnim);
    co_await WaitSeconds{dissolveAnim.length};
    SetBadgeShown(true);
    if (anyGiven) {
        const double total = current + global;
        // A stored timed multiplier of 1 or less is left out of the old total. Going from 1 timed
        // and 0 global to 0 timed and 1 global compares 1 with 0 and plays the increase; equal
        // totals play the decrease.
        const double shownTotal = (_currentMultiplier > 1 ? _currentMultiplier : 0) + _globalMultiplier;
        if (multiplierText) multiplierText->SetText(MultiplierText(total));
        const auto& clip = total > shownTotal ? increaseAnim : decreaseAnim;
        Fire(clip);
        co_await WaitSeconds{clip.length};
    }
    // Stored only after the clips, since the comparison above needs the old values. The flag is
    // cleared before the callback, so the callback may start the next update.
    _currentMultiplier = current;
    _globalMultiplier = global;
    _animationRunning = false;
    SafeInvoke("boost view completed", onCompleted);
}

void ExpBoostView::ShowTooltip(std::optional<double> currentMultiplier, std::optional<double> globalMultiplier) {
    if (!tooltip) return;
    const double sum = currentMultiplier.value_or(0) + globalMultiplier.value_or(0);
    std::string text;
    // With both given, the text receives the sum and then its parts: 2 timed and 1.5 global fill
    // in 3.5, 2 and 1.5. With one, the sum is simply that multiplier.
    if (currentMultiplier && globalMultiplier)
        text = FormatPlaceholders(I18n::Get("XP_BOOST_TOOLTIP_COMBINED"),
                                  {FormatNumber(sum), FormatNumber(*currentMultiplier), FormatNumber(*globalMultiplier)});
    else
        text = FormatPlaceholders(I18n::Get("XP_BOOST_TOOLTIP"), {FormatNumber(sum)});
    tooltip->Show(text + "\n" + I18n::Get("BOOSTER_INFO"));
}

void ExpBoostView::UpdateTime(const std::string& text) {
    if (remainTimeText) remainTimeText->SetText(text);
}

void ExpBoostView::SetBadgeShown(bool shown) {
    if (badge) badge->SetActive(shown);
}

}  // namespace game

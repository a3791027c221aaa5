/*
 * Works out when each reel starts and stops, and draws out the later reels once enough trigger
 * symbols have landed. ShowReelsAnimation walks the reels from first to last and carries a running
 * count of triggers and a growing extra time, so a reel's timing depends on the ones before it.
 * For each drawn-out reel it starts ShowReelOverlayEffect as a routine of its own, then waits for
 * the last stop. SkipReelsAnimation bypasses the timing and puts the symbols straight on the
 * reels.
 */
#include "slots/presentation/stops/DefaultReelsAnimationController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"

namespace game {

bool DefaultReelsAnimationController::IsTriggerSymbol(const SlotSymbolInstance& instance) const {
    // The emptiness check must come before the symbol is dereferenced below. With the draw effect
    // off nothing counts as a trigger, so no reel is drawn out.
    if (!drawEffectEnabled || instance.IsEmpty()) return false;
    const auto& symbol = *instance.Symbol();
    return symbol.payoutType == payoutTypeTrigger && (!filterByMatchTypeTrigger || symbol.matchType == matchTypeTrigger);
}

std::int32_t DefaultReelsAnimationController::CountTriggerSymbols(const std::vector<SlotSymbolInstance>& reel) const {
    return static_cast<std::int32_t>(
        std::count_if(reel.begin(), reel.end(), [this](const SlotSymbolInstance& s) { return IsTriggerSymbol(s); }));
}

std::int32_t DefaultReelsAnimationController::FirstTriggerRow(const std::vector<SlotSymbolInstance>& reel) const {
    for (std::size_t row = 0; row < reel.size(); ++row)
        if (IsTriggerSymbol(reel[row])) return static_cast<std::int32_t>(row);
    return -1;
}

const DefaultReelsAnimationController::SpecialSymbolDrawEffect* DefaultReelsAnimationController::OverlayEntry(
    std::size_t reelIndex) const {
    if (reelIndex < specialSymbolDrawEffectOverlayObjects.size()) return &specialSymbolDrawEffectOverlayObjects[reelIndex];
    platform::Log::Error("The stop sequence has no overlay entry for reel " + std::to_string(reelIndex) +
                         ": the reel gets neither overlay nor skip");
    return nullptr;
}

bool DefaultReelsAnimationController::TriggerReelDrawAnimation(std::int32_t count, std::size_t reelIndex) const {
    // The count is tested first, so a missing overlay entry is logged only for a reel that would
    // be drawn out.
    if (count < requiredSymbolsToTrigger || !drawEffectEnabled) return false;
    const auto* entry = OverlayEntry(reelIndex);
    // A reel without an entry is still drawn out, just with no overlay to show; only an entry
    // marked skip prevents it.
    return entry == nullptr || !entry->skip;
}

platform::Routine DefaultReelsAnimationController::ShowReelsAnimation(SlotGrid drawnSymbols,
                                                                      std::optional<SlotGrid> drawnSymbolsWithStickyApplied) {
    static const std::vector<SlotSymbolInstance> nothingDrawn;
    std::int32_t count = 0;
    double extraTime = 0;
    double previousStart = 0;
    double previousDuration = 0;
    std::int32_t row = -1;
    double longest = 0;
    const auto reels = Reels();
    for (std::size_t i = 0; i < reels.size(); ++i) {
        const auto& drawn = i < drawnSymbols.size() ? drawnSymbols[i] : nothingDrawn;
        // The count covers only the reels before this one, so a reel's own triggers affect the
        // next reel at the earliest.
        const bool triggered = TriggerReelDrawAnimation(count, i);
        // The extra time adds up and is kept for all later reels, so a drawn-out reel stops after
        // the one before it rather than together with it.
        if (triggered) extraTime += lastSpecialSymbolDrawAnimationDuration;
        const double start = static_cast<double>(reelAnimationStartDelay) * static_cast<double>(i);
        const double duration = reelAnimationDuration + extraTime;
        if (triggered) {
            // The overlay spans the gap between two stops. With a start delay of 0.15, a duration
            // of 0.6 and 1 second extra, if reel 2 is the first drawn out, reel 1 stops at 0.75
            // and reel 2 at 0.3 + 1.6 = 1.9, so the overlay waits 0.75 and stays for 1.15 seconds.
            const double previousStop = previousStart + previousDuration;
            StartRoutine(ShowReelOverlayEffect(i, previousStop, (start + duration) - previousStop));
        }
        if (!filterBySymbolsInTheSameRow) {
            // Sticky symbols count although the reel itself stops on its drawn symbols.
            const bool sticky = drawnSymbolsWithStickyApplied && i < drawnSymbolsWithStickyApplied->size();
            count += CountTriggerSymbols(sticky ? (*drawnSymbolsWithStickyApplied)[i] : drawn);
        } else if (count == 0) {
            // The first reel with a trigger fixes the row; later reels add one each if their
            // topmost trigger is in that row. Topmost triggers in rows 1, 2 and 1 give a count of
            // 2.
            row = FirstTriggerRow(drawn);
            count = row >= 0 ? 1 : 0;
        } else if (FirstTriggerRow(drawn) == row) {
            ++count;
        }
        if (const auto& reel = reels[i]) {
            const double stop = reel->StartReelAnimation(drawn, static_cast<float>(start), static_cast<float>(duration));
            // The reel reports its own stop time, and the latest one decides how long the sequence
            // lasts.
            longest = std::max(longest, stop);
        }
        // Updated even when the reel is null, so its place in the timing is kept for the next
        // overlay.
        previousStart = start;
        previousDuration = duration;
    }
    co_await platform::WaitSeconds{longest + additionalTimeAfterReelsAnimation};
}

platform::Routine DefaultReelsAnimationController::ShowReelOverlayEffect(std::size_t reelIndex, double startDelay,
                                                                         double animationDuration) {
    co_await platform::WaitSeconds{startDelay};
    platform::Ref<platform::GameObject> overlay;
    if (reelIndex < specialSymbolDrawEffectOverlayObjects.size()) overlay = specialSymbolDrawEffectOverlayObjects[reelIndex].drawEffect;
    if (overlay) overlay->SetActive(true);
    // A time scale within 0.01 of 1 counts as normal speed; any other scale, slower ones included,
    // gets the X2 sound.
    const bool normalSpeed = std::abs(platform::Time::timeScale() - 1.0) <= 0.01;
    SoundsExtensions::PlaySound(normalSpeed ? lastSpecialSymbolDrawSound : lastSpecialSymbolX2DrawSound);
    co_await platform::WaitSeconds{animationDuration};
    if (overlay) overlay->SetActive(false);
}

void DefaultReelsAnimationController::SkipReelsAnimation(const SlotGrid& drawnSymbols) {
    static const std::vector<SlotSymbolInstance> nothingDrawn;
    const auto& reels = Reels();
    // A reel with no list in the draw is given an empty one instead of being left out.
    for (std::size_t i = 0; i < reels.size(); ++i)
        if (reels[i]) reels[i]->SkipAnimation(i < drawnSymbols.size() ? drawnSymbols[i] : nothingDrawn);
}

void DefaultReelsAnimationController::ChangeDrawEffectsEnabledState(bool isEnabled) {
    drawEffectEnabled = isEnabled;
    if (isEnabled) return;
    // Switching off also hides overlays that are showing now; switching on shows nothing until a
    // sequence calls for it.
    for (const auto& entry : specialSymbolDrawEffectOverlayObjects)
        if (entry.drawEffect) entry.drawEffect->SetActive(false);
}

}  // namespace game

#include "slots/presentation/stops/FallingSymbolsReelAnimationController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

namespace {

// A fall ends on the tween tick, which in the frame it is due runs after the routines (and a delay
// given in float seconds can tip it a frame later still): the computed time alone would resume the
// caller ahead of the last landing or removal, so the wait also lasts until every reel is at rest.
platform::Routine WaitForRest(double seconds, std::vector<platform::Ref<FallingSymbolsReel>> reels) {
    co_await platform::WaitSeconds{seconds};
    platform::WaitUntil atRest{[reels = std::move(reels)] {
        return std::none_of(reels.begin(), reels.end(), [](const platform::Ref<FallingSymbolsReel>& reel) {
            const auto* r = reel.get();
            return r != nullptr && r->IsInMotion();
        });
    }};
    co_await atRest;
}

}  // namespace

void FallingSymbolsReelAnimationController::Initialize(BaseSlotUI& slotUI) {
    BaseReelsAnimationController::Initialize(slotUI);
    std::vector<platform::Ref<FallingSymbolsReel>> reels;
    for (std::size_t i = 0; i < Reels().size(); ++i) {
        auto reel = Reels()[i] ? Reels()[i]->RefAs<FallingSymbolsReel>() : platform::Ref<FallingSymbolsReel>{};
        if (!reel) throw std::invalid_argument("Reel " + std::to_string(i) + " is not a falling-symbols reel");
        reel->SetValuesForAnimation(intervalBetweenFallingSymbols, reelAnimationDuration, reelAnimationStartDelay,
                                    animationEase);
        reels.push_back(reel);
    }
    _fallingSymbolsReels = std::move(reels);
}

platform::Routine FallingSymbolsReelAnimationController::ShowReelsAnimation(SlotGrid, std::optional<SlotGrid>) {
    throw std::logic_error("Default API should not be used in FallingSymbolsReelAnimationController");
}

void FallingSymbolsReelAnimationController::SkipReelsAnimation(const SlotGrid&) {
    throw std::logic_error("Skipping is not implemented in FallingSymbolsReelAnimationController");
}

double FallingSymbolsReelAnimationController::StartActionGroup(const FallingSymbolsActionGroup& actionGroup) {
    double longest = 0;
    std::int32_t started = 0;
    const auto reels = std::min<std::size_t>(_fallingSymbolsReels.size(), static_cast<std::size_t>(actionGroup.ReelsCount()));
    for (std::size_t r = 0; r < reels; ++r) {
        const auto& actions = actionGroup.GetReelActions(static_cast<std::int32_t>(r));
        if (actions.empty() || !_fallingSymbolsReels[r]) continue;
        const float delay = reelAnimationStartDelay * static_cast<float>(started);
        longest = std::max<double>(longest, _fallingSymbolsReels[r]->StartActionsAnimation(actions, delay, reelAnimationDuration));
        ++started;
    }
    return longest;
}

platform::Routine FallingSymbolsReelAnimationController::ShowActionGroupAnimation(const FallingSymbolsActionGroup& actionGroup) {
    const double seconds = StartActionGroup(actionGroup);
    return WaitForRest(seconds, _fallingSymbolsReels);
}

}  // namespace game

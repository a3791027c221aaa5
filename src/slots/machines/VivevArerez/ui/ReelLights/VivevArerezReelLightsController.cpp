/*
 * Keeps the lit state of the lamps and plays the draw that changes it. _lightsOnState is the
 * lasting state; a flash only swaps a sprite on top of it, and ReflectLightsState wipes that away.
 * ShowDrawAnimation writes the new state when its tween completes.
 */
#include "slots/machines/VivevArerez/ui/ReelLights/VivevArerezReelLightsController.h"

#include <cmath>
#include <memory>

#include "foundation/random/RandomRobin.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WaitForTween.h"

namespace game {

void VivevArerezReelLightsController::ResetAllLights() {
    // Without a configuration, the number of lamp images decides.
    const std::size_t reels = config ? static_cast<std::size_t>(config->ReelsCount()) : lightImages.size();
    _lightsOnState.assign(reels, false);
    ReflectLightsState();
}

void VivevArerezReelLightsController::ChangeLightImageSprite(std::size_t lamp, bool on) {
    if (lamp < lightImages.size() && lightImages[lamp]) lightImages[lamp]->SetSprite(on ? lightOnSprite : lightOffSprite);
}

void VivevArerezReelLightsController::ReflectLightsState() {
    for (std::size_t i = 0; i < _lightsOnState.size(); ++i) ChangeLightImageSprite(i, _lightsOnState[i]);
}

// The multipliers are taken by value because the coroutine outlives the call expression that
// started it.
platform::Routine VivevArerezReelLightsController::ShowDrawAnimation(std::vector<std::int32_t> reelMultipliers) {
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < _lightsOnState.size(); ++i)
        if (!_lightsOnState[i]) candidates.push_back(i);
    // A draw needs two lamps to choose from; with fewer, only the closing wait runs and the state
    // stays as it is. Four reels with three lit one by one still leave two candidates for the
    // third draw.
    if (candidates.size() >= 2) {
        auto robin = std::make_shared<RandomRobin>(static_cast<int>(candidates.size()));
        // Shared, so the counter and the robin live as long as the callback; -1 lets step 0 flash
        // too.
        auto previous = std::make_shared<std::int64_t>(-1);
        auto flash = platform::Tweens::Value(0, static_cast<float>(animationCycles), animationDuration,
                                             [this, robin, previous, candidates](float value) {
                                                 const auto rounded = static_cast<std::int64_t>(std::nearbyint(value));
                                                 // The tween reports many values per step: 1.8 and
                                                 // 2.2 both round to 2 and give one flash. Six cycles
                                                 // give at most seven, for 0 to 6.
                                                 if (rounded == *previous) return;
                                                 *previous = rounded;
                                                 // Puts out the previous flash before the next lamp
                                                 // is lit.
                                                 ReflectLightsState();
                                                 ChangeLightImageSprite(candidates[static_cast<std::size_t>(robin->Next())], true);
                                                 SoundsExtensions::PlaySound(lightOnSound);
                                             })
                         .SetEase(platform::Ease::OutSine)
                         .SetTarget(*this)
                         .OnComplete([this, reelMultipliers] {
                             // Rebuilds the whole state: {1, 3, 1, 2} lights lamps 1 and 3, and a
                             // reel beyond the list goes dark.
                             for (std::size_t i = 0; i < _lightsOnState.size(); ++i)
                                 _lightsOnState[i] = i < reelMultipliers.size() && reelMultipliers[i] > 1;
                             ReflectLightsState();
                             SoundsExtensions::PlaySound(lightOnSound);
                         });
        co_await platform::WaitForTween(flash);
    }
    co_await platform::WaitSeconds{afterAnimationInterval};
}

}  // namespace game

/*
 * Reads the bonus wheel from a machine file and draws its spins. Reading checks the segments up
 * front, so a loaded wheel has something to draw and, in multi-spin mode, a way to stop. A draw
 * then picks segments by weight and records each in a result that points back into the wheel's own
 * segment list, from which reward totals are summed later.
 */
#include "slots/machines/DidovErU/BonusGame/DidovErUBonusGameController.h"

#include <stdexcept>
#include <string>

#include "foundation/random/WeightedRandom.h"
#include "slots/engine/RoundResults.h"
#include "slots/engine/SlotConfigLoader.h"

namespace game {

// Reads the rewards through the recorded segment pointers, so the wheel must still exist with its
// segments in place. Two spins hitting bet multipliers 2 and 5 give 7, not 10.
std::int64_t DidovErUBonusGameResult::GetValue(WheelSegment::Reward rewardType) const {
    std::int64_t sum = 0;
    for (const auto& spin : _spins) sum = CheckedAdd(sum, spin.SegmentData->ValueOf(rewardType));
    return sum;
}

namespace {

WheelSegment::RewardComponent ReadComponent(const SlotConfigField& item) {
    using Reward = WheelSegment::Reward;
    using Presentation = WheelSegment::Presentation;
    item.ExpectObject({"rewardType", "rewardValue", "presentationType", "sprite"});
    WheelSegment::RewardComponent component(item.Required("rewardType").Enum<Reward>(
        {{"BET_MULTIPLIER", Reward::BET_MULTIPLIER}, {"RESPIN", Reward::RESPIN}, {"FREE_SPINS", Reward::FREE_SPINS},
         {"WON_COINS_MULTIPLIER", Reward::WON_COINS_MULTIPLIER}}));
    // A negative bet multiple would take coins; negative spins would shorten a chain another reward paid.
    component.rewardValue = item.Required("rewardValue").Int(0);
    // Without the field the component keeps its default, NUMBER.
    if (item.Has("presentationType"))
        component.presentationType = item.Child("presentationType")
                                         .Enum<Presentation>({{"NUMBER", Presentation::NUMBER}, {"SPRITE", Presentation::SPRITE}});
    component.sprite = item.TextOr("sprite", "");
    return component;
}

}  // namespace

DidovErUBonusGameController DidovErUBonusGameController::Read(const SlotConfigField& wheel) {
    wheel.ExpectObject({"multiSpinsSupported", "wheelSegments"});
    DidovErUBonusGameController controller;
    controller.multiSpinsSupported = wheel.BoolOr("multiSpinsSupported", false);
    const SlotConfigField segments = wheel.Required("wheelSegments");
    const std::size_t count = segments.ExpectArray();
    // The view, the draw and the results all assume sixteen segments; the editor pads or cuts to it.
    if (count != WheelSegmentsCount)
        segments.Fail("must hold " + std::to_string(WheelSegmentsCount) + " segments, not " + std::to_string(count));
    bool anyWeight = false, anyEnding = false;
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = segments.Item(i);
        item.ExpectObject({"weight", "jackpot", "scam", "rewardComponents"});
        WheelSegment segment;
        segment.weight = item.Required("weight").Int32(0);
        segment.jackpot = item.BoolOr("jackpot", false);
        segment.scam = item.BoolOr("scam", false);
        if (item.Has("rewardComponents")) {
            const SlotConfigField components = item.Child("rewardComponents");
            const std::size_t n = components.ExpectArray();
            for (std::size_t c = 0; c < n; ++c) segment.rewardComponents.push_back(ReadComponent(components.Item(c)));
        }
        // A segment of weight 0 can't be drawn, so it counts for neither check: a multi-spin wheel
        // whose sole segment without respins has weight 0 is refused.
        if (segment.weight > 0) {
            anyWeight = true;
            anyEnding = anyEnding || segment.WonRespins() == 0;
        }
        controller.wheelSegments.push_back(std::move(segment));
    }
    if (!anyWeight) segments.Fail("has no segment with a weight above 0");
    // Single-spin mode ignores respins, so there such a wheel is harmless.
    if (controller.multiSpinsSupported && !anyEnding)
        segments.Fail("every segment that can be drawn adds spins in multi-spin mode, so the wheel could never stop");
    return controller;
}

// The returned spins point into this controller's segments, so it must outlive them.
DidovErUBonusGameResult DidovErUBonusGameController::GetBonusGameResult(std::int32_t hitBonusSymbolsCount,
                                                                        platform::Random& random) const {
    DidovErUBonusGameResult result;
    GetBonusGameResultInto(hitBonusSymbolsCount, random, result);
    return result;
}

void DidovErUBonusGameController::GetBonusGameResultInto(std::int32_t hitBonusSymbolsCount, platform::Random& random,
                                                         DidovErUBonusGameResult& result) const {
    result.Clear();
    // Single-spin mode ignores the hit count. In multi-spin mode a count of 0 or less leaves the
    // result empty.
    std::int64_t spinsLeft = multiSpinsSupported ? hitBonusSymbolsCount : 1;
    // The bound is inclusive so that a chain ending with exactly 1000 spins still reaches the
    // return check on the next pass.
    for (std::int32_t draw = 0; draw <= MaxWheelSpins; ++draw) {
        if (spinsLeft <= 0) return;
        const auto index = WeightedRandom::DrawIndex(wheelSegments, &WheelSegment::Weight, random);
        const WheelSegment& segment = wheelSegments[index];
        --spinsLeft;
        // Recorded between the decrement and the respin reward. With 2 bonus symbols the first
        // spin stores 1 left; if it hits RESPIN 3, 4 spins then remain. The statistics rely on
        // this order to recover the initial count.
        result.Add(spinsLeft, static_cast<std::int32_t>(index), segment);
        if (multiSpinsSupported) spinsLeft = CheckedAdd(spinsLeft, segment.WonRespins());
    }
    throw std::logic_error("Invalid configuration that leads to infinite number of wheel spins");
}

}  // namespace game

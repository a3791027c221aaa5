// One segment of the sixteen-segment bonus wheel: its draw weight, the colour flags of the wheel view
// (they decide nothing in a round) and its rewards, each a typed value shown on the wheel as a number
// or a picture. A plain value read from the machine file; any thread once loaded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class WheelSegment {
public:
    enum class Reward : std::int32_t { BET_MULTIPLIER = 0, RESPIN = 1, FREE_SPINS = 2, WON_COINS_MULTIPLIER = 3 };
    enum class Presentation : std::int32_t { NUMBER = 0, SPRITE = 1 };
    static constexpr Reward Rewards[] = {Reward::BET_MULTIPLIER, Reward::RESPIN, Reward::FREE_SPINS,
                                         Reward::WON_COINS_MULTIPLIER};

    struct Color {
        float r = 0, g = 0, b = 0, a = 1;
        friend bool operator==(const Color&, const Color&) = default;
    };

    class RewardComponent {
    public:
        RewardComponent() = default;
        explicit RewardComponent(Reward type) : rewardType(type) {}
        RewardComponent(Reward type, std::int64_t value) : rewardType(type), rewardValue(value) {}

        Reward rewardType = Reward::BET_MULTIPLIER;
        std::int64_t rewardValue = 0;
        Presentation presentationType = Presentation::NUMBER;
        std::string sprite;

        Reward RewardType() const { return rewardType; }
        std::int64_t RewardValue() const { return rewardValue; }
        Presentation PresentationType() const { return presentationType; }
        const std::string& Sprite() const { return sprite; }
        // The tint of the component's row in the editor.
        Color GetRewardTypeFieldColor() const;
    };

    WheelSegment() = default;
    explicit WheelSegment(std::vector<RewardComponent> components) : rewardComponents(std::move(components)) {}

    std::int32_t weight = 0;
    bool jackpot = false;
    bool scam = false;
    std::vector<RewardComponent> rewardComponents;

    std::int32_t Weight() const { return weight; }
    bool Jackpot() const { return jackpot; }
    bool Scam() const { return scam; }
    const std::vector<RewardComponent>& RewardComponents() const { return rewardComponents; }
    bool IsComponentsListValid() const { return !rewardComponents.empty(); }
    // The summed values of the segment's components of one type; 0 without any.
    std::int64_t ValueOf(Reward type) const;
    std::int64_t WonRespins() const { return ValueOf(Reward::RESPIN); }
    std::int64_t WonBetMultiplier() const { return ValueOf(Reward::BET_MULTIPLIER); }
    // The editor's label: per reward type present, prefix, sum and suffix followed by ";  ", then
    // "\t Weight: {weight}".
    std::string StringRepresentation() const;
};

}  // namespace game

/*
 * Plays a round in two steps: the common plain round gives the screen and its hits, then a
 * weighted draw sets the multiplier on that result. The draw reads the tables that the
 * configuration's Initialize sampled, so they must be filled before the first round. The
 * constructor checks the provider, the hit checker and the configuration's type, and the round
 * code relies on this without testing again.
 */
#include "slots/machines/ReravuDorezi/ReravuDoreziSlotController.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace game {
namespace {

// to_chars writes the shortest text that reads back as the same double, at most 24 characters, so
// the buffer suffices and no terminator is needed.
std::string RealText(double value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

const ReravuDoreziConfiguration* RequireConfiguration(const BaseSlotConfig& config) {
    const auto* configuration = dynamic_cast<const ReravuDoreziConfiguration*>(&config);
    if (configuration == nullptr)
        throw std::invalid_argument("the ReravuDorezi machine needs a ReravuDoreziConfiguration");
    return configuration;
}

}  // namespace

ReravuDoreziSlotController::ReravuDoreziSlotController(Services services, platform::Random& random)
    : KVSlotController(services), _random(&random) {
    if (SymbolsProvider() == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument("the ReravuDorezi machine needs its symbols provider and its hit checker");
    _configuration = RequireConfiguration(Config());
}

void ReravuDoreziSlotController::Initialize() { _configuration = RequireConfiguration(Config()); }

// The result refers into the configuration's table, so it is valid until that table is sampled
// again.
const ReravuDoreziMultiplier& ReravuDoreziSlotController::DrawRoundMultiplier(std::int64_t freeSpins) {
    const auto& table = freeSpins < 1 ? _configuration->NormalGameMultipliers : _configuration->FreeSpinsMultipliers;
    float sum = 0;
    for (const auto& entry : table) sum += entry.Weight;
    // Declared outside the branch because the error text reports it even when nothing was drawn.
    double target = 0;
    if (sum > 0) {
        target = static_cast<double>(_random->Range(0.0f, sum));
        const ReravuDoreziMultiplier* last = nullptr;
        for (const auto& entry : table) {
            // Without this skip a target of 0 would pick a leading entry of weight 0. With weights
            // 0.5, 0 and 0.25 and a target of 0.6, the first leaves 0.1, the second is passed over
            // and the third brings it to -0.15 and wins.
            if (entry.Weight <= 0) continue;
            last = &entry;
            target -= static_cast<double>(entry.Weight);
            if (target <= static_cast<double>(0.00001f)) return entry;
        }
        // The float total can round above the weights' exact sum: a target in that sliver belongs to
        // the last entry that can win, not to a failed draw.
        if (last != nullptr) return *last;
    }
    throw std::logic_error("Failed to draw random item by it's weight -> target=" + RealText(target) +
                           " sum=" + RealText(sum));
}

std::shared_ptr<const BaseSlotRoundResult> ReravuDoreziSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                                 std::int64_t freeSpins,
                                                                                 const SlotGrid*) {
    // The screen is drawn before the multiplier. Where both use one generator, swapping the two
    // steps would change the rounds a given seed produces.
    auto result = PlayPlainRound(_rounds, *SymbolsProvider(), bet);
    result->RoundMultiplier = static_cast<double>(DrawRoundMultiplier(freeSpins).Multiplier);
    return result;
}

}  // namespace game

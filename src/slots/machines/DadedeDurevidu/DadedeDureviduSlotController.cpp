/*
 * Plays a round in a fixed order: the plain screen with its hits first, then the decision whether
 * multipliers apply, then the cells that carry them, and last one product per line hit. The
 * configuration is checked once at construction, so later calls use it without a cast or null
 * test. Rounds and bought screens refill the same scratch list of cells before they pick from it,
 * so the two must not overlap on one controller. Multipliers are stored by symbol instance serial,
 * which lets the line products and the UI find them without comparing positions.
 */
#include "slots/machines/DadedeDurevidu/DadedeDureviduSlotController.h"

#include <stdexcept>
#include <string>

#include "foundation/random/WeightedRandom.h"

namespace game {
namespace {

// The pointer form of dynamic_cast gives null for another type instead of throwing, so a foreign
// configuration and a missing symbol end in the same exception. The result points into the
// caller's config, which must outlive its use.
const DadedeDureviduConfiguration* RequireConfiguration(const BaseSlotConfig& config) {
    const auto* configuration = dynamic_cast<const DadedeDureviduConfiguration*>(&config);
    if (configuration == nullptr || configuration->BonusGameSymbol() == nullptr)
        throw std::invalid_argument(
            "the DadedeDurevidu machine needs a DadedeDureviduConfiguration with its free-spins symbol");
    return configuration;
}

}  // namespace

// The provider and the random generator are kept as plain pointers and not owned, so both must
// outlive the controller. A virtual call inside a constructor stops at this class, so an
// Initialize override in a further subclass would not run from here.
DadedeDureviduSlotController::DadedeDureviduSlotController(Services services,
                                                           KVSlotSymbolsProvider* bonusGameSymbolsProvider_,
                                                           platform::Random& random)
    : KVSlotController(services), bonusGameSymbolsProvider(bonusGameSymbolsProvider_), _random(&random) {
    if (SymbolsProvider() == nullptr || bonusGameSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument(
            "the DadedeDurevidu machine needs its base and free-spin symbols providers and its hit checker");
    Initialize();
}

void DadedeDureviduSlotController::Initialize() {
    _configuration = RequireConfiguration(Config());
    _bonusSymbolOnly = {_configuration->BonusGameSymbol()};
}

// Picks cells without replacement. A rejected cell is used up but does not count as placed, so on
// 15 cells with 2 free-spins symbols and no empty cell, a count of 20 ends after 15 picks with 13
// multipliers.
void DadedeDureviduSlotController::DrawMultipliersForSymbols(const SlotGrid& grid, std::int32_t count,
                                                             const std::vector<LinePayoutMultiplier>& table,
                                                             MultipliedSymbolsData& data) {
    data.Clear();
    // The clear comes before this return, so a count of 0 leaves data empty instead of holding an
    // earlier draw.
    if (count <= 0) return;
    _candidates.clear();
    for (std::size_t x = 0; x < grid.size(); ++x)
        for (std::size_t y = 0; y < grid[x].size(); ++y)
            _candidates.emplace_back(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
    std::int32_t placed = 0;
    while (!_candidates.empty() && placed < count) {
        // The index is used unchecked, so this relies on Range leaving out its upper bound.
        const auto index = static_cast<std::size_t>(_random->Range(0, static_cast<int>(_candidates.size())));
        const SlotPosition position = _candidates[index];
        // The order of the remaining candidates does not matter to a uniform pick.
        _candidates[index] = _candidates.back();
        // With A, B, C, D and index 1, B is copied out, D takes its slot and the list becomes A,
        // D, C. No cell can come up twice, and each removal costs the same.
        _candidates.pop_back();
        const auto& cell = grid[static_cast<std::size_t>(position.first)][static_cast<std::size_t>(position.second)];
        if (cell.IsEmpty() || cell.Symbol()->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS) continue;
        const auto multiplier = WeightedRandom::Draw(table, &LinePayoutMultiplier::Weight, *_random).PayoutMultiplier();
        // The two lists grow together, so entry i of both describes the same cell.
        data.MultipliedSymbolsMultipliersBySymbolInstanceId.emplace_back(cell.Serial(), multiplier);
        data.MultipliedSymbolsPositions.push_back(position);
        ++placed;
    }
}

// Multipliers along a hit multiply rather than add: a hit of length 4 with 2 on its first reel and
// 3 on its third gives 1 * 2 * 3 = 6.
void DadedeDureviduSlotController::GetLinesMultipliers(const std::vector<KVSlotLinesHitResult>& lineHits,
                                                       const SlotGrid& grid, const MultipliedSymbolsData& data,
                                                       std::vector<std::int64_t>& out) {
    out.clear();
    for (const auto& hit : lineHits) {
        std::int64_t product = 1;
        // The walk covers the first Length() reels from the left, so a multiplier on the line
        // beyond the winning run has no effect.
        for (std::int32_t reel = 0; reel < hit.Length(); ++reel) {
            const auto x = static_cast<std::size_t>(reel);
            if (x >= grid.size() || x >= hit.Line.size()) break;
            const auto y = static_cast<std::size_t>(hit.Line[x]);
            // One row outside its reel skips just that reel, while the check above ends the walk
            // because x only grows. A negative row becomes huge in the cast and is caught here
            // too.
            if (y >= grid[x].size()) continue;
            if (const auto multiplier = data.MultiplierOf(grid[x][y].Serial())) product = CheckedMul(product, *multiplier);
        }
        // A product of 1 is stored as well, which keeps out aligned by index with lineHits.
        out.push_back(product);
    }
}

std::shared_ptr<const BaseSlotRoundResult> DadedeDureviduSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                                  std::int64_t freeSpins,
                                                                                  const SlotGrid* firstDraw) {
    const auto& config = *_configuration;
    auto* provider = freeSpins == 0 ? SymbolsProvider() : bonusGameSymbolsProvider;
    auto result = PlayPlainRound(_rounds, *provider, bet, firstDraw);

    const std::vector<MultipliedSymbolsCountConfig>* counts = nullptr;
    const std::vector<LinePayoutMultiplier>* multipliers = nullptr;
    if (freeSpins > 0) {
        counts = &config.BonusGameMultipliedSymbolsCountConfig();
        multipliers = &config.BonusGamePayoutMultipliers();
    } else {
        // A chance of 0 never starts the feature, even on a roll of exactly 0.
        const float chance = config.FeatureHitProbability();
        // With a chance of 0.25 a roll of 0.25 hits and 0.26 does not. At a chance of 0 the test
        // stops early and takes no random number.
        if (chance > 0.0f && _random->value() <= chance) {
            counts = &config.FeatureMultipliedSymbolsCountConfig();
            multipliers = &config.FeaturePayoutMultipliers();
            result->IsFeatureHit = true;
        }
    }
    // counts and multipliers are set as a pair, so this one test covers both dereferences below.
    if (counts != nullptr) {
        const auto count = WeightedRandom::Draw(*counts, &MultipliedSymbolsCountConfig::Weight, *_random).SymbolsCount();
        DrawMultipliersForSymbols(result->FirstDraw, count, *multipliers, result->MultipliedSymbolsInfo);
        result->HasMultipliedSymbolsInfo = true;
        GetLinesMultipliers(result->LineHitResults, result->FirstDraw, result->MultipliedSymbolsInfo,
                            result->LinesMultipliers);
    }
    (void)result->WonCoins();
    return result;
}

// The base screen is drawn with the free-spins symbol left out, so the number on it is exactly
// what the tier places: TIER_2 puts 4 on 4 different cells.
SlotGrid DadedeDureviduSlotController::BonusGameSymbolsDraw(BonusGameTier tier) {
    int symbols = 0;
    switch (tier) {
        case BonusGameTier::TIER_1: symbols = 3; break;
        case BonusGameTier::TIER_2: symbols = 4; break;
        case BonusGameTier::TIER_3: symbols = 5; break;
    }
    // An enum can hold a value outside its named cases, and symbols then keeps its starting 0.
    if (symbols == 0)
        throw std::out_of_range("bonusGameTier: " + std::to_string(static_cast<int>(tier)) +
                                " is not one of TIER_1, TIER_2, TIER_3");
    SlotGrid grid;
    SymbolsProvider()->DrawSymbolsInto(grid, _bonusSymbolOnly);
    _candidates.clear();
    for (std::size_t x = 0; x < grid.size(); ++x)
        for (std::size_t y = 0; y < grid[x].size(); ++y)
            _candidates.emplace_back(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
    // The second condition ends the loop early on a grid with fewer cells than symbols to place.
    for (int i = 0; i < symbols && !_candidates.empty(); ++i) {
        const auto index = static_cast<std::size_t>(_random->Range(0, static_cast<int>(_candidates.size())));
        // The binding copies the pair, so overwriting the slot on the next line leaves x and y
        // intact.
        const auto [x, y] = _candidates[index];
        _candidates[index] = _candidates.back();
        _candidates.pop_back();
        grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = SlotSymbolInstance(*_configuration->BonusGameSymbol());
    }
    return grid;
}

}  // namespace game

/*
 * Reads the "machine" section and refuses values the respins or a bought screen could not work
 * with. Loading goes from symbols to caps and minimums, then to the curves, which are sampled into
 * tables sized by those caps, and then to the checks that read the tables. After that, a chance or
 * count is a plain lookup by collected wilds or current multiplier. Errors go through the field
 * that holds the value, and the code counts on Fail not returning.
 */
#include "slots/machines/Ruvudevuv/RuvudevuvConfiguration.h"

#include <cmath>
#include <set>
#include <string>

#include "slots/engine/SlotConfigCurve.h"
#include "slots/engine/SlotConfigLoader.h"

namespace game {
namespace {

// Each multiplier step is a sampled entry of two tables; a cap this high keeps them small.
constexpr std::int32_t HighestMultiplier = 10000;

// The result is used without a null check by the callers, which holds because an unknown name ends
// the load here.
const SlotSymbol* ReadSymbol(const BaseSlotConfig& config, const SlotConfigField& name) {
    const SlotSymbol* symbol = config.GetSymbolByName(name.Text());
    if (symbol == nullptr) name.Fail("\"" + name.Text() + "\" is not a symbol of this machine");
    return symbol;
}

// Fills both tables with cap + 1 entries, as 0 and the cap are both sampled: a cap of 3 gives
// entries 0, 1, 2 and 3. Clearing first lets it run again after a curve or cap has changed.
void Sample(const platform::AnimationCurve& chanceCurve, const platform::AnimationCurve& countCurve, std::int32_t cap,
            std::vector<float>& chances, std::vector<std::int32_t>& counts) {
    chances.clear();
    counts.clear();
    for (std::int32_t k = 0; k <= cap; ++k) {
        chances.push_back(chanceCurve.Evaluate(static_cast<float>(k)));
        // Floor, not a bare cast: 2.9 gives 2 either way, but -0.5 becomes -1, which the check for
        // negative counts then catches, where a cast would hide it as 0.
        counts.push_back(static_cast<std::int32_t>(std::floor(countCurve.Evaluate(static_cast<float>(k)))));
    }
}

// The most symbols of a kind one respin can show (an entry of 0 still gives one).
std::int32_t MostPerRespin(const std::vector<std::int32_t>& counts) {
    std::int32_t most = 1;
    for (const auto count : counts) most = std::max(most, count);
    return most;
}

// Stops at the first negative entry and names its index, which is the collected count or
// multiplier at which the curve dips below 0.
void RequireCountsNotBelowZero(const SlotConfigField& curve, const std::vector<std::int32_t>& counts) {
    for (std::size_t k = 0; k < counts.size(); ++k)
        if (counts[k] < 0) curve.Fail("is below 0 at " + std::to_string(k));
}

}  // namespace

// Reels may differ in height: sizes 3, 4 and 3 give 10 cells.
std::int32_t RuvudevuvConfiguration::CellsCount() const {
    std::int32_t cells = 0;
    for (const auto rows : reelsSizes) cells += rows;
    return cells;
}

// Needs the wild cap and both wild curves in place, since the cap sets the length of the tables.
void RuvudevuvConfiguration::SetupWildsConfiguration() {
    Sample(wildSymbolDropChance, maxWildSymbolsCountInRound, BonusGameMaxWildsCount, _wildChance, _wildCount);
}

// Index 0 is sampled too, although a bonus game starts at multiplier 1, so that multiplier m is
// found at index m.
void RuvudevuvConfiguration::SetupMultipliersConfiguration() {
    Sample(multiplierSymbolDropChance, maxMultipliersCountInDraw, BonusGameMaxMultiplierValue, _multiplierChance,
           _multiplierCount);
}

void RuvudevuvConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    // The two tables are only looked up here, so that a missing one shows at load and not when its
    // provider is made.
    const SlotConfigField providers = root.Required("symbolsProviders");
    (void)providers.Required(BonusGameProvider);
    (void)providers.Required(FinalRoundsProvider);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"standardGameWildSymbol", "bonusGameSymbol", "bonusGameWildSymbol", "bonusGameMinimumWildsCount",
                          "bonusGameMaxWildsCount", "wildSymbolDropChance", "maxWildSymbolsCountInRound",
                          "bonusGameMultiplierSymbol", "bonusGameMinimumMultiplierValue", "bonusGameMaxMultiplierValue",
                          "multiplierSymbolDropChance", "maxMultipliersCountInDraw", "bonusGameNonWinningSymbols"});

    standardGameWildSymbol = ReadSymbol(*this, machine.Required("standardGameWildSymbol"));
    const SlotConfigField bonus = machine.Required("bonusGameSymbol");
    bonusGameSymbol = ReadSymbol(*this, bonus);
    // Both conditions must hold; a scatter with another payout is refused just like a BONUS_GAME
    // symbol that is not a scatter.
    if (bonusGameSymbol->matchType != SlotSymbol::KVMatchType::SCATTER ||
        bonusGameSymbol->payoutType != SlotSymbol::KVPayoutType::BONUS_GAME)
        bonus.Fail("\"" + bonus.Text() + "\" is not a scatter whose payoutType is BONUS_GAME");
    bonusGameWildSymbol = ReadSymbol(*this, machine.Required("bonusGameWildSymbol"));
    bonusGameMultiplierSymbol = ReadSymbol(*this, machine.Required("bonusGameMultiplierSymbol"));

    // Relies on the reel sizes being read already, so the common fields have to come before this
    // hook.
    const std::int32_t cells = CellsCount();
    const SlotConfigField maxWilds = machine.Required("bonusGameMaxWildsCount");
    BonusGameMaxWildsCount = maxWilds.Int32(0);
    if (BonusGameMaxWildsCount > cells)
        maxWilds.Fail(std::to_string(BonusGameMaxWildsCount) + " wilds cannot stand on " + std::to_string(cells) + " cells");
    const SlotConfigField minWilds = machine.Required("bonusGameMinimumWildsCount");
    BonusGameMinimumWildsCount = minWilds.Int32(0);
    // The respins end only once both minimums are reached, and the caps stop the counts short of them.
    if (BonusGameMinimumWildsCount > BonusGameMaxWildsCount) minWilds.Fail("is above bonusGameMaxWildsCount");
    const SlotConfigField maxMultiplier = machine.Required("bonusGameMaxMultiplierValue");
    BonusGameMaxMultiplierValue = maxMultiplier.Int32(1, HighestMultiplier);
    const SlotConfigField minMultiplier = machine.Required("bonusGameMinimumMultiplierValue");
    BonusGameMinimumMultiplierValue = minMultiplier.Int32(0);
    // A minimum equal to the cap passes, because the multiplier can still reach it.
    if (BonusGameMinimumMultiplierValue > BonusGameMaxMultiplierValue)
        minMultiplier.Fail("is above bonusGameMaxMultiplierValue");

    wildSymbolDropChance = ReadAnimationCurve(machine.Required("wildSymbolDropChance"));
    const SlotConfigField wildCount = machine.Required("maxWildSymbolsCountInRound");
    maxWildSymbolsCountInRound = ReadAnimationCurve(wildCount);
    multiplierSymbolDropChance = ReadAnimationCurve(machine.Required("multiplierSymbolDropChance"));
    const SlotConfigField multiplierCount = machine.Required("maxMultipliersCountInDraw");
    maxMultipliersCountInDraw = ReadAnimationCurve(multiplierCount);
    // The sampling comes after the caps and curves and before the count checks, which read the
    // sampled tables and not the curves.
    SetupWildsConfiguration();
    SetupMultipliersConfiguration();
    RequireCountsNotBelowZero(wildCount, _wildCount);
    RequireCountsNotBelowZero(multiplierCount, _multiplierCount);
    // One respin's wilds and multipliers each take a free cell.
    const std::int32_t most = MostPerRespin(_wildCount) + MostPerRespin(_multiplierCount);
    // Adds the highest entry of each table, even if they belong to different states: maxima of 3
    // wilds and 2 multipliers need at least 5 cells.
    if (most > cells)
        multiplierCount.Fail("with maxWildSymbolsCountInRound allows " + std::to_string(most) + " symbols in one respin on " +
                             std::to_string(cells) + " cells");

    const SlotConfigField fillers = machine.Required("bonusGameNonWinningSymbols");
    const std::size_t count = fillers.ExpectArray();
    if (count == 0) fillers.Fail("is empty, so a respin's screen could not be filled");
    // Emptied first, so that reading the settings again replaces the list and does not lengthen
    // it.
    bonusGameNonWinningSymbols.clear();
    for (std::size_t i = 0; i < count; ++i) bonusGameNonWinningSymbols.push_back(ReadSymbol(*this, fillers.Item(i)));

    // These two checks matter only when the bonus can be bought, so a machine without purchase may
    // have fewer inner cells.
    if (BonusGamePurchaseAvailable()) {
        std::int32_t inner = 0;
        // Skips the first and last reel: sizes 3, 4, 4, 4, 3 give 12. Writing reel + 1 on the left
        // avoids the unsigned wrap that size() - 1 would have with no reels.
        for (std::size_t reel = 1; reel + 1 < reelsSizes.size(); ++reel) inner += reelsSizes[reel];
        if (inner < BoughtBonusSymbols)
            root.Child("reelsSizes").Fail("has " + std::to_string(inner) +
                                          " cells outside the first and the last reel, too few for a bought screen");
        if (bonusGameSymbol->GetPayoutForChainHitLength(BoughtBonusSymbols) <= 0)
            bonus.Fail("\"" + bonus.Text() + "\" pays nothing for three, so a bought screen would start no bonus game");
    }
}

}  // namespace game

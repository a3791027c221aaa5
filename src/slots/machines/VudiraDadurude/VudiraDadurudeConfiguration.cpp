/*
 * Turns the "machine" section into checked fields and derives from them the two values the round
 * reads quickly: the jackpot symbol pointer and the table of gift chances. The required count is
 * the pivot, since it bounds the quantities, the curve's range and the size of the chance table,
 * so it is read before them. Both derived values depend on fields that a read replaces, which is
 * why they are computed in Initialize and once more at the end of the read.
 */
#include "slots/machines/VudiraDadurude/VudiraDadurudeConfiguration.h"

#include <set>

#include "foundation/extensions/AnimationCurveExtensions.h"
#include "platform/services/Log.h"
#include "slots/engine/SlotConfigCurve.h"
#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {

// Rebuilds the table from nothing, so keys from an earlier, larger count cannot remain. With a
// count of 5 the keys are 0 to 4, and a curve value of 40 at 2 is stored as 0.4.
void BonusGameConfiguration::Initialize(std::int32_t maxJackpotSymbolsCount) {
    _nextJackpotSymbolHitChanceByCollectedJackpotSymbolsCount.clear();
    for (std::int32_t k = 0; k < maxJackpotSymbolsCount; ++k)
        _nextJackpotSymbolHitChanceByCollectedJackpotSymbolsCount[k] =
            jackpotSymbolsHitChances.Evaluate(static_cast<float>(k)) / 100;
}

void BonusGameConfiguration::Validate(std::int32_t maxJackpotSymbolsCount) {
    // The curve's time axis is the number of symbols already collected. At the full count the
    // bonus is over, so a count of 5 needs times 0 to 4 only.
    AnimationCurveExtensions::ConstrainAnimCurve(jackpotSymbolsHitChances, platform::WrapMode::Once, 0, 100, 0,
                                                 static_cast<float>(maxJackpotSymbolsCount - 1));
}

// An empty list passes. A duplicate is logged as an error, while a quantity above the required
// count only returns false.
bool VudiraDadurudeConfiguration::IsNumberOfDrawnJackpotSymbolsConfigValid() const {
    std::set<std::int32_t> seen;
    for (const auto& entry : numberOfDrawnJackpotSymbolsConfig) {
        if (!seen.insert(entry.quantity).second) {
            platform::Log::Error("Configuration contains duplicates!");
            return false;
        }
    }
    for (const auto& entry : numberOfDrawnJackpotSymbolsConfig)
        if (entry.quantity > requiredNumberOfJackpotSymbolsToWinJackpot) return false;
    return true;
}

void VudiraDadurudeConfiguration::Initialize() {
    BaseSlotConfig::Initialize();
    // Stays null when no symbol has the configured name.
    _jackpotSymbol = GetSymbolByName(jackpotSymbolName);
    _bonusGameConfig.Initialize(requiredNumberOfJackpotSymbolsToWinJackpot);
}

void VudiraDadurudeConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"requiredNumberOfJackpotSymbolsToWinJackpot", "jackpotSymbolName",
                          "anyJackpotSymbolDrawChanceInPercents", "numberOfDrawnJackpotSymbolsConfig", "bonusGameConfig"});
    requiredNumberOfJackpotSymbolsToWinJackpot =
        machine.Required("requiredNumberOfJackpotSymbolsToWinJackpot").Int32(1, MaxRequiredNumberOfJackpotSymbols);
    const SlotConfigField name = machine.Required("jackpotSymbolName");
    jackpotSymbolName = name.Text();
    // The check looks up the member, so the name has to be stored before it is called.
    if (!IsSelectedJackpotSymbolNameValid()) name.Fail("\"" + jackpotSymbolName + "\" is not a configured symbol");
    anyJackpotSymbolDrawChanceInPercents =
        static_cast<float>(machine.Required("anyJackpotSymbolDrawChanceInPercents").Real(0, 100));

    std::int32_t cells = 0;
    // Reels may differ in height, so the rows are summed: five reels of 3 rows give 15 cells.
    for (const auto rows : ReelsSizes()) cells += rows;
    const SlotConfigField table = machine.Required("numberOfDrawnJackpotSymbolsConfig");
    const std::size_t count = table.ExpectArray();
    if (count == 0) table.Fail("must hold at least one quantity");
    // Entries from an earlier read would otherwise be reported as duplicates of the new ones.
    numberOfDrawnJackpotSymbolsConfig.clear();
    bool anyWeight = false;
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = table.Item(i);
        item.ExpectObject({"quantity", "weight"});
        JackpotSymbolsCountConfig entry;
        const SlotConfigField quantity = item.Required("quantity");
        entry.quantity = quantity.Int32(0);
        if (entry.quantity > requiredNumberOfJackpotSymbolsToWinJackpot)
            quantity.Fail("must not be above requiredNumberOfJackpotSymbolsToWinJackpot (" +
                          std::to_string(requiredNumberOfJackpotSymbolsToWinJackpot) + ")");
        if (entry.quantity > cells)
            quantity.Fail("must not be above the screen's " + std::to_string(cells) + " cells");
        entry.weight = item.Required("weight").Int32(0);
        // A weight of 0 is accepted for a single entry, but a table with nothing else would leave
        // the weighted draw without a choice.
        anyWeight = anyWeight || entry.weight > 0;
        numberOfDrawnJackpotSymbolsConfig.push_back(entry);
        // Quantities above the required count are refused earlier in the loop, so a failure here
        // means a duplicate. Checking after each push ties the message to the entry that repeats.
        if (!IsNumberOfDrawnJackpotSymbolsConfigValid()) quantity.Fail("repeats a quantity listed before it");
    }
    if (!anyWeight) table.Fail("has no quantity with a weight above 0");

    const SlotConfigField bonus = machine.Required("bonusGameConfig");
    bonus.ExpectObject({"jackpotSymbolsHitChances"});
    const SlotConfigField curve = bonus.Required("jackpotSymbolsHitChances");
    // The curve is read and constrained in a local object, and the member is replaced only after
    // the key order has been checked.
    BonusGameConfiguration config;
    config.jackpotSymbolsHitChances = ReadAnimationCurve(curve);
    config.Validate(requiredNumberOfJackpotSymbolsToWinJackpot);
    // Moving the end keys to the range may have passed an inner key.
    if (!config.jackpotSymbolsHitChances.SortedKeys())
        curve.Child("keys").Fail("the inner keys must lie between 0 and requiredNumberOfJackpotSymbolsToWinJackpot - 1");
    _bonusGameConfig = std::move(config);
    // The loader initialised the configuration before this read: what Initialize adds is done here.
    _jackpotSymbol = GetSymbolByName(jackpotSymbolName);
    // Must follow the move: the new object arrives with an empty chance table, and a missing key
    // counts as chance 0 in the bonus game.
    _bonusGameConfig.Initialize(requiredNumberOfJackpotSymbolsToWinJackpot);
}

}  // namespace game

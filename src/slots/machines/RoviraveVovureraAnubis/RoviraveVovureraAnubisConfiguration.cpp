/*
 * Reads the machine's own settings and checks them while loading, so that a bad file is reported
 * at the field that causes it and not during a round. The reels are checked first, then symbol
 * names are resolved through the base configuration, and the multiplier table is read last. The
 * reels and symbols of the base must therefore be loaded before ReadMachineSettings runs.
 */
#include "slots/machines/RoviraveVovureraAnubis/RoviraveVovureraAnubisConfiguration.h"

#include <set>
#include <string>
#include <utility>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {
namespace {

const SlotSymbol* ReadSymbol(const BaseSlotConfig& config, const SlotConfigField& name) {
    const SlotSymbol* symbol = config.GetSymbolByName(name.Text());
    // Reading relies on Fail not returning: ReadScatter and ReadMachineSettings use the result
    // without a null check.
    if (symbol == nullptr) name.Fail("\"" + name.Text() + "\" is not a symbol of this machine");
    return symbol;
}

const SlotSymbol* ReadScatter(const BaseSlotConfig& config, const SlotConfigField& name) {
    const SlotSymbol* symbol = ReadSymbol(config, name);
    if (symbol->matchType != SlotSymbol::KVMatchType::SCATTER) name.Fail("\"" + name.Text() + "\" is not a scatter");
    return symbol;
}

}  // namespace

// Type and value together must be unique, and weights are not compared: ADD 2 beside MULTIPLY 2
// passes, while ADD 2 listed twice does not. An empty list passes.
bool RoviraveVovureraAnubisConfiguration::IsMultiplierSymbolsConfigurationValid(
    const std::vector<MultiplierSymbolConfig>& configs) {
    std::set<std::pair<MultiplierType, std::int32_t>> seen;
    for (const auto& entry : configs)
        if (!seen.insert({entry.multiplierType, entry.multiplier}).second) return false;
    return true;
}

void RoviraveVovureraAnubisConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    // Equal rows are required first, because the row check below looks at the first reel alone and
    // lets it speak for all.
    RequireEqualRows(root, *this);
    if (ReelsCount() < MinReels)
        root.Child("reelsSizes").Fail("must list at least " + std::to_string(MinReels) +
                                      " reels, so that every bought round finds distinct reels");
    if (ReelsSizes().front() < MinRows)
        root.Child("reelsSizes").Fail("every reel must have at least " + std::to_string(MinRows) + " rows");
    (void)root.Required("symbolsProviders").Required(FreeSpinsProvider);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"jackpotSymbol", "xSymbol", "bonusGameSymbol", "multiplierSymbol", "multiplierSymbolConfigs"});

    const SlotConfigField jackpot = machine.Required("jackpotSymbol");
    jackpotSymbol = ReadScatter(*this, jackpot);
    if (jackpotSymbol->Payouts().empty()) jackpot.Fail("\"" + jackpot.Text() + "\" has no payouts");

    const SlotConfigField bonus = machine.Required("bonusGameSymbol");
    bonusGameSymbol = ReadScatter(*this, bonus);
    if (bonusGameSymbol->payoutType != SlotSymbol::KVPayoutType::FREE_SPINS)
        bonus.Fail("\"" + bonus.Text() + "\" is not a scatter whose payoutType is FREE_SPINS");

    const SlotConfigField x = machine.Required("xSymbol");
    xSymbol = ReadSymbol(*this, x);
    // Clusters hold the X cell only when it joins them.
    if (xSymbol->matchType != SlotSymbol::KVMatchType::WILD) x.Fail("\"" + x.Text() + "\" is not a wild");

    const SlotConfigField multiplier = machine.Required("multiplierSymbol");
    const SlotSymbol* symbol = ReadScatter(*this, multiplier);
    // The screen shows its values from its scatter hit, which must exist at every count and pay nothing.
    bool everyCount = !symbol->Payouts().empty();
    // A single payout below 1 rules the symbol out: {1, 1, 1} passes and {1, 0, 1} fails. An empty
    // list has already failed above.
    for (const auto payout : symbol->Payouts()) everyCount = everyCount && payout >= 1;
    if (symbol->payoutType != SlotSymbol::KVPayoutType::CUSTOM || !everyCount)
        multiplier.Fail("\"" + multiplier.Text() + "\" is not a CUSTOM scatter with a payout of at least 1 at every count");
    // The multiplier must be a symbol of its own, so that a cell showing it cannot also count as a
    // jackpot, bonus or X cell.
    if (symbol == jackpotSymbol || symbol == bonusGameSymbol || symbol == xSymbol)
        multiplier.Fail("\"" + multiplier.Text() + "\" is another of the machine's symbols");
    multiplierSymbol.symbol = symbol;

    const SlotConfigField table = machine.Required("multiplierSymbolConfigs");
    const std::size_t count = table.ExpectArray();
    if (count == 0) table.Fail("must hold at least one multiplier");
    // Reading the settings again must replace the old table and not add to it.
    multiplierSymbol.multiplierSymbolConfigs.clear();
    bool anyWeight = false;
    std::set<std::pair<MultiplierType, std::int32_t>> seen;
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = table.Item(i);
        item.ExpectObject({"weight", "multiplierType", "multiplier"});
        MultiplierSymbolConfig entry;
        // A single entry may weigh 0, but not all of them: weights {0, 5} pass, while {0, 0} leave
        // anyWeight false and fail after the loop, since a weighted draw would have nothing to
        // pick.
        entry.weight = item.Required("weight").Int32(0);
        entry.multiplierType =
            item.Required("multiplierType").Enum<MultiplierType>({{"ADD", MultiplierType::ADD}, {"MULTIPLY", MultiplierType::MULTIPLY}});
        entry.multiplier = item.Required("multiplier").Int32(1);
        // The same rule as IsMultiplierSymbolsConfigurationValid, checked entry by entry so that
        // the failure points at the repeated one.
        if (!seen.insert({entry.multiplierType, entry.multiplier}).second)
            item.Child("multiplier").Fail(std::to_string(entry.multiplier) + " stands twice for its type");
        anyWeight = anyWeight || entry.weight > 0;
        multiplierSymbol.multiplierSymbolConfigs.push_back(entry);
    }
    if (!anyWeight) table.Fail("has no multiplier with a weight above 0");
}

}  // namespace game

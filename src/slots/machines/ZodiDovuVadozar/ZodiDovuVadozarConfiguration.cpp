/*
 * Fills the prize settings from the "machine" section and reports entries that break the prize
 * rules at the field concerned. One set of roles spans the whole read: each prize symbol enters it
 * when its name is resolved, which exposes a symbol used twice and later tells the respin reel
 * check which symbols are prizes. Symbols are looked up by name in this configuration, so they
 * must be loaded before ReadMachineSettings runs.
 */
#include "slots/machines/ZodiDovuVadozar/ZodiDovuVadozarConfiguration.h"

#include <set>
#include <string>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {
namespace {

// A weight table whose values are all different: a prize value drawn twice over would only split one
// value's weight, which the designers' tools refuse as a slip.
std::vector<IntValueWeightPair> ReadMultiplierTable(const SlotConfigField& machine, const char* key) {
    const SlotConfigField table = machine.Required(key);
    std::vector<IntValueWeightPair> pairs;
    std::set<std::int32_t> seen;
    for (const auto& entry : ReadWeightedMultipliers(table, 1)) {
        // The insert reports whether the value is new: a table with the multipliers 2, 5, 2 fails
        // at its third entry.
        if (!seen.insert(entry.multiplier).second)
            table.Fail("repeats the multiplier " + std::to_string(entry.multiplier));
        pairs.push_back({entry.multiplier, entry.weight});
    }
    return pairs;
}

}  // namespace

// Compares addresses, not names, so the symbol must come from this configuration. The standard
// prize and the payer give null too. The result points into the jackpot list, and reading the
// settings again invalidates it.
const PrizeJackpotSymbolConfig* ZodiDovuVadozarConfiguration::PrizeJackpotSymbolConfigOf(const SlotSymbol* symbol) const {
    for (const auto& jackpot : prizeJackpotSymbols)
        if (jackpot.jackpotSymbol == symbol) return &jackpot;
    return nullptr;
}

void ZodiDovuVadozarConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"standardPrizeSymbol", "requiredPrizeSymbolsToRunBonsGame", "freeSpinsAmountForBonusGameHit",
                          "normalPrizeSymbolsMultipliers", "bonusPrizeSymbolsMultipliers", "prizeJackpotSymbols",
                          "prizePayerSymbol", "prizePayerSymbolMultipliers"});
    std::set<const SlotSymbol*> roles;
    // Resolves a name and claims the symbol for one role in the same step. If the payer names the
    // standard prize's symbol, the second insert fails and the error lands on the payer's field.
    const auto symbolOf = [&](const SlotConfigField& field) {
        const std::string name = field.Text();
        const SlotSymbol* symbol = GetSymbolByName(name);
        if (symbol == nullptr) field.Fail("names no symbol of the file: \"" + name + "\"");
        if (!roles.insert(symbol).second) field.Fail("\"" + name + "\" is already another prize symbol");
        return symbol;
    };
    standardPrizeSymbol = symbolOf(machine.Required("standardPrizeSymbol"));
    prizePayerSymbol = symbolOf(machine.Required("prizePayerSymbol"));
    requiredPrizeSymbolsToRunBonsGame = machine.Required("requiredPrizeSymbolsToRunBonsGame").Int32(1);
    freeSpinsAmountForBonusGameHit = machine.Required("freeSpinsAmountForBonusGameHit").Int32(1);
    normalPrizeSymbolsMultipliers = ReadMultiplierTable(machine, "normalPrizeSymbolsMultipliers");
    bonusPrizeSymbolsMultipliers = ReadMultiplierTable(machine, "bonusPrizeSymbolsMultipliers");
    prizePayerSymbolMultipliers = ReadMultiplierTable(machine, "prizePayerSymbolMultipliers");

    // Exactly four: a longer list is refused rather than cut, so no jackpot of the file goes unseen.
    const SlotConfigField jackpots = machine.Required("prizeJackpotSymbols");
    const std::size_t count = jackpots.ExpectArray();
    if (count != NumberOfPrizeJackpotSymbols)
        jackpots.Fail("must hold exactly " + std::to_string(NumberOfPrizeJackpotSymbols) + " jackpots, not " +
                      std::to_string(count));
    // Emptied first, so a repeated read replaces the jackpots instead of adding four more.
    prizeJackpotSymbols.clear();
    std::set<std::int32_t> multipliers;
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = jackpots.Item(i);
        item.ExpectObject({"jackpotSymbol", "betMultiplier"});
        PrizeJackpotSymbolConfig jackpot;
        jackpot.jackpotSymbol = symbolOf(item.Required("jackpotSymbol"));
        const SlotConfigField multiplier = item.Required("betMultiplier");
        jackpot.betMultiplier = multiplier.Int32(1);
        // Jackpots must differ in value as well as in symbol: multipliers 20, 50, 100, 50 fail at
        // the fourth entry.
        if (!multipliers.insert(jackpot.betMultiplier).second)
            multiplier.Fail("another jackpot already has the multiplier " + std::to_string(jackpot.betMultiplier));
        prizeJackpotSymbols.push_back(jackpot);
    }
    // Built last, once every role is resolved, and holds six symbols: the two single roles and
    // four jackpots.
    _allPrizeSymbols = {standardPrizeSymbol, prizePayerSymbol};
    for (const auto& jackpot : prizeJackpotSymbols) _allPrizeSymbols.push_back(jackpot.jackpotSymbol);

    // A respin replaces the symbol drawn on a cell that already holds a prize by one of another kind.
    RequireEveryReelDraws(root.Required("symbolsProviders").Required(BonusGameProvider).Required("symbolDrawWeights"), *this,
                          [&roles](const SlotSymbol& symbol) { return !roles.contains(&symbol); },
                          "symbol besides the prize symbols");
}

}  // namespace game

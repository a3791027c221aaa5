/*
 * Fills a VarnholdConfiguration from the parsed file and refuses values a round could not be
 * played with. ReadMachineSettings drives the load: it resolves the two symbols first, then the
 * fighter count, then the two pools, which ReadPool checks against that count, and last the
 * partner address. Errors are reported through Fail on the field that caused them, and the code
 * after such a call relies on it not returning.
 */
#include "slots/machines/Varnhold/VarnholdConfiguration.h"

#include <set>

#include "slots/engine/SlotConfigLoader.h"

namespace game {
namespace {

// Reads one pool in file order. An entry with a draw weight of 0 is accepted and kept, but
// drawable counts only those the duel's draw can take. With weights 5, 0 and 3, drawable is 2,
// which is enough for 2 fighters but refused for 3.
std::vector<VarnholdConfiguration::PvpSymbolMultiplier> ReadPool(const SlotConfigField& table, std::int32_t fighters) {
    const std::size_t count = table.ExpectArray();
    if (count == 0) table.Fail("is empty");
    std::vector<VarnholdConfiguration::PvpSymbolMultiplier> pool;
    std::set<std::int32_t> seen;
    std::int32_t drawable = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = table.Item(i);
        item.ExpectObject({"multiplier", "pvpWinWeight"});
        const SlotConfigField pair = item.Required("multiplier");
        pair.ExpectObject({"value", "weight"});
        VarnholdConfiguration::PvpSymbolMultiplier entry;
        entry.multiplier.value = pair.Required("value").Int32(1, VarnholdConfiguration::HighestMultiplier);
        entry.multiplier.weight = pair.Required("weight").Int32(0);
        // Every fighter must be able to win: the winner is drawn among the fighters by this weight.
        entry.pvpWinWeight = item.Required("pvpWinWeight").Int32(1);
        if (!seen.insert(entry.multiplier.value).second)
            pair.Child("value").Fail(std::to_string(entry.multiplier.value) + " stands twice in the pool");
        if (entry.multiplier.weight > 0) ++drawable;
        pool.push_back(entry);
    }
    // Fighters leave the pool as they are drawn, so each needs an entry of its own with a weight.
    if (drawable < fighters)
        table.Fail("has " + std::to_string(drawable) + " entries with a weight above 0 for " + std::to_string(fighters) +
                   " fighters");
    return pool;
}

// Looks the name up among this configuration's own symbols, so they must be loaded before the
// machine section is read.
const SlotSymbol* ReadSymbol(const BaseSlotConfig& config, const SlotConfigField& name) {
    const SlotSymbol* symbol = config.GetSymbolByName(name.Text());
    if (symbol == nullptr) name.Fail("\"" + name.Text() + "\" is not a symbol of this machine");
    return symbol;
}

}  // namespace

// Repeats the emptiness and distinct-value checks of ReadPool on a pool in memory and answers with
// a bool; weights and the number of fighters play no part.
bool VarnholdConfiguration::ValidatePvpSymbolMultipliers(const std::vector<PvpSymbolMultiplier>& pool) {
    if (pool.empty()) return false;
    std::set<std::int32_t> seen;
    for (const auto& entry : pool)
        if (!seen.insert(entry.multiplier.value).second) return false;
    return true;
}

void VarnholdConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    (void)root.Required("symbolsProviders").Required(FreeSpinsProvider);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"freeSpinsSymbol", "pvpSymbol", "numberOfFightingMultipliers", "pvpSymbolNormalGameMultipliers",
                          "pvpSymbolBonusGameMultipliers", "partnerHomePage"});

    const SlotConfigField freeSpins = machine.Required("freeSpinsSymbol");
    freeSpinsSymbol = ReadSymbol(*this, freeSpins);
    if (freeSpinsSymbol->matchType != SlotSymbol::KVMatchType::SCATTER ||
        freeSpinsSymbol->payoutType != SlotSymbol::KVPayoutType::FREE_SPINS)
        freeSpins.Fail("\"" + freeSpins.Text() + "\" is not a scatter whose payoutType is FREE_SPINS");
    bool pays = false;
    for (const auto payout : freeSpinsSymbol->Payouts()) pays = pays || payout > 0;
    // A bought bonus game puts the smallest paying count of this symbol on the screen.
    if (!pays) freeSpins.Fail("\"" + freeSpins.Text() + "\" has no positive payout, so no count of it wins free spins");

    const SlotConfigField pvp = machine.Required("pvpSymbol");
    pvpSymbol = ReadSymbol(*this, pvp);
    if (pvpSymbol == freeSpinsSymbol) pvp.Fail("the PvP symbol cannot be the free-spin symbol");

    // Read before the pools because both are measured against it. An absent field means 2
    // fighters, and a present one must be at least 2, so that a duel has a loser.
    NumberOfFightingMultipliers =
        machine.Has("numberOfFightingMultipliers") ? machine.Child("numberOfFightingMultipliers").Int32(2) : 2;
    pvpSymbolNormalGameMultipliers = ReadPool(machine.Required("pvpSymbolNormalGameMultipliers"), NumberOfFightingMultipliers);
    pvpSymbolBonusGameMultipliers = ReadPool(machine.Required("pvpSymbolBonusGameMultipliers"), NumberOfFightingMultipliers);

    const SlotConfigField page = machine.Required("partnerHomePage");
    partnerHomePage = page.Text();
    // With position 0, rfind can match only at the start, so this is a case-sensitive prefix test.
    if (partnerHomePage.rfind("https://", 0) != 0 && partnerHomePage.rfind("http://", 0) != 0)
        page.Fail("\"" + partnerHomePage + "\" is not an http(s) address");
}

}  // namespace game

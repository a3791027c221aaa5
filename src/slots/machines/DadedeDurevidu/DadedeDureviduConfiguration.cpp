/*
 * Reads the machine's own settings after the common ones and refuses a file that a round could not
 * be drawn from. ReadMachineSettings finds the free-spin symbol first, then fills the four weight
 * tables through one shared reader, which takes the value's key and member so that counts and
 * multipliers follow the same rules.
 */
#include "slots/machines/DadedeDurevidu/DadedeDureviduConfiguration.h"

#include <set>
#include <string>

#include "slots/engine/SlotConfigLoader.h"

namespace game {
namespace {

// A table the round draws from by weight: refused when empty, when no weight is above 0 (nothing
// could be drawn) or when a value stands twice.
template <class Entry>
std::vector<Entry> ReadTable(const SlotConfigField& table, const char* valueKey, std::int32_t Entry::*value) {
    const std::size_t count = table.ExpectArray();
    if (count == 0) table.Fail("is empty");
    std::vector<Entry> entries;
    std::set<std::int32_t> seen;
    bool anyWeight = false;
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = table.Item(i);
        item.ExpectObject({valueKey, "weight"});
        Entry entry;
        entry.*value = item.Required(valueKey).Int32(0);
        entry.weight = item.Required("weight").Int32(0);
        // A repeated value is refused even if one of its weights is 0, and the error names the
        // entry where it appears the second time.
        if (!seen.insert(entry.*value).second)
            item.Child(valueKey).Fail(std::to_string(entry.*value) + " stands twice in the table");
        // Single weights may be 0, which keeps an entry listed but never drawn; weights 0 and 5
        // pass, 0 and 0 do not.
        anyWeight = anyWeight || entry.weight > 0;
        entries.push_back(entry);
    }
    if (!anyWeight) table.Fail("has no entry with a weight above 0");
    return entries;
}

}  // namespace

// Compares the counts alone and ignores the weights. An empty table passes here, though ReadTable
// refuses it.
bool DadedeDureviduConfiguration::ValidateCounts(const std::vector<MultipliedSymbolsCountConfig>& table) {
    std::set<std::int32_t> seen;
    for (const auto& entry : table)
        if (!seen.insert(entry.SymbolsCount()).second) return false;
    return true;
}

bool DadedeDureviduConfiguration::ValidateMultipliers(const std::vector<LinePayoutMultiplier>& table) {
    std::set<std::int32_t> seen;
    for (const auto& entry : table)
        if (!seen.insert(entry.PayoutMultiplier()).second) return false;
    return true;
}

// Walks Symbols(), so the common symbols must be loaded before this runs. The free-spin table is
// only checked for presence here.
void DadedeDureviduConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    (void)root.Required("symbolsProviders").Required(FreeSpinsProvider);
    // Reset first, so a second read cannot keep a pointer from the earlier one and null afterwards
    // means that no symbol was found.
    bonusGameSymbol = nullptr;
    for (const auto& symbol : Symbols())
        if (symbol->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS) {
            // A plain pointer into the symbol list, valid only while the configuration keeps that
            // symbol.
            bonusGameSymbol = symbol.get();
            break;
        }
    // The free spins, and the bought bonus game, come from this symbol.
    if (bonusGameSymbol == nullptr) root.Required("symbols").Fail("needs a symbol whose payoutType is FREE_SPINS");

    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"featureHitChanceInPercents", "featureMultipliedSymbolsCountConfig", "featurePayoutMultipliers",
                          "bonusGameMultipliedSymbolsCountConfig", "bonusGamePayoutMultipliers"});
    // The one optional setting. Left out, it is 0 and the feature has no chance to start; 25
    // becomes a probability of 0.25 in FeatureHitProbability.
    featureHitChanceInPercents =
        machine.Has("featureHitChanceInPercents")
            ? static_cast<float>(machine.Child("featureHitChanceInPercents").Real(0.0, 100.0))
            : 0.0f;
    using Count = MultipliedSymbolsCountConfig;
    using Multiplier = LinePayoutMultiplier;
    featureMultipliedSymbolsCountConfig =
        ReadTable<Count>(machine.Required("featureMultipliedSymbolsCountConfig"), "symbolsCount", &Count::symbolsCount);
    featurePayoutMultipliers = ReadTable<Multiplier>(machine.Required("featurePayoutMultipliers"),
                                                     "linePayoutMultiplier", &Multiplier::linePayoutMultiplier);
    bonusGameMultipliedSymbolsCountConfig = ReadTable<Count>(machine.Required("bonusGameMultipliedSymbolsCountConfig"),
                                                             "symbolsCount", &Count::symbolsCount);
    bonusGamePayoutMultipliers = ReadTable<Multiplier>(machine.Required("bonusGamePayoutMultipliers"),
                                                       "linePayoutMultiplier", &Multiplier::linePayoutMultiplier);
}

}  // namespace game

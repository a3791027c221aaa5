/*
 * Reads and checks the book game's own settings on top of the common machine configuration.
 * Initialize finds the book among the symbols, and the settings reader then relies on that result
 * and on the symbol list to turn names into pointers. Errors are reported on the field that caused
 * them, so a bad file is refused at load and not during a round.
 */
#include "slots/machines/BookOfX/BookOfXConfiguration.h"

#include <algorithm>
#include <set>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {

// With the list 0, 0, 0, 10, 12, 15, three books win 10 free spins and seven books win 15, the
// last entry.
std::int32_t BookOfXConfiguration::FreeSpinsForBooks(std::int32_t count) const {
    const auto& list = scatterBookSymbolFreeSpinPayouts;
    if (list.empty()) return 0;
    if (count >= 0 && static_cast<std::size_t>(count) < list.size()) return list[static_cast<std::size_t>(count)];
    return list.back();
}

void BookOfXConfiguration::Initialize() {
    BaseSlotConfig::Initialize();
    // Reset first, so a repeated call cannot keep a pointer to an earlier symbol. The pointer is
    // not owning: the symbol belongs to the symbols list.
    bonusGameSymbol = nullptr;
    for (const auto& symbol : symbols)
        if (symbol->matchType == SlotSymbol::KVMatchType::WILD_LINE) {
            bonusGameSymbol = symbol.get();
            break;
        }
}

// The purchase check stays here, outside ReadBookSettings, so that a derived configuration can
// reuse the rest without it.
void BookOfXConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"bonusGameType", "scatterBookSymbolFreeSpinPayouts", "bonusDrawWeights", "tier1BonusGameLines",
                         "tier2BonusGameLines", "tier3BonusGameLines"});
    ReadBookSettings(root, machine);
}

void BookOfXConfiguration::ReadBookSettings(const SlotConfigField& root, const SlotConfigField& machine) {
    (void)root.Required("symbolsProviders").Required(FreeSpinsProvider);
    // Initialize must have run before this, or the book would be reported missing even when the
    // file has one.
    if (bonusGameSymbol == nullptr) root.Child("symbols").Fail("hold no WILD_LINE symbol, the book");

    const SlotConfigField type = machine.Required("bonusGameType");
    // MULTIPLE_SYMBOLS_ON_FIRST_BONUS_HIT is left out of the accepted names because
    // BookOfXBonusGame::GetBonusRound throws for it.
    bonusGameType = type.Enum<BonusGameType>({{"SINGLE_SYMBOL_ON_FIRST_BONUS_HIT", BonusGameType::SINGLE_SYMBOL_ON_FIRST_BONUS_HIT},
                                              {"ADDITIONAL_SYMBOL_EVERY_BONUS_HIT",
                                               BonusGameType::ADDITIONAL_SYMBOL_EVERY_BONUS_HIT}});

    const SlotConfigField payouts = machine.Required("scatterBookSymbolFreeSpinPayouts");
    const std::size_t count = payouts.ExpectArray();
    if (count == 0) payouts.Fail("must hold at least entry 0, the free spins for no book");
    // Cleared so that a second read replaces the list and does not append to it.
    scatterBookSymbolFreeSpinPayouts.clear();
    for (std::size_t i = 0; i < count; ++i) scatterBookSymbolFreeSpinPayouts.push_back(payouts.Item(i).Int32(0, 1'000'000));
    if (scatterBookSymbolFreeSpinPayouts[0] != 0)
        payouts.Item(0).Fail("must be 0: every round without a book would win free spins");

    const SlotConfigField weights = machine.Required("bonusDrawWeights");
    const std::size_t entries = weights.ExpectArray();
    if (entries == 0) weights.Fail("must hold at least one symbol");
    bonusDrawWeights.clear();
    bool anyWeight = false;
    std::set<std::string> names;
    for (std::size_t i = 0; i < entries; ++i) {
        const SlotConfigField item = weights.Item(i);
        item.ExpectObject({"name", "weight"});
        const SlotConfigField name = item.Required("name");
        SymbolBonusDrawWeight entry(name.Text(), item.Required("weight").Int32(0, 1'000'000));
        // The name is resolved once here; the bonus game then compares symbol pointers, both for
        // active symbols and for cells on the screen.
        entry.symbol = GetSymbolByName(entry.name);
        if (entry.symbol == nullptr || entry.symbol->IsWild())
            name.Fail("\"" + entry.name + "\" is no non-wild symbol of this machine");
        // Two entries for one symbol would add their weights together in the draw.
        if (!names.insert(entry.name).second) name.Fail("\"" + entry.name + "\" is weighted twice");
        // Single weights may be 0, which keeps that symbol from being drawn. At least one must be
        // above 0, or no draw could ever yield a bonus symbol.
        anyWeight = anyWeight || entry.weight > 0;
        bonusDrawWeights.push_back(std::move(entry));
    }
    if (!anyWeight) weights.Fail("has no symbol with a weight above 0");

    // These three fields are optional; an absent one is set to 0, which also overwrites a value
    // from an earlier read.
    tier1BonusGameLines = machine.Has("tier1BonusGameLines") ? machine.Child("tier1BonusGameLines").Int32(0) : 0;
    tier2BonusGameLines = machine.Has("tier2BonusGameLines") ? machine.Child("tier2BonusGameLines").Int32(0) : 0;
    tier3BonusGameLines = machine.Has("tier3BonusGameLines") ? machine.Child("tier3BonusGameLines").Int32(0) : 0;
}

}  // namespace game

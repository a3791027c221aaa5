// BookOfX's configuration: the common machine fields plus, from the file's "machine" section, the
// free spins won by the number of books on the screen (entry 0 for no book, the last entry for any
// count past the list), the draw weight of every symbol that can become a bonus symbol, the lines
// counts shown with 3, 4 and 5 open rows, and the bonus game's type. The book is the first WILD_LINE
// symbol of the list. Refused at load, naming the field: a type other than SINGLE_SYMBOL_ON_FIRST_BONUS_HIT
// and ADDITIONAL_SYMBOL_EVERY_BONUS_HIT, no WILD_LINE symbol, a book payout list that is empty, below
// 0 or whose entry 0 is not 0 (every bookless round would win free spins), a weight list that is
// empty or all 0 or that names a wild or no symbol of the file (or one symbol twice), the free spins'
// weight table ("freeSpins") missing, and bonus purchase switched on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

enum class BonusGameType {
    SINGLE_SYMBOL_ON_FIRST_BONUS_HIT = 0,
    MULTIPLE_SYMBOLS_ON_FIRST_BONUS_HIT = 1,
    ADDITIONAL_SYMBOL_EVERY_BONUS_HIT = 2
};

class BookOfXConfiguration : public BaseSlotConfig {
public:
    // The weight table the free spins draw on (and their spinning strips show).
    static constexpr const char* FreeSpinsProvider = "freeSpins";

    struct SymbolBonusDrawWeight {
        SymbolBonusDrawWeight() = default;
        SymbolBonusDrawWeight(std::string name_, std::int32_t weight_) : name(std::move(name_)), weight(weight_) {}
        std::string name;
        std::int32_t weight = 0;
        // The symbol of that name, found at load.
        const SlotSymbol* symbol = nullptr;
        const std::string& SymbolName() const { return name; }
        std::int32_t Weight() const { return weight; }
    };

    std::vector<std::int32_t> scatterBookSymbolFreeSpinPayouts;
    std::vector<SymbolBonusDrawWeight> bonusDrawWeights;
    std::int32_t tier1BonusGameLines = 0;
    std::int32_t tier2BonusGameLines = 0;
    std::int32_t tier3BonusGameLines = 0;
    BonusGameType bonusGameType = BonusGameType::SINGLE_SYMBOL_ON_FIRST_BONUS_HIT;
    const SlotSymbol* bonusGameSymbol = nullptr;

    const std::vector<std::int32_t>& ScatterBookSymbolFreeSpinPayouts() const { return scatterBookSymbolFreeSpinPayouts; }
    const std::vector<SymbolBonusDrawWeight>& BonusDrawWeights() const { return bonusDrawWeights; }
    std::int32_t Tier1BonusGameLines() const { return tier1BonusGameLines; }
    std::int32_t Tier2BonusGameLines() const { return tier2BonusGameLines; }
    std::int32_t Tier3BonusGameLines() const { return tier3BonusGameLines; }
    BonusGameType Type() const { return bonusGameType; }
    const SlotSymbol* BonusGameSymbol() const { return bonusGameSymbol; }

    // Free spins won by count books: its entry, the last one past the list, 0 for an empty list.
    std::int32_t FreeSpinsForBooks(std::int32_t count) const;

    // The base initialisation, then the book.
    void Initialize() override;

    // The loader's hook: "machine": {"bonusGameType": name, "scatterBookSymbolFreeSpinPayouts":
    // [integers], "bonusDrawWeights": [{"name", "weight"}], "tier1BonusGameLines",
    // "tier2BonusGameLines", "tier3BonusGameLines": integers}.
    void ReadMachineSettings(const SlotConfigField& root);

protected:
    // The common reading without the purchase check (a variant that sells its free spins).
    void ReadBookSettings(const SlotConfigField& root, const SlotConfigField& machine);
};

}  // namespace game

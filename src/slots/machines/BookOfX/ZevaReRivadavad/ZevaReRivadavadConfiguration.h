// ZevaReRivadavad's configuration: BookOfX's (its book, book payouts, weights, lines counts and bonus
// type, read from the same "machine" section) plus the blank symbol that stands in for a book drawn in
// a closed row. Refused at load, naming the field, besides BookOfX's refusals: reels of other than
// five rows, a missing or unknown blank symbol (or the book itself), free spins paid for fewer than 3
// books (the bonus level would come from an earlier spin), and with bonus purchase on, book payouts
// that give no free spins for 3, 4 or 5 books (a bought screen would start nothing). Unlike BookOfX,
// bonus purchase may be on (the loader knows no tier but the three).
#pragma once

#include "slots/machines/BookOfX/BookOfXConfiguration.h"

namespace game {

class ZevaReRivadavadConfiguration : public BookOfXConfiguration {
public:
    static constexpr std::int32_t Rows = 5;

    const SlotSymbol* blankSymbol = nullptr;
    const SlotSymbol* BlankSymbol() const { return blankSymbol; }

    // The loader's hook: BookOfX's "machine" section with "blankSymbol": name.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game

// Symbol definitions of a machine and the symbols drawn onto its screen. The configuration owns every
// SlotSymbol for the machine's life; a SlotSymbolInstance only points at its symbol, so grids, hits
// and round results must not outlive the configuration that made them. Payouts are signed 64-bit
// percents of the bet, one per chain length; a chain longer than the list pays the last entry and a
// symbol with no payouts pays nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct SlotSymbol {
    enum class KVMatchType { LINE = 0, WILD = 1, SCATTER = 2, WILD_LINE = 3 };
    enum class KVPayoutType { COINS = 0, FREE_SPINS = 1, CUSTOM = 2, BONUS_GAME = 3 };

    SlotSymbol() = default;
    SlotSymbol(std::string name, std::string payouts, std::string matchingNameAlias);
    SlotSymbol(std::string name, std::string payouts, KVPayoutType payoutType);

    std::string image;
    std::string symbolName;
    std::string matchingSymbolNameAlias;
    KVPayoutType payoutType = KVPayoutType::COINS;
    KVMatchType matchType = KVMatchType::LINE;
    std::int32_t symbolSize = 1;
    std::int32_t order = 0;
    bool isPremiumSymbol = false;
    bool isOneInstancePerReel = false;
    bool hideInPaytable = false;
    std::string overrideSymbolView;
    std::string additionalImage;
    std::string payouts = "0,0,0";

    // The parsed payouts; parsed again on every read while the list is empty.
    const std::vector<std::int64_t>& Payouts() const;
    // Throws std::invalid_argument naming the bad part when a part is not a 64-bit integer.
    void RegeneratePayoutList() const;
    // 0 for length <= 0 and for a symbol without payouts; the last payout beyond the list.
    std::int64_t GetPayoutForChainHitLength(std::int32_t length) const {
        const auto& list = _payoutsList.empty() ? Payouts() : _payoutsList;
        if (length <= 0 || list.empty()) return 0;
        if (static_cast<std::size_t>(length) > list.size()) return list.back();
        return list[static_cast<std::size_t>(length) - 1];
    }

    // The alias when it holds more than white space, else the symbol name.
    // Inline for the common symbol without an alias: the hit checkers compare names on every cell.
    std::string_view MatchingName() const {
        if (matchingSymbolNameAlias.empty()) return symbolName;
        return AliasOrName();
    }
    bool IsWild() const { return matchType == KVMatchType::WILD || matchType == KVMatchType::WILD_LINE; }

    // A number every symbol of the same matching name shares, in every configuration of the run, so
    // the hit checkers compare numbers rather than names; 0 while the symbol is not numbered. The
    // configuration numbers its symbols when it is loaded and when it is initialized: a symbol whose
    // name, alias or match type changes afterwards is numbered again by NumberForMatching (or the configuration's
    // Initialize, which the name dictionary needs then too). A copy starts unnumbered, since it may be
    // renamed.
    std::uint32_t MatchKey() const { return _matchKey.value; }
    // The number for a pay-line walk without wild rules: MatchKey, or 0 for a wild (and for an
    // unnumbered symbol). Numbered with MatchKey, so a changed match type is numbered again as well.
    std::uint32_t PlainLineKey() const { return _matchKey.plainLine; }
    // The shortest chain of this symbol that can pay on such a walk: the first length with a payout
    // above 0 once the payouts are parsed (1 before), kNoChain when none pays or the symbol starts no
    // chain (it is not a LINE symbol). Kept with the number and with the parsed payouts.
    static constexpr std::int32_t kNoChain = 1 << 30;
    std::int32_t PlainLineStart() const { return _matchKey.plainStart; }
    void NumberForMatching() const;

    // Same matching name; false for none. A symbol always equals itself, which spares the name
    // comparison on the hit checkers' most frequent case; two numbered symbols compare numbers.
    bool Equals(const SlotSymbol* other) const {
        if (other == nullptr) return false;
        if (other == this) return true;
        if ((_matchKey.value != 0) & (other->_matchKey.value != 0)) return _matchKey.value == other->_matchKey.value;
        // Different symbols mostly differ in length or first letter: that settles it without a memcmp,
        // in one test rather than one per property (the hit checkers meet every outcome of each).
        const std::string_view mine = MatchingName(), theirs = other->MatchingName();
        const char myFirst = mine.empty() ? '\0' : mine.front(), theirFirst = theirs.empty() ? '\0' : theirs.front();
        if ((mine.size() != theirs.size()) | (myFirst != theirFirst)) return false;
        return mine == theirs;
    }

private:
    // Not carried over by a copy or an assignment.
    struct MatchKeySlot {
        MatchKeySlot() = default;
        MatchKeySlot(const MatchKeySlot&) {}
        MatchKeySlot& operator=(const MatchKeySlot&) {
            value = plainLine = 0;
            plainStart = 1;
            return *this;
        }
        std::uint32_t value = 0;
        std::uint32_t plainLine = 0;
        std::int32_t plainStart = 1;
    };

    std::string_view AliasOrName() const;
    void UpdatePlainLineStart() const;
    mutable std::vector<std::int64_t> _payoutsList;
    mutable MatchKeySlot _matchKey;
};

// One symbol drawn on the screen. Copies are the same instance: they share the serial, hence the id.
// The 36-character id text is only formatted when read, so drawing allocates nothing for it.
class SlotSymbolInstance {
public:
    SlotSymbolInstance() = default;
    explicit SlotSymbolInstance(const SlotSymbol& symbol);
    // An instance with a serial from TakeSerials: a draw of many symbols takes their serials at once.
    SlotSymbolInstance(const SlotSymbol& symbol, std::uint64_t serial) : _symbol(&symbol), _serial(serial) {}
    // The first of count consecutive serials no other instance has or will get (0 for none). Inline
    // while the thread's block of serials holds count more, as it does for all but one draw in 4096.
    static std::uint64_t TakeSerials(std::uint64_t count) {
        // count - 1 wraps for 0, which the slow path answers.
        const std::uint64_t first = serialBlock.next;
        if (count - 1 < serialBlock.end - first) [[likely]] {
            serialBlock.next = first + count;
            return first;
        }
        return TakeSerialsFromNewBlock(count);
    }

    const SlotSymbol* Symbol() const { return _symbol; }
    // Turns this instance into another symbol; it keeps its id (a feature that changes drawn symbols).
    void SetSymbol(const SlotSymbol& symbol) { _symbol = &symbol; }
    bool IsEmpty() const { return _symbol == nullptr; }
    // Unique within the process run and stable for the instance (hyphenated 8-4-4-4-12 hex form).
    std::string InstanceId() const;
    std::uint64_t Serial() const { return _serial; }

private:
    // Each thread takes serials from the shared counter in blocks, so that threads drawing at the
    // same time (the simulator's workers) do not all contend for one counter; serials stay unique.
    struct SerialBlock {
        std::uint64_t next;
        std::uint64_t end;
    };
    static inline thread_local SerialBlock serialBlock{0, 0};
    static std::uint64_t TakeSerialsFromNewBlock(std::uint64_t count);

    const SlotSymbol* _symbol = nullptr;
    std::uint64_t _serial = 0;
};

// A screen: one list per reel, left to right, top row first; cell (reel, row).
using SlotGrid = std::vector<std::vector<SlotSymbolInstance>>;

}  // namespace game

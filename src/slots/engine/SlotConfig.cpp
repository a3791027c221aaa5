/*
 * Answers questions about a machine's setup: which bets a level unlocks, which symbols exist and
 * which cells the reels have. Initialize builds the name lookup and scatter list from the symbols,
 * and both hold plain pointers into objects the symbol list owns. It must therefore run before
 * names are looked up, and again after symbols are replaced.
 */
#include "slots/engine/SlotConfig.h"

#include <algorithm>
#include <unordered_set>

#include "platform/services/Log.h"

namespace game {

std::vector<KvSlotBet> GlobalSlotsData::GetAvailableBets(std::int32_t userLevel) const {
    std::vector<KvSlotBet> available;
    for (const auto& bet : bets)
        if (bet.requiredLevel <= userLevel) available.push_back(bet);
    return available;
}

// Returns the first locked bet in list order, which is the nearest one only while bets are listed
// by ascending level. With levels 1, 5 and 10, a level 5 user gets the bet for 10; at level 10
// there is none.
std::optional<KvSlotBet> GlobalSlotsData::GetNextAvailableStake(std::int32_t userLevel) const {
    for (const auto& bet : bets)
        if (bet.requiredLevel > userLevel) return bet;
    return std::nullopt;
}

BaseSlotConfig::BaseSlotConfig()
    : winEffectsThresholds{{"Big Win", 10}, {"Massive Win", 20}, {"Legendary Win", 30}} {}

// With no symbols it logs and returns early, leaving the lookup and scatter list as they were.
void BaseSlotConfig::Initialize() {
    if (symbols.empty()) {
        platform::Log::Error("There is no symbols added in configuration!");
        return;
    }
    // Cleared first so that a repeated call neither lists a scatter twice nor keeps pointers to
    // symbols since removed.
    SymbolByName.clear();
    _scatters.clear();
    for (const auto& symbol : symbols) {
        // When two symbols share a name, the later one wins.
        SymbolByName[symbol->symbolName] = symbol.get();
        symbol->NumberForMatching();
        if (symbol->matchType == SlotSymbol::KVMatchType::SCATTER) _scatters.push_back(symbol.get());
    }
    // Address and length identify the symbol list from which the scatters were collected.
    _scattersOf = symbols.data();
    _scattersCount = symbols.size();
    _scattersKnown = true;
}

// Null for an unknown name, so callers must check.
const SlotSymbol* BaseSlotConfig::GetSymbolByName(const std::string& name) const {
    const auto found = SymbolByName.find(name);
    return found == SymbolByName.end() ? nullptr : found->second;
}

std::int32_t BaseSlotConfig::GetMaxSymbolSize() const {
    std::int32_t largest = 0;
    for (const auto& symbol : symbols) largest = std::max(largest, symbol->symbolSize);
    return largest;
}

// Five reels of 3 rows give 15.
std::int32_t BaseSlotConfig::GetMaxSumOfSymbolsOnScreen() const {
    std::int32_t sum = 0;
    for (const auto size : reelsSizes) sum += size;
    return sum;
}

std::vector<std::string> BaseSlotConfig::GetSymbolsNames() const {
    std::vector<std::string> names;
    for (const auto& symbol : symbols) names.push_back(symbol->symbolName);
    return names;
}

// Cells come reel by reel, top row first, and a null list skips nothing. Two reels of 3 rows,
// skipping reel 0 and row 1, give (1,0) and (1,2).
std::vector<std::pair<std::int32_t, std::int32_t>> BaseSlotConfig::GetIndexesForReels(
    const std::vector<std::int32_t>* reelsToSkip, const std::vector<std::int32_t>* rowsToSkip) const {
    const auto skipped = [](const std::vector<std::int32_t>* list, std::int32_t value) {
        return list != nullptr && std::find(list->begin(), list->end(), value) != list->end();
    };
    std::vector<std::pair<std::int32_t, std::int32_t>> cells;
    for (std::int32_t reel = 0; reel < ReelsCount(); ++reel) {
        if (skipped(reelsToSkip, reel)) continue;
        for (std::int32_t row = 0; row < reelsSizes[static_cast<std::size_t>(reel)]; ++row)
            if (!skipped(rowsToSkip, row)) cells.emplace_back(reel, row);
    }
    return cells;
}

void BaseSlotConfig::RegenerateSymbolPayoutsList() {
    for (const auto& symbol : symbols) symbol->RegeneratePayoutList();
}

// Packages must differ in bet multiplier: 5, 10, 5 fails at the third, while an empty list passes.
bool BaseSlotConfig::ValidateBonusGamePurchasePackages() const {
    std::unordered_set<std::int32_t> seen;
    for (const auto& package : bonusGamePurchasePackages)
        if (!seen.insert(package.betMultiplier).second) return false;
    return true;
}

}  // namespace game

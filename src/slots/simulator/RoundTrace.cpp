/*
 * Turns one round's result into a JSON object on a single line, with the keys in the order they
 * are added. Line writes the screen first, then the line hits, the scatter hits and the round's
 * totals, and leaves the result unchanged.
 */
#include "slots/simulator/RoundTrace.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

const char* PayoutTypeName(SlotSymbol::KVPayoutType type) {
    switch (type) {
        case SlotSymbol::KVPayoutType::COINS: return "COINS";
        case SlotSymbol::KVPayoutType::FREE_SPINS: return "FREE_SPINS";
        case SlotSymbol::KVPayoutType::CUSTOM: return "CUSTOM";
        case SlotSymbol::KVPayoutType::BONUS_GAME: return "BONUS_GAME";
    }
    return "?";
}

// An empty cell is written as an empty name, so the cells below it keep their row numbers.
std::string NameOf(const SlotSymbolInstance& instance) {
    return instance.IsEmpty() ? std::string() : instance.Symbol()->symbolName;
}

}  // namespace

std::string RoundTrace::Line(std::int64_t spin, std::int64_t round, std::int64_t freeSpins,
                             const BaseSlotRoundResult& result) {
    // Scatter hits hold instances; their cells are found on the screen by the instances' serials.
    const auto& grid = result.FirstDraw;
    const auto cellOf = [&grid](const SlotSymbolInstance& instance) -> nlohmann::ordered_json {
        // Serials decide, not names, since one symbol can stand in several cells. An instance that
        // is not on the first draw gives null.
        for (std::size_t reel = 0; reel < grid.size(); ++reel)
            for (std::size_t row = 0; row < grid[reel].size(); ++row)
                if (grid[reel][row].Serial() == instance.Serial()) return {reel, row};
        return nullptr;
    };

    nlohmann::ordered_json out;
    out["spin"] = spin;
    out["round"] = round;
    out["freeSpins"] = freeSpins;
    // ordered_json stores its members in a vector, so adding a key to out can invalidate this
    // reference; the screen is therefore filled before the next key is added. The same holds for
    // lines, scatters and positions.
    auto& screen = out["grid"] = nlohmann::ordered_json::array();
    for (const auto& reel : grid) {
        auto names = nlohmann::ordered_json::array();
        for (const auto& instance : reel) names.push_back(NameOf(instance));
        screen.push_back(std::move(names));
    }
    auto& lines = out["lines"] = nlohmann::ordered_json::array();
    for (const auto& hit : result.LineHitResults) {
        nlohmann::ordered_json entry;
        entry["line"] = hit.LineIndex;
        entry["symbol"] = hit.HitSymbol ? hit.HitSymbol->symbolName : std::string();
        entry["length"] = hit.Length();
        entry["wilds"] = hit.WildHits;
        auto& positions = entry["positions"] = nlohmann::ordered_json::array();
        for (const auto& [reel, row] : hit.HitPositions) positions.push_back({reel, row});
        entry["payout"] = hit.PayoutValue;
        entry["coins"] = CoinsForPayout(hit.PayoutValue, result.Bet());
        lines.push_back(std::move(entry));
    }
    auto& scatters = out["scatters"] = nlohmann::ordered_json::array();
    for (const auto& hit : result.ScatterHitResults) {
        nlohmann::ordered_json entry;
        entry["symbol"] = hit.Symbol->symbolName;
        entry["count"] = hit.HitSymbols.size();
        auto& positions = entry["positions"] = nlohmann::ordered_json::array();
        for (const auto& instance : hit.HitSymbols) positions.push_back(cellOf(instance));
        entry["payoutType"] = PayoutTypeName(hit.Symbol->payoutType);
        entry["payout"] = hit.PayoutValue();
        // Only a COINS payout is turned into coins; the other types keep their raw value in payout
        // and show 0 here.
        entry["coins"] = hit.Symbol->payoutType == SlotSymbol::KVPayoutType::COINS
                             ? CoinsForPayout(hit.PayoutValue(), result.Bet())
                             : 0;
        scatters.push_back(std::move(entry));
    }
    out["wonFreeSpins"] = result.WonFreeSpins();
    out["wonBonusGames"] = result.WonBonusGames();
    out["coins"] = result.WonCoins();
    // Without an indent the dump has no line breaks, and those inside names are escaped; the
    // caller adds the line end.
    return out.dump();
}

}  // namespace game

// Small builders for the slot tests: a configuration from symbol recipes and a screen from names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace slotstest {

using MT = game::SlotSymbol::KVMatchType;
using PT = game::SlotSymbol::KVPayoutType;

struct SymbolRecipe {
    std::string name;
    std::string payouts = "0,0,50,100,200";
    MT match = MT::LINE;
    PT payout = PT::COINS;
    int size = 1;
    std::string alias = {};
    bool onePerReel = false;
};

inline std::unique_ptr<game::BaseSlotConfig> MakeConfig(const std::vector<SymbolRecipe>& recipes,
                                                        std::vector<std::int32_t> reels = {3, 3, 3, 3, 3}) {
    auto config = std::make_unique<game::BaseSlotConfig>();
    config->reelsSizes = std::move(reels);
    for (const auto& recipe : recipes) {
        auto symbol = std::make_shared<game::SlotSymbol>(recipe.name, recipe.payouts, recipe.alias);
        symbol->matchType = recipe.match;
        symbol->payoutType = recipe.payout;
        symbol->symbolSize = recipe.size;
        symbol->isOneInstancePerReel = recipe.onePerReel;
        config->symbols.push_back(symbol);
    }
    config->Initialize();
    return config;
}

// Each string is one reel, top first, one character per symbol name ('.' leaves the cell empty).
inline game::SlotGrid Grid(const game::BaseSlotConfig& config, const std::vector<std::string>& reels) {
    game::SlotGrid grid;
    for (const auto& reel : reels) {
        auto& column = grid.emplace_back();
        for (const char c : reel) {
            if (c == '.') {
                column.emplace_back();
                continue;
            }
            column.emplace_back(*config.GetSymbolByName(std::string(1, c)));
        }
    }
    return grid;
}

// The grid as Grid() reads it, reels joined by '|'.
inline std::string Names(const game::SlotGrid& grid) {
    std::string text;
    for (const auto& reel : grid) {
        if (!text.empty()) text += '|';
        for (const auto& cell : reel) text += cell.IsEmpty() ? "." : cell.Symbol()->symbolName;
    }
    return text;
}

}  // namespace slotstest

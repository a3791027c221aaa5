// A symbols provider that hands out exactly the symbols a test names: single symbols from a queue of
// names (or one name repeated once the queue is empty) and whole screens from a queue of reel strings
// or a generator; it records every single-symbol request with its skip list.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "slots/engine/SymbolsProvider.h"

namespace slotstest {

class ScriptedSymbolsProvider final : public game::KVSlotSymbolsProvider {
public:
    struct Request {
        std::int32_t reel;
        std::int32_t maxSize;
        std::string skipped;  // the skipped names, joined
    };

    explicit ScriptedSymbolsProvider(const game::BaseSlotConfig& config) : KVSlotSymbolsProvider(&config) {}

    // Single symbols, one character per symbol name; '-' hands out none (the cell stays empty).
    std::string next;
    // Handed out once `next` is used up; empty: running out is an error.
    std::string repeat;
    // Screens, each a list of reel strings as in Grid(); then `screens` is used when set.
    std::deque<std::vector<std::string>> screenQueue;
    std::function<std::vector<game::KVSlotDrawnReel>()> screens;
    std::vector<Request> requests;
    int screenDraws = 0;

    std::vector<game::KVSlotDrawnReel> DrawSymbols(const game::SymbolList& = {}) override {
        ++screenDraws;
        if (screenQueue.empty()) {
            if (!screens) throw std::logic_error("no scripted screen left");
            return screens();
        }
        std::vector<game::KVSlotDrawnReel> reels;
        for (const auto& reel : screenQueue.front()) {
            auto& drawn = reels.emplace_back();
            for (const char c : reel) drawn.symbols.emplace_back(Symbol(c));
        }
        screenQueue.pop_front();
        return reels;
    }

    game::SlotSymbolInstance GetRandomSymbolForReel(std::int32_t reelIndex, std::int32_t maxSymbolSize,
                                                    const game::SymbolList& symbolsToSkip = {}) override {
        std::string skipped;
        for (const auto* symbol : symbolsToSkip) skipped += symbol->symbolName;
        requests.push_back({reelIndex, maxSymbolSize, skipped});
        char name;
        if (!next.empty()) {
            name = next.front();
            next.erase(next.begin());
        } else if (!repeat.empty()) {
            name = repeat.front();
        } else {
            throw std::logic_error("no scripted symbol left");
        }
        if (name == '-') return {};
        return game::SlotSymbolInstance(Symbol(name));
    }

    std::vector<const game::SlotSymbol*> GetReelSymbols(std::int32_t) override { return {}; }
    std::vector<game::SlotSymbolInstance> GetReelSymbolsIncludingSubset(
        std::int32_t, const std::vector<game::SlotSymbolInstance>& subset) override {
        return subset;
    }

private:
    const game::SlotSymbol& Symbol(char name) const {
        const auto* symbol = slotConfig->GetSymbolByName(std::string(1, name));
        if (symbol == nullptr) throw std::logic_error(std::string("no symbol ") + name);
        return *symbol;
    }
};

}  // namespace slotstest

// Quillon's configuration: the common machine fields plus its reel clearing and its two jackpots, read
// from the file's "machine" section: the chance that a reel is cleared after the draw, the jackpot line
// (one symbol name per reel, six reels), the jackpot and mini jackpot multiples of the bet, the sevens
// that stand on the outer reels for the mini jackpot, and the partner shop's address. The machine runs
// on the scatter-line checker, the one that reads a cleared reel as nothing; a file on another checker,
// with other than six reels each with a middle row, a jackpot line of other than six of its symbols,
// or a shop address that is not an http(s) address is refused at load. It sells no bonus games.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

class QuillonConfiguration : public BaseSlotConfig {
public:
    static constexpr std::int32_t Reels = 6;
    // The row of the jackpot line, the second from the top.
    static constexpr std::int32_t JackpotRow = 1;

    struct SymbolName {
        std::string symbolName;
    };

    float emptySymbolProbability = 0;
    std::vector<SymbolName> jackpotSymbols;
    std::int64_t jackpotMultiplier = 0;
    std::int64_t miniJackpotMultiplier = 0;
    std::vector<SymbolName> miniJackpotSevens;
    std::string shopAddress;

    float EmptySymbolProbability() const { return emptySymbolProbability; }
    std::int64_t JackpotMultiplier() const { return jackpotMultiplier; }
    std::int64_t MiniJackpotMultiplier() const { return miniJackpotMultiplier; }
    std::vector<std::string> MiniJackpotSevens() const;
    // The jackpot line's symbols, reel by reel, built by Initialize.
    const std::vector<const SlotSymbol*>& JackpotSymbolsLine() const { return _jackpotSymbolsLine; }
    const std::string& ShopAddress() const { return shopAddress; }

    void Initialize() override;
    // The loader's hook.
    void ReadMachineSettings(const SlotConfigField& root);

private:
    std::vector<const SlotSymbol*> _jackpotSymbolsLine;
};

}  // namespace game

// One ZodiDovuVadozar round: the screen drawn (in a respin with the cells that already held a prize
// redrawn without prizes), the hits of a paid round (a respin has none), the prizes that landed in it
// by symbol instance, the payers' payments of a respin, and, in the round that ends the prize
// respins, the bonus total (bet × the sum of every prize on the grid) and the prizes of each kind
// that landed during the bonus. The prize grid is the controller's grid of this paid spin, shared by
// every round of it and seen in its state after the spin's last round; the next paid spin gets a
// grid of its own, so a spin still being shown keeps its grid. Records are values: a payer's raise
// stores a new record in the cell, and those handed out before keep theirs. A pooled result keeps
// its storage for the next round.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "slots/engine/RoundResults.h"

namespace game {

class ZodiDovuVadozarRoundResult final : public BaseSlotRoundResult {
public:
    struct PrizeSymbolData {
        const SlotSymbol* Symbol = nullptr;
        std::int32_t BetMultiplier = 0;
        bool IsPrizeJackpotSymbol = false;
        const std::string& SymbolName() const { return Symbol->symbolName; }
        bool operator==(const PrizeSymbolData&) const = default;
    };
    // One list per reel, one cell per row: empty or a prize.
    using PrizeGrid = std::vector<std::vector<std::optional<PrizeSymbolData>>>;
    struct CellPosition {
        std::int32_t reel = 0;
        std::int32_t row = 0;
        bool operator==(const CellPosition&) const = default;
    };
    struct PayerRound {
        CellPosition PrizePayerSymbolPosition;
        // The grid's shape, holding only the records this payer changed.
        PrizeGrid UpdatedPrizeSymbolsDataAfterPayment;
    };
    struct NewPrize {
        std::uint64_t InstanceSerial = 0;
        PrizeSymbolData Data;
    };
    struct SymbolCount {
        const SlotSymbol* Symbol = nullptr;
        std::int32_t Count = 0;
    };

    ZodiDovuVadozarRoundResult() = default;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        _grid.reset();
        _payerRoundsCount = 0;
        _newPrizes.clear();
        _counts.clear();
        _hasCounts = false;
        LastNewPrizeSymbolPosition.reset();
        IsBonusGameHit = false;
        WonCoinsValueInWholeBonusGame.reset();
        BreakBonusGame.reset();
        _wonFreeSpins = 0;
    }

    const PrizeGrid& AllPrizeSymbolsData() const { return *_grid; }
    // Empty (none) when no payer paid in this round.
    std::span<const PayerRound> PayerRounds() const { return {_payerRounds.data(), _payerRoundsCount}; }
    const std::vector<NewPrize>& NewPrizeSymbolsDataByInstanceId() const { return _newPrizes; }
    // The prize that landed in this round as that instance, none for another.
    const PrizeSymbolData* NewPrizeOf(const SlotSymbolInstance& instance) const {
        for (const auto& prize : _newPrizes)
            if (prize.InstanceSerial == instance.Serial()) return &prize.Data;
        return nullptr;
    }
    // Present (not none) only in the round that ends the bonus: every prize kind, with how many landed
    // during it.
    const std::vector<SymbolCount>* NumberOfPrizeSymbolsBySymbolNameAtEndOfBonusGame() const {
        return _hasCounts ? &_counts : nullptr;
    }

    std::optional<CellPosition> LastNewPrizeSymbolPosition;
    bool IsBonusGameHit = false;
    std::optional<std::int64_t> WonCoinsValueInWholeBonusGame;
    std::optional<bool> BreakBonusGame;

    bool HasBonusGameResult() const override { return false; }
    std::int64_t WonFreeSpins() const override { return _wonFreeSpins; }
    // The bonus total alone in the round that pays it, else the hits' coins.
    std::int64_t GetWonCoins() const override {
        return WonCoinsValueInWholeBonusGame ? *WonCoinsValueInWholeBonusGame : BaseSlotRoundResult::GetWonCoins();
    }

    // The controller's side.
    void SetGrid(std::shared_ptr<const PrizeGrid> grid) { _grid = std::move(grid); }
    void SetWonFreeSpins(std::int64_t spins) { _wonFreeSpins = spins; }
    void AddNewPrize(const SlotSymbolInstance& instance, const PrizeSymbolData& data) {
        _newPrizes.push_back({instance.Serial(), data});
    }
    // A new payer round, its change grid emptied to the given shape (storage kept from earlier rounds).
    PayerRound& NextPayerRound(const PrizeGrid& shape) {
        if (_payerRoundsCount == _payerRounds.size()) _payerRounds.emplace_back();
        PayerRound& round = _payerRounds[_payerRoundsCount++];
        round.UpdatedPrizeSymbolsDataAfterPayment.resize(shape.size());
        for (std::size_t reel = 0; reel < shape.size(); ++reel) {
            auto& cells = round.UpdatedPrizeSymbolsDataAfterPayment[reel];
            cells.assign(shape[reel].size(), std::nullopt);
        }
        return round;
    }
    void SetCounts(std::span<const SymbolCount> counts) {
        _counts.assign(counts.begin(), counts.end());
        _hasCounts = true;
    }

private:
    std::shared_ptr<const PrizeGrid> _grid;
    std::vector<PayerRound> _payerRounds;
    std::size_t _payerRoundsCount = 0;
    std::vector<NewPrize> _newPrizes;
    std::vector<SymbolCount> _counts;
    bool _hasCounts = false;
    std::int64_t _wonFreeSpins = 0;
};

}  // namespace game

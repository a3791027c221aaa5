// One DaDadaDaraduvur round: the paid screen with its line hits (already multiplied by their wilds),
// the drawn look and multiplier of every line wild on it, and, when enough line wilds landed, the
// bonus game of sticky-wild respins played inside the round. No scatter hits and no free spins ever;
// the round reports no separate bonus game to the engine. Its coins are the paid screen's hits plus
// every respin's, each hit's payout × bet / 100 truncated on its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "slots/engine/RoundResults.h"
#include "slots/machines/DaDadaDaraduvur/DaDadaDaraduvurConfiguration.h"

namespace game {

class DaDadaDaraduvurRoundResult;

// One line wild with its drawn values.
struct WildMultiplierInfo {
    // The drawn look, owned by the configuration.
    const DaDadaDaraduvurWildSymbolConfig* Variant = nullptr;
    SlotPosition SymbolPosition{0, 0};
    std::int32_t Multiplier = 1;
    // The drawn instance's serial, which lets the reel view of that instance find its values.
    std::uint64_t InstanceId = 0;

    const std::string& SymbolSprite() const;
};

// One respin of the bonus game.
struct BonusGameRound {
    // Every sticky wild after this respin, in the order they became sticky.
    std::vector<WildMultiplierInfo> StickyWilds;
    // The respin's screen, sticky cells holding the machine's wild.
    SlotGrid SymbolsDraw;
    std::vector<WildMultiplierInfo> StickyWildsAdded;
    std::vector<KVSlotLinesHitResult> LineHitResults;
    std::int32_t RespinsLeft = 0;
    bool RespinsReset = false;
};

struct DaDadaDaraduvurBonusGameResult {
    std::vector<WildMultiplierInfo> InitialStickyWilds;
    std::vector<BonusGameRound> BonusRounds;
};

class DaDadaDaraduvurRoundResult final : public BaseSlotRoundResult {
public:
    DaDadaDaraduvurRoundResult() = default;
    // Keeps the storage of the respins (their screens, wild lists and hits) for the next bonus game.
    void ResetForReuse(std::int64_t bet);

    // The paid screen's line wilds, in grid order.
    std::vector<WildMultiplierInfo> MultipliersInfo;
    // None without a bonus game.
    const DaDadaDaraduvurBonusGameResult* BonusGameResult() const { return _hasBonusGame ? &_bonusGame : nullptr; }
    // The bonus game to fill, which the round then carries.
    DaDadaDaraduvurBonusGameResult& StartBonusGame() {
        _hasBonusGame = true;
        return _bonusGame;
    }
    // A new last respin of the bonus game, empty, in the storage of one an earlier round dropped.
    BonusGameRound& NextBonusRound();
    // The respin's hit list as a checker fills it, reusing the storage of dropped hits.
    HitSink<KVSlotLinesHitResult> BonusRoundHitSink(BonusGameRound& round) {
        return HitSink<KVSlotLinesHitResult>(round.LineHitResults, &_spareHits);
    }

    bool HasBonusGameResult() const override { return false; }
    // Throws std::overflow_error when the coins would not fit in 64 bits.
    std::int64_t GetWonCoins() const override;

private:
    bool _hasBonusGame = false;
    DaDadaDaraduvurBonusGameResult _bonusGame;
    std::vector<BonusGameRound> _spareRounds;
    std::vector<KVSlotLinesHitResult> _spareHits;
};

}  // namespace game

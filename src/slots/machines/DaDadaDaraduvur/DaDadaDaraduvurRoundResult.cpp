/*
 * Keeps one round's paid hits and bonus respins and adds up their coins. Respins dropped by a
 * reset wait in a spare list, and the next bonus game takes them back before new ones are made.
 */
#include "slots/machines/DaDadaDaraduvur/DaDadaDaraduvurRoundResult.h"

namespace game {

const std::string& WildMultiplierInfo::SymbolSprite() const {
    static const std::string none;
    return Variant != nullptr ? Variant->WildSymbolImage() : none;
}

void DaDadaDaraduvurRoundResult::ResetForReuse(std::int64_t bet) {
    BaseSlotRoundResult::ResetForReuse(bet);
    MultipliersInfo.clear();
    _hasBonusGame = false;
    _bonusGame.InitialStickyWilds.clear();
    // Moved out before the clear, which would otherwise destroy their storage.
    for (auto& round : _bonusGame.BonusRounds) _spareRounds.push_back(std::move(round));
    _bonusGame.BonusRounds.clear();
}

BonusGameRound& DaDadaDaraduvurRoundResult::NextBonusRound() {
    if (_spareRounds.empty()) return _bonusGame.BonusRounds.emplace_back();
    auto& round = _bonusGame.BonusRounds.emplace_back(std::move(_spareRounds.back()));
    _spareRounds.pop_back();
    // The screen is left as it was, so the caller must redraw it. The returned reference holds
    // only until the next call, which may move the list.
    round.StickyWilds.clear();
    round.StickyWildsAdded.clear();
    RecycleHits(round.LineHitResults, _spareHits);
    round.RespinsLeft = 0;
    round.RespinsReset = false;
    return round;
}

std::int64_t DaDadaDaraduvurRoundResult::GetWonCoins() const {
    std::int64_t coins = BaseSlotRoundResult::GetWonCoins();
    if (!_hasBonusGame) return coins;
    for (const auto& round : _bonusGame.BonusRounds)
        for (const auto& hit : round.LineHitResults) coins = CheckedAdd(coins, CoinsForPayout(hit.PayoutValue, Bet()));
    return coins;
}

}  // namespace game

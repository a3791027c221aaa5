/*
 * Gives the roulette records their behaviour: the colour of a pocket, the lookup of one colour's
 * bets, and the field lists that tie each struct to its JSON form.
 */
#include "bets/roulette/RouletteRecords.h"

#include <stdexcept>
#include <string>

#include "foundation/json/JsonRecord.h"

namespace game {

// Zero is tested first because it is even and would otherwise come out red. So 7 is black and 12
// is red; the range of the wheel is not checked.
MiniRouletteBetType PocketColor(std::int32_t number) {
    if (number == 0) return MiniRouletteBetType::GREEN;
    return number % 2 != 0 ? MiniRouletteBetType::BLACK : MiniRouletteBetType::RED;
}

// Returns a reference into this list, valid only as long as the list itself. The throw is reached
// only by a value outside the enumeration, such as one made by a cast.
const MiniRouletteColorBets& MiniRouletteBetsList::GetBetsByColorType(MiniRouletteBetType betType) const {
    switch (betType) {
        case MiniRouletteBetType::GREEN: return greenBets;
        case MiniRouletteBetType::RED: return redBets;
        case MiniRouletteBetType::BLACK: return blackBets;
    }
    throw std::out_of_range("betType: " + std::to_string(static_cast<int>(betType)) + " is no colour of the wheel");
}

std::int64_t MiniRouletteBetsList::GetSumOfUserBetsByBetType(MiniRouletteBetType betType) const {
    return GetBetsByColorType(betType).userBet;
}

JSON_RECORD(RouletteTableModel, id, name, betCurrency, level, maxBet, availableBets)
JSON_RECORD(MiniRouletteBet, userId, username, avatarUrl, avatarId, frameId, backgroundId, playerTitleId, betValue, betType)
JSON_RECORD(MiniRouletteColorBets, topBets, allBetsSum, allBetsCount, trimmedBetsCount, trimmedBetsSum, userBet)
JSON_RECORD(MiniRouletteBetsList, greenBets, redBets, blackBets)
JSON_RECORD(MiniRouletteStateTime, roundStarted, roundDuration, timeLeft)
JSON_RECORD(MiniRouletteRoundHistoryEntry, drawnNumber, goldenRound, betType)
JSON_RECORD(MiniRouletteStateResponse, roundId, goldenRound, stateTime, betsList, roundsHistoryMiniRoulette)
JSON_RECORD(MiniRouletteResultResponse, result, multiplier, drawnNumber, goldenRound, stateTime, betsList, roundsHistoryMiniRoulette)
JSON_RECORD(MiniRouletteBetRequest, betValue, betType)
JSON_RECORD(MiniRouletteBetValidationResponse, bet, betType, success, coins, tokens)

}  // namespace game

// The socket of one mini-roulette table (bets address + "/mini-roulette/tables/{id}"): the betting
// stages, the bets per colour, the results, the player's profile after a payout and the answer to
// each bet. A bet goes out as BET with one token's stake and colour; a BET from the server is
// dropped unlogged. Main thread only.
#pragma once

#include <cstdint>

#include "bets/common/TableGameSocket.h"
#include "bets/roulette/RouletteRecords.h"
#include "foundation/model/User.h"

namespace game {

class RouletteService : public TableGameSocket {
public:
    explicit RouletteService(std::int32_t tableId, platform::WebSocketOptions options = {});

    platform::Observable<MiniRouletteStateResponse> OnRoundStateChanged() const { return _roundState.AsObservable(); }
    platform::Observable<MiniRouletteBetsList> OnBetsListChanged() const { return _betsList.AsObservable(); }
    platform::Observable<MiniRouletteResultResponse> OnResults() const { return _results.AsObservable(); }
    platform::Observable<UserProfile> OnUserUpdate() const { return _userUpdate.AsObservable(); }
    platform::Observable<MiniRouletteBetValidationResponse> OnBetValidation() const { return _validation.AsObservable(); }

    // Sends nothing while the socket is not open.
    void PlaceBet(std::int64_t betValue, MiniRouletteBetType betType);

protected:
    void Dispatch(const EventMessage& message) override;

private:
    platform::Subject<MiniRouletteStateResponse> _roundState;
    platform::Subject<MiniRouletteBetsList> _betsList;
    platform::Subject<MiniRouletteResultResponse> _results;
    platform::Subject<UserProfile> _userUpdate;
    platform::Subject<MiniRouletteBetValidationResponse> _validation;
};

}  // namespace game

// The socket of one pot-bets table (bets address + "/table/{id}"): the player's queue state, the bets
// list, the round timer, the round result, kicks and experience updates; a raise goes out as
// PLACE_BET with the raise (not the new total) in decimal. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bets/betting/BetsRecords.h"
#include "bets/common/TableGameSocket.h"

namespace game {

class BetsTableService : public TableGameSocket {
public:
    enum class EventType {
        QUEUE_STATE_UPDATE = 0,
        UPDATE_BETS_LIST = 1,
        ROUND_STATE = 2,
        RESULTS_STATE = 3,
        PLACE_BET = 4,
        KICK = 5,
        UPDATE_LEVEL = 6,
    };
    enum class UserState { IN_QUEUE = 0, ACTIVE = 1, INACTIVE = 2 };

    explicit BetsTableService(std::int32_t tableId, platform::WebSocketOptions options = {});

    platform::Observable<UserState> OnUserStateChangedObservable() const { return _userState.AsObservable(); }
    platform::Observable<std::vector<Bet>> OnBetsListChangedObservable() const { return _betsList.AsObservable(); }
    platform::Observable<RoundState> OnRoundStateObservable() const { return _roundState.AsObservable(); }
    platform::Observable<RoundWinner> OnResultStateObservable() const { return _result.AsObservable(); }
    platform::Observable<std::string> OnKickedObservable() const { return _kicked.AsObservable(); }
    platform::Observable<BetExperienceUpdate> OnBetExperienceUpdate() const { return _experience.AsObservable(); }

    // Sends nothing while the socket is not open.
    void PlaceBet(std::int64_t raise);

protected:
    void Dispatch(const EventMessage& message) override;

private:
    platform::Subject<UserState> _userState;
    platform::Subject<std::vector<Bet>> _betsList;
    platform::Subject<RoundState> _roundState;
    platform::Subject<RoundWinner> _result;
    platform::Subject<std::string> _kicked;
    platform::Subject<BetExperienceUpdate> _experience;
};
JSON_ENUM(BetsTableService::EventType, QUEUE_STATE_UPDATE, UPDATE_BETS_LIST, ROUND_STATE, RESULTS_STATE, PLACE_BET,
          KICK, UPDATE_LEVEL)
JSON_ENUM(BetsTableService::UserState, IN_QUEUE, ACTIVE, INACTIVE)

}  // namespace game

/*
 * Translates between the table's text events and typed streams: Dispatch picks the event by name,
 * decodes its data and publishes it on the matching subject, while PlaceBet goes the other way.
 */
#include "bets/betting/BetsTableService.h"

#include <stdexcept>

namespace game {

// Table 7 connects to the path "/table/7".
BetsTableService::BetsTableService(std::int32_t tableId, platform::WebSocketOptions options)
    : TableGameSocket(Address("/table/" + std::to_string(tableId)), options) {}

void BetsTableService::PlaceBet(std::int64_t raise) { SendMessage({"PLACE_BET", std::to_string(raise)}); }

void BetsTableService::Dispatch(const EventMessage& message) {
    switch (MatchEvent<EventType>(message.event)) {
        case EventType::QUEUE_STATE_UPDATE:
            // A bare member name, not JSON; anything else counts as queued.
            _userState.OnNext(EnumFromName<UserState>(message.data).value_or(UserState::IN_QUEUE));
            return;
        case EventType::UPDATE_BETS_LIST: _betsList.OnNext(DecodeRecord<std::vector<Bet>>("Bet", message.data)); return;
        case EventType::ROUND_STATE: _roundState.OnNext(DecodeRecord<RoundState>("RoundState", message.data)); return;
        case EventType::RESULTS_STATE: _result.OnNext(DecodeRecord<RoundWinner>("RoundWinner", message.data)); return;
        // Listed in the enum because it shares the event names, but valid in one direction only;
        // receiving it raises an exception instead of publishing anything.
        case EventType::PLACE_BET: throw std::invalid_argument("PLACE_BET is sent by the client only");
        // The text is passed on as received, without decoding.
        case EventType::KICK: _kicked.OnNext(message.data); return;
        case EventType::UPDATE_LEVEL:
            _experience.OnNext(DecodeRecord<BetExperienceUpdate>("BetExperienceUpdate", message.data));
            return;
    }
}

}  // namespace game

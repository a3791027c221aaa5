/*
 * Sends bets over the table's socket and decodes incoming events into typed records, each
 * published on the subject behind its matching observable.
 */
#include "bets/roulette/RouletteService.h"

#include <string>

#include "foundation/json/JsonSettings.h"

namespace game {

RouletteService::RouletteService(std::int32_t tableId, platform::WebSocketOptions options)
    : TableGameSocket(Address("/mini-roulette/tables/" + std::to_string(tableId)), options) {}

void RouletteService::PlaceBet(std::int64_t betValue, MiniRouletteBetType betType) {
    // Nothing is published here; the answer to the bet arrives later through Dispatch as
    // BET_VALIDATION.
    SendMessage({"BET", JsonSettings::Serialize(MiniRouletteBetRequest{betValue, betType})});
}

void RouletteService::Dispatch(const EventMessage& message) {
    using Event = RouletteTableMessageEvent;
    // Decoding happens inside the matched case because the record type depends on the event.
    switch (MatchEvent<Event>(message.event)) {
        case Event::BETTING_STAGE:
            _roundState.OnNext(DecodeRecord<MiniRouletteStateResponse>("MiniRouletteStateResponse", message.data));
            return;
        case Event::BETS_LIST: _betsList.OnNext(DecodeRecord<MiniRouletteBetsList>("MiniRouletteBetsList", message.data)); return;
        // BET has its own case although it is an outgoing event: it returns before any decoding,
        // so its data reaches no subscriber.
        case Event::BET: return;
        case Event::RESULTS:
            _results.OnNext(DecodeRecord<MiniRouletteResultResponse>("MiniRouletteResultResponse", message.data));
            return;
        case Event::UPDATE_USER: _userUpdate.OnNext(DecodeRecord<UserProfile>("UserProfile", message.data)); return;
        case Event::BET_VALIDATION:
            _validation.OnNext(DecodeRecord<MiniRouletteBetValidationResponse>("MiniRouletteBetValidationResponse", message.data));
            return;
    }
}

}  // namespace game

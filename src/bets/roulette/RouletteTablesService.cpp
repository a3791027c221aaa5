/*
 * Sends the availability question over the tables socket and turns incoming events into two
 * streams, table lists and yes-or-no answers; an answer is a bare bool without a table id, so the
 * asker must remember which table it asked about.
 */
#include "bets/roulette/RouletteTablesService.h"

#include <string>

#include "bets/betting/BetsTablesListService.h"

namespace game {

RouletteTablesService::RouletteTablesService(platform::WebSocketOptions options)
    : TableGameSocket(Address(kPath), options) {}

void RouletteTablesService::CheckTableAvailability(std::int32_t tableId) {
    SendMessage({"CHECK_AVAILABILITY", std::to_string(tableId)});
}

void RouletteTablesService::Dispatch(const EventMessage& message) {
    switch (MatchEvent<RouletteTableListMessageEvent>(message.event)) {
        case RouletteTableListMessageEvent::TABLE_LIST:
            _tables.OnNext(DecodeRecord<std::vector<RouletteTableModel>>("RouletteTableModel", message.data));
            return;
        case RouletteTableListMessageEvent::CHECK_AVAILABILITY: _availability.OnNext(ParseAvailability(message.data)); return;
    }
}

}  // namespace game

/*
 * Turns the list socket's messages into three streams and sends the availability question; its
 * answer comes back later through Dispatch as a separate event.
 */
#include "bets/betting/BetsTablesListService.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace game {

namespace {

std::string Trimmed(const std::string& text) {
    // The unsigned char parameter matters: std::isspace is undefined for negative char values,
    // which bytes beyond ASCII can have.
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), space);
    auto end = std::find_if_not(text.rbegin(), text.rend(), space).base();
    // For blank text the forward search ends at the end and the backward one at the beginning, so
    // the range is reversed and an empty string is returned.
    return begin < end ? std::string(begin, end) : std::string();
}

template <class T>
std::optional<std::vector<T>> DecodeList(std::string_view record, const std::string& data) {
    // Keeps null apart from an empty list, which is decoded to a vector without elements.
    if (Trimmed(data) == "null") return std::nullopt;
    return DecodeRecord<std::vector<T>>(record, data);
}

}  // namespace

bool ParseAvailability(const std::string& data) {
    auto text = Trimmed(data);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    // " TRUE\n" gives true; "1" or a quoted "true" gives false.
    return text == "true";
}

BetsTablesListService::BetsTablesListService(platform::WebSocketOptions options)
    : TableGameSocket(Address(kPath), options) {}

void BetsTablesListService::CheckAvailability(std::int32_t tableId) {
    SendMessage({"CHECK_AVAILABILITY", std::to_string(tableId)});
}

void BetsTablesListService::Dispatch(const EventMessage& message) {
    switch (MatchEvent<EventType>(message.event)) {
        case EventType::TABLES_LIST: _tablesList.OnNext(DecodeList<BetsTable>("BetsTable", message.data)); return;
        case EventType::TABLES_COUNTERS_UPDATE:
            _countersUpdate.OnNext(DecodeList<BetsTableUpdate>("BetsTableUpdate", message.data));
            return;
        case EventType::CHECK_AVAILABILITY: _availability.OnNext(ParseAvailability(message.data)); return;
    }
}

}  // namespace game

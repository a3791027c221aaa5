// The base of the table games' sockets: a websocket on the bets address of the selected server
// environment whose envelopes are matched against the service's event names and decoded into records.
// An envelope that cannot be taken (no event of the service, a record that does not parse, an event
// the server must not send) is logged as a socket error naming what failed and dropped; the socket
// stays as it was. The records are published in arrival order on the main thread. No reconnection:
// the screens leave when the socket closes.
#pragma once

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/json/JsonEnum.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonSettings.h"
#include "server/socket/WebSocketService.h"

namespace game {

// The service's event of that name (exact letter case), or of that decimal value;
// std::invalid_argument naming the event when none matches, std::out_of_range for a number that
// is no member.
template <NamedEnum E>
E MatchEvent(const std::string& event) {
    if (auto byName = EnumFromName<E>(event)) return *byName;
    int number = 0;
    const auto* end = event.data() + event.size();
    const auto [ptr, ec] = std::from_chars(event.data(), end, number);
    if (event.empty() || ec != std::errc() || ptr != end)
        throw std::invalid_argument("event message's type \"" + event + "\" does not match any known event!");
    if (!EnumToName(static_cast<E>(number)))
        throw std::out_of_range("event " + event + " is no member of " + std::string(EnumTypeName<E>()));
    return static_cast<E>(number);
}

// The record of the data; a failure names the record.
template <class T>
T DecodeRecord(std::string_view record, const std::string& data) {
    try {
        return JsonSettings::Deserialize<T>(data);
    } catch (const JsonException& e) {
        throw std::runtime_error(std::string(record) + ": " + e.what());
    }
}

class TableGameSocket : public WebSocketService {
public:
    // The bets address of the selected environment followed by the path (used unchanged).
    static std::string Address(const std::string& path);

protected:
    using WebSocketService::WebSocketService;

    // One envelope; may throw to have it logged and dropped.
    virtual void Dispatch(const EventMessage& message) = 0;

private:
    void OnMessageReceived(const std::optional<EventMessage>& eventMessage) final;
};

}  // namespace game

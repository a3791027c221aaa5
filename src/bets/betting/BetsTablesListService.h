// The pot-bets tables list socket (bets address + "/tables"): the list of tables once per connection,
// live counters of seated and queued players, and the answer whether the player may take a table.
// The tables list and counters of the JSON literal null are published as none. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "bets/betting/BetsRecords.h"
#include "bets/common/TableGameSocket.h"

namespace game {

class BetsTablesListService : public TableGameSocket {
public:
    enum class EventType { TABLES_LIST = 0, TABLES_COUNTERS_UPDATE = 1, CHECK_AVAILABILITY = 2 };
    static constexpr const char* kPath = "/tables";

    explicit BetsTablesListService(platform::WebSocketOptions options = {});

    platform::Observable<std::optional<std::vector<BetsTable>>> TablesListObservable() const {
        return _tablesList.AsObservable();
    }
    platform::Observable<std::optional<std::vector<BetsTableUpdate>>> TablesCountersUpdateObservable() const {
        return _countersUpdate.AsObservable();
    }
    platform::Observable<bool> CheckAvailabilityObservable() const { return _availability.AsObservable(); }

    // Sends nothing while the socket is not open.
    void CheckAvailability(std::int32_t tableId);

protected:
    void Dispatch(const EventMessage& message) override;

private:
    platform::Subject<std::optional<std::vector<BetsTable>>> _tablesList;
    platform::Subject<std::optional<std::vector<BetsTableUpdate>>> _countersUpdate;
    platform::Subject<bool> _availability;
};
JSON_ENUM(BetsTablesListService::EventType, TABLES_LIST, TABLES_COUNTERS_UPDATE, CHECK_AVAILABILITY)

// "true" in any letter case, with white space around it; anything else is false.
bool ParseAvailability(const std::string& data);

}  // namespace game

// The mini-roulette tables socket (bets address + "/mini-roulette/tables"): the list of tables and
// the answer whether the player may take one. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "bets/common/TableGameSocket.h"
#include "bets/roulette/RouletteRecords.h"

namespace game {

class RouletteTablesService : public TableGameSocket {
public:
    static constexpr const char* kPath = "/mini-roulette/tables";

    explicit RouletteTablesService(platform::WebSocketOptions options = {});

    platform::Observable<std::vector<RouletteTableModel>> OnTableListResponse() const { return _tables.AsObservable(); }
    platform::Observable<bool> OnAvailabilityCheck() const { return _availability.AsObservable(); }

    // Sends the id in decimal; nothing while the socket is not open.
    void CheckTableAvailability(std::int32_t tableId);

protected:
    void Dispatch(const EventMessage& message) override;

private:
    platform::Subject<std::vector<RouletteTableModel>> _tables;
    platform::Subject<bool> _availability;
};

}  // namespace game

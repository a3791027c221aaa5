// The single holder of the treasure-map state, as far as the machines need it: a spin that grants a
// compass asks it to reload. The state, its loading from the server and its listeners belong to the
// treasure hunt, whose holder derives from this one and supplies LoadData; this base only records that
// a reload was asked for. May be absent from a scene: callers test instanceExists. Main thread.
#pragma once

#include <cstdint>

#include "foundation/Singleton.h"

namespace game {

class TreasureHuntDataSource : public Singleton<TreasureHuntDataSource> {
public:
    // Reloads the state from the server unless a load is already running.
    virtual void LoadData() { ++_loadRequests; }
    std::int32_t LoadRequests() const { return _loadRequests; }

private:
    std::int32_t _loadRequests = 0;
};

}  // namespace game

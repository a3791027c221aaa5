// The lobby's list of machines: the server's slot list joined with the machines built into the client,
// in display order (enabled first, then by required level, sorting order and slot id). Server entries
// for machines the client lacks are dropped, and so are local machines the server does not list. It is
// also the lookup from a slot id to the local machine and to the server's description of it. Every
// machine it hands out carries its server description (SlotData::SlotInfo) from the latest list.
// A single instance, kept with the lobby's managers; the statics act on it. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/model/SlotData.h"
#include "foundation/model/SlotInfo.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace game {

class SlotsDataSource : public Singleton<SlotsDataSource> {
public:
    SlotsDataSource() = default;
    explicit SlotsDataSource(std::vector<SlotData> local) : localSlotsData(std::move(local)) {}

    // Every machine the client contains; read when the component wakes.
    std::vector<SlotData> localSlotsData;

    // A cold stream: each subscription sends GET "/slot/list?variant={remote slot_list_variant}" (one
    // attempt) and yields the processed display list. A failed request, or a list that names a slot id
    // twice, fails the stream; the display list then stays as it was.
    static platform::Observable<std::vector<SlotData>> UpdateSlotsData();
    // Builds the lookups and the display list, publishes it and returns it; throws
    // std::invalid_argument, changing nothing, when the list repeats a slot id.
    static std::vector<SlotData> ProcessRemoteSlotsList(const std::vector<SlotInfo>& list);
    // The current display list; empty before the first list.
    static const std::vector<SlotData>& AllSlotsData();
    // Each new display list, to the subscribers of the moment (no replay).
    static platform::Observable<std::vector<SlotData>> OnSlotsDataChangedObservable();
    // The local machine of that id (listed by the server or not), none when the client has none.
    static std::optional<SlotData> GetSlotDataById(std::int32_t slotId);
    // The server's description from the latest list, none when it did not list the id.
    static std::optional<SlotInfo> GetSlotInfoById(std::int32_t slotId);

protected:
    void Awake() override;

private:
    std::map<std::int32_t, SlotData> _slotById;
    std::map<std::int32_t, SlotInfo> _slotInfoById;
    std::vector<SlotData> _realSlotsData;
    platform::Subject<std::vector<SlotData>> _slotsDataChangedCommand;
};

}  // namespace game

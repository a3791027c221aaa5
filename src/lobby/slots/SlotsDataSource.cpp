#include "lobby/slots/SlotsDataSource.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>

#include "foundation/remote/RemoteConfig.h"
#include "server/rest/JackpotWS.h"
#include "server/rest/RestClient.h"
#include "ui/standins/NeighbourServices.h"

namespace game {

void SlotsDataSource::Awake() {
    Singleton::Awake();
    if (gameObject().IsDestroyRequested()) return;
    for (const auto& slot : localSlotsData) _slotById.emplace(slot.id, slot);
    NeighbourServices::current().allSlotsData = [] { return AllSlotsData(); };
}

platform::Observable<std::vector<SlotData>> SlotsDataSource::UpdateSlotsData() {
    return platform::Observable<std::vector<SlotData>>::Defer([] {
        if (!instance())
            return platform::Observable<std::vector<SlotData>>::Throw(
                std::make_exception_ptr(std::logic_error("There is no slot list to update")));
        const auto variant = static_cast<std::int32_t>(RemoteConfig::GetLong(RemoteConfig::Keys::SlotListVariant));
        return RestClient::Jackpot().GetSlotsList(variant).Select(
            [](const std::vector<SlotInfo>& list) { return ProcessRemoteSlotsList(list); });
    });
}

std::vector<SlotData> SlotsDataSource::ProcessRemoteSlotsList(const std::vector<SlotInfo>& list) {
    auto* self = instance();
    if (!self) throw std::logic_error("There is no slot list to update");
    std::map<std::int32_t, SlotInfo> infoById;
    for (const auto& info : list)
        if (!infoById.emplace(info.slotId, info).second)
            throw std::invalid_argument("The slot list names slot " + std::to_string(info.slotId) + " twice");

    std::vector<SlotInfo> shown;
    for (const auto& info : list)
        if (self->_slotById.contains(info.slotId)) shown.push_back(info);
    std::stable_sort(shown.begin(), shown.end(), [](const SlotInfo& a, const SlotInfo& b) {
        return std::tuple(!a.enabled, a.requiredLevel, a.sortingOrder, a.slotId) <
               std::tuple(!b.enabled, b.requiredLevel, b.sortingOrder, b.slotId);
    });

    self->_slotInfoById = std::move(infoById);
    std::vector<SlotData> display;
    display.reserve(shown.size());
    for (const auto& info : shown) {
        auto slot = self->_slotById.at(info.slotId);
        slot.SlotInfo = info;
        display.push_back(std::move(slot));
    }
    self->_realSlotsData = display;
    self->_slotsDataChangedCommand.OnNext(display);
    return display;
}

const std::vector<SlotData>& SlotsDataSource::AllSlotsData() {
    static const std::vector<SlotData> none;
    return instanceExists() ? instance()->_realSlotsData : none;
}

platform::Observable<std::vector<SlotData>> SlotsDataSource::OnSlotsDataChangedObservable() {
    if (auto* self = instance()) return self->_slotsDataChangedCommand.AsObservable();
    return platform::Observable<std::vector<SlotData>>::Never();
}

std::optional<SlotData> SlotsDataSource::GetSlotDataById(std::int32_t slotId) {
    auto* self = instance();
    if (!self) return std::nullopt;
    auto it = self->_slotById.find(slotId);
    if (it == self->_slotById.end()) return std::nullopt;
    auto slot = it->second;
    slot.SlotInfo = GetSlotInfoById(slotId);
    return slot;
}

std::optional<SlotInfo> SlotsDataSource::GetSlotInfoById(std::int32_t slotId) {
    auto* self = instance();
    if (!self) return std::nullopt;
    auto it = self->_slotInfoById.find(slotId);
    if (it == self->_slotInfoById.end()) return std::nullopt;
    return it->second;
}

}  // namespace game

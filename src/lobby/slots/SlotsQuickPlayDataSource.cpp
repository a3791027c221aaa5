#include "lobby/slots/SlotsQuickPlayDataSource.h"

#include <algorithm>
#include <optional>

#include "foundation/DateTime.h"
#include "lobby/TutorialHooks.h"
#include "lobby/slots/SlotsDataSource.h"
#include "platform/engine/Engine.h"
#include "platform/services/Device.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "slots/engine/navigator/LastPlayedSlot.h"

namespace game {

platform::Observable<std::vector<SlotData>> SlotsQuickPlayDataSource::OnQuickPlaySlotsListChangedObservable() {
    if (auto* self = instance()) return self->QuickPlaySlots.AsObservable();
    return platform::Observable<std::vector<SlotData>>::Never();
}

std::string SlotsQuickPlayDataSource::LastPlayedSlotPrefsKey() { return LastPlayedSlot::PrefsKey(); }

void SlotsQuickPlayDataSource::UpdateLastPlayedSlot(std::int32_t slotId) { LastPlayedSlot::Update(slotId); }

int SlotsQuickPlayDataSource::DeviceDayOfYear() {
    const auto now = platform::Engine::Current().Service<platform::Device>().UtcNowMillis();
    const auto date = DateTime::FromUnixMilliseconds(now);
    int day = date.day;
    for (int month = 1; month < date.month; ++month) day += DateTime::DaysInMonth(date.year, month);
    return day;
}

std::vector<SlotData> SlotsQuickPlayDataSource::ChooseQuickPlaySlots(const std::vector<SlotData>& displayList,
                                                                     std::int64_t lastPlayedSlotId,
                                                                     bool gameTutorialAvailable, int dayOfYear) {
    platform::SeededRandomSource random(static_cast<std::uint64_t>(dayOfYear));
    std::vector<SlotData> enabled;
    for (const auto& slot : displayList)
        if (slot.SlotInfo && slot.SlotInfo->enabled) enabled.push_back(slot);
    if (enabled.empty()) {
        platform::Log::Warning("The slot list holds no enabled machine; the quick-play row stays empty");
        return {};
    }

    std::vector<SlotData> pool;
    for (std::size_t i = 1; i < enabled.size(); ++i)
        if (enabled[i].SlotInfo->SlotRequirementsMet()) pool.push_back(enabled[i]);

    std::vector<SlotData> row{enabled.front()};
    auto pick = [&](std::int64_t id) -> std::optional<SlotData> {
        if (id == -1 && gameTutorialAvailable) id = TutorialSlotId;
        auto it = std::find_if(pool.begin(), pool.end(), [id](const SlotData& s) { return s.id == id; });
        if (it == pool.end()) {
            if (pool.empty()) return std::nullopt;
            it = pool.begin() + random.NextInt(0, static_cast<std::int64_t>(pool.size()));
        }
        auto taken = *it;
        pool.erase(it);
        return taken;
    };
    for (auto id : {std::int64_t{-1}, lastPlayedSlotId, std::int64_t{-1}})
        if (auto slot = pick(id)) row.push_back(std::move(*slot));
    return row;
}

void SlotsQuickPlayDataSource::Start() {
    SlotsDataSource::OnSlotsDataChangedObservable()
        .Subscribe([this](const std::vector<SlotData>& list) {
            QuickPlaySlots.SetValueAndForceNotify(ChooseQuickPlaySlots(
                list, LastPlayedSlot::Get(), TutorialHooks::GameTutorialAvailable(), DeviceDayOfYear()));
        })
        .AddTo(*this);
}

}  // namespace game

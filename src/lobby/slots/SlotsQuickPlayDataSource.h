// The lobby's quick-play row, recomputed from every display list the slot list publishes: the first
// enabled machine, then up to three more from the enabled, unlocked rest: one drawn for the day (the
// tutorial machine while the first-game tutorial runs), the last played machine (another drawn one
// when it is not among them) and one more drawn. Draws come from a generator seeded with the day of
// the year of the device's UTC date, so a day keeps its row. One to four machines, never the same one
// twice; a list without any enabled machine gives an empty row. A single instance, kept with the
// lobby's managers; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/model/SlotData.h"
#include "platform/rx/ReactiveProperty.h"

namespace game {

class SlotsQuickPlayDataSource : public Singleton<SlotsQuickPlayDataSource> {
public:
    // The machine the first-game tutorial plays.
    static constexpr std::int32_t TutorialSlotId = 3;

    // The row; a new subscriber gets the current one first. Each computed row is published, even one
    // equal to the last.
    platform::ReactiveProperty<std::vector<SlotData>> QuickPlaySlots{std::vector<SlotData>{}};

    // The instance's row stream; a stream that never yields without an instance.
    static platform::Observable<std::vector<SlotData>> OnQuickPlaySlotsListChangedObservable();

    // "last_played_slot_{0}" with the signed-in user's id.
    static std::string LastPlayedSlotPrefsKey();
    // Stores the machine as the last played one and saves the preferences at once.
    static void UpdateLastPlayedSlot(std::int32_t slotId);

    // The row for a display list (machines with their server descriptions, in display order).
    static std::vector<SlotData> ChooseQuickPlaySlots(const std::vector<SlotData>& displayList,
                                                      std::int64_t lastPlayedSlotId, bool gameTutorialAvailable,
                                                      int dayOfYear);
    // 1 to 366, of the device's current UTC date.
    static int DeviceDayOfYear();

protected:
    void Start() override;
};

}  // namespace game

/*
 * Looks up a machine's reels through the UI reference that Initialize stores; without one, Reels
 * returns a shared static empty list.
 */
#include "slots/presentation/stops/BaseReelsAnimationController.h"

#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

const std::vector<platform::Ref<BaseReel>>& BaseReelsAnimationController::Reels() const {
    static const std::vector<platform::Ref<BaseReel>> none;
    return SlotUI ? SlotUI->Reels() : none;
}

void BaseReelsAnimationController::Initialize(BaseSlotUI& slotUI) { SlotUI = slotUI.RefAs<BaseSlotUI>(); }

}  // namespace game

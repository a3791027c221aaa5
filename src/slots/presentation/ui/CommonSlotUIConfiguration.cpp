/*
 * Derives the size of one symbol cell from the first reel's rectangle and checks the wired reel
 * count against the controller's configuration.
 */
#include "slots/presentation/ui/CommonSlotUIConfiguration.h"

#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"

namespace game {

void CommonSlotUIConfiguration::CalculateSymbolSize() {
    if (reels.empty() || !reels.front()) {
        platform::Log::Error("To calculate symbol size you must provide at least 1 reel rect transform reference");
        return;
    }
    auto rect = reels.front()->gameObject().GetComponent<platform::RectTransform>();
    // Returns without logging and keeps the previous symbolSize; the empty test must precede
    // front().
    if (!rect || slotController == nullptr || slotController->Config().ReelsSizes().empty()) return;
    const auto rows = slotController->Config().ReelsSizes().front();
    if (rows <= 0) return;
    const auto size = rect->rect();
    // A 200 by 600 reel with 3 rows gives 200 by 200.
    symbolSize = {size.width, size.height / static_cast<float>(rows)};
}

bool CommonSlotUIConfiguration::IsReelsCountValid() const {
    // Only the list's length counts, so an unset reference in it still counts as a reel.
    return slotController == nullptr || static_cast<std::int32_t>(reels.size()) == slotController->Config().ReelsCount();
}

}  // namespace game

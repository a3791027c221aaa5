// The gateway to the server's loot-box calls: one box, the owned-box list, opening a box and obtaining
// the spin box. Each call is cold (nothing is sent until a subscription, each subscription sends
// again); every answer that carries an owned count writes it to the inventory before the caller sees
// the answer, and an opening also stores its level update (none included) as the player's last
// level-up prize first. A failure reaches the caller after the call's attempts, the inventory as it
// was. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/rx/Observable.h"
#include "server/rest/LootBoxesWS.h"

namespace game {

class LootBoxDataSource {
public:
    LootBoxDataSource() = delete;

    static platform::Observable<LootBoxResponse> GetBoxData(std::int64_t boxId);
    // Retried every 2 s until the server answers; the inventory is not touched.
    static platform::Observable<std::vector<LootBoxEqResponse>> GetBoxesData();
    static platform::Observable<LootBoxOpenBoxResponse> OpenBox(std::int64_t boxId);
    static platform::Observable<LootBoxObtainResponse> ObtainSpinBox(bool adSkippedByCoupon);

    // What an opening's answer writes before its caller sees it: the level update, the opened box's
    // count, then each listed box in order (so a listed entry for the opened box wins).
    static void ApplyOpening(const LootBoxOpenBoxResponse& response);
    // A claim's owned counts, in order; an entry that cannot be read is logged and left out.
    static std::vector<StoreStateUserLootBoxes> UserLootBoxes(const CollectRewardResponse& claim);
};

}  // namespace game

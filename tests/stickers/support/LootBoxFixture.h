// The loot boxes' tests' client: the store tests' client (the test's own game server, the interface
// layers, a signed-in player, the purchase road and the adverts) with the owned-box inventory, the
// loot-box windows on the spawner and a spin box that needs 10 paid spins. Boxes are written as JSON.
#pragma once

#include <cstdint>
#include <string>

#include "stickers/lootboxes/LootBoxWindow.h"
#include "store/support/StoreFixture.h"

namespace stickerstest {

class LootBoxFixture : public storetest::StoreFixture {
protected:
    static constexpr std::int32_t kSpinsNeeded = 10;

    LootBoxFixture();

    // A box with two possible rewards (coins, tokens); extra is more members (",\"key\":value...").
    static std::string Box(std::int64_t id, const std::string& type, int owned, const std::string& extra = "");
    static std::string BoxPath(std::int64_t id) { return "/rest/loot-boxes/" + std::to_string(id); }
    static std::string OpenPath(std::int64_t id) { return BoxPath(id) + "/open"; }
    // An opening's answer: the opened box's count afterwards, three coin rewards drawn and claimed.
    static std::string Opening(std::int64_t id, int ownedAfter, const std::string& claimExtra = "");

    // Serves the box, opens its window and waits until the window shows it.
    platform::Ref<game::LootBoxWindow> OpenWindow(std::int64_t id, const std::string& box);
    std::string ButtonText(const platform::Ref<game::LootBoxWindow>& window) const;
    // Runs frames until the reel's spin has ended.
    void FinishSpin(const platform::Ref<game::LootBoxWindow>& window);
    // Collects the rewards window on screen.
    void CollectRewards();
    // Taps the spin button of an owned box, lets the spin end and collects its rewards.
    void SpinAndCollect(const platform::Ref<game::LootBoxWindow>& window);
    void SetSpinCounter(std::int32_t spins);
};

}  // namespace stickerstest

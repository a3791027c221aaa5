/*
 * Writes loot boxes and their openings as JSON replies, then drives the loot-box window through
 * them with taps and frames. The constructor sets up the inventory, the windows and the spin-box
 * settings that the helpers rely on. A test usually passes the text from Box to OpenWindow, then
 * hands the returned window to SpinAndCollect, which runs FinishSpin and CollectRewards in that
 * order. Game state lives in GameData, so the settings made here are shared with the code under
 * test.
 */
#include "stickers/support/LootBoxFixture.h"

#include "foundation/GameData.h"
#include "platform/engine/GameObject.h"
#include "stickers/lootboxes/LootBoxTemplates.h"
#include "store/state/LootBoxesInventoryDataSource.h"
#include "ui/rewards/RewardsWindow.h"
#include "ui/windows/WindowsSpawner.h"

namespace stickerstest {

using namespace game;

LootBoxFixture::LootBoxFixture() {
    platform::GameObject::Create("Inventory")->AddComponent<LootBoxesInventoryDataSource>();
    InstallLootBoxWindows(*WindowsSpawner::instance());
    GameData::SpinBoxMinSpinsToDrawReward() = kSpinsNeeded;
    GameData::SpinBoxId() = 1;
    // Needs a user to exist already; the base fixture's constructor runs before this body.
    GameData::User()->gameSettings.emplace();
    frames.Tick(2);
}

// Both type and extra go in unescaped. As extra follows the ownedCount number directly, it must be
// empty or start with a comma. The two probabilities add up to 1.
std::string LootBoxFixture::Box(std::int64_t id, const std::string& type, int owned, const std::string& extra) {
    return R"({"id":)" + std::to_string(id) + R"(,"title":"Box )" + std::to_string(id) + R"(","type":")" + type +
           R"(","rewardsInBox":3,"availableRewards":[)"
           R"({"probability":0.75,"reward":{"components":[{"type":"COINS","value":100}]}},)"
           R"({"probability":0.25,"reward":{"components":[{"type":"TOKENS","value":1}]}}],)"
           R"("enabled":true,"primaryColor":"#FF0000","secondaryColor":"#00FF00","backgroundsColor":"#0000FF",)"
           R"("textColor":"#FFFFFF","highlightColor":"#FFFF00","ownedCount":)" +
           std::to_string(owned) + extra + "}";
}

// Three draws of 100 coins match the claimed 300. claimExtra lands inside claimRewardResponse,
// after levelUpdate, so it also needs a leading comma.
std::string LootBoxFixture::Opening(std::int64_t id, int ownedAfter, const std::string& claimExtra) {
    const std::string coins = R"({"components":[{"type":"COINS","value":100}]})";
    return R"({"userBox":{"lootBoxId":)" + std::to_string(id) + R"(,"type":"BASIC_BOX","ownedCount":)" +
           std::to_string(ownedAfter) + R"(},"drawnRewards":[)" + coins + "," + coins + "," + coins +
           R"(],"claimRewardResponse":{"claimedReward":{"components":[{"type":"COINS","value":300}]},)"
           R"("updatedUser":{"id":17,"profile":{"coins":5300,"tokens":100},"misc":{},"gameSettings":{}},"levelUpdate":null)" +
           claimExtra + "}}";
}

platform::Ref<LootBoxWindow> LootBoxFixture::OpenWindow(std::int64_t id, const std::string& box) {
    // The reply is registered before the window opens, so it is there for the window's request.
    server.On("GET", BoxPath(id), testsupport::Reply::Ok(box));
    auto opened = WindowsSpawner::OpenLootBox(id);
    platform::Ref<LootBoxWindow> window = opened ? opened->RefAs<LootBoxWindow>() : platform::Ref<LootBoxWindow>{};
    TickUntil([&] { return window && window->CurrentBox().has_value(); }, "the box's window");
    frames.Advance(0.6);
    return window;
}

std::string LootBoxFixture::ButtonText(const platform::Ref<LootBoxWindow>& window) const {
    return window->spinButton->text->text();
}

void LootBoxFixture::FinishSpin(const platform::Ref<LootBoxWindow>& window) {
    // Ends at once if no spin is playing, so callers must first see the spin start.
    frames.TickUntilWithin([&] { return !window->rewardsReel->PlayingSpinTween(); }, 30);
    frames.Tick(2);
}

void LootBoxFixture::CollectRewards() {
    auto rewards = Find<RewardsWindow>();
    // A failed ASSERT_TRUE leaves only this helper; the caller carries on.
    ASSERT_TRUE(rewards);
    ASSERT_TRUE(Click(rewards->collectButton));
    frames.Advance(1.0);
}

void LootBoxFixture::SpinAndCollect(const platform::Ref<LootBoxWindow>& window) {
    ASSERT_TRUE(Click(window->spinButton->button()));
    TickUntil([&] { return window->rewardsReel->PlayingSpinTween(); }, "the spin");
    FinishSpin(window);
    frames.Advance(0.6);
    CollectRewards();
    frames.Advance(1.0);
}

void LootBoxFixture::SetSpinCounter(std::int32_t spins) { GameData::User()->misc->spinBoxSpinsCounter = spins; }

}  // namespace stickerstest

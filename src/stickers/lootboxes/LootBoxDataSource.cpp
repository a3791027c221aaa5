/*
 * Forwards loot-box requests to the REST client and hangs the inventory updates on the answers
 * with Do, so they run as side effects while the answer passes on unchanged. The calls that report
 * an owned count all write it through the one UpdateBoxCount helper.
 */
#include "stickers/lootboxes/LootBoxDataSource.h"

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/json/JsonSettings.h"
#include "server/rest/RestClient.h"
#include "store/state/LootBoxesInventoryDataSource.h"

namespace game {

namespace {

// Without an inventory instance the count is dropped; none is created just to hold it.
void UpdateBoxCount(std::int64_t boxId, std::int64_t count) {
    if (LootBoxesInventoryDataSource::instanceExists())
        LootBoxesInventoryDataSource::instance()->UpdateBoxCount(boxId, count);
}

}  // namespace

platform::Observable<LootBoxResponse> LootBoxDataSource::GetBoxData(std::int64_t boxId) {
    return RestClient::LootBoxes().GetBoxData(boxId).Do(
        [](const LootBoxResponse& box) { UpdateBoxCount(box.id, box.ownedCount); });
}

platform::Observable<std::vector<LootBoxEqResponse>> LootBoxDataSource::GetBoxesData() {
    return RestClient::LootBoxes().GetBoxesData();
}

platform::Observable<LootBoxOpenBoxResponse> LootBoxDataSource::OpenBox(std::int64_t boxId) {
    return RestClient::LootBoxes().OpenBox(boxId).Do(&LootBoxDataSource::ApplyOpening);
}

platform::Observable<LootBoxObtainResponse> LootBoxDataSource::ObtainSpinBox(bool adSkippedByCoupon) {
    return RestClient::LootBoxes().ObtainSpinBox(adSkippedByCoupon).Do([](const LootBoxObtainResponse& answer) {
        UpdateBoxCount(answer.userBox.lootBoxId, answer.userBox.ownedCount);
    });
}

void LootBoxDataSource::ApplyOpening(const LootBoxOpenBoxResponse& response) {
    const auto& claim = response.claimRewardResponse;
    // The player data can be absent, and then only the counts below are written.
    if (const auto& user = GameData::User()) user->LastLevelUpReward = claim.levelUpdate;
    UpdateBoxCount(response.userBox.lootBoxId, response.userBox.ownedCount);
    for (const auto& box : UserLootBoxes(claim)) UpdateBoxCount(box.boxId, box.count);
}

std::vector<StoreStateUserLootBoxes> LootBoxDataSource::UserLootBoxes(const CollectRewardResponse& claim) {
    std::vector<StoreStateUserLootBoxes> boxes;
    // A claim without the list is normal and gives an empty result.
    if (!claim.updatedUserLootBoxes) return boxes;
    for (const auto& entry : *claim.updatedUserLootBoxes) {
        try {
            // Each entry is turned back into JSON text and parsed as the typed record. The try
            // stands inside the loop, so one bad entry does not cost the ones after it.
            boxes.push_back(JsonSettings::Deserialize<StoreStateUserLootBoxes>(JsonSettings::Dump(entry.Value())));
        } catch (...) {
            ExceptionExtensions::LogException(std::current_exception());
        }
    }
    return boxes;
}

}  // namespace game

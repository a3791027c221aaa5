// The album's holders of server state and season pictures. Every one but StickersStatusDataSource is
// a component of the album scene and lives with it; the requests they subscribe to themselves end
// with them. Observable values start as none and hand their current value to each new subscriber.
//
// - StickersAssetsManager: per season id the season's list picture and the content reference of its
//   season record (configuration: data/stickers/seasons.json).
// - StickersDataManager: the season list (kept to seasons with a record), one season loaded as a
//   StickersCompoundSeason (the server's details joined with the downloaded record, with the
//   download's progress) and the index of that season's stickers.
// - StickersPackDataProvider, StickersOpeningDataProvider, StickersRewardsDataProvider: the player's
//   packs, opening a pack and collecting a reward; each answer is published before its caller sees
//   it, and a returned profile is merged into the signed-in player.
// - StickersStatusDataSource: the album status with the free-pack times, kept with the lobby's
//   managers; after sign-in it asks for the packs once, and the album's pack answers keep it fresh.
// - StickersContentLoader: places the album's content when the scene opens.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/content/AddressableAssetsManager.h"
#include "platform/engine/Component.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "stickers/album/StickersModel.h"

namespace game {

struct SeasonAsset {
    std::int64_t seasonId = 0;
    platform::Sprite sprite;
    ContentReference seasonAssetReference;

    static bool Validate() { return true; }
};
JSON_DECLARE(SeasonAsset);

class StickersAssetsManager : public platform::Component {
public:
    std::vector<SeasonAsset> seasonAssets;

    bool SeasonAssetReferenceExists(std::int64_t seasonId) const { return index_.contains(seasonId); }
    const SeasonAsset* GetAssetReferenceBySeasonId(std::int64_t seasonId) const;
    // No season id twice.
    bool ValidateAssetList() const;
    // The shipped table (data/stickers/seasons.json: {"seasons": [...]}); empty when it cannot be read,
    // which is logged.
    static std::vector<SeasonAsset> LoadShippedSeasonAssets();

protected:
    void Awake() override;

private:
    std::map<std::int64_t, SeasonAsset> index_;
};

using SharedCompoundSeason = std::shared_ptr<StickersCompoundSeason>;
using SharedCompoundCollection = std::shared_ptr<StickersCompoundCollection>;
using SharedCompoundSticker = std::shared_ptr<StickersCompoundSticker>;

class StickersDataManager : public platform::Component {
public:
    platform::Ref<StickersAssetsManager> assetsManager;
    // The last season list. Its observers are told of an answer with the lists as received; the
    // record is then filtered in place to seasons with a record, which the returned stream yields.
    platform::ReactiveProperty<std::shared_ptr<StickersSeasonsResponse>> SeasonsData;

    platform::Observable<StickersSeasonsResponse> LoadInitialData();
    // Some active season has a record. False before the season list has come.
    bool SeasonDataExistsLocally() const;
    // The season (once both the details and the record have come) and the record's download progress.
    std::pair<platform::Observable<SharedCompoundSeason>, platform::Observable<float>> ChangeSelectedSeason(
        std::int64_t seasonId);
    SharedCompoundSticker GetStickerById(std::int64_t stickerId) const;

    // Records loaded in this run, by content reference: a season opened again is not downloaded again.
    static void ForgetLoadedSeasonRecords();

private:
    platform::Observable<std::shared_ptr<const StickersSeason>> LoadSeasonRecord(std::int64_t seasonId,
                                                                                 platform::Subject<float> progress);
    void RebuildStickerIndex(const StickersCompoundSeason& season);

    std::map<std::int64_t, SharedCompoundSticker> stickers_;
};

class StickersOpeningDataProvider : public platform::Component {
public:
    platform::Subject<StickersPackOpeningResponse> PackOpenedCommand;

    platform::Observable<StickersPackOpeningResultResponse> OpenPack(std::int64_t packId, std::int64_t seasonContextId);
    // The publication of an answer: the scene and the pack row take it, the profile is merged.
    void PropagateDataUpdate(const StickersPackOpeningResponse& answer);
};

class StickersPackDataProvider : public platform::Component {
public:
    platform::Ref<StickersOpeningDataProvider> openingDataProvider;
    platform::ReactiveProperty<std::optional<StickersPackListResponse>> StickersData;

    // Every call sends a request.
    platform::Observable<StickersPackListResponse> RefreshData();
    static void UpdateFreeStickersPackStatus(const StickersFreePackResponse& freePack);

protected:
    void Start() override;
};

class StickersRewardsDataProvider : public platform::Component {
public:
    platform::Subject<StickersCollectRewardResponse> OnRewardCollected;

    platform::Observable<StickersCollectRewardResponse> CollectReward(std::int64_t rewardId, std::int64_t seasonContextId);
};

class StickersStatusDataSource : public Singleton<StickersStatusDataSource> {
public:
    platform::ReactiveProperty<std::optional<StickersStatusResponse>> StickersStatus;

    // Only once the status holds free packs: replaces them and notifies, even though the value is the same.
    void UpdateStickersFreePackStatus(const StickersFreePackResponse& freePack);

protected:
    void Start() override;
};

class StickersContentLoader : public platform::Component {
public:
    ContentReference stickersContentAssetReference;
    platform::Ref<platform::GameObject> contentContainer;
    // Builds the content under its parent once the reference's content is on the device.
    std::function<void(const platform::Ref<platform::GameObject>&)> contentTemplate;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::uint64_t hook_ = 0;
};

// Content unreachable where the player waits: the loading screen goes and the critical error says so.
void ShowStickersConnectionError();

}  // namespace game

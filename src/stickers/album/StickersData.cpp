/*
 * Fetches the sticker album's data, joins it and publishes it to the rest of the game. Server
 * answers go into observable values and subjects, while season records come from downloaded or
 * shipped content and are kept in a cache shared by the whole process. Selecting a season starts
 * two loads, and the season is published only when both have succeeded. Work that finishes later
 * holds a reference to its component and checks it before touching the component. Downloads are
 * polled from a frame hook, which has to be removed when the work ends or is abandoned.
 */
#include "stickers/album/StickersData.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonRecord.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/OnDemandContent.h"
#include "platform/services/Resources.h"
#include "server/rest/RestClient.h"
#include "ui/dialogs/DialogsSpawner.h"
#include "ui/loading/LoadingScreenManager.h"

namespace game {

using namespace platform;

JSON_RECORD(SeasonAsset, seasonId, sprite, seasonAssetReference)

namespace {

struct SeasonAssetTable {
    std::vector<SeasonAsset> seasons;
};
JSON_DECLARE(SeasonAssetTable);
JSON_RECORD(SeasonAssetTable, seasons)

constexpr const char* kSeasonAssetTable = "stickers/seasons.json";

// Being a function's static, the map is made on first use and outlives the album scene. Its
// records are const because several compound seasons may be built from the same one.
std::map<ContentReference, std::shared_ptr<const StickersSeason>>& LoadedRecords() {
    static std::map<ContentReference, std::shared_ptr<const StickersSeason>> records;
    return records;
}

// The downloaded text when the content server holds the reference, else the one shipped.
std::optional<std::string> ReadContentText(const std::string& reference) {
    auto& engine = Engine::Current();
    auto text = engine.Service<OnDemandContent>().LoadText(reference);
    if (!text) text = engine.Service<Resources>().LoadText(reference);
    return text;
}

// Goes through the assets manager when there is one and otherwise asks the content service
// directly. Callers poll the returned download in both cases.
std::shared_ptr<const ContentDownload> StartDownload(const ContentReference& reference) {
    if (AddressableAssetsManager::instanceExists())
        return AddressableAssetsManager::instance()->DownloadAssetDataAsync(reference);
    return Engine::Current().Service<OnDemandContent>().Download(reference);
}

// Runs each frame until it returns true; the returned disposable stops it.
Disposable EachFrame(std::function<bool()> step) {
    auto& engine = Engine::Current();
    // The callback is created before AddFrameHook has returned the hook's id, so the id sits in
    // shared storage that is filled in afterwards. The done flag is shared in the same way between
    // the callback and the disposable.
    auto hook = std::make_shared<std::uint64_t>(0);
    auto done = std::make_shared<bool>(false);
    auto* enginePtr = &engine;
    *hook = engine.AddFrameHook(FramePhase::Early, [=] {
        if (*done) return;
        if (step()) {
            *done = true;
            enginePtr->RemoveFrameHook(*hook);
        }
    });
    return Disposable([=] {
        // Setting the flag and reading its old value in one step makes a second disposal, or one
        // after the work has finished, do nothing.
        if (std::exchange(*done, true)) return;
        enginePtr->RemoveFrameHook(*hook);
    });
}

// Keeps the order of the seasons. Without an assets manager no season can be shown to have a
// record, so the result is empty.
std::vector<StickersSeasonResponse> WithAsset(const std::vector<StickersSeasonResponse>& seasons,
                                              const StickersAssetsManager* assets) {
    std::vector<StickersSeasonResponse> kept;
    for (const auto& season : seasons)
        if (assets && assets->SeasonAssetReferenceExists(season.id)) kept.push_back(season);
    return kept;
}

// Without a signed-in player there is nothing to merge into, and the profile is dropped.
void MergeProfile(const UserProfile& profile) {
    if (auto& user = GameData::User()) user->UpdateUserProfile(profile, true);
}

}  // namespace

void ShowStickersConnectionError() {
    LoadingScreenManager::HideLoadingScreen();
    DialogsSpawner::ShowCriticalError(I18n::Get("CONNECTION_ERROR_MSG"));
}

// --- StickersAssetsManager

void StickersAssetsManager::Awake() {
    // With a repeated season id the later entry replaces the earlier one. ValidateAssetList is the
    // check that finds such lists; it is not run here.
    index_.clear();
    for (const auto& asset : seasonAssets) index_[asset.seasonId] = asset;
}

// The pointer leads into the index, so it is valid only until Awake rebuilds the index or the
// component goes. Copy what is needed for later work.
const SeasonAsset* StickersAssetsManager::GetAssetReferenceBySeasonId(std::int64_t seasonId) const {
    const auto found = index_.find(seasonId);
    return found == index_.end() ? nullptr : &found->second;
}

bool StickersAssetsManager::ValidateAssetList() const {
    std::set<std::int64_t> ids;
    // An insert into the set reports false for an id already there: for the ids 1, 2, 1 the third
    // insert fails and the list is refused.
    for (const auto& asset : seasonAssets)
        if (!ids.insert(asset.seasonId).second) return false;
    return true;
}

std::vector<SeasonAsset> StickersAssetsManager::LoadShippedSeasonAssets() {
    try {
        const auto text = Engine::Current().Service<Resources>().LoadText(kSeasonAssetTable);
        // Thrown into the handler below, so a missing table and an unreadable one end the same
        // way: logged, with an empty list.
        if (!text) throw std::runtime_error(std::string("The sticker seasons table \"") + kSeasonAssetTable + "\" is missing");
        return JsonSettings::Deserialize<SeasonAssetTable>(*text).seasons;
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
        return {};
    }
}

// --- StickersDataManager

Observable<StickersSeasonsResponse> StickersDataManager::LoadInitialData() {
    auto self = RefAs<StickersDataManager>();
    // The request is made inside the subscription, so each subscriber to the returned stream
    // causes its own request.
    return Observable<StickersSeasonsResponse>::Create([self](const Observer<StickersSeasonsResponse>& o) {
        auto request = RestClient::Stickers().GetStickersData().Subscribe(
            [self, o](const StickersSeasonsResponse& answer) {
                // When the manager has gone, the answer is dropped and the stream neither yields
                // nor completes.
                if (!self) return;
                auto record = std::make_shared<StickersSeasonsResponse>(answer);
                // Observers run here, before the filtering. With the seasons 1, 2 and 3 active and
                // assets for 1 and 3, they are told of three seasons; the shared record they may
                // have kept then shrinks to two without another notification.
                self->SeasonsData.SetValueAndForceNotify(record);
                const auto* assets = self->assetsManager.get();
                record->activeSeasons = WithAsset(record->activeSeasons, assets);
                record->completedSeasons = WithAsset(record->completedSeasons, assets);
                record->incomingSeasons = WithAsset(record->incomingSeasons, assets);
                o.OnNext(*record);
                o.OnCompleted();
            },
            [o](std::exception_ptr error) { o.OnError(error); });
        // Ties the request to the manager as well as to the caller's disposable, so whichever ends
        // first stops it.
        if (self) request.AddTo(*self);
        return request;
    });
}

bool StickersDataManager::SeasonDataExistsLocally() const {
    const auto& seasons = SeasonsData.Value();
    if (!seasons || !assetsManager) return false;
    // Checks against the asset index itself, so the answer is the same before and after
    // LoadInitialData has filtered the list.
    return std::ranges::any_of(seasons->activeSeasons,
                               [&](const auto& s) { return assetsManager->SeasonAssetReferenceExists(s.id); });
}

// Only the cache lets go of its records. A record still held elsewhere lives on through its shared
// pointer.
void StickersDataManager::ForgetLoadedSeasonRecords() { LoadedRecords().clear(); }

Observable<std::shared_ptr<const StickersSeason>> StickersDataManager::LoadSeasonRecord(std::int64_t seasonId,
                                                                                       Subject<float> progress) {
    const SeasonAsset* asset = assetsManager ? assetsManager->GetAssetReferenceBySeasonId(seasonId) : nullptr;
    // The reference is copied when the method is called, so the stream does not depend on the
    // asset pointer staying valid until someone subscribes.
    const ContentReference reference = asset ? asset->seasonAssetReference : ContentReference();
    return Observable<std::shared_ptr<const StickersSeason>>::Create(
        [reference, seasonId, progress](const Observer<std::shared_ptr<const StickersSeason>>& o) -> Disposable {
            // The order counts: progress reaches 1 before the record is handed over, so a progress
            // display is full when the season appears, even when the record came from the cache
            // and nothing was downloaded.
            auto finish = [o, progress](std::shared_ptr<const StickersSeason> record) {
                progress.OnNext(1.0f);
                o.OnNext(std::move(record));
                o.OnCompleted();
                progress.OnCompleted();
            };
            // The error goes only to the record's stream. The progress stream just completes, so
            // its observers need no error handling for a failed download.
            auto fail = [o, progress](std::exception_ptr error) {
                o.OnError(error);
                progress.OnCompleted();
            };
            if (reference.empty()) {
                fail(std::make_exception_ptr(
                    std::runtime_error("The sticker season " + std::to_string(seasonId) + " has no season record")));
                return {};
            }
            // A cached record is delivered during the subscription itself, without waiting for a
            // frame. Subscribers must be ready for a result before Subscribe returns.
            if (const auto loaded = LoadedRecords().find(reference); loaded != LoadedRecords().end()) {
                finish(loaded->second);
                return {};
            }
            auto download = StartDownload(reference);
            return EachFrame([=] {
                // Returning false keeps the frame hook for another look in the next frame; each
                // later branch returns true, which ends the polling.
                if (!download->IsDone()) {
                    progress.OnNext(download->PercentComplete());
                    return false;
                }
                if (download->status() == ContentDownload::Status::Failed) {
                    fail(std::make_exception_ptr(std::runtime_error("The sticker season record \"" + reference +
                                                                    "\" could not be downloaded: " + download->error())));
                    return true;
                }
                // A missing text and a record that cannot be parsed both end up in the handler
                // below and reach the subscriber as an ordinary stream error.
                try {
                    const auto text = ReadContentText(reference);
                    if (!text) throw std::runtime_error("The sticker season record \"" + reference + "\" is missing");
                    auto record = std::make_shared<const StickersSeason>(JsonSettings::Deserialize<StickersSeason>(*text));
                    // Stored only after the text was parsed, so a failed attempt leaves no entry
                    // and the next selection tries again.
                    LoadedRecords()[reference] = record;
                    finish(std::move(record));
                } catch (...) {
                    fail(std::current_exception());
                }
                return true;
            });
        });
}

std::pair<Observable<SharedCompoundSeason>, Observable<float>> StickersDataManager::ChangeSelectedSeason(
    std::int64_t seasonId) {
    Subject<float> progress;
    auto self = RefAs<StickersDataManager>();
    // The record's stream starts its work only when the joined season is subscribed to further
    // down. Taking the progress stream alone does not start the download.
    auto record = LoadSeasonRecord(seasonId, progress);
    auto details = RestClient::Stickers().GetSeasonDetails(seasonId);
    auto season = Observable<SharedCompoundSeason>::Create([self, seasonId, record, details](
                                                               const Observer<SharedCompoundSeason>& o) -> Disposable {
        // State shared by the two subscriptions. The halves arrive in either order and wait here
        // for each other; the ended flag guarantees a single outcome, whether that is a season, an
        // error or a disposal.
        struct Pair {
            std::optional<StickersSeasonDetailsResponse> details;
            std::shared_ptr<const StickersSeason> record;
            bool ended = false;
            Disposable a, b;
        };
        auto pair = std::make_shared<Pair>();
        auto tryJoin = [self, seasonId, o, pair] {
            // Called after each arrival. The first call finds the other half missing and returns,
            // the second does the join.
            if (pair->ended || !pair->details || !pair->record) return;
            pair->ended = true;
            try {
                // Looked up again at this point, since the manager may have gone while the loads
                // ran. The season is then joined with an empty picture.
                const SeasonAsset* asset =
                    self && self->assetsManager ? self->assetsManager->GetAssetReferenceBySeasonId(seasonId) : nullptr;
                auto joined = std::make_shared<StickersCompoundSeason>(*pair->details, *pair->record,
                                                                       asset ? asset->sprite : Sprite());
                // The index is rebuilt before the season is published, so an observer of the new
                // season can already find its stickers by id.
                if (self) self->RebuildStickerIndex(*joined);
                o.OnNext(joined);
                o.OnCompleted();
            } catch (...) {
                o.OnError(std::current_exception());
            }
        };
        auto onError = [o, pair](std::exception_ptr error) {
            // The first failure wins: it stops both loads and is the only error passed on. A later
            // failure finds the flag set and returns.
            if (std::exchange(pair->ended, true)) return;
            pair->a.Dispose();
            pair->b.Dispose();
            o.OnError(error);
        };
        pair->a = details.Subscribe(
            [pair, tryJoin](const StickersSeasonDetailsResponse& d) {
                pair->details = d;
                tryJoin();
            },
            onError);
        pair->b = record.Subscribe(
            [pair, tryJoin](const std::shared_ptr<const StickersSeason>& r) {
                pair->record = r;
                tryJoin();
            },
            onError);
        return Disposable([pair] {
            // The flag goes up before the loads are stopped, so a half that still arrives cannot
            // publish a season to a caller who has left.
            pair->ended = true;
            pair->a.Dispose();
            pair->b.Dispose();
        });
    });
    return {season, progress.AsObservable()};
}

// The index covers one season at a time. Clearing it first means that ids of the season shown
// before are no longer found.
void StickersDataManager::RebuildStickerIndex(const StickersCompoundSeason& season) {
    stickers_.clear();
    for (const auto& collection : season.Collections())
        for (const auto& sticker : collection->Stickers())
            if (!stickers_.emplace(sticker->Data.stickerId, sticker).second)
                Log::Warning("The sticker id " + std::to_string(sticker->Data.stickerId) + " of the season " +
                             std::to_string(season.Id) + " is repeated; its first entry is kept");
}

SharedCompoundSticker StickersDataManager::GetStickerById(std::int64_t stickerId) const {
    const auto found = stickers_.find(stickerId);
    return found == stickers_.end() ? nullptr : found->second;
}

// --- Providers

Observable<StickersPackOpeningResultResponse> StickersOpeningDataProvider::OpenPack(std::int64_t packId,
                                                                                   std::int64_t seasonContextId) {
    auto self = RefAs<StickersOpeningDataProvider>();
    // Select passes on only the opening result; the rest of the answer, with packs and profile,
    // reaches the game through PropagateDataUpdate.
    return RestClient::Stickers().OpenPack(packId, seasonContextId).Select([self](const StickersPackOpeningResponse& answer) {
        if (self) self->PropagateDataUpdate(answer);
        return answer.packOpeningResult;
    });
}

void StickersOpeningDataProvider::PropagateDataUpdate(const StickersPackOpeningResponse& answer) {
    // An exception from an observer or from the merge is logged and stops here, so the caller
    // still receives the result of the pack it opened.
    try {
        PackOpenedCommand.OnNext(answer);
        if (answer.userProfileUpdate) MergeProfile(*answer.userProfileUpdate);
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
    }
}

void StickersPackDataProvider::Start() {
    // An opening's answer already carries the new pack list, so it is published from there without
    // another request. Without an opening provider only the refresh below fills the list.
    if (openingDataProvider)
        openingDataProvider->PackOpenedCommand
            .Subscribe([self = RefAs<StickersPackDataProvider>()](const StickersPackOpeningResponse& answer) {
                if (!self) return;
                self->StickersData.SetValueAndForceNotify(answer.packs);
                UpdateFreeStickersPackStatus(answer.packs.freePack);
            })
            .AddTo(*this);
    // Both handlers are empty because RefreshData itself publishes the answer and logs the error.
    // The subscription is needed all the same, since it sends the request.
    RefreshData().Subscribe([](const StickersPackListResponse&) {}, [](std::exception_ptr) {}).AddTo(*this);
}

Observable<StickersPackListResponse> StickersPackDataProvider::RefreshData() {
    auto self = RefAs<StickersPackDataProvider>();
    return Observable<StickersPackListResponse>::Create([self](const Observer<StickersPackListResponse>& o) {
        return RestClient::Stickers().GetPacksData().Subscribe(
            [self, o](const StickersPackListResponse& answer) {
                // The shared pack list is updated first, then the caller is told, and the
                // free-pack status comes last. If the provider has gone, the caller still gets the
                // answer and the status is still updated.
                if (self) self->StickersData.SetValueAndForceNotify(answer);
                o.OnNext(answer);
                o.OnCompleted();
                UpdateFreeStickersPackStatus(answer.freePack);
            },
            [o](std::exception_ptr error) {
                ExceptionExtensions::LogException(error);
                o.OnError(error);
            });
    });
}

void StickersPackDataProvider::UpdateFreeStickersPackStatus(const StickersFreePackResponse& freePack) {
    // The status source lives outside the album scene and may not exist, in which case there is
    // nothing to refresh.
    if (StickersStatusDataSource::instanceExists()) StickersStatusDataSource::instance()->UpdateStickersFreePackStatus(freePack);
}

Observable<StickersCollectRewardResponse> StickersRewardsDataProvider::CollectReward(std::int64_t rewardId,
                                                                                   std::int64_t seasonContextId) {
    auto self = RefAs<StickersRewardsDataProvider>();
    // Do runs its function on the answer before passing it on unchanged, so the reward is
    // announced and the profile merged by the time the caller sees it.
    return RestClient::Stickers().CollectReward(rewardId, seasonContextId).Do([self](const StickersCollectRewardResponse& answer) {
        if (self) self->OnRewardCollected.OnNext(answer);
        MergeProfile(answer.userProfileUpdate);
    });
}

// --- StickersStatusDataSource

void StickersStatusDataSource::Start() {
    // Nothing else gives the status its first value: the lobby's badge needs the free pack's times.
    RestClient::Stickers()
        .GetPacksData()
        .Subscribe(
            [self = RefAs<StickersStatusDataSource>()](const StickersPackListResponse& packs) {
                if (!self) return;
                StickersStatusResponse status;
                status.freePacks = packs.freePack;
                self->StickersStatus.SetValueAndForceNotify(status);
            },
            [](std::exception_ptr) {})  // each attempt is logged already; the badge stays hidden
        .AddTo(*this);
}

void StickersStatusDataSource::UpdateStickersFreePackStatus(const StickersFreePackResponse& freePack) {
    auto status = StickersStatus.Value();
    // Until Start's request has delivered a status with free packs, updates are ignored; this
    // method refreshes a status and does not create one.
    if (!status || !status->freePacks) return;
    status->freePacks = freePack;
    StickersStatus.SetValueAndForceNotify(status);
}

// --- StickersContentLoader

void StickersContentLoader::Start() {
    auto download = StartDownload(stickersContentAssetReference);
    auto self = RefAs<StickersContentLoader>();
    auto& engine = Engine::Current();
    // Polls once a frame. The callback uses the raw pointer for its member access, so the check of
    // self has to stay its first step.
    hook_ = engine.AddFrameHook(FramePhase::Early, [self, download, &engine, this] {
        if (!self) return;
        if (!download->IsDone()) {
            char fraction[32];
            // The %g format drops trailing zeros, so half is logged as 0.5 and not 0.500000. One
            // such line is written for each frame of waiting.
            std::snprintf(fraction, sizeof fraction, "%g", static_cast<double>(download->PercentComplete()));
            Log::Info(std::string("Loading stickers progress: ") + fraction);
            return;
        }
        // The hook is removed before either outcome is handled, so the content is built once.
        // Setting the member to 0 tells OnDestroy that nothing is left to remove.
        engine.RemoveFrameHook(std::exchange(hook_, 0));
        if (download->status() == ContentDownload::Status::Failed) {
            Log::Error("The sticker album's content could not be downloaded: " + download->error());
            ShowStickersConnectionError();
            return;
        }
        LoadingScreenManager::HideLoadingScreen();
        // Without a container of its own the content is placed under the loader's object.
        if (contentTemplate) contentTemplate(contentContainer ? contentContainer : gameObject().ref());
    });
}

void StickersContentLoader::OnDestroy() {
    // Leaving the scene during the download ends the polling here; 0 means that no hook is
    // registered.
    if (hook_) Engine::Current().RemoveFrameHook(std::exchange(hook_, 0));
}

}  // namespace game

/*
 * Turns the shipped promotion table and the store's packages into at most one promotion per
 * RequestAd call. GetPackToPromote picks the pack, GetRandomStickersByRarities draws from the
 * selected season, and the window is spawned last, so a step that finds nothing ends the request
 * without opening one. LoadShippedAds returns its map and does not touch adByPackId, which is what
 * the picking reads. The picks and draws share the generator _random, so their order decides what
 * a given seed yields.
 */
#include "stickers/packs/StickersPackAds.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/ExceptionExtensions.h"
#include "foundation/analytics/GameAnalytics.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonRecord.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/remote/RemoteConfig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"
#include "store/payment/Purchaser.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

namespace {

// One row of the table. The rarities stay a list here so that their number can be checked before
// they are spread over the three fields of StickersPackAd.
struct PackAdRecord {
    std::int64_t packId = 0;
    std::string descriptionKey;
    std::vector<StickerRarity> rarities;
};
JSON_DECLARE(PackAdRecord);
JSON_RECORD(PackAdRecord, packId, descriptionKey, rarities)

struct PackAdTable {
    std::vector<PackAdRecord> ads;
};
JSON_DECLARE(PackAdTable);
JSON_RECORD(PackAdTable, ads)

constexpr const char* kPackAdTable = "stickers/pack_ads.json";
// The remote value that asks for a random pick and reports nothing. Another value has to equal a
// candidate's packStoreName exactly.
constexpr const char* kRandom = "RANDOM";

}  // namespace

// All or nothing: the first bad record throws, and the handler returns an empty map instead of the
// rows read so far. If the second of three records names two rarities, the first one is dropped as
// well. The text colour is not part of the table and keeps its default, white.
std::map<std::int64_t, StickersPackAd> StickersPackAdsManager::LoadShippedAds() {
    std::map<std::int64_t, StickersPackAd> ads;
    try {
        const auto text = Engine::Current().Service<Resources>().LoadText(kPackAdTable);
        if (!text) throw std::runtime_error(std::string("The sticker pack promotions \"") + kPackAdTable + "\" are missing");
        for (const auto& record : JsonSettings::Deserialize<PackAdTable>(*text).ads) {
            // Guards the fixed indexes 0 to 2 below.
            if (record.rarities.size() != 3)
                throw std::runtime_error("The promotion of the sticker pack " + std::to_string(record.packId) + " does not name three rarities");
            StickersPackAd ad;
            ad.descriptionKey = record.descriptionKey;
            ad.firstStickerRarity = record.rarities[0];
            ad.secondStickerRarity = record.rarities[1];
            ad.thirdStickerRarity = record.rarities[2];
            // When two records share a packId, the later one replaces the earlier.
            ads[record.packId] = ad;
        }
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
        return {};
    }
    return ads;
}

// A pack becomes a candidate when it has both an entry in adByPackId and a package known to
// Purchaser. The Promotion holds its own copies of all three parts, so the caller does not depend
// on the provider's list staying unchanged.
std::optional<StickersPackAdsManager::Promotion> StickersPackAdsManager::GetPackToPromote() {
    if (!packDataProvider || !packDataProvider->StickersData.Value()) return std::nullopt;
    std::vector<Promotion> candidates;
    for (const auto& pack : packDataProvider->StickersData.Value()->purchasablePacks) {
        const auto ad = adByPackId.find(pack.packId);
        if (ad == adByPackId.end()) continue;
        if (const auto package = Purchaser::GetIapPackageById(pack.packStoreName)) candidates.push_back({ad->second, pack, *package});
    }
    // Has to come before the random pick: with no candidates, size() - 1 would wrap around to the
    // largest size_t.
    if (candidates.empty()) return std::nullopt;
    const auto name = RemoteConfig::GetString(RemoteConfig::Keys::StickersAdvertisedStorePack);
    if (name != kRandom) {
        // The search covers the candidates, not all packs on sale, so a pack that exists but has
        // no promotion entry or store package counts as not found too.
        const auto named = std::ranges::find_if(candidates, [&](const Promotion& p) { return p.pack.packStoreName == name; });
        if (named != candidates.end()) return *named;
        GameAnalytics::LogEvent(GameAnalytics::Events::FailedToPromoteStickersPackFromRemoteConfig);
    }
    // The distribution includes both of its bounds, hence size() - 1: three candidates give 0, 1
    // or 2.
    return candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(_random)];
}

SharedCompoundSticker StickersPackAdsManager::GetRandomSticker(const std::vector<SharedCompoundSticker>& stickers) {
    if (stickers.empty()) return nullptr;
    return stickers[std::uniform_int_distribution<std::size_t>(0, stickers.size() - 1)(_random)];
}

// Returns either nothing or one sticker per requested rarity, in the order asked, and RequestAd
// relies on that. Asked for BRONZE, BRONZE, GOLD in a season with a single bronze sticker, the
// first draw empties the bronze pool and the second takes any sticker of the season, possibly the
// same one again.
std::vector<SharedCompoundSticker> StickersPackAdsManager::GetRandomStickersByRarities(const std::vector<StickerRarity>& rarities) {
    const auto season = stickersUIManager ? stickersUIManager->SelectedSeason.Value() : nullptr;
    if (!season) return {};
    std::vector<SharedCompoundSticker> all;
    std::map<StickerRarity, std::vector<SharedCompoundSticker>> pools;
    for (const auto& collection : season->Collections())
        for (const auto& sticker : collection->Stickers()) {
            all.push_back(sticker);
            pools[sticker->Rarity].push_back(sticker);
        }
    if (all.empty()) return {};
    std::vector<SharedCompoundSticker> drawn;
    for (const auto rarity : rarities) {
        // Must stay a reference: the erase below has to shrink the pool in the map. For a rarity
        // the season lacks, the lookup creates an empty pool, which leads to the fallback.
        auto& pool = pools[rarity];
        // A rarity the season lacks, or one asked for more often than it holds, draws from the whole season.
        if (pool.empty()) {
            drawn.push_back(GetRandomSticker(all));
            continue;
        }
        const auto at = std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(_random);
        drawn.push_back(pool[at]);
        // A drawn sticker leaves its pool, so a later draw from that pool cannot repeat it.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return drawn;
}

void StickersPackAdsManager::RequestAd() {
    auto promotion = GetPackToPromote();
    if (!promotion) {
        Log::Info("Failed to find suitable pack to display");
        return;
    }
    const auto& ad = promotion->ad;
    const auto stickers = GetRandomStickersByRarities({ad.firstStickerRarity, ad.secondStickerRarity, ad.thirdStickerRarity});
    if (stickers.size() != 3) {
        Log::Info("Failed to find suitable pack to display: the season has no stickers");
        return;
    }
    if (!WindowsSpawner::instanceExists() || !windowTemplate) return;
    auto window = WindowsSpawner::instance()->OpenWindow(windowTemplate);
    if (window) window->Initialize(ad, promotion->pack, promotion->package, purchaseUIManager, stickers);
}

// --- StickersAdWindow

void StickersAdWindow::Start() {
    // The handlers hold a reference to the window and test it on each click, because a click may
    // arrive when the window is gone.
    auto self = RefAs<StickersAdWindow>();
    if (startPurchaseButton)
        startPurchaseButton->onClick()
            .Subscribe([self](Unit) {
                if (self) self->OnPurchaseButtonClick();
            })
            .AddTo(*this);
    if (closeButton)
        closeButton->onClick()
            .Subscribe([self](Unit) {
                if (self) self->CloseWindow();
            })
            .AddTo(*this);
}

// Has to run before the buy button can work: it stores the purchase manager and a copy of the
// package, and OnPurchaseButtonClick refuses without either.
void StickersAdWindow::Initialize(const StickersPackAd& ad, const StickersPackResponse& pack, const IapPackage& package,
                                  const Ref<StickersPurchaseUIManager>& purchaseManager,
                                  const std::vector<SharedCompoundSticker>& stickers) {
    _purchaseUIManager = purchaseManager;
    _iapPackage = package;
    if (descriptionText) ui::Translate(descriptionText, ad.descriptionKey);
    if (stickersInPackText) {
        stickersInPackText->SetText(std::to_string(pack.stickersInPack) + " " + I18n::Get("STICKERS"));
        stickersInPackText->SetColor(ad.textColorGradient);
    }
    if (priceText) priceText->SetText(package.LocalizedPrice);
    const Ref<StickerListItem> views[] = {firstSticker, secondSticker, thirdSticker};
    // Bounded by the three views as well as by the stickers passed in; a missing view or sticker
    // skips its place and leaves the others in position.
    for (std::size_t k = 0; k < 3 && k < stickers.size(); ++k)
        if (views[k] && stickers[k]) views[k]->BindWithNonUserData(*stickers[k]);
}

// The window closes in either case, before the purchase starts. Both members are read after
// CloseWindow, so the object has to outlive that call.
void StickersAdWindow::OnPurchaseButtonClick() {
    CloseWindow();
    if (_purchaseUIManager && _iapPackage)
        _purchaseUIManager->StartPurchase(_iapPackage->Id);
    else
        Log::Error("Stickers AD window was improperly initialized");
}

}  // namespace game

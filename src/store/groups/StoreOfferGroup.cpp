/*
 * Turns one store offer into a titled group on screen. Initialize sets the title, finds the
 * offer's concrete type and instantiates the matching sub-group under this object; plain product
 * lists go through ProductList, which sticker packs and ad coupons share. Those two and the loot
 * boxes also get counters of what the user owns, written to the sub-group's resources controller
 * after its products are bound. The counters are computed once while the group is built.
 */
#include "store/groups/StoreOfferGroup.h"

#include <algorithm>
#include <chrono>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/TimeSpanExtensions.h"
#include "platform/services/Log.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/standins/FeatureStandIns.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

void StoreOfferGroupTitle::SetTitleText(const std::string& text) {
    if (!titleText) return;
    titleText->SetText(text);
    // Measured after SetText, because the preferred width depends on the text just set.
    const float preferred = titleText->preferredWidth();
    auto textRect = titleText->rectTransform();
    if (textRect) textRect->SetSizeDelta({preferred, textRect->sizeDelta().y});
    auto strip = gameObject().GetComponent<RectTransform>();
    const float height = strip ? strip->rect().height : 0;
    const float length = std::max(0.0f, height / 2 - preferred / 2 - spacing);
    for (const auto& decoration : {topDecoration, bottomDecoration})
        if (decoration) decoration->SetSizeDelta({length, decoration->sizeDelta().y});
}

// Meant to run once per group: each call instantiates a new sub-group and nothing here removes an
// earlier one. The title is set even for a null offer, and an offer of a type not handled below
// leaves the group with its title alone.
void StoreOfferGroup::Initialize(const StoreStateOffer* offer, const std::string& titleText) {
    if (groupTitle) groupTitle->SetTitleText(titleText);
    if (!offer) return;
    const auto parent = Ref<GameObject>(gameObject().shared_from_this());
    if (const auto* special = dynamic_cast<const SpecialOffersWrapper*>(offer)) {
        if (!specialOffersSubGroupTemplate) return;
        // The two optional parts become pointers into the offer, null when absent, so the offer
        // has to outlive this Bind call.
        specialOffersSubGroupTemplate.Instantiate(parent)->Bind(
            special->oneTimeOffer ? &*special->oneTimeOffer : nullptr,
            special->specialOffers ? &*special->specialOffers : nullptr);
    } else if (const auto* tokens = dynamic_cast<const StoreStateTokensOffer*>(offer)) {
        ProductList(tokens->products, titleText, tokensOfferStyle.value_or(defaultOfferStyle));
    } else if (const auto* coins = dynamic_cast<const StoreStateCoinsOffer*>(offer)) {
        ProductList(coins->products, titleText, coinsOfferStyle.value_or(defaultOfferStyle));
    } else if (const auto* daily = dynamic_cast<const StoreStateDailyOffer*>(offer)) {
        if (dailyOfferSubGroupTemplate)
            dailyOfferSubGroupTemplate.Instantiate(parent)->Bind(daily->offers, titleText, defaultOfferStyle);
    } else if (const auto* questPass = dynamic_cast<const StoreStateQuestPassOffer*>(offer)) {
        if (questPassOfferSubGroupTemplate) questPassOfferSubGroupTemplate.Instantiate(parent)->Bind(*questPass);
    } else if (const auto* packs = dynamic_cast<const StoreStateStickersPackOffer*>(offer)) {
        BuildStickerPacks(*packs, titleText);
    } else if (const auto* boxes = dynamic_cast<const StoreStateLootBoxesOffer*>(offer)) {
        BuildLootBoxes(*boxes, titleText);
    } else if (const auto* coupons = dynamic_cast<const StoreStateAdCouponsOffer*>(offer)) {
        BuildAdCoupons(*coupons);
    } else if (const auto* safe = dynamic_cast<const StoreStateSafeOffer*>(offer)) {
        // The safe's template is called directly with the parent and the offer, so it takes its
        // data while building and needs no separate Bind.
        if (safeOfferSubGroupTemplate) safeOfferSubGroupTemplate(parent, *safe);
    }
}

// Returns an empty reference when there is no list template, so callers that go on to add counters
// must check the result.
Ref<DefaultStoreOfferSubGroup> StoreOfferGroup::ProductList(const std::vector<StoreStateProduct>& products,
                                                            const std::string& title, const StoreOfferStyle& style) {
    if (!defaultOfferSubGroupTemplate) return {};
    auto list = defaultOfferSubGroupTemplate.Instantiate(Ref<GameObject>(gameObject().shared_from_this()));
    list->Bind(products, title, style);
    return list;
}

namespace {

void OpenStickersScene() {
    if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->CloseAllWindows();
    // The windows are already closed at this point, so without a Stickers scene a tap still closes
    // them and then stops, with no loading screen shown.
    if (!FeatureStandIns::SceneExists("Stickers")) return;
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN,
                                            [] { NavigationManager::LoadSceneOrFail("Stickers"); });
}

Sprite IconFor(const std::shared_ptr<const RewardTypeIconResources>& icons, RewardType type,
               std::optional<std::int64_t> id = std::nullopt) {
    if (!icons) return {};
    // A failed icon lookup is logged and becomes an empty sprite, so the counter still appears
    // with its number and the rest of the group is still built.
    try {
        return icons->GetIconForType(type, id);
    } catch (const std::exception& error) {
        Log::Error(std::string("No store counter icon: ") + error.what());
        return {};
    }
}

}  // namespace

void StoreOfferGroup::BuildStickerPacks(const StoreStateStickersPackOffer& offer, const std::string& title) {
    auto list = ProductList(offer.products, title, defaultOfferStyle);
    if (!list || !list->UserResourcesController()) return;
    std::vector<StoreStateUserPacks> owned;
    std::copy_if(offer.userPacks.begin(), offer.userPacks.end(), std::back_inserter(owned),
                 [](const StoreStateUserPacks& pack) { return pack.count > 0; });
    // Pack 4 leads; the others follow by id.
    const auto key = [](const StoreStateUserPacks& pack) { return pack.packId == 4 ? -1 : pack.packId; };
    // Key -1 sorts before any id from 0 up: owned packs 7, 4 and 2 come out as 4, 2, 7. Packs with
    // a count of 0 were dropped above and get no counter.
    std::stable_sort(owned.begin(), owned.end(), [&key](const auto& a, const auto& b) { return key(a) < key(b); });
    std::vector<UserResource> counters;
    for (const auto& pack : owned)
        counters.push_back({IconFor(rewardIconResources, RewardType::STICKERS_PACK, pack.packId),
                            std::to_string(pack.count), pack.packId});
    // The handler ignores which counter was tapped, as every pack leads to the same scene.
    list->UserResourcesController()->UpdateResources(counters, [](const UserResource&) { OpenStickersScene(); });
}

void StoreOfferGroup::BuildLootBoxes(const StoreStateLootBoxesOffer& offer, const std::string& title) {
    if (!lootBoxesOfferSubGroupTemplate) return;
    auto list = lootBoxesOfferSubGroupTemplate.Instantiate(Ref<GameObject>(gameObject().shared_from_this()));
    list->Bind(offer.products, title, lootboxesOfferStyle);
    // The products are bound by now; without a controller or icons the list simply stays without
    // counters.
    if (list->UserResourcesController() && rewardIconResources)
        StoreUIExtensions::UpdateLootboxesResources(*list->UserResourcesController(), offer.userLootBoxes,
                                                    *rewardIconResources);
}

// Splits one offer into two titled lists by the type of reward component. A product that holds
// both coupon types appears in both lists, and a type without products still gets its list, bound
// to no products.
void StoreOfferGroup::BuildAdCoupons(const StoreStateAdCouponsOffer& offer) {
    struct Kind {
        RewardType type;
        const char* title;
        const StoreOfferStyle* style;
    };
    const Kind kinds[] = {
        {RewardType::AD_COUPON, "STORE_AD_COUPONS_SINGLE_USE", &singleUseAdCouponsOfferStyle},
        {RewardType::TIME_LIMITED_AD_COUPON, "STORE_AD_COUPONS_TIME_LIMITED", &timeAdCouponsOfferStyle},
    };
    const auto user = GameData::User();
    // Points into the user object held by the local above, which therefore has to stay in scope
    // until the loop ends.
    const UserProfile* profile = user && user->profile ? &*user->profile : nullptr;
    for (const auto& kind : kinds) {
        std::vector<StoreStateProduct> products;
        for (const auto& product : offer.products)
            if (product.reward && std::any_of(product.reward->components.begin(), product.reward->components.end(),
                                              [&kind](const RewardComponent& c) { return c.type == kind.type; }))
                products.push_back(product);
        auto list = ProductList(products, I18n::Get(kind.title), *kind.style);
        // Skips only the counter of this kind; the other kind is still built.
        if (!list || !list->UserResourcesController()) continue;
        // The dash remains for time-limited coupons when there is no profile or the time has run
        // out. Single-use coupons show a number in every case, 0 without a profile.
        std::string text = "-";
        if (kind.type == RewardType::AD_COUPON) {
            text = std::to_string(profile ? profile->adCoupons.Value() : 0);
        } else if (profile) {
            // Both times are in UTC milliseconds: an expiry 90000 ms ahead is formatted as 90
            // seconds, while one that is now or in the past leaves the dash.
            const auto left = profile->timeAdCouponExpirationTime.Value() - AbsoluteTime::GetUTCTimeMillis();
            if (left > 0) text = TimeSpanExtensions::StandardFormat(std::chrono::milliseconds(left));
        }
        list->UserResourcesController()->UpdateResources({{IconFor(rewardIconResources, kind.type), text, 0}});
    }
}

}  // namespace game

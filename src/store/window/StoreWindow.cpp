/*
 * Turns store states into the rows of offers in the store window. Start subscribes to the data
 * source and to finished purchases; each state that arrives rebuilds all groups and navigation
 * buttons from nothing, so no tile is updated in place. A finished purchase updates the user,
 * shows the rewards and requests a refresh, whose result comes back through the same state
 * subscription. A failed refresh closes the window only if it has never received a state.
 */
#include "store/window/StoreWindow.h"

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/model/User.h"
#include "platform/engine/GameObject.h"
#include "platform/services/NumberFormat.h"
#include "store/purchase/StorePurchasesController.h"
#include "store/state/StoreDataSource.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::GameObject;
using platform::Ref;
using platform::RectTransform;

namespace {

// Brings the different optional offer types down to one base pointer, null when the offer is
// absent, which AddOffer skips. The pointer leads into the state, so it is valid only as long as
// the state is.
template <class T>
const StoreStateOffer* OfferOf(const std::optional<T>& offer) {
    return offer ? &*offer : nullptr;
}

// The subscription ends with the owner, and the text is checked again on each change because it
// may be gone sooner. A balance of 1234567 reads 1,234,567.
void FollowBalance(platform::Component& owner, const Ref<platform::Text>& text,
                   const platform::ReactiveProperty<std::int64_t>& balance) {
    if (!text) return;
    balance.AsObservable()
        .Subscribe([text](std::int64_t value) {
            if (text) text->SetText(platform::FormatNumber(value, "#,##0"));
        })
        .AddTo(owner);
}

}  // namespace

void StoreController::Start() {
    if (const auto& user = GameData::User(); user && user->profile) {
        FollowBalance(*this, coinsText, user->profile->coins);
        FollowBalance(*this, tokensText, user->profile->tokens);
    }
    auto self = RefAs<StoreController>();
    auto* source = StoreDataSource::instance();
    if (source)
        source->StoreState()
            .AsObservable()
            .Subscribe([self](const StoreDataSource::State& state) {
                if (self && state) {
                    // Stored before the rebuild; from here on a failed refresh leaves this window
                    // open.
                    self->_state = state;
                    self->Rebuild(*state);
                }
            })
            .AddTo(*this);
    if (source)
        source->OnRefreshFailed()
            .Subscribe([self](std::exception_ptr error) {
                if (self) self->OnRefreshFailed(error);
            })
            .AddTo(*this);
    StorePurchasesController::OnPurchaseFinished()
        .Subscribe([](const CompletedOrder& order) {
            // An order without an invoker counts as the store's own. Orders started with another
            // invoker are left to whoever started them, so their rewards are not shown here.
            if (order.PurchaseInvoker && *order.PurchaseInvoker != PurchaseInvoker::STORE) return;
            if (const auto& user = GameData::User()) user->UpdateAll(order.CollectionResponse.updatedUser);
            if (WindowsSpawner::instanceExists())
                if (auto window = WindowsSpawner::instance()->RewardsWindow())
                    window->ShowRewardsWindow(order.CollectionResponse.claimedReward.value_or(Reward{}), "");
            // The purchase may have changed what can be bought next, so the state is requested
            // again and the tiles are rebuilt from it.
            if (auto* store = StoreDataSource::instance()) store->RefreshStoreData(true);
        })
        .AddTo(*this);
    // Comes after the subscriptions, so that neither the result nor a failure of this request is
    // missed. A forced refresh the source already reports is not requested twice.
    if (source && !source->IsForcedRefresh()) source->RefreshStoreData(true);
}

void StoreController::OnRefreshFailed(std::exception_ptr error) {
    // Every open store window hears of the failure; the player reads of it once.
    static std::exception_ptr lastShown;
    // Exception pointers are equal only when they refer to the same exception object. Two windows
    // hearing of one failure give one dialog, while a later failure with the same text is shown
    // again.
    if (error != lastShown) {
        lastShown = error;
        DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
    }
    // Nothing will come to fill a window that shows no state: it goes rather than wait behind its
    // loading panel. One that shows a state keeps it.
    if (_state) return;
    if (auto window = gameObject().GetComponent<BaseWindowScript>()) window->CloseWindow();
}

void StoreController::Rebuild(const StoreStateResponse& state) {
    if (storeLevelText)
        storeLevelText->SetText(state.storeLevel ? std::to_string(state.storeLevel->storeLevel) : std::string());
    // Walks a copy of the child list, so destroying children cannot disturb the loop; those
    // already marked for destruction are passed over.
    if (offerGroupContainer)
        for (auto& child : std::vector(offerGroupContainer->gameObject().children()))
            if (!child->IsDestroyRequested()) GameObject::Destroy(child->ref());
    _groups.clear();
    if (offerNavigation) offerNavigation->Clear();

    // The one-time offer and the special offers share one group. The wrapper is held by a member
    // because AddOffer gets only a raw pointer, which must not outlive its object.
    auto special = std::make_shared<SpecialOffersWrapper>();
    special->oneTimeOffer = state.oneTimeOffer;
    special->specialOffers = state.specialOffers;
    _specialOffers = special;
    // The order of these calls is the order of groups and buttons from left to right; absent
    // offers leave no gap.
    AddOffer(_specialOffers.get(), I18n::Get("STORE_SPECIAL_OFFERS"));
    AddOffer(OfferOf(state.safeOffer), I18n::Get("SAFE"));
    AddOffer(OfferOf(state.questPassOffer), kQuestPassTitle);
    AddOffer(OfferOf(state.dailyOffer), I18n::Get("STORE_DAILY_DEALS"));
    AddOffer(OfferOf(state.lootBoxesOffer), I18n::Get("STORE_LOOT_BOXES"));
    AddOffer(OfferOf(state.stickersPackOffer), I18n::Get("STICKERS"));
    AddOffer(OfferOf(state.adCouponsOffer), I18n::Get("STORE_AD_COUPONS"));
    AddOffer(OfferOf(state.tokens), I18n::Get("TOKENS"), true);
    AddOffer(OfferOf(state.coins), I18n::Get("COINS"));
    // AddOffer lays out after each group it builds; this call matters when a state yields none, as
    // the row's width then has to drop to 0.
    LayOut();
}

void StoreController::AddOffer(const StoreStateOffer* offer, const std::string& title, bool isTokensOffer) {
    if (!offer || !offerGroupContainer || !offerGroupTemplate) return;
    auto group = offerGroupTemplate(offerGroupContainer->gameObject().ref(), *offer, title);
    if (!group) return;
    _groups.push_back(group);
    LayOut();
    if (!offerNavigation) return;
    offerNavigation->AddOffer(title, group, offer->AvailableFreeProductsCount() > 0);
    // Has to follow the navigation's AddOffer, because SetTokensOffer searches the pairs stored
    // there.
    if (isTokensOffer) offerNavigation->SetTokensOffer(group);
}

void StoreController::LayOut() {
    // The row is anchored at its left edge; each group follows the one before it.
    float x = 0;
    // With widths 900, 900 and 600 and a spacing of 20 the groups start at 0, 920 and 1840. x ends
    // at 2460, and taking off the trailing spacing makes the row 2440 wide.
    for (const auto& group : _groups) {
        if (!group) continue;
        group->SetAnchors({0, 0.5f}, {0, 0.5f});
        // With the pivot on the left edge, x is where the group begins, and the navigation reads
        // the same value as its left edge.
        group->SetPivot({0, 0.5f});
        group->SetAnchoredPosition({x, 0});
        x += group->rect().width + groupSpacing;
    }
    if (offerGroupContainer)
        offerGroupContainer->SetSizeWithCurrentAnchors(platform::Axis::Horizontal, _groups.empty() ? 0 : x - groupSpacing);
}

}  // namespace game

/*
 * Turns a promotion's plain data (a scene, a window name, an address, a machine or product id)
 * into the matching action or record. Targets are checked before anything visible starts, and a
 * missing one ends in a notice, a log warning or an empty result instead of a failure. The two
 * lookups return copies, which callers may keep; ProductText then turns a found product into the
 * line shown to the player.
 */
#include "lobby/promotions/PromotionActions.h"

#include "foundation/i18n/I18n.h"
#include "foundation/rewards/RewardsExtensions.h"
#include "lobby/slots/SlotsDataSource.h"
#include "platform/engine/Engine.h"
#include "platform/services/Browser.h"
#include "platform/services/Log.h"
#include "store/purchase/StandaloneStoreController.h"
#include "store/state/StoreDataSource.h"
#include "store/views/StorePriceButton.h"
#include "ui/standins/FeatureStandIns.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

void PromotionActions::MoveToScene(const std::string& scene) {
    // Checked before the loading screen appears, so a scene that does not exist never leaves the
    // player behind that screen.
    if (!FeatureStandIns::SceneExists(scene)) return;
    // The name is captured by value because the callback may run after the caller's string is
    // gone.
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN,
                                            [scene] { NavigationManager::LoadSceneOrFail(scene); });
}

void PromotionActions::OpenWindow(const std::string& window) {
    if (window.empty()) return;
    // Without a spawner even a known window name ends in the same notice as an unknown one. Names
    // are compared exactly, including case.
    auto* spawner = WindowsSpawner::instanceExists() ? WindowsSpawner::instance() : nullptr;
    if (!spawner) {
        FeatureStandIns::NotAvailableYet("The window \"" + window + "\"");
        return;
    }
    if (window == "Settings")
        spawner->SettingsWindow();
    else if (window == "GameSettings")
        spawner->GameSettingsWindow();
    else if (window == "NotificationsSettings")
        spawner->NotificationsSettingsWindow();
    else if (window == "DeleteAccount")
        spawner->DeleteAccountWindow();
    else if (window == "Languages")
        spawner->Languages();
    else
        FeatureStandIns::NotAvailableYet("The window \"" + window + "\"");
}

namespace {
// Returns the spawner, or shows the notice for the feature and returns null, so callers only test
// the pointer.
WindowsSpawner* Spawner(const char* feature) {
    if (WindowsSpawner::instanceExists()) return WindowsSpawner::instance();
    FeatureStandIns::NotAvailableYet(feature);
    return nullptr;
}
}  // namespace

void PromotionActions::OpenStore() {
    if (auto* spawner = Spawner("The store window")) spawner->Store();
}

void PromotionActions::OpenQuestPass() {
    if (auto* spawner = Spawner("The quest pass window")) spawner->QuestPassWindow();
}

void PromotionActions::OpenUrl(const std::string& url) {
    if (!url.empty()) platform::Engine::Current().Service<platform::Browser>().OpenURL(url);
}

// A returned machine always has its SlotInfo; both promotion controllers rely on that and
// dereference it unchecked. An id that is not found and a machine without a description give
// different warnings but the same empty result.
std::optional<SlotData> PromotionActions::PromotedMachine(std::int32_t slotId) {
    auto slot = SlotsDataSource::instanceExists() ? SlotsDataSource::GetSlotDataById(slotId) : std::nullopt;
    if (!slot) {
        platform::Log::Warning("The promoted machine " + std::to_string(slotId) + " is not in this build");
        return std::nullopt;
    }
    if (!slot->SlotInfo) {
        platform::Log::Warning("The promoted machine " + std::to_string(slotId) + " has no server description");
        return std::nullopt;
    }
    return slot;
}

namespace {

// Walks the sections of the state and returns the address of the first product with the id, or
// null. The order of the calls below is therefore the precedence: a product listed under both
// coins and the daily offer is taken from coins. The pointer refers into the state and must not
// outlive it.
const StoreStateProduct* FindIn(const StoreStateResponse& state, std::int64_t id) {
    const StoreStateProduct* found = nullptr;
    // By reference to the state's own products: the address kept must outlive the search.
    auto checkOne = [&](const StoreStateProduct& product) {
        // Once something is found, later matches are ignored; the walk goes on but changes
        // nothing.
        if (!found && product.id == id) found = &product;
    };
    auto check = [&](const std::optional<StoreStateProduct>& product) {
        if (product) checkOne(*product);
    };
    auto checkAll = [&](const std::vector<StoreStateProduct>& products) {
        for (const auto& product : products) checkOne(product);
    };
    if (state.coins) checkAll(state.coins->products);
    if (state.tokens) checkAll(state.tokens->products);
    if (state.oneTimeOffer) check(state.oneTimeOffer->product);
    if (state.specialOffers) check(state.specialOffers->product);
    if (state.dailyOffer)
        for (const auto& offer : state.dailyOffer->offers) check(offer.product);
    if (state.questPassOffer) {
        check(state.questPassOffer->questPassPremiumProduct);
        check(state.questPassOffer->questPassUltimateProduct);
    }
    if (state.adCouponsOffer) checkAll(state.adCouponsOffer->products);
    if (state.lootBoxesOffer) checkAll(state.lootBoxesOffer->products);
    if (state.stickersPackOffer) checkAll(state.stickersPackOffer->products);
    return found;
}

}  // namespace

// The standalone store's record wins over the state's record with the same id. The state itself
// may still be empty, which counts as not found, as does a missing data source.
std::optional<StoreStateProduct> PromotionActions::PromotedProduct(std::int64_t productId) {
    if (auto product = StandaloneStoreController::GetStoreProductById(productId)) return product;
    if (!StoreDataSource::instanceExists()) return std::nullopt;
    const auto& state = StoreDataSource::instance()->StoreState().Value();
    const auto* product = state ? FindIn(*state, productId) : nullptr;
    // Copied out, because the found pointer refers to the state's own products.
    return product ? std::optional<StoreStateProduct>(*product) : std::nullopt;
}

// Joins the reward's components in their order with plus signs and puts the price last. If the
// component texts are the bare amounts 100 and 500, tokens and coins at $0.99 read in English
// "Tokens 100 + Coins 500 — $0.99". Other reward types get no name in front.
std::string PromotionActions::ProductText(const StoreStateProduct& product) {
    std::string reward;
    if (product.reward)
        for (const auto& component : product.reward->components) {
            if (!reward.empty()) reward += " + ";
            // The currency's name before the amount reads right in every language's plural.
            if (component.type == RewardType::COINS) reward += I18n::Get("COINS") + " ";
            if (component.type == RewardType::TOKENS) reward += I18n::Get("TOKENS") + " ";
            reward += RewardsExtensions::GetComponentText(component);
        }
    const auto price = StorePriceButton::PriceText(product);
    // A product without reward text shows its price alone, with no leading dash.
    return reward.empty() ? price : reward + " \u2014 " + price;
}

}  // namespace game

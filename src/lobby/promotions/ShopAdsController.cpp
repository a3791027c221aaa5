/*
 * Decides when the big promotion appears over the lobby, which entry it shows and what a tap on it
 * does. Playing a machine sets a mark; the event information's arrival and each lobby load then
 * try ShowMainAd, which spends the mark and picks an entry from a pool. ShowBigAd stores that
 * entry as the current model and fades the picture in, and HideBigAd clears the model and fades it
 * out. The model, not the visible state, tells whether a tap or a hide still has something to do.
 * Texts are refilled each frame while a product or its price is awaited.
 */
#include "lobby/promotions/ShopAdsController.h"

#include <stdexcept>
#include <string>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "lobby/TutorialHooks.h"
#include "lobby/promotions/AdsAssetsDataSource.h"
#include "lobby/promotions/PromotionActions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Safe.h"
#include "platform/services/Log.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "server/rest/RestClient.h"
#include "slots/engine/navigator/SlotNavigator.h"
#include "startup/scenes/StartupScenes.h"
#include "store/payment/Purchaser.h"
#include "store/safe/SafeDialogWindow.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/dialogs/DialogsSpawner.h"
#include "ui/standins/NeighbourServices.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::Ref;
using platform::Unit;

namespace {

// True once the purchaser has the package with a non-empty localized price. FillTexts uses it to
// decide whether the product line must be filled again.
bool IapPriceKnown(const StoreStateProduct& product) {
    const auto package = Purchaser::GetIapPackageById(product.iapPackage.value_or(""));
    return package && !package->LocalizedPrice.empty();
}

bool PlayerIsClubMember() {
    const auto& user = GameData::User();
    return user && user->profile && user->profile->club.has_value();
}

// Without a user or profile the level is 0, which ShowMainAd treats like level 1: no promotion.
std::int64_t PlayerLevel() {
    const auto& user = GameData::User();
    return user && user->profile ? user->profile->level.Value() : 0;
}

bool PlayerBoughtTokens() {
    const auto& user = GameData::User();
    return user && user->misc && user->misc->userBoughtAnyTokens;
}

}  // namespace

void ShopAdsController::Awake() {
    Singleton::Awake();
    // An object already marked for destruction must not register the hooks below.
    if (gameObject().IsDestroyRequested()) return;
    // Both hooks are static functions that look up the instance when called, so they do nothing
    // when no controller exists.
    SlotNavigator::SetUserStartedPlayingListener(NotifyUserStartedPlayingOnSlot);
    NeighbourServices::current().hideBigAd = HideBigAd;
}

void ShopAdsController::Start() {
    if (const auto& config = AdsAssetsDataSource::MainAdsConfig())
        _mainAdsConfig = *config;
    else
        platform::Log::Error("Main ads configuration not found. Game was probably improperly initialized");
    // The tournament entry joins both purchase pools, not the event pool. This has to happen
    // before the pools are filled, because each pool copies its list and sizes its robin to it.
    if (GameData::ClubTournamentStarted() && _mainAdsConfig.clubTournamentAd) {
        _mainAdsConfig.beforeFirstPurchaseRandomAdKeys.push_back(*_mainAdsConfig.clubTournamentAd);
        _mainAdsConfig.afterFirstPurchaseRandomAdKeys.push_back(*_mainAdsConfig.clubTournamentAd);
    }
    auto pool = [](Pool& p, const std::vector<MainAd>& ads) {
        p.ads = ads;
        // An empty pool gets no robin; Draw tests for that and returns nothing.
        if (!ads.empty()) p.robin.emplace(static_cast<int>(ads.size()));
    };
    pool(_beforeFirstPurchase, _mainAdsConfig.beforeFirstPurchaseRandomAdKeys);
    pool(_afterFirstPurchase, _mainAdsConfig.afterFirstPurchaseRandomAdKeys);
    pool(_eventAds, _mainAdsConfig.eventAdKeys);

    RestClient::GameEvent()
        .GetGameEventInfo()
        .Subscribe(
            [this](const GameEventInfo& info) {
                // The flag and the information must both be set before ShowMainAd, which returns
                // early while either is missing. This call covers a lobby that was loaded before
                // the answer came.
                _infoAboutEventLoaded = true;
                GameData::GameEventInfo() = info;
                ShowMainAd();
            },
            [](std::exception_ptr) { DialogsSpawner::ShowCriticalError(I18n::Get("CONNECTION_ERROR_MSG")); })
        .AddTo(*this);

    if (mainAd) mainAd->onClick().Subscribe([this](Unit) { OnClickMainAd(); }).AddTo(*this);
    if (mainAdBackground) mainAdBackground->onClick().Subscribe([](Unit) { HideBigAd(); }).AddTo(*this);
    if (closeMainAdButton) closeMainAdButton->onClick().Subscribe([](Unit) { HideBigAd(); }).AddTo(*this);

    // The other trigger: each return to the lobby, under either of its names. If the event
    // information is still missing then, the mark is kept and the answer's own call shows the
    // promotion.
    platform::Engine::Current()
        .scenes()
        .SceneLoaded()
        .Subscribe([](const platform::SceneLoadedEvent& loaded) {
            if (loaded.name == kLobbySceneName || loaded.name == kLobbySceneAlias) ShowMainAd();
        })
        .AddTo(*this);
}

void ShopAdsController::ShowMainAd() {
    if (!instanceExists()) return;
    auto& self = *instance();
    // Returning here leaves the mark set. A level 1 player who has played a machine may thus get
    // the promotion at a later trigger, once level 2 is reached.
    if (!self._userLeftFromSlot || PlayerLevel() <= 1 || !self._infoAboutEventLoaded || !GameData::GameEventInfo())
        return;
    // A running tutorial darkens the lobby and leaves only its own elements usable: the promotion
    // waits, its mark kept, for the first lobby entry without one (after a skip, the reloaded lobby).
    if (TutorialHooks::AnyTutorialActive()) return;
    // Spent before an entry is chosen, so even when no entry is found the player must play a
    // machine again before the next try.
    self._userLeftFromSlot = false;
    const bool storeEvent = GameData::GameEventInfo()->isShopEvent;
    std::optional<MainAd> ad;
    // The first match decides. During a shop event a player who bought tokens gets the event
    // information first, if there is one, and the event pool after a first promotion has been
    // shown. One who never bought tokens gets the same information first, then the pool for
    // players before their first purchase.
    if (!self._firstMainAdShown && storeEvent && self._mainAdsConfig.eventInfoAd) {
        platform::Log::Info("Show event info ad");
        ad = self._mainAdsConfig.eventInfoAd;
    } else if (PlayerBoughtTokens() && storeEvent) {
        platform::Log::Info("Show event ads pool (users after first purchase)");
        ad = self.GetRandomEventAd();
    } else if (PlayerBoughtTokens()) {
        platform::Log::Info("Show ads after first purchase");
        ad = self.GetRandomMainAdAfterFirstPurchase();
    } else {
        platform::Log::Info("Show ads before first purchase");
        ad = self.GetRandomMainAdBeforeFirstPurchase();
    }
    if (!ad) {
        platform::Log::Info("No promotion to show");
        return;
    }
    self.ShowBigAd(*ad);
    self._firstMainAdShown = true;
}

void ShopAdsController::NotifyUserStartedPlayingOnSlot() {
    if (instanceExists()) instance()->_userLeftFromSlot = true;
}

// Draws an entry at random, leaving out club entries on request and the entry shown last when
// there is another choice. Returns nothing for a pool that is empty or holds only left-out
// entries.
std::optional<MainAd> ShopAdsController::Draw(Pool& pool, bool skipClubs) {
    const int n = static_cast<int>(pool.ads.size());
    if (n == 0 || !pool.robin) return std::nullopt;
    auto allowed = [&](int i) { return !(skipClubs && pool.ads[i].actionType == MainAdAction::MOVE_TO_CLUBS); };
    // Counts the entries that may be shown at all: a pool of 3 with one club entry gives 2 for a
    // club member. At 1 the ban on repeats is lifted, otherwise the second draw would find
    // nothing.
    int choices = 0;
    for (int i = 0; i < n; ++i) choices += allowed(i) ? 1 : 0;
    if (choices == 0) return std::nullopt;
    // The entry shown last is left out while another may be shown, so two in a row always differ.
    auto acceptable = [&](int i) { return allowed(i) && (i != pool.lastShown || choices == 1); };
    int chosen = -1;
    // Bounded so that an unlucky walk cannot go on for long: a pool of 3 gets at most 12 draws
    // before the ordered scan takes over.
    for (int attempt = 0; attempt < 4 * n && chosen < 0; ++attempt) {
        const int i = pool.robin->Next();
        if (acceptable(i)) chosen = i;
    }
    // The random walk kept missing (a pool mostly of left-out entries): the next acceptable one.
    for (int i = 0; chosen < 0 && i < n; ++i)
        if (acceptable((pool.lastShown + 1 + i) % n)) chosen = (pool.lastShown + 1 + i) % n;
    // An acceptable entry exists by now: a single allowed one may repeat, and of two or more at
    // least one differs from the last. The scan starts after the last one shown; with 3 entries
    // and lastShown 2 it begins at (2 + 1 + 0) % 3 = 0.
    pool.lastShown = chosen;
    return pool.ads[chosen];
}

// Club members are not offered entries that lead to the clubs; the event pool below applies no
// such filter.
std::optional<MainAd> ShopAdsController::GetRandomMainAdBeforeFirstPurchase() {
    return Draw(_beforeFirstPurchase, PlayerIsClubMember());
}
std::optional<MainAd> ShopAdsController::GetRandomMainAdAfterFirstPurchase() {
    return Draw(_afterFirstPurchase, PlayerIsClubMember());
}
std::optional<MainAd> ShopAdsController::GetRandomEventAd() { return Draw(_eventAds, false); }

bool ShopAdsController::IsShowing() const { return mainAdBackground && mainAdBackground->gameObject().activeSelf(); }

void ShopAdsController::ShowBigAd(const MainAd& ad) {
    _mainAdModel = ad;
    if (!mainAd || !mainAdGroup || !mainAdBackground) return;
    // A hide may still be running on the same picture; it is stopped first so that two tweens do
    // not drive one scale and alpha.
    _tween.Kill();
    auto rect = mainAd->gameObject().GetComponent<platform::RectTransform>();
    if (rect) {
        // The previous hide leaves the picture raised and shrunk, so position and scale are set
        // anew before each showing.
        rect->SetAnchoredPosition({0, 0});
        rect->SetLocalScale(platform::Vector3(0.75f, 0.75f, 1));
    }
    if (auto image = mainAd->gameObject().GetComponent<platform::Image>()) image->SetSprite(ad.adSprite);
    FillTexts();
    // Transparent before the backdrop is activated, so the picture does not flash at full strength
    // before the fade.
    mainAdGroup->SetAlpha(0);
    mainAdBackground->gameObject().SetActive(true);
    auto sequence = platform::Tweens::NewSequence();
    if (rect) sequence.Join(platform::ScaleTo(*rect, 1.0f, 0.25).SetEase(platform::Ease::OutQuad));
    sequence.Join(platform::FadeTo(*mainAdGroup, 1, 0.25));
    sequence.SetTarget(*this);
    _tween = sequence;
}

// Works out the texts and the pending flag afresh from the current model, which makes it fit for
// showing, for the frame-by-frame retry and for a change of language. Without a model it only
// clears the flag.
void ShopAdsController::FillTexts() {
    _productPending = false;
    if (!_mainAdModel) return;
    const auto& ad = *_mainAdModel;
    if (mainAdName) mainAdName->SetText(ad.adSprite);
    if (mainAdText) mainAdText->SetText(ad.textKey.empty() ? std::string() : I18n::Get(ad.textKey));
    std::string product;
    if (ad.productId != 0) {
        if (const auto found = PromotionActions::PromotedProduct(ad.productId)) {
            product = PromotionActions::ProductText(*found);
            // The store's packages may come after its state: until the price is known the text reads
            // it as unavailable, so it is filled again once the price arrives.
            _productPending = found->priceType == StorePriceType::IAP && !IapPriceKnown(*found);
        } else {
            // The product may still arrive with the stores' first answers, so an unknown id is
            // looked up again too; until then the line stays empty.
            _productPending = true;
        }
    }
    if (mainAdProduct) mainAdProduct->SetText(product);
}

void ShopAdsController::Update() {
    // The backdrop stays active during the hide's fade, but the model is gone by then, so one more
    // call clears the flag and the retries end.
    if (_productPending && IsShowing()) FillTexts();
}

void ShopAdsController::ReloadTranslations() { FillTexts(); }

void ShopAdsController::HideBigAd() {
    if (!instanceExists()) return;
    auto& self = *instance();
    if (!self._mainAdModel) return;
    // Cleared before the animation, so a second close or a tap during the fade finds no model and
    // returns, and the running hide is not restarted.
    self._mainAdModel.reset();
    if (!self.mainAd || !self.mainAdGroup || !self.mainAdBackground) return;
    self._tween.Kill();
    auto rect = self.mainAd->gameObject().GetComponent<platform::RectTransform>();
    auto sequence = platform::Tweens::NewSequence();
    if (rect) {
        sequence.Join(platform::ScaleTo(*rect, 0.75f, 0.2).SetEase(platform::Ease::InQuart));
        sequence.Join(platform::MoveLocalYTo(*rect, 100, 0.2).SetEase(platform::Ease::InQuart));
    }
    // Shrinking and rising take 0.2 s and the fade 0.35 s. Joined, they start together, so the
    // backdrop is switched off after 0.35 s.
    sequence.Join(platform::FadeTo(*self.mainAdGroup, 0, 0.35));
    // The callback holds the backdrop's reference instead of the controller and tests it before
    // use.
    auto backdrop = self.mainAdBackground;
    sequence.OnComplete([backdrop] {
        if (backdrop) backdrop->gameObject().SetActive(false);
    });
    sequence.SetTarget(self);
    self._tween = sequence;
}

void ShopAdsController::OnClickMainAd() {
    if (!_mainAdModel) return;
    // A copy, since the action may itself lead to HideBigAd, which resets the model this entry
    // comes from.
    const auto ad = *_mainAdModel;
    // The action first, then the hide, whatever the action did.
    platform::SafeCall("the promotion's action", [&ad] { DoMainAdAction(ad); });
    HideBigAd();
}

void ShopAdsController::DoMainAdAction(const MainAd& ad) {
    switch (ad.actionType) {
        case MainAdAction::NONE: return;
        case MainAdAction::MOVE_TO_CLUBS: PromotionActions::MoveToScene("Clubs"); return;
        case MainAdAction::MOVE_TO_SCENE: PromotionActions::MoveToScene(ad.sceneToMove); return;
        // Navigates only when the machine's requirements are met; otherwise a dialog explains why.
        // A machine that is not found ends with PromotedMachine's warning alone.
        case MainAdAction::MOVE_TO_SLOT: {
            const auto slot = PromotionActions::PromotedMachine(ad.slotId);
            if (!slot) return;
            if (slot->SlotInfo->SlotRequirementsMet()) {
                SlotNavigator::NavigateToSlot(*slot);
                return;
            }
            DialogBuilder(I18n::Get("INFORMATION"), I18n::Get("SLOT_UNLOCK_REQUIREMENTS_NOT_MET"), true)
                .Simple([] {}, "")
                .CloseWindowOnAnyButtonClick(true)
                .Show();
            return;
        }
        case MainAdAction::OPEN_URL: PromotionActions::OpenUrl(ad.url); return;
        case MainAdAction::OPEN_WINDOW: PromotionActions::OpenWindow(ad.windowToOpen); return;
        case MainAdAction::OPEN_QUEST_PASS_WINDOW: PromotionActions::OpenQuestPass(); return;
        case MainAdAction::OPEN_STORE_WINDOW: PromotionActions::OpenStore(); return;
        case MainAdAction::OPEN_SAFE_WINDOW: SafeDialogWindow::Open(); return;
        case MainAdAction::OPEN_TREASURE_MAP_WINDOW: WindowsSpawner::OpenTreasureHunt(); return;
    }
    // Reached only by a value outside the enum, as every case returns. It is thrown inside
    // OnClickMainAd's SafeCall, ahead of the hide.
    throw std::out_of_range("ActionType");
}

}  // namespace game

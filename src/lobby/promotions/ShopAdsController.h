// The lobby's full-screen promotion (the big promotion): after the player comes back from a game (and
// once after start), the first lobby entry of a player above level 1 shows one promotion (held back
// while a tutorial runs, to the first entry after it), drawn from the pools of the promotion asset:
// the store event's announcement first during a store event, then the event pool for players who
// bought tokens, else the pool after or before the first purchase. A tap on the picture performs its
// action and hides it; a tap on the backdrop or the close button hides it. The controller asks the
// game server for the current event on its first frame; three failed requests end in the critical
// error. The picture's texts show its name, its text and the product it advertises with the price
// (filled in once the product's price is known, and again in a newly chosen language). A single
// instance kept with the lobby's managers; its picture lies over the lobby and under the windows.
// Main thread only.
#pragma once

#include <optional>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/i18n/ITranslationsReloader.h"
#include "foundation/random/RandomRobin.h"
#include "lobby/promotions/PromotionsData.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"

namespace game {

class ShopAdsController : public Singleton<ShopAdsController>, public ITranslationsReloader {
public:
    // Editor values: the backdrop (a button over the whole screen), the picture (a button with an
    // opacity group) and the close button.
    platform::Ref<platform::Button> mainAdBackground;
    platform::Ref<platform::Button> mainAd;
    platform::Ref<platform::CanvasGroup> mainAdGroup;
    platform::Ref<platform::Button> closeMainAdButton;
    // The picture's name, its text and its product with the price; each optional.
    platform::Ref<platform::Text> mainAdName;
    platform::Ref<platform::Text> mainAdText;
    platform::Ref<platform::Text> mainAdProduct;

    // Shows a promotion when a controller exists, the player came from a game (or just started), is
    // above level 1, the game event is known and no tutorial runs.
    static void ShowMainAd();
    // Marks that the player started playing on a machine; nothing without a controller.
    static void NotifyUserStartedPlayingOnSlot();
    // Animates the shown promotion away; nothing without a controller or a promotion.
    static void HideBigAd();

    void ShowBigAd(const MainAd& ad);
    // Performs the promotion's action; std::out_of_range ("ActionType") for a value outside the table.
    static void DoMainAdAction(const MainAd& ad);
    // The next entry of a purchase pool (a club member gets no MOVE_TO_CLUBS entry) or of the event
    // pool; none when the pool has nothing to show.
    std::optional<MainAd> GetRandomMainAdBeforeFirstPurchase();
    std::optional<MainAd> GetRandomMainAdAfterFirstPurchase();
    std::optional<MainAd> GetRandomEventAd();

    bool UserLeftFromSlot() const { return _userLeftFromSlot; }
    // The promotion on the screen (or coming up), none while none is.
    const std::optional<MainAd>& ShownAd() const { return _mainAdModel; }
    bool IsShowing() const;

    void ReloadTranslations() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    struct Pool {
        std::vector<MainAd> ads;
        std::optional<RandomRobin> robin;
        int lastShown = -1;
    };
    static std::optional<MainAd> Draw(Pool& pool, bool skipClubs);
    void OnClickMainAd();
    void FillTexts();

    MainAdsConfiguration _mainAdsConfig;
    std::optional<MainAd> _mainAdModel;
    bool _firstMainAdShown = false;
    bool _infoAboutEventLoaded = false;
    bool _userLeftFromSlot = true;
    // The shown promotion's product has no price yet (the store's first answers still to come).
    bool _productPending = false;
    Pool _beforeFirstPurchase;
    Pool _afterFirstPurchase;
    Pool _eventAds;
    platform::Sequence _tween;
};

}  // namespace game

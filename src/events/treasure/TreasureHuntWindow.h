// The treasure hunt window: the board, the time until the map resets, the player's compasses, the
// spin button, the compass packs for sale and the advert compass. Its controller spends compasses on
// spins (free ones first), offers the smallest pack when the player has none, buys packs and the
// advert compass through the store's purchase road naming TREASURE_HUNT as their origin, plays each
// spin's result (the walk, the rewards, the merge of the player, a level-up, the field's new tier,
// the return to the lowest ring after a jackpot) and keeps spins, purchases and closing apart: the
// close button is locked while a spin runs and ignored while a purchase runs. A map that cannot be
// loaded closes the window with the failure's text; a failed spin puts the counters back; a spin
// answer the board cannot play ends the walk, leaves the window idle and reloads the map.
// Main thread only.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "events/treasure/TreasureHuntBoard.h"
#include "events/treasure/TreasureHuntMapDataSource.h"
#include "events/treasure/TreasureHuntProbabilityTable.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "store/purchase/PurchaseInvoker.h"
#include "store/views/StorePriceButton.h"
#include "ui/levelup/LevelUpEffect.h"
#include "ui/widgets/CountdownTimer.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class TreasureHuntCompassesPurchaseView : public platform::Component {
public:
    platform::Ref<platform::Text> compassesCountText;
    platform::Ref<StorePriceButton> priceButton;
    platform::Ref<platform::Button> purchaseButton;

    void Init(const StoreStateProduct& product, std::function<void()> onClick);

protected:
    void Start() override;

private:
    std::function<void()> _onClick;
};

class PurchaseCompassesDialog : public BaseWindowScript {
public:
    platform::Ref<platform::Text> compassesValueText;
    platform::Ref<platform::Text> priceText;
    platform::Ref<platform::Button> confirmButton;

    void Init(const std::string& price, std::int64_t compassesValue);
    platform::Observable<platform::Unit> OnConfirmButtonClicked() const;
};

class TreasureHuntWindow : public BaseWindowScript {
public:
    platform::Ref<platform::Button> closeButton;
    platform::Ref<platform::Text> timeToRefreshText;
    platform::Ref<platform::Text> compassesText;
    platform::Ref<platform::Text> spinButtonText;
    platform::Template<LevelUpEffect> levelUpEffect;
    std::vector<platform::Ref<TreasureHuntCompassesPurchaseView>> compassesPurchaseViews;
    platform::Ref<StorePriceButton> compassesForAdButton;
    float compassesValueUpdateAnimationDuration = 0.5f;
    platform::Color closeButtonDisabledColor{0.5f, 0.5f, 0.5f, 1};

    void SetCompassesValue(std::int64_t value);
    void UpdateCompassesValue(std::int64_t value);
    void SetupSpinButton(std::int64_t freeSpinsValue);
    void UpdateTimer(const std::string& text);
    void BindPremiumCompassesPurchaseViews(const std::vector<StoreStateProduct>& products);
    void BindAdCompassView(const std::optional<StoreStateProduct>& product);
    platform::Routine ShowLevelUpEffect(std::int32_t level);
    void SetCloseButtonInteractable(bool interactable);
    platform::Observable<platform::Unit> OnCloseButtonClicked() const;
    platform::Observable<StoreStateProduct> OnCompassesPurchaseViewClicked() const {
        return _onCompassesPurchaseViewClicked.AsObservable();
    }

protected:
    void OnDestroy() override;

private:
    platform::Tween _compassesValueUpdateTween;
    platform::Tween _closeButtonStateChangeTween;
    platform::Subject<StoreStateProduct> _onCompassesPurchaseViewClicked;
};

class TreasureHuntWindowController : public platform::Component {
public:
    platform::Ref<TreasureHuntWindow> window;
    platform::Ref<TreasureHuntBoard> board;
    platform::Ref<CountdownTimer> mapRefreshTimer;
    platform::Ref<platform::Button> spinButton;
    platform::Ref<platform::Button> freeSpinForAdButton;
    platform::Ref<platform::GameObject> progressBar;
    platform::Ref<PurchaseCompassesDialog> purchaseCompassesDialog;

    void OnSpinButtonClicked();
    void OnFreeSpinForAdButtonClicked();
    void OnCloseButtonClicked();
    void StartPurchase(const StoreStateProduct& product);

    bool Spinning() const { return _spinning; }
    bool Purchasing() const { return _purchasingProduct; }
    const std::optional<StoreStateProduct>& CompassesForAdProduct() const { return _compassesForAdProduct; }
    const std::optional<StoreStateProduct>& CheapestCompassesPackage() const { return _cheapestCompassesPackage; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    const TreasureHuntMapDataSource::State& MapState() const;
    bool IsLoading() const;
    void OnMapStateChanged(const TreasureHuntMapDataSource::State& state);
    void LoadingStateChanged(bool loading);
    void OnMapStateLoadingFail(std::exception_ptr error);
    void OnPurchaseFinished(const CompletedOrder& order);
    void OnSpinFailed(std::exception_ptr error);
    void OnSpinUnplayable(const TreasureMapSpinResponse& answer);
    void BackToIdle();
    void ReloadMap();
    platform::Routine ShowResult(TreasureMapSpinResponse answer);

    std::optional<StoreStateProduct> _compassesForAdProduct;
    std::optional<StoreStateProduct> _cheapestCompassesPackage;
    bool _purchasingProduct = false;
    bool _spinning = false;
    // The map is asked for again once the spin's request has ended.
    bool _reloadWhenLoaded = false;
};

}  // namespace game

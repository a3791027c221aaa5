// The album's pack row and its purchases. StickersPacksManager keeps one StickersPackController per
// pack for sale (its look by tier, stickers per pack, the owned badge "9+" above nine, and a button
// that opens an owned pack or buys one at its real-money price, "UNAVAILABLE" when the store or the
// phone store lacks it), FreeStickersPackController the free pack (open when owned, else taken for
// free once its store product's wait is over, grey with the time left until then), and
// StickersPurchaseUIManager every purchase the album starts (invoker STICKERS): it reloads the packs,
// shows what was bought in the rewards window and merges the player. Orders of other features are
// left alone. The tutorial mode lets the stickers tutorial drive one pack view. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/GreyscaleEffect.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "stickers/album/StickersData.h"
#include "store/purchase/PurchaseInvoker.h"
#include "store/views/StorePriceButton.h"

namespace game {

class StickersPackOpeningUIManager;

class StickersPurchaseUIManager : public platform::Component {
public:
    platform::Ref<StickersPackDataProvider> packDataProvider;

    // Buys one of the real-money product sold under that package name; a failure to start is logged.
    void StartPurchase(const std::string& storePackageName);
    void OnPurchaseCompleted(const CompletedOrder& order);

protected:
    void Start() override;
};

class StickersPackController : public platform::Component {
public:
    struct TierConfiguration {
        platform::Sprite icon;
        platform::Sprite background;
        platform::Color countTextColor = platform::Color::white();
    };

    std::vector<TierConfiguration> tierConfigurations;
    platform::Ref<platform::Image> iconImage;
    platform::Ref<platform::Image> backgroundImage;
    platform::Ref<platform::Text> stickersCountText;
    platform::Ref<platform::Text> packsCountText;
    platform::Ref<platform::GameObject> packsCountIndicator;
    platform::Ref<platform::Text> purchaseButtonText;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Button> probabilitiesButton;

    // A pack list the tutorial publishes for the row.
    platform::Subject<StickersPackListResponse> OnDataUpdateEvent;

    void Bind(const StickersPackResponse& pack, const platform::Ref<StickersPurchaseUIManager>& purchaseManager,
              const platform::Ref<StickersPackOpeningUIManager>& openingManager);
    const TierConfiguration* TierLook(std::int32_t tier) const;
    static std::string GetStorePrice(const StickersPackResponse& pack);
    static bool IsButtonInPurchaseMode(const StickersPackResponse& pack) { return pack.ownedPacks == 0; }
    // "9+" above nine.
    static std::string OwnedText(std::int32_t owned);
    void OnClick();
    void ShowProbabilitiesDialog();
    const std::optional<StickersPackResponse>& BoundPack() const { return _boundPack; }

    // The stickers tutorial's mode.
    void SetPackTutorial(std::function<void()> action);
    void RefreshPacks(const StickersPackListResponse& packs) { OnDataUpdateEvent.OnNext(packs); }
    void DisableProbabilitiesButton();
    void FakeDecrementPacksAmount();

protected:
    void Start() override;

private:
    void ShowOwned(std::int32_t owned);
    platform::Routine OpenTutorialPack();

    platform::Ref<StickersPurchaseUIManager> _purchaseUIManager;
    platform::Ref<StickersPackOpeningUIManager> _openingUIManager;
    std::optional<StickersPackResponse> _boundPack;
};

class StickersPacksManager : public platform::Component {
public:
    platform::Ref<StickersPackDataProvider> packDataProvider;
    platform::Ref<StickersPurchaseUIManager> purchaseUIManager;
    platform::Ref<StickersPackOpeningUIManager> openingUIManager;
    platform::Ref<platform::GameObject> layoutGroup;
    platform::Template<StickersPackController> packTemplate;

    const std::vector<platform::Ref<StickersPackController>>& Views() const { return _views; }
    void RefreshWithData(const StickersPackListResponse& packs);

protected:
    void Start() override;

private:
    void Rebind(const std::vector<StickersPackResponse>* packs, bool follow);

    std::vector<platform::Ref<StickersPackController>> _views;
    std::vector<const StickersPackController*> _followed;
};

class FreeStickersPackController : public platform::Component {
public:
    platform::Ref<StickersPackDataProvider> packDataProvider;
    platform::Ref<StickersPackOpeningUIManager> openingUIManager;
    platform::Ref<platform::GreyscaleEffect> backgroundEffect;
    platform::Ref<platform::Text> actionText;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Button> probabilitiesButton;
    platform::Ref<StorePriceButton> priceButton;
    platform::Ref<platform::GameObject> activityBadge;
    platform::Ref<platform::Text> activityBadgeText;

    void UpdateUI(const std::optional<StickersFreePackResponse>& data);
    void OnClick();
    void ShowProbabilitiesDialog();
    bool Greyed() const { return _grey; }

protected:
    void Start() override;

private:
    void SetGrey(bool grey);

    std::optional<StickersFreePackResponse> _freePackData;
    bool _grey = false;
};

}  // namespace game

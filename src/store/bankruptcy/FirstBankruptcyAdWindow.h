// The offer shown the first time a player runs out of coins at a machine: a free coin gift and, beside
// it, a token package sold for real money at a tenth of its worth. By default the player takes one of
// the two and the window closes; with the remote switch "both_options_in_first_bankruptcy_ad_available"
// the player may take both, and the close button shows after the gift. The gift is claimed under the
// dimming loading screen with the window's input blocked; a claim the server refuses for good ends
// the wait and shows the server's text. The package is bought through the purchase flow with the
// origin BANKRUPTCY; only purchases of that origin change the window. Opened by OpenFirstBankruptcyAdWindow.
// Main thread only.
#pragma once

#include <optional>

#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "server/rest/FirstBankruptcyWS.h"
#include "server/rest/StoreRecords.h"
#include "store/purchase/PurchaseInvoker.h"
#include "ui/widgets/CountdownTimer.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class FirstBankruptcyAdWindow : public BaseWindowScript {
public:
    // The product's tokens are shown struck through at this fraction (integer division).
    static constexpr std::int64_t kStruckDivisor = 11;
    // Both token values without a product.
    static constexpr std::int64_t kValueWithoutProduct = 63;

    platform::Ref<platform::Text> freeCoinsTextValue;
    platform::Ref<platform::Button> freeCoinsButton;
    platform::Ref<platform::Text> freeCoinsButtonText;
    platform::Ref<platform::Text> tokensValueText;
    platform::Ref<platform::Button> purchaseTokensButton;
    platform::Ref<platform::Text> purchaseTokensButtonText;
    platform::Ref<platform::GameObject> orTextObject;
    platform::Ref<platform::GameObject> closeButtonObject;
    platform::Sprite buttonDisabledSprite;
    platform::AudioClipPtr coinsCollectionSound;
    bool bothOptionsAvailable = false;
    std::optional<StoreStateProduct> tokensPromoStoreProduct;

    void Init(const BankruptcyOfferResponse& response);

protected:
    void Awake() override;

private:
    void ClaimFreeCoins();
    void OnFreeCoinsClaimed();
    void OnClaimFailed(std::exception_ptr error);
    void PurchaseTokens();
    void OnPurchaseFinished(const CompletedOrder& order);
    void SetInputBlocked(bool blocked);
    static void MarkClaimed(const platform::Ref<platform::Button>& button, const platform::Ref<platform::Text>& text,
                            const platform::Sprite& sprite);

    platform::CompositeDisposable _claim;
};

// The countdown beside the package: a minute on the server-anchored clock, "mm:ss" each second, then
// "00:00"; it changes nothing else. With the remote switch "show_timer_in_bankruptcy_ad" off it
// removes itself.
class FirstBankruptcyAdTokensPromoTimer : public platform::Component {
public:
    static constexpr std::int64_t kCountdownMillis = 60'000;

    platform::Ref<platform::Text> timeLeftText;
    platform::Ref<CountdownTimer> timer;

protected:
    void Start() override;
};

platform::Template<FirstBankruptcyAdWindow> FirstBankruptcyAdWindowTemplate();
// Opens the offer's window over the other windows and fills it; none without a windows spawner.
platform::Ref<FirstBankruptcyAdWindow> OpenFirstBankruptcyAdWindow(const BankruptcyOfferResponse& response);

}  // namespace game

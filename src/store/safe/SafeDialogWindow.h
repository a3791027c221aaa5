// The safe window that the header's safe button opens: the safe's picture with its door open, the
// coins stored and the capacity (written by the remote setting "safe_notation"), the fill as a
// percentage and a bar, and the button that buys the stored coins out. The content stays hidden until
// the safe has loaded. A product the phone store's catalogue has no price for leaves the buy button
// inert. A finished purchase fires OnSafePurchased, shows the coins won in the rewards window, merges
// the player the server sent and closes the window. The info button opens the safe info window (fixed
// content). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Template.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "server/rest/StoreRecords.h"
#include "store/safe/SafeView.h"
#include "store/views/StorePriceButton.h"
#include "store/views/StorePurchaseButton.h"
#include "ui/buttons/KvButton.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

// The coin texts of a safe record by the "safe_notation" setting: 1 and 2 write the coins in
// engineering notation with 4 significant digits and 2 also shows the secondary text; any other value
// writes "#,##0". The secondary text always holds "(#,##0)" of the balance.
struct SafeCoinTexts {
    std::string stored;
    std::string maximum;
    std::string secondary;
    bool secondaryShown = false;

    static SafeCoinTexts Of(const SafeProductResponse& safe, std::int64_t notation);
};

// The product has a price the player can pay with: a money product needs the catalogue's
// localized price.
bool SafeProductPurchasable(const StoreStateProduct& product);

// Shows a safe record's fill and product on the views both the safe window and the store's safe group
// have: the percentage, the bar, the price, and a purchase bound as available, or an inert buy button
// when there is nothing the player can pay for. True when the purchase is bound.
bool ShowSafeFillAndProduct(const SafeProductResponse& safe, platform::Text* fillPercentageText,
                            platform::Image* fillProgressBar, StorePriceButton* priceButton, platform::Button* buyButton,
                            StorePurchaseButton* purchaseButton);

class SafeDialogWindow : public BaseWindowScript {
public:
    // Editor values.
    platform::Ref<StorePriceButton> priceButton;
    platform::Ref<platform::Button> buyButton;
    platform::Ref<StorePurchaseButton> purchaseButton;
    platform::Ref<platform::Text> priceText;  // not used
    platform::Ref<platform::Text> storedCoinsText;
    platform::Ref<platform::Text> storedCoinsTextSecondary;
    platform::Ref<platform::Text> maxStoredCoinsText;
    platform::Ref<platform::Text> fillPercentageText;
    platform::Ref<platform::Image> fillProgressBar;
    platform::Ref<platform::GameObject> window;
    platform::Ref<SafeView> safeView;
    platform::Ref<KvButton> infoButton;

    platform::Observable<platform::Unit> OnSafePurchased() const { return _onSafePurchased.AsObservable(); }

    // A new safe window over the other windows; none without a window spawner.
    static platform::Ref<SafeDialogWindow> Open();

protected:
    void Awake() override;
    void Start() override;

private:
    void Show(const SafeProductResponse& safe);
    void OnPurchaseFinished(const CompletedOrder& order);

    platform::Signal _onSafePurchased;
};

// The window that tells what the safe is: a title, a text and a close button.
class SafeInfoWindow : public BaseWindowScript {
public:
    platform::Ref<platform::Button> closeButton;
    platform::Ref<platform::Button> background;

    static platform::Ref<SafeInfoWindow> Open();

protected:
    void Start() override;
};

platform::Template<SafeDialogWindow> SafeDialogWindowTemplate();
platform::Template<SafeInfoWindow> SafeInfoWindowTemplate();

}  // namespace game

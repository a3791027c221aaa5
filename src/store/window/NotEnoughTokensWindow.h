// What any feature shows when the player lacks tokens for a price. Remote configuration
// ("not_enough_tokens_dialog") picks the presentation: "A" a window whose button leads into the
// store's token group, "B" a window offering the smallest token package that covers what is missing
// (the largest when none does) for direct purchase, "C" (the default) the plain information dialog.
// Variant B needs a loaded store state with token packages; without them it shows variant C's dialog.
// Opened through WindowsSpawner::NotEnoughTokensWindow. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/toolkit/Text.h"
#include "server/rest/StoreRecords.h"
#include "store/views/StorePriceButton.h"
#include "store/views/StorePurchaseButton.h"
#include "ui/buttons/KvButton.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class NotEnoughTokensWindow : public BaseWindowScript {
public:
    static constexpr double kStoreScrollDelaySeconds = 0.3;

    platform::Ref<platform::GameObject> tokensValueContainer;
    platform::Ref<platform::Text> tokensValue;
    platform::Ref<platform::Text> positiveButtonText;
    platform::Ref<KvButton> positiveButton;
    // On the positive button's object: variant B's price and purchase, switched off in variant A.
    platform::Ref<StorePriceButton> priceButton;
    platform::Ref<StorePurchaseButton> purchaseButton;

    static void ShowNotEnoughTokensDialogWindow(std::int64_t priceInTokens);

    // The tokens a package gives: the value of its last TOKENS component (of its last component when
    // it has none of that type); 0 without components.
    static std::int64_t TokenAmount(const StoreStateProduct& package);
    // The first package by token amount that covers missing, else the largest; none without packages.
    static std::optional<StoreStateProduct> PackageFor(const std::vector<StoreStateProduct>& packages,
                                                       std::int64_t missing);

    // Set up right after opening, before the window's first frame.
    void SetUpVariantA();
    void SetUpVariantB(const StoreStateProduct& package);
    const std::optional<StoreStateProduct>& OfferedPackage() const { return _package; }

private:
    void LeadToTokens();

    std::optional<StoreStateProduct> _package;
};

}  // namespace game

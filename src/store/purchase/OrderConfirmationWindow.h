// The window that asks the player to confirm a server order: its price (the phone store's localized
// price for an in-app order, coins in engineering notation, tokens "#,##0", or "WATCH_AD") and what
// it gives. Confirm fires OnOrderConfirmed; cancel, the background, or the window going without a
// choice (every window closed at once) fire OnOrderCanceled with the order id. Either fires once.
// Opened by the purchase flow. Main thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "server/rest/StoreRecords.h"
#include "ui/rewards/RewardView.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class OrderConfirmationWindow : public BaseWindowScript {
public:
    // Reward rows beyond this count show as one summary view.
    static constexpr std::size_t kMaxRewardRows = 6;

    platform::Ref<platform::Button> background;
    platform::Ref<platform::Button> confirmButton;
    platform::Ref<platform::Button> cancelButton;
    platform::Sprite defaultCurrencySprite;
    platform::Sprite tokensCurrencySprite;
    platform::Sprite coinsCurrencySprite;
    platform::Sprite adCurrencySprite;
    platform::Ref<platform::Text> costValueText;
    platform::Ref<platform::Image> costImage;
    // The first reward row; further rows are copies of rewardRow placed beside it.
    platform::Ref<RewardView> receivedResourceComponentObject;
    platform::Template<RewardView> rewardRow;

    void Init(const StoreOrderResponse& order);
    platform::Observable<platform::Unit> OnOrderConfirmed() const { return _onOrderConfirmed.AsObservable(); }
    platform::Observable<std::string> OnOrderCanceled() const { return _onOrderCanceled.AsObservable(); }

    // The price icon and text of the order. Throws std::out_of_range for an unknown price type.
    std::pair<platform::Sprite, std::string> GetPriceRepresentation(const StoreOrderResponse& order) const;
    // Every reward row shown, the first one first.
    std::vector<platform::Ref<RewardView>> RewardRows() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateTransactionUI();
    void BindReward(const Reward& reward);
    void Confirm();
    void CancelOrder();

    StoreOrderResponse _order;
    bool _decided = false;
    std::vector<platform::Ref<RewardView>> _copies;
    platform::Signal _onOrderConfirmed;
    platform::Subject<std::string> _onOrderCanceled;
};

platform::Template<OrderConfirmationWindow> OrderConfirmationWindowTemplate();

}  // namespace game

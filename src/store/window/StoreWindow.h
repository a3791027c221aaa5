// The store window: the player's balances, the store level and one group per offer of the store
// state, side by side in a horizontal row under the navigation bar. Every state published rebuilds
// the groups; a purchase the store started (or one of no known origin) merges the player, shows the
// rewards window and reloads the state. Opening it asks for a fresh state unless a forced refresh
// already runs. A state answer that cannot be read is told in the information dialog, and a window
// that has no state to show then closes. Opened through WindowsSpawner::Store, a new window each
// time. Main thread only.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "server/rest/StoreRecords.h"
#include "store/window/StoreOfferNavigation.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

// The window itself has no behaviour beyond the base's.
class StoreWindow : public BaseWindowScript {};

class StoreController : public platform::Component {
public:
    // Makes one group in the container for the offer with its title, initialised, and gives its
    // rectangle (none when it cannot be made).
    using GroupBuilder = std::function<platform::Ref<platform::RectTransform>(
        const platform::Ref<platform::GameObject>& container, const StoreStateOffer& offer, const std::string& title)>;

    static constexpr const char* kQuestPassTitle = "Quest Pass";

    platform::Ref<platform::RectTransform> offerGroupContainer;
    GroupBuilder offerGroupTemplate;
    platform::Ref<platform::Text> storeLevelText;
    platform::Ref<platform::Text> coinsText;
    platform::Ref<platform::Text> tokensText;
    platform::Ref<StoreOfferNavigation> offerNavigation;
    // Space between two groups of the row.
    float groupSpacing = 24;

    // The groups shown, in their order.
    const std::vector<platform::Ref<platform::RectTransform>>& Groups() const { return _groups; }

protected:
    void Start() override;

private:
    void OnRefreshFailed(std::exception_ptr error);
    void Rebuild(const StoreStateResponse& state);
    void AddOffer(const StoreStateOffer* offer, const std::string& title, bool isTokensOffer = false);
    void LayOut();

    // The state shown, kept so the groups may refer to its offers while they live.
    std::shared_ptr<const StoreStateResponse> _state;
    std::shared_ptr<const SpecialOffersWrapper> _specialOffers;
    std::vector<platform::Ref<platform::RectTransform>> _groups;
};

}  // namespace game

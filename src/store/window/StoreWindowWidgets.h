// The store window's small parts: the loading panel (up while there is no store state, a purchase
// runs or a forced refresh runs), the store-level button with its tooltip, the countdown to the next
// midnight UTC on the device's own clock, and the promotion badge of a shop event's token bonus,
// which the templates may place anywhere. Main thread only.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Text.h"
#include "ui/widgets/Tooltip.h"

namespace game {

class StoreLoadingPanelController : public platform::Component {
public:
    platform::Ref<platform::GameObject> loadingPanel;
    bool isPurchaseInProgress = false;

protected:
    void Start() override;
    void Update() override;

private:
    void Refresh();
};

class StoreLevelButton : public platform::Component {
public:
    platform::Ref<Tooltip> storeTooltip;
    platform::Ref<platform::Button> button;
    std::string storeMessage;

protected:
    void Start() override;
};

class StoreMidnightTimer : public platform::Component {
public:
    platform::Ref<platform::Text> timerText;

protected:
    void Update() override;
};

class StorePromotionBadge : public platform::Component {
public:
    platform::Ref<platform::GameObject> promotionBadge;
    platform::Ref<platform::Text> promotionSizeText;

protected:
    void Update() override;
};

}  // namespace game

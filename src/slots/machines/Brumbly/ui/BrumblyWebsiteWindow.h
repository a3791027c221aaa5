// Brumbly's partner window: a sub-window of the machine with one button. A press opens the partner's
// address (the machine file's deployment setting) in the device's browser, logs the visit and closes
// the window for its next opening. A window component; main thread.
#pragma once

#include <string>

#include "platform/toolkit/Button.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class BrumblyWebsiteWindow : public BaseWindowScript {
public:
    // The analytics event of a visit.
    static constexpr const char* VisitEvent = "vaultix_website_visit";

    platform::Ref<platform::Button> visitButton;
    // Set by the machine's scene from its file.
    std::string partnerHomePage;

    void Start() override;
    void OnVisitButtonClicked();
};

}  // namespace game

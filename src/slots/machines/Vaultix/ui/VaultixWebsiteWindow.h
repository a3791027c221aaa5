// Vaultix's partner window: a sub-window of the machine with one button. Each time it is shown it
// logs the dialog's opening; a press opens the partner's address with the game's referral code (the
// machine file's deployment settings) in the device's browser, logs the visit and closes the window
// for its next opening. A window component; main thread.
#pragma once

#include <string>

#include "platform/toolkit/Button.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class VaultixWebsiteWindow : public BaseWindowScript {
public:
    platform::Ref<platform::Button> visitButton;
    // Set by the machine's scene from its file: the address with the referral code.
    std::string partnerVisitAddress;

    void OnVisitButtonClick();

protected:
    void Start() override;
    void OnEnable() override;
};

}  // namespace game

/*
 * Makes the panel's object active, then fills in the message. Without a text component the panel
 * still appears, with its content unchanged.
 */
#include "startup/init/ServerWarningPanel.h"

#include "platform/engine/GameObject.h"

namespace game {

void ServerWarningPanel::Show(const std::string& message) {
    gameObject().SetActive(true);
    if (serverWarningMessageText) serverWarningMessageText->SetText(message);
}

}  // namespace game

/*
 * Connects the button on the same object to the page opener. The address is passed as a pointer to
 * the setting, not as a text read when subscribing, and the subscription is tied to this
 * component's lifetime.
 */
#include "startup/init/ZrvFacebookButton.h"

#include "foundation/config/BuildInfo.h"
#include "foundation/config/Urls.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/Button.h"

namespace game {

void ZrvFacebookButton::Awake() {
    auto button = gameObject().GetComponent<platform::Button>();
    if (!button) return;
    button->onClick().Subscribe([](platform::Unit) { Urls::OpenPage(&BuildInfo::facebookUrl); }).AddTo(*this);
}

}  // namespace game

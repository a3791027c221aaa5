/*
 * Switches the back button's icon and its translated caption together; image and label are checked
 * separately, so either may be absent.
 */
#include "lobby/header/TopHeaderBackButton.h"

#include "foundation/i18n/I18n.h"

namespace game {

void TopHeaderBackButton::SetHomeActionButtonSprite() {
    if (buttonImage) buttonImage->SetSprite(actonHomeSprite);
    if (label) label->SetText(I18n::Get("LOBBY"));
}

void TopHeaderBackButton::SetBackActionButtonSprite() {
    if (buttonImage) buttonImage->SetSprite(actionBackSprite);
    if (label) label->SetText(I18n::Get("BACK"));
}

}  // namespace game

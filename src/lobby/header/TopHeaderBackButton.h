// The picture (and label) of the header's back button: a house when it leads home to the lobby, an
// arrow when a screen uses it to go back a step.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"

namespace game {

class TopHeaderBackButton : public platform::Component {
public:
    platform::Ref<platform::Image> buttonImage;
    platform::Ref<platform::Text> label;
    platform::Sprite actionBackSprite = "icon_back";
    platform::Sprite actonHomeSprite = "icon_home";

    void SetHomeActionButtonSprite();
    void SetBackActionButtonSprite();
};

}  // namespace game

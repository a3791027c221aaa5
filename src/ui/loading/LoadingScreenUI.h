// The normal loading screen's own script: the build's version label and a progress bar that stays
// hidden until the first progress update. Each show from hidden makes a fresh copy, so both start
// anew every time.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"

namespace game {

class LoadingScreenUI : public platform::Component {
public:
    // Set by the template.
    platform::Ref<platform::GameObject> progressBarObject;
    platform::Ref<platform::Image> progressBarImage;
    platform::Ref<platform::Text> versionText;

    // Shows the bar and sets how much of it is filled (0 to 1).
    void SetProgress(float progress);

protected:
    void Awake() override;
};

}  // namespace game

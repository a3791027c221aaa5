// The screen above the bonus screen's belt: the reward and its subtitle on a background of one of
// four colours, the choice screen shown while a case may be opened, and the cases' shadows faded in
// while the belt runs. A scene component; main thread; game time.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "slots/machines/Vaultix/VaultixConfiguration.h"

namespace game {

class VaultixBonusGameScreenController : public platform::Component {
public:
    static constexpr float ShadowsFadeDuration = 0.33f;

    // Editor values.
    platform::Ref<platform::CanvasGroup> caseShadowsGroup;
    platform::Ref<platform::Text> rewardText;
    platform::Ref<platform::Text> subtitleText;
    platform::Ref<platform::Image> screenBackground;
    platform::Ref<platform::RectTransform> choiceScreen;
    platform::Sprite grayScreenSprite;
    platform::Sprite blueScreenSprite;
    platform::Sprite pinkScreenSprite;
    platform::Sprite yellowScreenSprite;

    void ShowChoiceScreen();
    void HideChoiceScreen();
    void HideScreenText();
    // Throws std::out_of_range naming "screenColor" for a colour outside the four.
    void UpdateScreenValues(const std::string& title, const std::string& subtitle, ScreenColor screenColor);
    platform::Tween ShowCaseShadows();
    platform::Tween HideCaseShadows();
    platform::Tween ShowResultAnimation();

    const platform::Sprite& SpriteOf(ScreenColor screenColor) const;
};

}  // namespace game

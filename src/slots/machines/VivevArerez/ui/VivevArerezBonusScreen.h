// VivevArerez's bonus screen: one light per bonus point with the checkpoint multipliers printed along
// them ("x1", then each checkpoint's "x{m}"). Hidden above the machine's canvas until the bonus game
// starts; Show switches every light off and slides it in, Hide slides it out, each with the slide
// sound. LightUpNextScreen lights one more (the last again when all are lit) with the light's sound. A
// scene component; main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Ease.h"
#include "slots/machines/VivevArerez/VivevArerezConfiguration.h"

namespace game {

class VivevArerezBonusScreen : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::RectTransform> rootCanvas;
    const VivevArerezConfiguration* config = nullptr;
    platform::AudioClipPtr slideSound;
    platform::AudioClipPtr enableLightSound;
    std::vector<platform::Ref<platform::Text>> multiplierTexts;
    std::vector<platform::Ref<platform::Image>> screenLightsImages;
    float animationDuration = 2;
    platform::Ease animationEase = platform::Ease::InOutSine;
    platform::Color lightOnColor = platform::Color::white();
    platform::Color lightOffColor{1, 1, 1, 0.2f};

    platform::Routine Show();
    platform::Routine Hide();
    void SetBonusPoints(std::int32_t n);
    void LightUpNextScreen();
    std::vector<platform::Ref<platform::RectTransform>> GetNextDisabledScreens(std::int32_t n) const;
    std::vector<platform::Ref<platform::RectTransform>> GetAllScreens() const;
    void ShowTest();
    void HideTest();

    std::int32_t LitCount() const { return _currentBonusPoints; }
    bool IsLit(std::size_t light) const { return light < _lit.size() && _lit[light]; }
    platform::Vector2 HiddenPosition() const { return _defaultPosition; }

protected:
    void Awake() override;
    void Start() override;

private:
    void SetLight(std::size_t light, bool on);

    platform::Ref<platform::RectTransform> _rectTransform;
    std::int32_t _currentBonusPoints = 0;
    std::vector<bool> _lit;
    platform::Vector2 _defaultPosition;
    platform::Vector2 _bonusPosition{0, 0};
};

}  // namespace game

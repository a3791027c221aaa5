// VudiraDadurude's jackpot progress bar, in one of two forms: NORMAL (on the machine: one picture per
// stage, 0 to the maximum, an increase pulsing the picture and a decrease stepping the pictures down to
// 0 one per step) and BONUS_GAME (on the gift screen: one part per collectible symbol, part i lit once
// i + 1 are collected, an increase fading the new parts in). A progress outside 0 to the maximum is
// clamped and logged. In the text view it reads "<title> shown/maximum". A scene component; main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Sprites.h"
#include "platform/toolkit/TextView.h"
#include "platform/tween/Tween.h"

namespace game {

enum class JackpotProgressType { NORMAL = 0, BONUS_GAME = 1 };

class VudiraDadurudeJackpotProgress : public platform::Component, public platform::TextViewContent {
public:
    // Editor values.
    JackpotProgressType progressType = JackpotProgressType::NORMAL;
    platform::Ref<platform::Image> normalProgressImage;
    float normalProgressIncreaseMaxScaleAnimationValue = 1.2f;
    std::vector<platform::Sprite> jackpotProgressTextures;
    std::vector<platform::Ref<platform::Image>> bonusGameJackpotProgressParts;
    // The localisation key of the title the text view writes.
    std::string titleKey = "JACKPOT_PROGRESS";

    bool IsNormalProgress() const { return progressType == JackpotProgressType::NORMAL; }
    bool IsBonusGameProgress() const { return progressType == JackpotProgressType::BONUS_GAME; }

    void Init(std::int32_t maxProgress, std::int32_t currentProgress);
    // Logs "Bad jackpot progress configuration" unless there are maxProgress parts (BONUS_GAME) or
    // maxProgress + 1 pictures (NORMAL).
    bool Validate(std::int32_t maxProgress) const;
    void SetMaxProgress(std::int32_t maxProgress) { _maxProgress = maxProgress; }
    void SetProgress(std::int32_t progress, bool animate, float singleProgressValueChangeAnimationDuration = 0);
    void AddProgress(std::int32_t progressToAdd, float singleProgressValueChangeAnimationDuration);

    std::int32_t CurrentProgress() const { return _currentProgress; }
    std::int32_t MaxProgress() const { return _maxProgress; }
    // The stage the pictures show now (NORMAL), or the parts lit at all (BONUS_GAME).
    std::int32_t ShownProgress() const;

    std::vector<std::string> TextViewLines() const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowPicture(std::int32_t stage);
    void Animate(std::int32_t from, std::int32_t to, float step);
    void SetInstantly(std::int32_t progress);

    platform::Ref<platform::RectTransform> _normalProgressRectTransform;
    std::int32_t _maxProgress = 0;
    std::int32_t _currentProgress = 0;
    std::int32_t _shownStage = 0;
};

}  // namespace game

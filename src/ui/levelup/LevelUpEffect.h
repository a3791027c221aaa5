// The level-up celebration: the new level in digit pictures, one row per thing the level brought
// (the prize's coins and tokens, a new largest bet inside a machine, each machine the level
// unlocked), a sound, a fade in and a fade out, by itself when its animation is nearly over or at
// once when the player presses it (the button or anywhere). Whichever feature sees the level rise
// creates a copy, stores the prize in User.LastLevelUpReward first and calls Init; features that
// wait for it wait until its object is gone. A scene component; main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/model/PrizeResources.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/PointerEvents.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"

namespace game {

// One row of the celebration.
class LevelUpRewardView : public platform::Component {
public:
    platform::Ref<platform::Image> iconImage;
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> quantityText;
    platform::Sprite tokensIcon;
    platform::Sprite coinsIcon;
    platform::Sprite maxBetIcon;
    platform::Sprite defaultSlotIcon;

    // The type's upper-cased title and the row's icon, or the type's default icon.
    void Bind(const LevelUpReward& reward);
    void UpdateUi(const std::string& title, const std::string& quantity, const platform::Sprite& icon);
};

class LevelUpRewardsUtil {
public:
    LevelUpRewardsUtil() = delete;

    // The prize rows of the stored level-up prize, then, inside a machine, the new largest bet when it
    // unlocks at exactly this level, then every enabled machine of the lobby's list that the rise from
    // the profile's oldLevel unlocked.
    static std::vector<LevelUpReward> GetRewardsForLevelUp(std::int32_t level);
};

class LevelUpEffect : public platform::Component, public platform::IPointerDownHandler {
public:
    // Editor values.
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Template<LevelUpRewardView> rewardView;
    platform::Ref<platform::RectTransform> rewardsContainer;
    platform::Ref<platform::RectTransform> levelDigitsContainer;
    platform::Ref<platform::Button> congratulationsButton;
    std::vector<platform::Sprite> leveLUpDigitsSprites;
    float fadeDuration = 0.5f;
    platform::AudioClipPtr levelUpSound;
    platform::AnimationClip animationClip;

    // Draws the level's digits and the rows; right after the effect is created.
    void Init(std::int32_t level);
    std::int32_t Level() const { return _level; }

    // The player's press: ignored while a fade runs, else the effect fades out at once.
    void Skip();
    // The old name of the player's dismissal.
    void Close() { Skip(); }
    void OnPointerDown(platform::PointerEventData& data) override;

    bool IsFading() const { return _fadeTween && _fadeTween.IsActive(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine EndAutomatically();
    void FadeOut();
    platform::CanvasGroup& Group();

    std::int32_t _level = 0;
    platform::Tween _fadeTween;
    platform::RoutineHandle _automaticEnd{};
    bool _automaticEndRunning = false;
};

}  // namespace game

// The mini roulette's full-screen effects and the gold round.
//
// MiniRouletteEffectAnimationRoot plays one effect at a time over a shade that blocks the table: the
// shade fades in to targetAlpha, the effect (made from its template) runs for its animator's current
// clip, the shade fades out over its last fadeOutDuration seconds (at once when the clip is shorter),
// then the shade lets touches through, the completion action runs and the effect goes. An effect
// started while another plays destroys the first, whose completion never runs.
//
// GoldGameController dresses the table gold while the server marks rounds golden: every golden stage
// plays the gold effect with its sound; after it, only when the previous stage was not golden, a
// white flash turns pocket 0, the drop areas, the header and the table gold at its midpoint. The first
// stage that is not golden after a golden one flashes them back. Per-frame on scaled game time; main
// thread only.
#pragma once

#include <functional>
#include <optional>

#include "bets/roulette/Roulette.h"
#include "bets/roulette/RouletteRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/TextView.h"

namespace game {

class MiniRouletteEffectAnimation : public platform::Component {
public:
    platform::Ref<platform::Animator> animator;
    std::vector<platform::Ref<platform::ParticleSystem>> particleSystems;
    // Seconds: the length of the animator's current clip, set when the effect wakes.
    float AnimationDuration = 0;

    void FadeOut(float duration) { (void)duration; }

protected:
    void Awake() override;
};

class MiniRouletteEffectAnimationRoot : public platform::Component, public platform::TextViewContent {
public:
    float fadeInDuration = 0.5f;
    float fadeOutDuration = 0.5f;
    float targetAlpha = 0.75f;
    platform::Ref<platform::Image> backgroundImage;

    void StartAnimation(const platform::Template<MiniRouletteEffectAnimation>& effect, std::function<void()> done = {});
    bool IsPlaying() const { return static_cast<bool>(_animatedObject); }
    const platform::Ref<MiniRouletteEffectAnimation>& playing() const { return _animatedObject; }
    std::vector<std::string> TextViewLines() const override {
        if (!_animatedObject) return {};
        return {"effect playing: " + _animatedObject->gameObject().name()};
    }

protected:
    void Update() override;

private:
    void End();

    platform::Ref<MiniRouletteEffectAnimation> _animatedObject;
    std::function<void()> _done;
    float _elapsed = 0;
    float _fadeOutFrom = -1;
};

class GoldGameController : public platform::Component, public platform::TextViewContent {
public:
    static constexpr float kFlashHalfSeconds = 0.5f;

    platform::Color goldNumberColor{1, 0.8f, 0.2f, 1};
    platform::Ref<MiniRouletteEffectAnimationRoot> rouletteEffectAnimationRoot;
    platform::Template<MiniRouletteEffectAnimation> goldGameAnim;
    platform::Ref<platform::Image> goldDropAreaImage;
    platform::Sprite goldDropAreaSprite = "MiniRoulette/drop_areas_gold";
    platform::Sprite goldDropAreaDefaultSprite = "MiniRoulette/drop_areas";
    platform::Ref<platform::Image> header;
    platform::Sprite goldGameHeaderSprite = "MiniRoulette/header_gold";
    platform::Sprite goldGameHeaderDefaultSprite = "MiniRoulette/header";
    platform::Ref<platform::Image> tableImage;
    platform::Sprite goldTableSprite = "MiniRoulette/table_gold";
    platform::Sprite defaultTableSprite = "MiniRoulette/table";
    platform::Ref<platform::Image> flashImage;
    platform::AudioClipPtr goldGameSound;

    void SetGreenNumberItem(platform::Ref<RouletteNumberItem> item) { _greenNumberItem = std::move(item); }
    void StartGoldGame(const std::optional<MiniRouletteStateResponse>& previous);
    void StopGoldGame();
    void SetGoldGame();
    void FlashAnimation(std::function<void()> mid);

    bool gold() const { return _gold; }
    int flashes() const { return _flashes; }
    bool flashing() const { return _flashTime >= 0; }
    std::vector<std::string> TextViewLines() const override {
        if (!_gold && _flashTime < 0) return {};
        return {std::string(_gold ? "gold table" : "default table") + (_flashTime >= 0 ? " (flash)" : "")};
    }

protected:
    void Update() override;

private:
    void SetDefault();

    platform::Ref<RouletteNumberItem> _greenNumberItem;
    bool _gold = false;
    int _flashes = 0;
    float _flashTime = -1;
    std::function<void()> _mid;
};

}  // namespace game

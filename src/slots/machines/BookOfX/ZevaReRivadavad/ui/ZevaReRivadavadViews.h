// ZevaReRivadavad's own views: the animator of the background slide, the curtains over the top and
// bottom rows (with the gears and the steam while a curtain moves), the preview picture of each bonus
// symbol that lights up once the symbol is drawn, and each reel's frame of 3, 4 or 5 rows. Scene
// components; main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/TextView.h"

namespace game {

// For the text view: the rows the curtains leave open ("rows open: 1-3", "1-4", "0-4").
class SlotZevaReRivadavadAnimator : public platform::Component, public platform::TextViewContent {
public:
    std::vector<std::string> TextViewLines() const override;
    static constexpr float UpperRevealedY = -40;
    static constexpr float LowerRevealedY = 40;
    static constexpr double SteamTime = 7;

    // Editor values.
    platform::Ref<platform::RectTransform> backgroundRT;
    platform::Ref<platform::RectTransform> backgroundParent;
    platform::Ref<platform::Animator> slotMachineAnimator;
    float rowRevealAnimationDuration = 1;
    float backgroundMoveAnimationDuration = 1;
    platform::Ref<platform::RectTransform> upperRowCurtain;
    platform::Ref<platform::RectTransform> lowerRowCurtain;
    platform::Ref<platform::GameObject> steamParticleSystemObject;
    platform::AudioClipPtr rowMovementSound;

    float RowRevealAnimationDuration() const { return rowRevealAnimationDuration; }
    float BackgroundMoveAnimationDuration() const { return backgroundMoveAnimationDuration; }
    bool UpperRowRevealed() const { return _upperRowRevealed; }
    bool LowerRowRevealed() const { return _lowerRowRevealed; }
    // What the rows did, for the machine's checks: curtain moves of each row, "GearsOn" set, steam shown
    // and hidden.
    std::int32_t UpperCurtainMoves() const { return _upperMoves; }
    std::int32_t LowerCurtainMoves() const { return _lowerMoves; }
    std::int32_t GearsStarted() const { return _gears; }
    std::int32_t SteamHidden() const { return _steamHidden; }

    platform::Routine TransitionBonusGame(bool transition);
    void SetRowAmountBasedOnBonusGameLevel(std::int32_t bonusGameLevel, bool transitionToBonus);
    void RevealUpperRow();
    void RevealLowerRow();
    void HideUpperRow();
    void HideLowerRow();
    void HideSteamParticles();

protected:
    void Awake() override;

private:
    void StartGears();
    platform::Routine HideSteamLater();

    bool _upperRowRevealed = false;
    bool _lowerRowRevealed = false;
    float _upperRowCurtainY = 0;
    float _lowerRowCurtainY = 0;
    std::int32_t _upperMoves = 0;
    std::int32_t _lowerMoves = 0;
    std::int32_t _gears = 0;
    std::int32_t _steamHidden = 0;
};

// For the text view: "preview TEN: lit" or "preview TEN: dark".
class SlotZevaReRivadavadPreviewSymbol : public platform::Component, public platform::TextViewContent {
public:
    std::vector<std::string> TextViewLines() const override {
        return {"preview " + matchingNameAlias + (_isHighlighted ? ": lit" : ": dark")};
    }
    static constexpr double ColourChange = 1;

    // Editor values.
    platform::Ref<platform::Image> symbolPreviewImage;
    std::string matchingNameAlias;
    platform::Color darkenColor{0.3f, 0.3f, 0.3f, 1};

    const std::string& MatchingNameAlias() const { return matchingNameAlias; }
    bool IsHighlighted() const { return _isHighlighted; }
    void Highlight();
    void Darken();
    platform::Routine TweenDarkEffectValue(platform::Color targetColor, double time);

private:
    bool _isHighlighted = false;
};

class ZevaReRivadavadSlotReelDrawView : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::GameObject> threeSizeFrame;
    platform::Ref<platform::GameObject> fourSizeFrame;
    platform::Ref<platform::GameObject> fiveSizeFrame;
    platform::Ref<platform::Animator> framesAnimator;

    std::int32_t CurrentHeight() const { return _currentHeight; }
    void SetFrameSize(std::int32_t bonusGameLevel);

protected:
    void OnEnable() override;

private:
    platform::Ref<platform::GameObject> _currentActiveFrame;
    std::int32_t _currentHeight = 3;
};

}  // namespace game

// One PvP reel's overlay in Varnhold: a reel-high panel that opens from the PvP symbol's cell and
// stages the duel: two characters, the winner's side on its winning background with its moving
// character and its additional multiplier display, the loser's still character with its plain one,
// both multipliers written "x3" in pictures. While a line that does not cross its reel is shown it
// dims; the wall celebration flashes it. Its opacity group fades it out when the next round starts.
// A scene component; main thread.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "ui/animations/StringToImagesConverter.h"
#include "ui/widgets/FlashingAnimation.h"

namespace game {

class SlotVarnholdPvPSymbolExpandAnimation : public platform::Component {
public:
    enum class WinnerSide { TOP = 0, BOTTOM = 1 };
    static constexpr float MaskGrowDuration = 0.5f;

    // Editor values.
    platform::Ref<platform::RectTransform> root;
    platform::Ref<platform::RectTransform> scrollContainer;
    platform::Ref<platform::Image> winningBackground;
    platform::Sprite topWinnerBackground;
    platform::Sprite bottomWinnerBackground;
    platform::Ref<platform::Image> overlay;
    platform::Ref<platform::Image> scrollTop;
    platform::Ref<platform::Image> scrollBottom;
    platform::Ref<platform::RectTransform> scrollMask;
    platform::Ref<platform::GameObject> topMovableCharacterObject;
    platform::Ref<platform::GameObject> topCharacterObject;
    platform::Ref<StringToImagesConverter> topMultiplier;
    platform::Ref<StringToImagesConverter> additionalTopMultiplier;
    platform::Ref<platform::GameObject> bottomMovableCharacterObject;
    platform::Ref<platform::GameObject> bottomCharacterObject;
    platform::Ref<StringToImagesConverter> bottomMultiplier;
    platform::Ref<StringToImagesConverter> additionalBottomMultiplier;
    // The length of the overlay's expand animation.
    float animationClipLength = 1.2f;
    float destroyAnimationDuration = 0.3f;
    platform::Ref<FlashingAnimation> scrollTopFlashingAnim;
    platform::Ref<FlashingAnimation> scrollBottomFlashingAnim;
    platform::Ref<FlashingAnimation> overlayFlashingAnim;
    float highlightTransitionAnimationDuration = 0.2f;
    platform::Color dimAnimColor{0.45f, 0.45f, 0.45f, 1.0f};
    platform::AudioClipPtr symbolExpandSound;
    platform::AudioClipPtr topCharacterAttackSound;
    platform::AudioClipPtr bottomCharacterAttackSound;
    platform::AudioClipPtr multiplierSound;

    float ExpandAnimationDuration() const { return animationClipLength; }
    WinnerSide Winner() const { return _winnerSide; }

    // Lays the overlay over a reel of rows cells of symbolSize, its mask over the PvP symbol's row,
    // and shows the duel.
    void Init(WinnerSide winnerSide, std::int32_t winningMultiplier, std::int32_t losingMultiplier,
              platform::Vector2 symbolSize, std::int32_t pvpSymbolRow, std::int32_t rows);
    // Called by the overlay's animation at its moments.
    void PlayAttackSound();
    void PlayMultiplierSound();
    // The overlay, its scrolls and the shown additional multiplier's pictures darken to dimAnimColor
    // over half the duration and back.
    void Dim(float duration);
    // One flash of its three lights over highlightTransitionAnimationDuration.
    void Flash();
    // Fades out over destroyAnimationDuration, then the object goes.
    void Remove();

protected:
    void Awake() override;
    void Start() override;

private:
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    WinnerSide _winnerSide = WinnerSide::TOP;
};

}  // namespace game

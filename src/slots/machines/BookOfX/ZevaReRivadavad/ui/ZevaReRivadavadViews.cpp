/*
 * Moves the machine's scenery between its normal and bonus looks: the background slides, curtains
 * uncover or cover the extra rows, preview pictures brighten or dim, and each reel's frame changes
 * height. The curtain methods start a tween and return at once; the row flags change only when
 * that tween completes, so a caller must let the row duration pass before it relies on them.
 * Previews and frames keep their own state and are driven separately from the curtains.
 */
#include "slots/machines/BookOfX/ZevaReRivadavad/ui/ZevaReRivadavadViews.h"

#include <algorithm>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"

namespace game {

std::vector<std::string> SlotZevaReRivadavadAnimator::TextViewLines() const {
    // Follows the flags, so while a curtain is still moving the text shows the old range: with
    // only the lower row fully revealed it reads "1-4".
    return {std::string("rows open: ") + (_upperRowRevealed ? "0" : "1") + "-" + (_lowerRowRevealed ? "4" : "3")};
}

// The positions set in the scene count as the closed ones; the hide methods tween back to these
// values, so they must be read before a curtain moves.
void SlotZevaReRivadavadAnimator::Awake() {
    if (upperRowCurtain) _upperRowCurtainY = upperRowCurtain->localPosition().y;
    if (lowerRowCurtain) _lowerRowCurtainY = lowerRowCurtain->localPosition().y;
}

// Slides by half the parent's scaled height, down on the way in and up by the same amount on the
// way out: a height of 1000 at scale 1 gives 500. The step is relative to the present position, so
// calls have to alternate directions to bring the background back.
platform::Routine SlotZevaReRivadavadAnimator::TransitionBonusGame(bool transition) {
    if (!backgroundRT) co_return;
    const float half = backgroundParent ? backgroundParent->WorldRect().height / 2 * backgroundParent->localScale().x : 0.0f;
    auto target = backgroundRT->position();
    target.y += transition ? -half : half;
    co_await platform::WaitForTween(
        platform::MoveTo(*backgroundRT, target, backgroundMoveAnimationDuration).SetEase(platform::Ease::InOutSine));
}

void SlotZevaReRivadavadAnimator::StartGears() {
    SoundsExtensions::PlaySound(rowMovementSound);
    if (steamParticleSystemObject) steamParticleSystemObject->SetActive(true);
    if (slotMachineAnimator) slotMachineAnimator->SetTrigger("GearsOn");
    ++_gears;
}

// Opening goes by the level: 3 or less moves nothing, 4 reveals the lower row, 5 reveals both with
// one start of the gears. Closing ignores the level and goes by the flags, so it has to come after
// the reveal tweens have completed; a flag still false means that row is passed over.
void SlotZevaReRivadavadAnimator::SetRowAmountBasedOnBonusGameLevel(std::int32_t bonusGameLevel, bool transitionToBonus) {
    if (!transitionToBonus) {
        if (_upperRowRevealed || _lowerRowRevealed) StartGears();
        if (_lowerRowRevealed) HideLowerRow();
        if (_upperRowRevealed) HideUpperRow();
    } else if (bonusGameLevel > 3) {
        StartGears();
        if (bonusGameLevel > 4) RevealUpperRow();
        RevealLowerRow();
    }
    // The timer starts on each path, even when no curtain moved, so _steamHidden also counts those
    // calls.
    StartRoutine(HideSteamLater());
}

platform::Routine SlotZevaReRivadavadAnimator::HideSteamLater() {
    const auto self = RefAs<SlotZevaReRivadavadAnimator>();
    co_await platform::WaitSeconds{SteamTime};
    if (self) HideSteamParticles();
}

void SlotZevaReRivadavadAnimator::HideSteamParticles() {
    ++_steamHidden;
    if (steamParticleSystemObject) steamParticleSystemObject->SetActive(false);
}

void SlotZevaReRivadavadAnimator::RevealUpperRow() {
    ++_upperMoves;
    if (!upperRowCurtain) return;
    const auto self = RefAs<SlotZevaReRivadavadAnimator>();
    // The callback can fire after the scene has gone, hence the check of self before the flag is
    // written.
    platform::MoveLocalYTo(*upperRowCurtain, UpperRevealedY, rowRevealAnimationDuration).OnComplete([self] {
        if (self) self->_upperRowRevealed = true;
    });
}

void SlotZevaReRivadavadAnimator::RevealLowerRow() {
    ++_lowerMoves;
    if (!lowerRowCurtain) return;
    const auto self = RefAs<SlotZevaReRivadavadAnimator>();
    platform::MoveLocalYTo(*lowerRowCurtain, LowerRevealedY, rowRevealAnimationDuration).OnComplete([self] {
        if (self) self->_lowerRowRevealed = true;
    });
}

void SlotZevaReRivadavadAnimator::HideUpperRow() {
    ++_upperMoves;
    if (!upperRowCurtain) return;
    const auto self = RefAs<SlotZevaReRivadavadAnimator>();
    platform::MoveLocalYTo(*upperRowCurtain, _upperRowCurtainY, rowRevealAnimationDuration).OnComplete([self] {
        if (self) self->_upperRowRevealed = false;
    });
}

void SlotZevaReRivadavadAnimator::HideLowerRow() {
    ++_lowerMoves;
    if (!lowerRowCurtain) return;
    const auto self = RefAs<SlotZevaReRivadavadAnimator>();
    platform::MoveLocalYTo(*lowerRowCurtain, _lowerRowCurtainY, rowRevealAnimationDuration).OnComplete([self] {
        if (self) self->_lowerRowRevealed = false;
    });
}

void SlotZevaReRivadavadPreviewSymbol::Highlight() {
    // The flag changes as soon as the tween starts, so a second call during the fade does not
    // start another one.
    if (_isHighlighted) return;
    StartRoutine(TweenDarkEffectValue(platform::Color::white(), ColourChange));
    _isHighlighted = true;
}

void SlotZevaReRivadavadPreviewSymbol::Darken() {
    if (!_isHighlighted) return;
    StartRoutine(TweenDarkEffectValue(darkenColor, ColourChange));
    _isHighlighted = false;
}

platform::Routine SlotZevaReRivadavadPreviewSymbol::TweenDarkEffectValue(platform::Color targetColor, double time) {
    const auto self = RefAs<SlotZevaReRivadavadPreviewSymbol>();
    if (!symbolPreviewImage) co_return;
    // The blend starts from the colour shown now and is linear in time: a quarter of the way from
    // grey 0.3 to white gives 0.3 + 0.7 * 0.25 = 0.475.
    const platform::Color start = symbolPreviewImage->color();
    double elapsed = 0;
    while (elapsed < time) {
        const float t = std::clamp(static_cast<float>(elapsed / time), 0.0f, 1.0f);
        if (symbolPreviewImage) symbolPreviewImage->SetColor(platform::Lerp(start, targetColor, t));
        elapsed += platform::Time::deltaTime();
        co_await platform::NextFrame{};
        if (!self) co_return;
    }
}

void ZevaReRivadavadSlotReelDrawView::SetFrameSize(std::int32_t bonusGameLevel) {
    // Until a frame has been set here, the three-row one is taken to be the one showing.
    if (_currentActiveFrame)
        _currentActiveFrame->SetActive(false);
    else if (threeSizeFrame)
        threeSizeFrame->SetActive(false);
    platform::Ref<platform::GameObject> frame;
    std::int32_t height = 0;
    if (bonusGameLevel == 0 || bonusGameLevel == 3) {
        frame = threeSizeFrame;
        height = 3;
    } else if (bonusGameLevel == 4) {
        frame = fourSizeFrame;
        height = 4;
    } else if (bonusGameLevel == 5) {
        frame = fiveSizeFrame;
        height = 5;
    }
    if (height == 0) return;
    if (frame) frame->SetActive(true);
    _currentActiveFrame = frame;
    _currentHeight = height;
    if (framesAnimator) framesAnimator->SetInteger("ReelHeight", height);
}

void ZevaReRivadavadSlotReelDrawView::OnEnable() {
    // Sends the kept height again on enabling, so the animator's parameter agrees with the frame
    // chosen earlier.
    if (framesAnimator && _currentHeight >= 3 && _currentHeight <= 5) framesAnimator->SetInteger("ReelHeight", _currentHeight);
}

}  // namespace game

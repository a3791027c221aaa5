/*
 * Dresses a view for the symbol it is given and plays its flashes. Both Init overloads run the
 * base first and end in SetUp, so a view given a new symbol drops the old sticky state and has its
 * effects chosen afresh. The line and scatter animations both lead to AnimateHit, and the frame
 * and the multiplier picture share Flash.
 */
#include "slots/machines/RoviraveVovurera/ui/RoviraveVovureraSymbolView.h"

#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

void RoviraveVovureraSymbolView::Init(const SlotSymbolInstance& symbolInstance) {
    KVSlotSymbolView::Init(symbolInstance);
    SetUp(symbolInstance.Symbol());
}

void RoviraveVovureraSymbolView::Init(const SlotSymbol* symbol) {
    KVSlotSymbolView::Init(symbol);
    SetUp(symbol);
}

void RoviraveVovureraSymbolView::SetUp(const SlotSymbol* symbol) {
    SetSticky(false);
    const bool freeSpins = symbol != nullptr && symbol->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS;
    // A null symbol counts as an ordinary one, with both effects off.
    _isSpecial = symbol != nullptr && (freeSpins || symbol->IsWild());
    if (symbolShiny) symbolShiny->SetEnabled(_isSpecial);
    if (backgroundFsHsvModifier) {
        backgroundFsHsvModifier->SetEnabled(_isSpecial);
        backgroundFsHsvModifier->saturation = freeSpins ? FreeSpinsSaturation : DefaultSaturation;
    }
}

void RoviraveVovureraSymbolView::StartBaseAnimation(float animationDuration, std::function<void()> onAnimationCompleted) {
    AnimateHit(animationDuration);
    // Completion has its own timer, so the callback comes even when there is no frame image to
    // flash. An empty callback is allowed.
    platform::Tweens::NewSequence().AppendInterval(animationDuration).AppendCallback(
        [done = std::move(onAnimationCompleted)] {
            if (done) done();
        });
}

void RoviraveVovureraSymbolView::StartBaseScatterAnimation(float animationDuration,
                                                          std::function<void()> onAnimationCompleted) {
    StartBaseAnimation(animationDuration, std::move(onAnimationCompleted));
}

void RoviraveVovureraSymbolView::SetSticky(bool sticky) {
    _isSticky = sticky;
    if (stickySymbolBackgroundImage) stickySymbolBackgroundImage->gameObject().SetActive(sticky);
}

void RoviraveVovureraSymbolView::Flash(platform::Image& image, float duration) {
    // An earlier fade on this image would write the same alpha, so it is ended before the new
    // flash starts from 0. Over 1.5 s the flash rises for 0.375 s, holds for 0.75 s and falls for
    // 0.375 s.
    platform::Tweens::Kill(image);
    image.SetColor(image.color().WithAlpha(0));
    platform::Tweens::NewSequence()
        .Append(platform::FadeTo(image, 1, duration / 4))
        .AppendInterval(duration / 2)
        .Append(platform::FadeTo(image, 0, duration / 4));
}

void RoviraveVovureraSymbolView::AnimateHit(float duration) {
    if (frameBackgroundImage) Flash(*frameBackgroundImage, duration);
}

void RoviraveVovureraSymbolView::AnimateMultiplierImage(const std::string& sprite, float duration) {
    if (!multiplierImage) return;
    multiplierImage->SetSprite(sprite);
    Flash(*multiplierImage, duration);
}

}  // namespace game

/*
 * Adds a sticky background and a multiplier picture to the common symbol view. Both keep part of
 * their state in their objects' active flags, which decide whether a change is animated and how.
 * Each Init overload binds the symbol first and then clears both, so a reused view carries nothing
 * over from its last symbol.
 */
#include "slots/machines/DuzeDovori/ui/DuzeDovoriSymbolView.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

using platform::Tween;

void DuzeDovoriSymbolView::Init(const SlotSymbolInstance& symbolInstance) {
    KVSlotSymbolView::Init(symbolInstance);
    SetSticky(false, true);
    UpdateMultiplier(0);
}

void DuzeDovoriSymbolView::Init(const SlotSymbol* symbol) {
    KVSlotSymbolView::Init(symbol);
    SetSticky(false, true);
    UpdateMultiplier(0);
}

bool DuzeDovoriSymbolView::BackgroundShown() const {
    return stickySymbolBackgroundImage && stickySymbolBackgroundImage->gameObject().activeSelf();
}

Tween DuzeDovoriSymbolView::Dissolve(float from, float to) {
    // The callback holds its own reference to the effect instead of this, and checks it on every
    // step in case the effect has gone.
    auto effect = backgroundDissolveEffect;
    // Set at once, so the old factor is not visible before the tween's first step.
    if (effect) effect->SetEffectFactor(from);
    return platform::Tweens::Value(from, to, DissolveDuration, [effect](float factor) {
               if (effect) effect->SetEffectFactor(factor);
           })
        .SetEase(platform::Ease::Linear)
        .SetTarget(*this);
}

void DuzeDovoriSymbolView::SetSticky(bool sticky, bool instant) {
    // Stored before the image check, so IsSticky is right even for a view without a background.
    _isSticky = sticky;
    if (!stickySymbolBackgroundImage) return;
    auto& background = stickySymbolBackgroundImage->gameObject();
    if (instant) {
        if (backgroundDissolveEffect) {
            // A dissolve still running would go on writing its factor over the 0 set next.
            // Dissolve targets the view, so this call reaches it.
            platform::Tweens::Kill(*this);
            backgroundDissolveEffect->SetEffectFactor(0);
        }
        background.SetActive(sticky);
        return;
    }
    if (sticky && !BackgroundShown()) {
        background.SetActive(true);
        Dissolve(1, 0);
    } else if (!sticky && BackgroundShown()) {
        auto image = stickySymbolBackgroundImage;
        // The background stays active while it dissolves and is hidden only at the end; hiding it
        // now would cut the effect off.
        Dissolve(0, 1).OnComplete([image] {
            if (image) image->gameObject().SetActive(false);
        });
    }
}

bool DuzeDovoriSymbolView::UpdateMultiplier(std::int32_t m) {
    platform::Sprite picture;
    // The test for m >= 0 comes first, as a negative number cast to size_t would become huge.
    // Values past the table simply have no picture.
    if (m >= 0 && static_cast<std::size_t>(m) < multiplierSpriteByIndex.size())
        picture = multiplierSpriteByIndex[static_cast<std::size_t>(m)];
    const bool hasPicture = !picture.empty();
    // Done before the equality check, so 0 hides the element even when 0 is already the current
    // multiplier.
    if (m == 0 && multiplierTransform) multiplierTransform->gameObject().SetActive(false);
    if (m == _currentMultiplier) return false;
    _currentMultiplier = m;
    if (hasPicture && multiplierTransform) {
        // Going 0, 1, 3, 4 from a hidden element: 1 is stored but has no picture and returns
        // false, 3 grows in, and 4 swaps the picture because the element is now active.
        if (multiplierTransform->gameObject().activeSelf())
            MultiplierTransitionAnimation(picture);
        else
            MultiplierAppearAnimation(picture);
    }
    return hasPicture;
}

Tween DuzeDovoriSymbolView::MultiplierAppearAnimation(const platform::Sprite& picture) {
    // An empty sequence gives the caller a usable tween even when there is nothing to animate.
    if (!multiplierTransform) return platform::Tweens::NewSequence().SetTarget(*this);
    multiplierTransform->gameObject().SetActive(true);
    multiplierTransform->SetLocalScale({0, 0, 0});
    if (multiplierImage) multiplierImage->SetSprite(picture.empty() ? transparentSprite : picture);
    return platform::ScaleTo(*multiplierTransform, 1, MultiplierAppearDuration).SetEase(platform::Ease::OutElastic);
}

Tween DuzeDovoriSymbolView::MultiplierTransitionAnimation(const platform::Sprite& picture) {
    const auto rectRef = multiplierImage ? multiplierImage->rectTransform() : platform::Ref<platform::RectTransform>{};
    if (!rectRef) return platform::Tweens::NewSequence().SetTarget(*this);
    auto& rect = *rectRef;
    auto image = multiplierImage;
    auto sequence = platform::Tweens::NewSequence();
    // The sprite changes when this first half completes, at scale 0, so the swap itself is not
    // seen.
    sequence.Append(platform::ScaleTo(rect, 0, MultiplierSwapHalfDuration)
                        .SetEase(platform::Ease::InOutSine)
                        .OnComplete([image, picture] {
                            if (image) image->SetSprite(picture);
                        }));
    sequence.Append(platform::ScaleTo(rect, 1, MultiplierSwapHalfDuration).SetEase(platform::Ease::InOutSine));
    return sequence.SetTarget(*this);
}

}  // namespace game

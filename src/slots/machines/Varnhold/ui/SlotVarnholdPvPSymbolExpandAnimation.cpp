/*
 * Shows a duel on its reel, with a mask that grows from the PvP symbol's cell to the whole reel
 * over both characters and their multipliers. Init sets sizes, sprites and texts and must come
 * before Start, which reads those sizes as the two ends of the growth. The attack and multiplier
 * sounds, the dimming, the flashing and the removal are separate steps, each started by its own
 * call.
 */
#include "slots/machines/Varnhold/ui/SlotVarnholdPvPSymbolExpandAnimation.h"

#include <string>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "slots/machines/common/FadeOutAndDestroy.h"

namespace game {

using platform::Ref;

void SlotVarnholdPvPSymbolExpandAnimation::Awake() {
    if (root) _canvasGroup = root->gameObject().GetComponent<platform::CanvasGroup>();
}

void SlotVarnholdPvPSymbolExpandAnimation::Init(WinnerSide winnerSide, std::int32_t winningMultiplier,
                                                std::int32_t losingMultiplier, platform::Vector2 symbolSize,
                                                std::int32_t pvpSymbolRow, std::int32_t rows) {
    _winnerSide = winnerSide;
    if (root) root->SetSizeDelta({symbolSize.x, symbolSize.y * static_cast<float>(rows)});
    if (scrollContainer) scrollContainer->SetPivot({0.5f, 1.0f});
    if (scrollMask) {
        scrollMask->SetSizeDelta(symbolSize);
        // The middle of the symbol's cell, measured down from the top: with symbols 100 high, row
        // 0 gives -50 and row 1 gives -150.
        scrollMask->SetAnchoredPosition({0, -symbolSize.y * static_cast<float>(pvpSymbolRow) - 0.5f * symbolSize.y});
    }
    const bool bottomWins = winnerSide == WinnerSide::BOTTOM;
    if (winningBackground) winningBackground->SetSprite(bottomWins ? bottomWinnerBackground : topWinnerBackground);
    // The winning side shows its movable object and the losing side the other one, so one object
    // of each side is active.
    for (const auto& [object, shown] : {std::pair{topMovableCharacterObject, !bottomWins}, std::pair{topCharacterObject, bottomWins},
                                        std::pair{bottomMovableCharacterObject, bottomWins},
                                        std::pair{bottomCharacterObject, !bottomWins}})
        if (object) object->SetActive(shown);
    // The text is set on hidden displays as well, so both displays of a side hold the same value.
    const auto show = [](const Ref<StringToImagesConverter>& display, bool shown, std::int32_t value) {
        if (!display) return;
        display->gameObject().SetActive(shown);
        display->Convert("x" + std::to_string(value));
    };
    // The values arrive as winner and loser and are placed by side here. When the bottom wins with
    // 10 against 5, topMultiplier shows x5 and additionalBottomMultiplier shows x10.
    const std::int32_t top = bottomWins ? losingMultiplier : winningMultiplier;
    const std::int32_t bottom = bottomWins ? winningMultiplier : losingMultiplier;
    show(additionalTopMultiplier, !bottomWins, top);
    show(topMultiplier, bottomWins, top);
    show(additionalBottomMultiplier, bottomWins, bottom);
    show(bottomMultiplier, !bottomWins, bottom);
}

void SlotVarnholdPvPSymbolExpandAnimation::Start() {
    if (scrollMask && root) {
        // From the PvP symbol's cell to the whole reel (the mask hangs from the top middle of it).
        const platform::Vector2 fromSize = scrollMask->sizeDelta(), toSize = root->sizeDelta();
        // Half the reel's height down is its middle: 3 rows of 100 end at -150.
        const platform::Vector2 fromPosition = scrollMask->anchoredPosition(), toPosition{0, -toSize.y / 2};
        // The callback holds a reference it can test, because the animation or its mask may be
        // gone when a later step runs.
        const auto self = RefAs<SlotVarnholdPvPSymbolExpandAnimation>();
        platform::Tweens::Value(0.0f, 1.0f, MaskGrowDuration, [self, fromSize, toSize, fromPosition, toPosition](float t) {
            if (!self || !self->scrollMask) return;
            self->scrollMask->SetSizeDelta(fromSize + (toSize - fromSize) * t);
            self->scrollMask->SetAnchoredPosition(fromPosition + (toPosition - fromPosition) * t);
            for (const auto& display : {self->topMultiplier, self->additionalTopMultiplier, self->bottomMultiplier,
                                        self->additionalBottomMultiplier})
                if (display) display->RefreshCharacterSizes();
        }).SetTarget(*this);
    }
    SoundsExtensions::PlaySound(symbolExpandSound);
}

// The side comes from Init, so the sound matches the character shown as the winner.
void SlotVarnholdPvPSymbolExpandAnimation::PlayAttackSound() {
    SoundsExtensions::PlaySound(_winnerSide == WinnerSide::TOP ? topCharacterAttackSound : bottomCharacterAttackSound);
}

void SlotVarnholdPvPSymbolExpandAnimation::PlayMultiplierSound() { SoundsExtensions::PlaySound(multiplierSound); }

// Two yoyo loops of half the duration go to the dim colour and back, so a duration of 0.4 is split
// into 0.2 each way.
void SlotVarnholdPvPSymbolExpandAnimation::Dim(float duration) {
    const auto dim = [this, duration](platform::Graphic& graphic) {
        platform::ColorTo(graphic, dimAnimColor, duration / 2).SetLoops(2, platform::LoopType::Yoyo).SetTarget(*this);
    };
    // Init leaves only the winning side's additional display active, so the active check limits
    // the dimming to the winner's multiplier.
    for (const auto& display : {additionalTopMultiplier, additionalBottomMultiplier}) {
        if (!display || !display->gameObject().activeSelf()) continue;
        for (const auto& character : display->CharacterImageViewInstances())
            if (character && character->Image() && !character->Image()->sprite().empty()) dim(*character->Image());
    }
    for (const auto& image : {overlay, scrollTop, scrollBottom})
        if (image) dim(*image);
}

void SlotVarnholdPvPSymbolExpandAnimation::Flash() {
    for (const auto& light : {scrollTopFlashingAnim, scrollBottomFlashingAnim, overlayFlashingAnim})
        if (light) light->StartAnimation(1, highlightTransitionAnimationDuration);
}

void SlotVarnholdPvPSymbolExpandAnimation::Remove() { FadeOutAndDestroy(*this, _canvasGroup, destroyAnimationDuration); }

}  // namespace game

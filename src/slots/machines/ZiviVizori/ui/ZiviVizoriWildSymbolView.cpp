/*
 * Shows a wild's multiplier on a text badge: binding the view empties it, and UpdateMultiplier
 * fills it and returns the tween that the slot UI awaits before copying the next wild.
 */
#include "slots/machines/ZiviVizori/ui/ZiviVizoriWildSymbolView.h"

#include <string>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

void ZiviVizoriWildSymbolView::Init(const SlotSymbolInstance& symbolInstance) {
    KVSlotSymbolView::Init(symbolInstance);
    if (multiplierText) multiplierText->SetText("");
}

void ZiviVizoriWildSymbolView::Init(const SlotSymbol* symbol) {
    KVSlotSymbolView::Init(symbol);
    if (multiplierText) multiplierText->SetText("");
}

platform::Tween ZiviVizoriWildSymbolView::UpdateMultiplier(std::int32_t m) {
    auto rect = multiplierText ? multiplierText->GetComponent<platform::RectTransform>() : platform::Ref<platform::RectTransform>{};
    if (multiplierText) {
        multiplierText->gameObject().SetActive(m > 1);
        multiplierText->SetText("x" + std::to_string(m));
    }
    if (rect) rect->SetLocalScale({0, 0, 0});
    // The caller awaits the result in every case, so a multiplier of 1 or a missing text yields an
    // empty sequence rather than no tween.
    if (m < 2 || !rect) return platform::Tweens::NewSequence().SetTarget(*this);
    // Copied into the callback, which therefore does not depend on this view's field.
    auto sound = multiplierUpdateSound;
    return platform::ScaleTo(*rect, 1, MultiplierGrowDuration)
        .SetEase(platform::Ease::OutBack)
        .OnStart([sound] { SoundsExtensions::PlaySound(sound); });
}

}  // namespace game

// ZiviVizori's wild: the symbol view with the multiplier badge a new sticky wild of the bonus game
// shows, "x{m}" growing in for a multiplier of 2 or more. Binding the view to an instance or a symbol
// empties the badge. A scene component; main thread.
#pragma once

#include <cstdint>

#include "platform/services/Audio.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

class ZiviVizoriWildSymbolView : public KVSlotSymbolView {
public:
    static constexpr float MultiplierGrowDuration = 0.3f;

    // Editor values.
    platform::Ref<platform::Text> multiplierText;
    platform::AudioClipPtr multiplierUpdateSound;

    void Init(const SlotSymbolInstance& symbolInstance) override;
    void Init(const SlotSymbol* symbol) override;

    // Below 2: the badge hidden and an animation that ends at once. Else "x{m}" shown, growing from
    // scale 0 to 1 over 0.3 s eased out-back, the sound played as it starts.
    platform::Tween UpdateMultiplier(std::int32_t m);
};

}  // namespace game

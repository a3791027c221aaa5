// The view of every DuzeDovori symbol. A sticky wild's copy shows a background that dissolves in as it
// becomes sticky (and out as it stops being sticky), and the picture of its row's multiplier: growing
// in when it first appears, shrinking and growing back with the new picture when the multiplier
// changes. Binding the view to an instance or a symbol drops both at once. A scene component; main
// thread.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/toolkit/DissolveEffect.h"
#include "platform/toolkit/Image.h"
#include "platform/tween/Tween.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

class DuzeDovoriSymbolView : public KVSlotSymbolView {
public:
    static constexpr float DissolveDuration = 1.0f;
    static constexpr float MultiplierSwapHalfDuration = 0.25f;
    static constexpr float MultiplierAppearDuration = 0.5f;

    // Editor values.
    platform::Ref<platform::Image> stickySymbolBackgroundImage;
    platform::Ref<platform::DissolveEffect> backgroundDissolveEffect;
    // Entry m: the picture of multiplier m; an empty entry shows nothing.
    std::vector<platform::Sprite> multiplierSpriteByIndex;
    platform::Sprite transparentSprite;
    platform::Ref<platform::Image> multiplierImage;
    platform::Ref<platform::RectTransform> multiplierTransform;

    bool IsSticky() const { return _isSticky; }
    std::int32_t CurrentMultiplier() const { return _currentMultiplier; }

    void Init(const SlotSymbolInstance& symbolInstance) override;
    void Init(const SlotSymbol* symbol) override;

    // Instant: the background shown exactly when sticky. Otherwise a hidden background becoming sticky
    // is shown and dissolves in over 1 s (factor 1 to 0); a shown one becoming not sticky dissolves
    // out over 1 s and is hidden. A background already in the requested state is left alone.
    void SetSticky(bool sticky, bool instant);
    // Shows multiplier m's picture (0 hides the element); false when m is the multiplier shown or has
    // no picture.
    bool UpdateMultiplier(std::int32_t m);
    // The element shown at scale 0 with the picture (the transparent one when none), growing to 1 in
    // 0.5 s, eased out-elastic.
    platform::Tween MultiplierAppearAnimation(const platform::Sprite& picture);
    // The picture shrinks to 0 in 0.25 s, takes the new picture and grows back in 0.25 s, eased
    // in-out-sine.
    platform::Tween MultiplierTransitionAnimation(const platform::Sprite& picture);

private:
    bool BackgroundShown() const;
    platform::Tween Dissolve(float from, float to);

    bool _isSticky = false;
    std::int32_t _currentMultiplier = 0;
};

}  // namespace game

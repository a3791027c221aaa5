// The view of every ZodiDovuVadozar symbol: the symbol's picture and, for a prize, its bet multiplier
// as "x{0}" or a jackpot's label (the symbol's additional image) instead; the landing pulse with its
// shine and particles, the value's pulse when a payer raises it, the dimming once its value has flown
// to the tally, and the flight of copies of its value and label to a point of the screen. Main thread.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/services/Audio.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/ShineEffect.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

class ZodiDovuVadozarPrizeSymbolView : public KVSlotSymbolView {
public:
    // Editor values.
    platform::Ref<platform::Text> betMultiplierValueText;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Image> prizeJackpotLabel;
    platform::Ref<platform::ShineEffect> shine;
    platform::Ref<platform::ParticleSystem> particleEffect;
    // The particle effect's duration plus its particles' lifetime.
    float particleEffectTime = 0.5f;
    platform::Color dimColor{0.4f, 0.4f, 0.4f, 1};
    float baseAnimationDuration = 0.6f;
    float symbolDimAnimationDuration = 0.3f;
    platform::AudioClipPtr moveSound;
    platform::AudioClipPtr valueUpdateAnimationSound;

    void Init(const SlotSymbolInstance& symbolInstance) override;
    void Init(const SlotSymbol* symbol) override;
    void StartBaseAnimation(float animationDuration, std::function<void()> onAnimationCompleted) override;

    void SetBetMultiplier(std::int32_t multiplier);
    void UpdateMultiplierValueWithAnimation(std::int32_t multiplier, float duration);
    void HidePayoutValueObject();
    void DimSymbol();
    void ShowStopOnReelAnimation();
    // Copies of the value text and the jackpot label fly in the layer to the world point and are
    // destroyed there; with fade they fade out over the last third.
    void MovePayoutToDestination(platform::Vector3 target, const platform::Ref<platform::RectTransform>& layer,
                                 float duration, bool fade, std::function<void()> onArrived);

    bool DuringStopOnReelAnim() const { return _stopOnReelAnim && _stopOnReelAnim.IsActive(); }
    platform::Vector3 CoinsValueTextPosition() const;
    // What the value text shows ("" when hidden), for the scene's checks.
    std::string ShownValue() const;
    bool JackpotLabelShown() const;
    bool Dimmed() const { return _dimmed; }

private:
    void SetPrizeJackpotLabel();

    platform::Sequence _stopOnReelAnim;
    bool _dimmed = false;
};

}  // namespace game

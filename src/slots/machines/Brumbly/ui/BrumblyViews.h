// Brumbly's scene pieces. The money symbol's view hangs a price tag with its coin value on the symbol
// and flies a copy of the tag into a wild; the wild's view shows the money multiplier ("X3", hidden
// at 1), counts up its collected coins with a pulse, flies the multiplier into its tag and sends its
// particles to a point of the bonus points screen; the points screen marks the wilds collected in the
// bonus game, one checkpoint per collectable wild, the stage checkpoints showing their multiplier;
// the stage overlay shows the free spins and multiplier a stage brings; the background's animation
// events play its two sounds. Scene components; main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/Audio.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "slots/presentation/effects/KvSlotEffect.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

class BrumblyMoneySymbolView : public KVSlotSymbolView {
public:
    static constexpr const char* TemplateName = "BrumblyMoneySymbolView";

    platform::Ref<platform::Text> coinsValueText;
    platform::Ref<platform::RectTransform> priceTag;
    platform::AudioClipPtr moveSound;

    void Init(const SlotSymbolInstance& symbolInstance) override;
    void SetVariant(const std::string& picture);
    const std::string& Variant() const { return _variant; }
    void ShowCoinsValueWithAnimation(std::int64_t value, float duration);
    void ShowVariantWithCoinsValue(const std::string& picture, std::int64_t value);
    // A copy of the tag in container, moving to the world point (x, y) over duration.
    platform::Tween MovePriceTagToDestination(float x, float y, const platform::Ref<platform::RectTransform>& container,
                                              float duration);
    void DestroyPriceTagClone();
    bool PriceTagShown() const { return priceTag && priceTag->gameObject().activeSelf(); }

private:
    std::string _variant;
    platform::Ref<platform::RectTransform> _priceTagClone;
};

class BrumblyWildSymbolView : public KVSlotSymbolView {
public:
    static constexpr const char* TemplateName = "BrumblyWildSymbolView";

    platform::Ref<platform::RectTransform> priceTag;
    platform::Ref<platform::Text> collectedCoinsValueText;
    platform::Ref<platform::Text> multiplierValueText;
    platform::Ref<platform::RectTransform> particlesContainer;
    platform::AudioClipPtr valueUpdateSound;
    platform::AudioClipPtr particlesStartSound;

    void Awake() override;
    void Init(const SlotSymbolInstance& symbolInstance) override;
    // "X{m}", shown only when m > 1.
    void ShowMultiplier(std::int32_t multiplier);
    platform::Vector3 PriceTagPosition() const;
    platform::Tween UpdateCollectedCoinsValue(std::int64_t value, float duration);
    platform::Tween ShowMultiplierAnimation(float duration);
    // A copy of the particles container flies to the world point (x, y) in layer after delay, then
    // onArrival runs.
    void ShowParticlesEffect(float x, float y, const platform::Ref<platform::RectTransform>& layer, float duration, float delay,
                             std::function<void()> onArrival);
    std::int64_t ShownCoins() const { return _shownCoins; }

private:
    std::int64_t _shownCoins = 0;
};

class BrumblyBonusPointsScreen : public platform::Component {
public:
    struct Checkpoint {
        platform::Ref<platform::GameObject> object;
        platform::Ref<platform::Text> text;    // a stage checkpoint
        platform::Ref<platform::Image> image;  // any other
    };

    platform::Sprite burgerPointReachedTexture;
    platform::Sprite burgerPointTexture;
    platform::Color bonusGameStageReachedTextColor{1, 0.8f, 0.2f, 1};
    platform::Color bonusGameStageDisabledTextColor{0.5f, 0.5f, 0.5f, 1};
    platform::AudioClipPtr pointsUpdateSound;
    std::vector<Checkpoint> checkpoints;

    // The stage checkpoints, in order, take the values as "X{0}".
    void Init(const std::vector<std::int32_t>& values);
    platform::Vector3 GetPointObjectPosition(std::int32_t point) const;
    void UpdatePointsValue(std::int32_t point);
    void ResetCheckpoints();
    // The points marked reached since the last reset, 1-based, in order.
    const std::vector<std::int32_t>& ReachedPoints() const { return _reached; }

private:
    std::vector<std::int32_t> _reached;
};

class BrumblyBonusGameStageUpdateEffect : public KvSlotEffect {
public:
    platform::Ref<platform::Text> freeSpinsValueText;
    platform::Ref<platform::Text> multiplierValueText;
    platform::AudioClipPtr firstHitSound;
    platform::AudioClipPtr secondHitSound;
    platform::AudioClipPtr thirdHitSound;

    void Init(std::int64_t freeSpins, std::int32_t multiplier);
    void PlayFirstHitSound();
    void PlaySecondHitSound();
    void PlayThirdHitSound();
};

class BrumblyBackground : public platform::Component {
public:
    platform::AudioClipPtr gateOpenCloseSound;
    platform::AudioClipPtr teleportSound;
    void PlayGateOpenCloseSound();
    void PlayTeleportSound();
};

}  // namespace game

// The picture of the coin safe, shared by the header's safe button, the safe window and the store's
// safe group: the contents picture by how full the safe is, coin particles in the band of the fill,
// the "full" badge (grown in over half a second each time the safe becomes full) and the door, which a
// full safe opens and a safe no longer full closes. A safe whose capacity is 0 or below shows as
// empty. The screen's text view reads it as "safe 25% (250 of 1,000)", with "full" and "open". A
// scene component; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/TextView.h"
#include "platform/tween/Tween.h"
#include "server/rest/StoreRecords.h"

namespace game {

// The fill as a whole percentage ("21%", "100%", "0%" for an empty safe).
std::string SafeFillText(float fill);

class SafeView : public platform::Component, public platform::TextViewContent {
public:
    static constexpr double kBadgeGrowSeconds = 0.5;

    // Editor values.
    platform::Ref<platform::Animator> safeAnimator;
    platform::Ref<platform::Image> safeContentImage;
    platform::Sprite safeFilledZero;
    platform::Sprite safeFilledOne;
    platform::Sprite safeFilledTwentyFive;
    platform::Sprite safeFilledFifty;
    platform::Sprite safeFilledSeventyFive;
    platform::Sprite safeFilledFull;
    platform::Ref<platform::RectTransform> safeFullBadge;
    platform::Ref<platform::GameObject> coinsParticlesLow;
    platform::Ref<platform::GameObject> coinsParticlesMedium;
    platform::Ref<platform::GameObject> coinsParticlesHigh;
    platform::Ref<platform::GameObject> coinsParticlesSuperHigh;
    platform::AudioClipPtr safeOpenSound;

    // The fill of a record: the balance over the capacity (1 = full); 0 for a capacity of 0 or below.
    static float FillOf(const SafeProductResponse& response);

    void UpdateSafeState(const SafeProductResponse& response);
    void OpenSafe();
    void CloseSafe();
    void OpenSafeWithSound();
    // Sets the fill and the full flag; the picture stays as it is.
    void UpdateFillPercentageCache(float fill);

    float CurrentFillPercentage() const { return currentFillPercentage; }
    bool IsFull() const { return isFull; }
    bool IsOpened() const { return isOpened; }

    // "safe 25% (250 of 1,000)", with "full" and "open" when they hold.
    std::vector<std::string> TextViewLines() const override;

protected:
    void OnDestroy() override;

private:
    float currentFillPercentage = 0;
    bool isFull = false;
    bool isOpened = false;
    std::int64_t _balance = 0;
    std::int64_t _capacity = 0;
    platform::Tween _badgeTween;
};

}  // namespace game

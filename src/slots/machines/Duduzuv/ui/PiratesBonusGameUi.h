// Duduzuv's bonus animation over the machine, inactive between bonus games. StartBonusGame(m) keeps m
// and activates the view; once active it plays its sound and its reveal: m's picture from 5.3 s on,
// and after the summed length of its animator's clips the view deactivates itself (which stops the
// sound). A scene component; main thread.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "slots/machines/Duduzuv/PiratesConfiguration.h"

namespace game {

class PiratesBonusGameUi : public platform::Component {
public:
    static constexpr double RevealDelay = 5.3;

    // Editor values.
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::Image> multiplierValueImage;
    // The value written beside the picture ("x5"), revealed with it; optional.
    platform::Ref<platform::Text> multiplierValueText;
    platform::AudioClipPtr freeSpinsSound;
    const PiratesBonusGameConfiguration* bonusGameConfiguration = nullptr;

    void StartBonusGame(std::int32_t drawnMultiplier);
    // The summed length of the animator's clips: how long the view stays up.
    double AnimationLength() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine Reveal();
    platform::Routine ShowMultiplierLater();

    std::int32_t _drawnMultiplier = 1;
};

}  // namespace game

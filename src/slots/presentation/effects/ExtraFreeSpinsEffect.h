// The announcement of extra free spins, "+{0}" counted up one by one: the caller creates the effect
// under the slot UI's effects container and awaits ShowEffect, which fades in on "+1", shows each
// count from 1 to the extra spins with a pulse and an incrementation sound (the last sound repeats
// once the list runs out), holds 1.5 s, fades out and removes the effect. A scene component of the
// effect template; main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Diagnostics.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/RectTransform.h"
#include "ui/animations/StringToImagesConverter.h"

namespace game {

class ExtraFreeSpinsEffect : public platform::Component {
public:
    static constexpr double FadeDuration = 0.1;
    static constexpr double PulseHalfDuration = 0.1;
    static constexpr double HoldDuration = 1.5;

    // Editor values.
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::RectTransform> extraFreeSpinsCountContainer;
    platform::Ref<StringToImagesConverter> stringToImagesConverter;
    float maxScaleValue = 1.2f;
    std::vector<platform::AudioClipPtr> incrementationSounds;

    // Ends when the effect has removed itself (or at once, when it is gone before it could finish).
    platform::Routine ShowEffect(std::int32_t extraFreeSpinsCount);

    static std::string CountText(std::int32_t count) {
        KV_GCC12_RESTRICT_BEGIN
        return "+" + std::to_string(count);
        KV_GCC12_RESTRICT_END
    }

private:
    void Show(const std::string& text);
};

}  // namespace game

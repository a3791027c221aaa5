/*
 * Turns a hit into sound and light: a premium hit gets the special sound and starts the whole row
 * flashing, another hit just the ordinary sound. The static OnHit lets a machine make the same
 * call with or without lights, and Build creates a row already wired for OnHit.
 */
#include "slots/machines/Sevens/SevensSlotsMachineDiodes.h"

#include <algorithm>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::Ref;

// A 2 s hit gives cycles of 2 * 0.5 - 0.1 = 0.9 s; at 0.2 s or less the formula falls to zero or
// below, and the minimum takes over.
float SevensSlotsMachineDiodes::FlashCycleDuration(float hitAnimationDuration) {
    return std::max(hitAnimationDuration * 0.5f - 0.1f, FlashingAnimation::MinimumCycleDuration);
}

void SevensSlotsMachineDiodes::OnHit(const HitInfo& hitInfo, std::int32_t flashingAnimCyclesCount,
                                     const platform::AudioClipPtr& lineHitSound) {
    const auto* symbol = hitInfo.HitSymbol();
    // A hit without a symbol counts as an ordinary one.
    if (symbol == nullptr || !symbol->isPremiumSymbol) {
        SoundsExtensions::PlaySound(lineHitSound);
        return;
    }
    SoundsExtensions::PlaySound(specialLineHitSound);
    const float cycle = FlashCycleDuration(hitInfo.AnimationDuration());
    for (const auto& diode : screenDiodes)
        if (diode) diode->StartAnimation(flashingAnimCyclesCount, cycle);
}

void SevensSlotsMachineDiodes::OnHit(const Ref<SevensSlotsMachineDiodes>& diodes, const HitInfo& hitInfo,
                                     std::int32_t flashingAnimCyclesCount, const platform::AudioClipPtr& lineHitSound) {
    if (diodes)
        diodes->OnHit(hitInfo, flashingAnimCyclesCount, lineHitSound);
    else
        SoundsExtensions::PlaySound(lineHitSound);
}

Ref<SevensSlotsMachineDiodes> SevensSlotsMachineDiodes::Build(const Ref<platform::GameObject>& parent,
                                                                std::int32_t lightsCount,
                                                                platform::AudioClipPtr specialLineHitSound) {
    constexpr float kLightSize = 40;
    constexpr float kLightSpacing = 120;
    constexpr float kRowY = 470;
    constexpr float kDimmedAlpha = 0.3f;
    auto object = platform::GameObject::Create("FrameLights", parent);
    ui::Stretch(object);
    auto diodes = object->AddComponent<SevensSlotsMachineDiodes>();
    diodes->specialLineHitSound = std::move(specialLineHitSound);
    for (std::int32_t i = 0; i < lightsCount; ++i) {
        auto light = platform::GameObject::Create("Light_" + std::to_string(i), object);
        auto rect = light->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta({kLightSize, kLightSize});
        // Centres the row on x = 0: four lights stand at -180, -60, 60 and 180. The count is
        // turned to float before halving, since whole-number division would make 3 / 2 equal 1 and
        // shift the row.
        rect->SetAnchoredPosition(
            {(static_cast<float>(i) - static_cast<float>(lightsCount - 1) / 2) * kLightSpacing, kRowY});
        auto image = light->AddComponent<platform::Image>();
        image->SetColor({1, 0.85f, 0.3f, kDimmedAlpha});
        auto flashing = light->AddComponent<FlashingAnimation>();
        flashing->image = image;
        // The same alpha as the resting colour, so the low point of a flash matches an idle light.
        flashing->minAlphaValue = kDimmedAlpha;
        diodes->screenDiodes.push_back(flashing);
    }
    return diodes;
}

}  // namespace game

// The header's player block: coins and tokens that count to a new balance (with rising or falling
// particles), the level number, and the level bar with a tooltip of the experience still needed.
// Coins may be written in engineering notation ("0" for none, else 4 significant digits); tokens are
// always written in full with thousands separators.
#pragma once

#include <cstdint>
#include <string>

#include "ui/layout/ProgressBars.h"
#include "ui/widgets/Tooltip.h"
#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"

namespace game {

class TopHeaderPlayerProfile : public platform::Component {
public:
    // Set by the header's builder.
    platform::Ref<platform::Text> tokensText;
    platform::Ref<platform::Text> coinsText;
    bool coinsEngineeringNotation = false;
    platform::Ref<FillingProgressBar> levelProgress;
    platform::Ref<platform::Text> levelText;
    platform::Ref<Tooltip> levelTooltip;
    platform::Ref<platform::Button> levelTooltipButton;
    platform::Ref<platform::ParticleSystem> particlesUp;
    platform::Ref<platform::ParticleSystem> particlesDown;
    float coinsUpdateAnimationDuration = 0.5f;
    float tokensUpdateAnimationDuration = 0.5f;

    // Without animation the end value shows at once; with it the shown value counts from start to end.
    void UpdateCoinsValue(std::int64_t start, std::int64_t end, bool animate);
    void UpdateTokensValue(std::int64_t start, std::int64_t end, bool animate);
    void UpdateLevelProgress(double normalizedPoints, bool animate);
    void SetLevelText(std::int32_t level);
    void ShowLevelTooltip(std::int32_t nextLevel, double experienceLeft);
    platform::Observable<platform::Unit> OnLevelTooltipButtonClicked() const;

    static std::string ValueText(std::int64_t value, bool engineeringNotation);

private:
    void UpdateValue(platform::Tween& running, const platform::Ref<platform::Text>& text, std::int64_t start,
                     std::int64_t end, bool animate, bool engineeringNotation, float duration);

    platform::Tween _coinsUpdateTween;
    platform::Tween _tokensUpdateTween;
};

}  // namespace game

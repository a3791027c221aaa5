// VadadAvezurev's rolling multiplier counter above the reels: two text rows that roll downward through
// entries of the round's table and land on the drawn multiplier, coloured by its type, with the
// type's particles at the end and the small (MEDIUM) or big (BIG, HUGE) sound 0.25 s before it. The
// entries rolled through are decoration, picked uniformly from the table shown; the roll starts from
// the entry revealed last, so the counter never jumps. Its backdrop fades in for the free spins. A
// scene component; main thread.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/Text.h"
#include "slots/machines/VadadAvezurev/VadadAvezurevConfiguration.h"

namespace game {

struct MultiplierSizeConfig {
    VadadAvezurevRoundMultiplier::Type multiplierType = VadadAvezurevRoundMultiplier::Type::SMALL;
    platform::Color color = platform::Color::white();
    // None: the type plays no particles.
    platform::Ref<platform::ParticleSystem> particleSystem;
};

class VadadAvezurevMultiplierScreen : public platform::Component {
public:
    // How long before the roll's end the hit sound plays.
    static constexpr double HitSoundLead = 0.25;

    // Editor values.
    const VadadAvezurevConfiguration* config = nullptr;
    platform::Ref<platform::Image> bonusGameScreenBg;
    platform::Ref<platform::Text> multiplierText1;
    platform::Ref<platform::Text> multiplierText2;
    float multipliersAnimationDuration = 2;
    // At least 2: the roll starts on the entry shown last and ends on the won one.
    std::int32_t multipliersInAnimation = 8;
    float rotationStrength = 45;
    platform::AudioClipPtr smallMultiplierAudioClip;
    platform::AudioClipPtr bigMultiplierAudioClip;
    std::vector<MultiplierSizeConfig> multiplierSizeConfigs;

    // The editor check: exactly one entry for every type.
    static bool ValidateMultipliersConfig(const std::vector<MultiplierSizeConfig>& configs);

    // The reveal of the round's multiplier; ends multipliersAnimationDuration after it starts.
    platform::Routine AnimateMultiplierDraw(const VadadAvezurevRoundMultiplier& wonMultiplier, bool freeSpinRound);
    // "x{0}" with the multiplier, in its type's colour.
    void UpdateMultiplierText(platform::Text& text, const VadadAvezurevRoundMultiplier& multiplier) const;
    // Fades the counter's bonus backdrop to 1 or 0.
    void UpdateBonusGameScreen(bool isBonusGame, double duration);
    // After the delay (0 at least): the small sound for MEDIUM, the big one for BIG and HUGE.
    void PlayMultiplierHitSound(const MultiplierSizeConfig& sizeConfig, double startDelay);

    // The entries of the last roll, first to last, and the entry revealed last (none before any).
    const std::vector<const VadadAvezurevRoundMultiplier*>& Roll() const { return _roll; }
    const VadadAvezurevRoundMultiplier* PreviousWonMultiplier() const { return _previousWonMultiplier; }
    // The rows at roll position p (0 to the roll's length).
    void ShowRollAt(float position);

protected:
    void Start() override;

private:
    const MultiplierSizeConfig* SizeConfigOf(VadadAvezurevRoundMultiplier::Type type) const;

    std::map<VadadAvezurevRoundMultiplier::Type, MultiplierSizeConfig> multiplierConfigByType;
    std::vector<const VadadAvezurevRoundMultiplier*> _roll;
    const VadadAvezurevRoundMultiplier* _previousWonMultiplier = nullptr;
};

}  // namespace game

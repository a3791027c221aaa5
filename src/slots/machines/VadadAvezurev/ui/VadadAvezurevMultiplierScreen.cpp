/*
 * Shows a multiplier draw as two text rows moving through a list of table entries.
 * AnimateMultiplierDraw builds that list in _roll, a tween feeds positions to ShowRollAt, and
 * ShowRollAt places, tilts and labels both rows. Start must run first, since it fills the lookup
 * by type that supplies colours, particles and sounds. The entry revealed last is remembered as
 * the start of the next roll.
 */
#include "slots/machines/VadadAvezurev/ui/VadadAvezurevMultiplierScreen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "foundation/random/WeightedRandom.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

using Type = VadadAvezurevRoundMultiplier::Type;

// A duplicate fails at once, so the entries left are all different and comparing their number with
// the number of types is enough to find a missing one.
bool VadadAvezurevMultiplierScreen::ValidateMultipliersConfig(const std::vector<MultiplierSizeConfig>& configs) {
    std::set<Type> seen;
    for (const auto& entry : configs)
        if (!seen.insert(entry.multiplierType).second) return false;
    return seen.size() == std::size(VadadAvezurevRoundMultiplier::Types);
}

void VadadAvezurevMultiplierScreen::Start() {
    // The map holds copies, so later edits to multiplierSizeConfigs reach it only through another
    // Start. If a type is listed twice, emplace keeps the first entry.
    multiplierConfigByType.clear();
    for (const auto& entry : multiplierSizeConfigs) multiplierConfigByType.emplace(entry.multiplierType, entry);
    if (config && multiplierText1 && !config->RoundMultipliers().empty())
        UpdateMultiplierText(*multiplierText1, config->RoundMultipliers().front());
}

// Null for a type without an entry: its text then keeps the colour it had, and it gets no
// particles and no sound.
const MultiplierSizeConfig* VadadAvezurevMultiplierScreen::SizeConfigOf(Type type) const {
    const auto found = multiplierConfigByType.find(type);
    return found == multiplierConfigByType.end() ? nullptr : &found->second;
}

void VadadAvezurevMultiplierScreen::UpdateMultiplierText(platform::Text& text,
                                                        const VadadAvezurevRoundMultiplier& multiplier) const {
    text.SetText("x" + std::to_string(multiplier.Multiplier()));
    if (const auto* size = SizeConfigOf(multiplier.MultiplierType())) text.SetColor(size->color);
}

void VadadAvezurevMultiplierScreen::UpdateBonusGameScreen(bool isBonusGame, double duration) {
    if (bonusGameScreenBg) platform::FadeTo(*bonusGameScreenBg, isBonusGame ? 1.0f : 0.0f, duration).SetTarget(*this);
}

void VadadAvezurevMultiplierScreen::PlayMultiplierHitSound(const MultiplierSizeConfig& sizeConfig, double startDelay) {
    platform::AudioClipPtr clip;
    if (sizeConfig.multiplierType == Type::MEDIUM) clip = smallMultiplierAudioClip;
    if (sizeConfig.multiplierType == Type::BIG || sizeConfig.multiplierType == Type::HUGE_) clip = bigMultiplierAudioClip;
    if (!clip) return;
    // The clip and the delay are parameters, not captures, because a coroutine copies its
    // parameters into its own frame, while captures would be lost with this temporary lambda at
    // the first wait.
    StartRoutine([](platform::AudioClipPtr sound, double delay) -> platform::Routine {
        if (delay > 0) co_await platform::WaitSeconds{delay};
        SoundsExtensions::PlaySound(sound);
    }(std::move(clip), std::max(startDelay, 0.0)));
}

// The whole part of the position picks the entry, the fraction moves the rows. With a row height
// of 120 and rotationStrength 45, position 2.25 puts the first row at y -30, tilted -11.25,
// showing entry 2, and the second at y 90, tilted 33.75, showing entry 3. Indexes past the end
// stay on the last entry, so from position length - 1 onward both rows show the won multiplier.
void VadadAvezurevMultiplierScreen::ShowRollAt(float position) {
    if (_roll.empty() || !multiplierText1 || !multiplierText2) return;
    const auto entryAt = [this](std::size_t index) -> const VadadAvezurevRoundMultiplier& {
        return *_roll[std::min(index, _roll.size() - 1)];
    };
    const float k = std::floor(position);
    const float f = position - k;
    const auto index = static_cast<std::size_t>(std::max(k, 0.0f));
    auto& first = *multiplierText1->gameObject().GetComponent<platform::RectTransform>();
    auto& second = *multiplierText2->gameObject().GetComponent<platform::RectTransform>();
    const float h = first.sizeDelta().y;
    first.SetAnchoredPosition({first.anchoredPosition().x, -f * h});
    first.SetLocalRotationX(-f * rotationStrength);
    UpdateMultiplierText(*multiplierText1, entryAt(index));
    second.SetAnchoredPosition({second.anchoredPosition().x, h - f * h});
    second.SetLocalRotationX((1 - f) * rotationStrength);
    UpdateMultiplierText(*multiplierText2, entryAt(index + 1));
}

platform::Routine VadadAvezurevMultiplierScreen::AnimateMultiplierDraw(const VadadAvezurevRoundMultiplier& wonMultiplier,
                                                                      bool freeSpinRound) {
    for (const auto& entry : multiplierSizeConfigs)
        if (entry.particleSystem) entry.particleSystem->Stop();
    const auto* table = config ? (freeSpinRound ? &config->FreeSpinsMultipliers() : &config->RoundMultipliers()) : nullptr;
    // At least two entries, so that replacing the front below can't overwrite the won entry at the
    // back. With 8, the loop adds seven and the won one follows.
    const auto length = static_cast<std::size_t>(std::max(multipliersInAnimation, 2));

    // The roll: decoration drawn uniformly (not by weight) from the table shown, then the won entry;
    // it starts from what the counter showed last.
    _roll.clear();
    for (std::size_t i = 0; i + 1 < length; ++i) {
        if (table == nullptr || table->empty()) {
            _roll.push_back(&wonMultiplier);
            continue;
        }
        const int pick = WeightedRandom::Rand().Next(0, static_cast<int>(table->size()));
        _roll.push_back(&(*table)[static_cast<std::size_t>(pick)]);
    }
    _roll.push_back(&wonMultiplier);
    // Before the first reveal, the front is the paid table's first entry even in a free-spin
    // round, since that is what Start put on the counter.
    if (_previousWonMultiplier != nullptr)
        _roll.front() = _previousWonMultiplier;
    else if (config && !config->RoundMultipliers().empty())
        _roll.front() = &config->RoundMultipliers().front();

    const double duration = multipliersAnimationDuration;
    ShowRollAt(0);
    // The callback copies this pointer, so it doesn't rely on the coroutine's frame when the tween
    // ends.
    const auto* won = &wonMultiplier;
    platform::Tweens::Value(0, static_cast<float>(length), duration, [this](float p) { ShowRollAt(p); })
        .SetEase(platform::Ease::InOutCubic)
        .SetTarget(*this)
        .OnComplete([this, won] {
            if (const auto* size = SizeConfigOf(won->MultiplierType()); size && size->particleSystem)
                size->particleSystem->Play();
        });
    // With the default 2 seconds the sound starts after 1.75. A roll shorter than the lead gives a
    // negative delay, which is raised to 0 there.
    if (const auto* size = SizeConfigOf(wonMultiplier.MultiplierType()))
        PlayMultiplierHitSound(*size, duration - HitSoundLead);
    co_await platform::WaitSeconds{duration};
    // The pointer is kept for the next roll, so the entry must outlive the round; entries of the
    // configuration's tables do.
    _previousWonMultiplier = &wonMultiplier;
}

}  // namespace game

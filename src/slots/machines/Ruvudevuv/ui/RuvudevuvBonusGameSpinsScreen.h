// The three cups of Ruvudevuv's bonus screen: silver cups count the respins left, golden cups the
// final spins left. Fewer cups fade out one after another, the last shown first, each waited for;
// more cups come back at once and fade in without a wait. A scene component; main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tween.h"

namespace game {

class RuvudevuvBonusGameSpinsScreen : public platform::Component {
public:
    static constexpr std::int32_t TargetCupsCount = 3;
    static constexpr double CupFadeDuration = 0.2;
    static constexpr double CupScaleDuration = 0.4;

    // Editor values.
    std::vector<platform::Ref<platform::Image>> cups;
    platform::Ref<platform::RectTransform> cupsScreen;
    std::string silverCup;
    std::string goldenCup;

    // Editor check: exactly TargetCupsCount cups.
    bool ValidateCupsCount() const { return cups.size() == static_cast<std::size_t>(TargetCupsCount); }
    std::int32_t DisplayedCupsCount() const { return _displayedCupsCount; }

    // The screen shown, every cup silver at full opacity.
    void ShowInitialStateForBonusGameRound();
    // Each cup in turn turns golden and grows from nothing while it fades in.
    platform::Routine ShowInitialStateForFinalRounds();
    platform::Routine UpdateCupsCount(std::int32_t target);
    platform::Tween ChangeCupVisibility(platform::Image& cup, float opacity);
    void Hide();

private:
    std::int32_t _displayedCupsCount = 0;
};

}  // namespace game

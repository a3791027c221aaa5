// The wheel of fortune's start: the scene fetches the server's wheels once and lays each one out in
// its place, in the server's order: the top prize ("WIN" and the largest prize, grouped by spaces)
// and the price in tokens on its labels, one segment per prize turned by its share of the circle,
// token prizes (negative values) in the first text colour, the wheel's top coin prize in the last,
// the other coin prizes in one drawn from those between. A failed list opens the critical error; the
// request's end takes the loading screen down. A wheel without prizes, or one past the scene's
// places, is logged and left without segments. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Material.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "server/rest/WheelOfFortuneWS.h"

namespace game {

class WheelOfFortuneView;

// The easing of the wheel's turn.
struct WheelOfFortuneSettings {
    platform::AnimationCurve Ease;
};

// The prize labels' text materials: the first for token prizes, the last for the wheel's top coin
// prize, those between for the other coin prizes (at least three).
struct WheelOfFortuneFonts {
    std::vector<platform::MaterialPtr> FontMaterials;
};

class WheelOfFortuneSceneInit : public platform::Component {
public:
    static constexpr const char* SizeTag = "\n<size=60%>{0}</size>\n";
    static constexpr const char* PrizeTokenTag = "<sprite name=\"token\">";
    static constexpr const char* PrizeCoinTag = "<sprite name=\"coin\">";
    static constexpr const char* TokenTag = "<size=100%><sprite name=\"token\"></size> ";

    // One per place, in wheel order.
    std::vector<platform::Ref<platform::Text>> _maxWinTexts;
    std::vector<platform::Ref<platform::Text>> _costTexts;
    std::vector<platform::Ref<platform::GameObject>> spawnPlaces;
    // The wheel views of the places, given the server's price of a paid spin.
    std::vector<platform::Ref<WheelOfFortuneView>> wheels;
    WheelOfFortuneFonts _rarity;
    // A segment: its first text shows the prize.
    platform::Template<platform::RectTransform> segmentTemplate;
    std::vector<platform::Ref<platform::RectTransform>> elements;

    void SpawnWheels(const std::vector<WheelOfFortuneWheelResponse>& wheelsData);
    void SpawnWheel(const WheelOfFortuneWheelResponse& wheel, std::size_t index);

    // The prize label of a segment: "250\n<token>" for -250, "2.5M\n<coin>" for 2,500,000.
    static std::string PrizeLabel(std::int64_t prizeValue);
    // "WIN 1 234 567".
    static std::string MaxWinLabel(std::int64_t maxPrize);
    static std::string CostLabel(std::int32_t spinCostTokens);
    // The characters one per line, the last on its own in 60% size; all joined by line breaks.
    static std::string CreateVerticalTextCoins(const std::string& text);
    static std::string CreateVerticalTextTokens(const std::string& text);

protected:
    void Start() override;
};

}  // namespace game

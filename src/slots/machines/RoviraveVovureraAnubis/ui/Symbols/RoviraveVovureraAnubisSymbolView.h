// RoviraveVovureraAnubis's symbol views: every symbol's view highlights a cluster cell by colouring
// its mask image and sweeping the soft mask's softness up to 30 and back to 0; the multiplier symbol's
// view also shows its value ("x3" multiplies, "+2" adds); the X symbol's view has nothing of its own.
// Scene components; main thread.
#pragma once

#include <cstdint>

#include "platform/engine/Routine.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectMask2D.h"
#include "platform/toolkit/Text.h"
#include "slots/machines/RoviraveVovureraAnubis/RoviraveVovureraAnubisConfiguration.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

class RoviraveVovureraAnubisSymbolView : public KVSlotSymbolView {
public:
    // The names the symbols' "overrideSymbolView" gives, under which the scene offers the templates.
    static constexpr const char* TemplateName = "RoviraveVovureraAnubisSymbolView";
    static constexpr int HighestSoftness = 30;
    static constexpr double SoftnessStepWait = 0.0005;

    // Editor values.
    platform::Ref<platform::RectMask2D> rectMask;
    platform::Ref<platform::Image> imageMask;
    platform::Color highlightColor{1, 0.85f, 0.3f, 1};

    // Runs on later frames; the mask ends disabled and the image opaque black.
    platform::Routine OnClusterHitHighlight();
    bool Highlighting() const { return _highlighting; }

private:
    bool _highlighting = false;
};

class RoviraveVovureraAnubisMultiplierSymbolView : public RoviraveVovureraAnubisSymbolView {
public:
    static constexpr const char* TemplateName = "RoviraveVovureraAnubisMultiplierSymbolView";

    platform::Ref<platform::Text> multiplierValueText;

    std::int32_t Multiplier() const { return _multiplier; }
    ::game::MultiplierType MultiplierType() const { return _type; }
    void SetMultiplierValue(std::int32_t value, ::game::MultiplierType type);

private:
    std::int32_t _multiplier = 0;
    ::game::MultiplierType _type = ::game::MultiplierType::ADD;
};

class RoviraveVovureraAnubisXSymbolView : public RoviraveVovureraAnubisSymbolView {
public:
    static constexpr const char* TemplateName = "RoviraveVovureraAnubisXSymbolView";
};

}  // namespace game

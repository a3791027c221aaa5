// Interface effects as switchable components with their settings. Headless: nothing is drawn; the
// enabled switch and the values are the state tests and the text view read. Every kind of interface
// colour effect derives from UiEffect, so a scene-wide pass (the tutorial darkening) finds them all
// with one type. Outline and shine (ShineEffect.h) stay kinds of their own.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/Geometry.h"

namespace platform {

// An outline drawn around a graphic.
class Outline : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
};

// The base of the interface colour effects: on while the component is enabled.
class UiEffect : public Component {};

// A colour effect over an element and its subtree: how far it moves the colours and towards what.
class UiColorEffect : public UiEffect {
public:
    enum class Mode { None, Grayscale, Sepia, Negative, Pixel };
    enum class ColorMode { Multiply, Fill, Add, Subtract };
    Mode mode = Mode::None;
    float effectFactor = 1;
    ColorMode colorMode = ColorMode::Multiply;
    Color effectColor = Color::white();
    float blurFactor = 0;
    // How strongly effectColor is applied (0: not at all), beside the tone's effectFactor.
    float colorFactor = 0;
};

// A two-colour vertical gradient over a graphic: color1 at the top, color2 at the bottom.
class UiGradient : public Component {
public:
    Color color1 = Color::white();
    Color color2 = Color::white();
};

// Draws the element mirrored; `horizontal` flips it left to right.
class HorizontalMirror : public Component {
public:
    bool horizontal = false;
    bool vertical = false;
};

// Sizes its object's rectangle from the content's size, per axis: not at all, to the minimum or to the
// preferred size. A setting only: the code that lays the content out reads it.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace platform

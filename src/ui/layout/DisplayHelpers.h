// Small helpers that adjust one element once, when they wake or start: the pixels-per-unit multiplier
// of a sliced image, the texture rectangle's width of a raw image, a copy of another rectangle's
// placement, an alpha setter for animations and editor events, a gradient picture made from pixels,
// and the colours of a list row's background.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/Gradient.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Sprites.h"

namespace game {

// Keeps a sliced image's borders in proportion: the multiplier is the sprite's size over the
// rectangle's, by height or width. Removes itself after its one step.
class PixelsPerUnitMultiplierSetter : public platform::Component {
public:
    enum class CalculationBase { WIDTH = 0, HEIGHT = 1 };
    CalculationBase pixelsPerUnitMultiplierBasedOn = CalculationBase::HEIGHT;

    void SetPixelsPerUnitMultiplier();

protected:
    void Start() override;

private:
    platform::Ref<platform::Image> _image;
    platform::Ref<platform::RectTransform> _rectTransform;
};

// Repeats a raw image's texture at one texel per interface unit across.
class RawImageUvRectWidthSetter : public platform::Component {
public:
    void SetWidth();

protected:
    void Awake() override { SetWidth(); }
};

class RectTransformParametersCopier : public platform::Component {
public:
    platform::Ref<platform::RectTransform> copiedRectTransform;

    platform::Ref<platform::RectTransform> RectTransform();
    // Pivot, maximum anchor, minimum anchor, rotation, local scale, anchored position, size.
    void CopyParameters();

protected:
    void Start() override { CopyParameters(); }

private:
    platform::Ref<platform::RectTransform> _rectTransform;
};

class UiAlphaChange : public platform::Component {
public:
    enum class AlphaChangeResource { CanvasGroup = 0, Image = 1 };
    AlphaChangeResource alphaChangeResource = AlphaChangeResource::CanvasGroup;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Image> image;

    bool IsCanvasGroupSelectedAsResource() const { return alphaChangeResource == AlphaChangeResource::CanvasGroup; }
    bool IsImageSelectedAsResource() const { return alphaChangeResource == AlphaChangeResource::Image; }
    void ChangeAlphaValue(float value);
};

// A gradient picture: a texture one pixel thick along the rectangle's width (or height when
// vertical), 2 to 255 pixels, made when it starts.
class GradientImage : public platform::Component {
public:
    platform::Gradient gradient;
    bool vertical = false;

    void UpdateGradientTexture();
    // The texture made last, if any.
    const std::shared_ptr<const platform::Texture2D>& texture() const { return _texture; }

protected:
    void Start() override;

private:
    platform::Ref<platform::Image> _image;
    std::shared_ptr<const platform::Texture2D> _texture;
};

// The background of a list row: plain or gradient colours, alternating between even and odd rows
// when asked, and highlighted colours for the row of the current player.
class ListRowBackground : public platform::Component {
public:
    enum class BackgroundType { GRADIENT = 0, NORMAL = 1 };
    BackgroundType backgroundType = BackgroundType::GRADIENT;
    bool differentColorForEvenAndOddPosition = false;
    platform::Ref<platform::Image> backgroundImage;
    platform::Ref<platform::UiGradient> gradient;
    platform::Color standardBackgroundColor;
    platform::Color secondStandardBackgroundColor;
    platform::Color highlightedStandardBackgroundColor;
    platform::Color gradientBackgroundColorTop;
    platform::Color secondGradientBackgroundColorTop;
    platform::Color gradientBackgroundColorBot;
    platform::Color secondGradientBackgroundColorBot;
    platform::Color highlightedGradientBackgroundColorTop;
    platform::Color highlightedGradientBackgroundColorBot;

    bool IsGradientTypeSelected() const { return backgroundType == BackgroundType::GRADIENT; }
    bool IsNormalTypeSelected() const { return backgroundType == BackgroundType::NORMAL; }

    void Init(bool highlight, std::optional<std::int64_t> index = std::nullopt);
    void Highlight(bool on);
    void SetBackground();

private:
    void Apply(platform::Color plain, platform::Color top, platform::Color bottom);

    std::optional<std::int64_t> _index;
    bool _initialized = false;
};

}  // namespace game

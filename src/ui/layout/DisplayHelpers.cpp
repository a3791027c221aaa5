/*
 * Sets the look of single interface elements from their rectangles, sprites, textures or
 * serialized colours. The components don't depend on one another, and each leaves the look
 * unchanged when a component it needs is absent. ListRowBackground needs an order of calls: Init
 * comes before SetBackground or Highlight(false), because it stores the index that picks the row's
 * colours.
 */
#include "ui/layout/DisplayHelpers.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/toolkit/RawImage.h"

namespace game {

using platform::Color;

void PixelsPerUnitMultiplierSetter::Start() {
    SetPixelsPerUnitMultiplier();
    // Removed whether or not a multiplier was set, so there is no second try.
    platform::GameObject::Destroy(*this);
}

void PixelsPerUnitMultiplierSetter::SetPixelsPerUnitMultiplier() {
    if (!_image) _image = GetComponent<platform::Image>();
    if (!_rectTransform) _rectTransform = GetComponent<platform::RectTransform>();
    if (!_image || !_rectTransform || _image->type() != platform::ImageType::Sliced) return;
    const auto rect = _rectTransform->rect();
    // Written as a negation so that a NaN size is turned away too, along with sizes too near zero
    // to divide by.
    if (!(rect.width > 0.1f && rect.height > 0.1f)) return;
    const auto shape = platform::SpriteCatalog::current().Find(_image->sprite());
    if (!shape) return;
    const float sprite = pixelsPerUnitMultiplierBasedOn == CalculationBase::HEIGHT ? shape->rect.height : shape->rect.width;
    if (!(sprite > 0)) return;
    // A sprite 90 high in a rectangle 45 high gives 90 / 45 = 2.
    _image->SetPixelsPerUnitMultiplier(pixelsPerUnitMultiplierBasedOn == CalculationBase::HEIGHT ? sprite / rect.height
                                                                                                 : sprite / rect.width);
}

void RawImageUvRectWidthSetter::SetWidth() {
    auto image = GetComponent<platform::RawImage>();
    auto rect = GetComponent<platform::RectTransform>();
    if (!image || !rect || !image->texture() || image->texture()->width <= 0) return;
    auto uv = image->uvRect();
    // A rectangle 300 wide over a texture 100 pixels wide gives 3, that is, three texture widths
    // across. The other parts of the UV rectangle keep their values.
    uv.width = rect->rect().width / static_cast<float>(image->texture()->width);
    image->SetUvRect(uv);
}

platform::Ref<platform::RectTransform> RectTransformParametersCopier::RectTransform() {
    if (!_rectTransform) _rectTransform = GetComponent<platform::RectTransform>();
    return _rectTransform;
}

void RectTransformParametersCopier::CopyParameters() {
    auto target = RectTransform();
    if (!copiedRectTransform || !target) return;
    const auto& from = *copiedRectTransform;
    // The anchored position and size delta are measured against the pivot and anchors, so those
    // are set first.
    target->SetPivot(from.pivot());
    target->SetAnchorMax(from.anchorMax());
    target->SetAnchorMin(from.anchorMin());
    target->SetLocalRotationZ(from.localRotationZ());
    target->SetLocalScale(from.localScale());
    target->SetAnchoredPosition(from.anchoredPosition());
    target->SetSizeDelta(from.sizeDelta());
}

void UiAlphaChange::ChangeAlphaValue(float value) {
    // Only the selected resource is changed. With Image selected and no image set, the canvas
    // group doesn't step in.
    if (IsImageSelectedAsResource()) {
        if (image) image->SetColor(image->color().WithAlpha(value));
    } else if (canvasGroup) {
        canvasGroup->SetAlpha(value);
    }
}

void GradientImage::Start() {
    _image = GetComponent<platform::Image>();
    UpdateGradientTexture();
}

// Relies on Start having cached the image; a call before that returns without making a texture.
// Call it again after changing the gradient or the rectangle's size, since nothing here watches
// them.
void GradientImage::UpdateGradientTexture() {
    auto rect = GetComponent<platform::RectTransform>();
    if (!_image || !rect) return;
    const auto size = rect->rect();
    // The clamp keeps the pixel count between 2 and 255: a rectangle 400 wide gets 255 pixels
    // stretched over it, and an empty one still gets 2.
    const int w = static_cast<int>(std::clamp(size.width, 2.0f, 255.0f));
    const int h = static_cast<int>(std::clamp(size.height, 2.0f, 255.0f));
    const int n = vertical ? h : w;
    std::vector<Color> pixels(static_cast<std::size_t>(n));
    // Pixel i takes the gradient at i / n: with n = 4, at 0, 0.25, 0.5 and 0.75.
    for (int i = 0; i < n; ++i)
        pixels[static_cast<std::size_t>(i)] = gradient.Evaluate(static_cast<float>(i) / static_cast<float>(n));
    auto texture = platform::Texture2D::FromPixels(vertical ? 1 : w, vertical ? h : 1, std::move(pixels));
    texture.mipmaps = false;
    texture.wrapMode = platform::TextureWrapMode::Clamp;
    texture.filterMode = platform::FilterMode::Point;
    _image->SetSprite(platform::SpriteCatalog::current().Create(
        texture, {0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)}, {0, 0}));
    // The move has to come last, because creating the sprite still reads the texture and its size.
    _texture = std::make_shared<const platform::Texture2D>(std::move(texture));
}

void ListRowBackground::Init(bool highlight, std::optional<std::int64_t> index) {
    _index = index;
    // Must be set before Highlight, since Highlight(false) goes through SetBackground, which
    // refuses an uninitialized row.
    _initialized = true;
    Highlight(highlight);
}

void ListRowBackground::Highlight(bool on) {
    if (!on) {
        SetBackground();
        return;
    }
    Apply(highlightedStandardBackgroundColor, highlightedGradientBackgroundColorTop, highlightedGradientBackgroundColorBot);
}

void ListRowBackground::SetBackground() {
    if (!_initialized) {
        platform::Log::Error("This method shouldn't be called before initialization! Please call Init method first.",
                             name());
        return;
    }
    // Without alternation, rows take the first colours. With it, indexes 0, 2 and 4 take the first
    // and 1, 3 and 5 the second; a row without an index also takes the second.
    const bool first = !differentColorForEvenAndOddPosition || (_index && *_index % 2 == 0);
    if (first)
        Apply(standardBackgroundColor, gradientBackgroundColorTop, gradientBackgroundColorBot);
    else
        Apply(secondStandardBackgroundColor, secondGradientBackgroundColorTop, secondGradientBackgroundColorBot);
}

// Callers pass both the plain and the gradient colours, and the background type decides which are
// used.
void ListRowBackground::Apply(Color plain, Color top, Color bottom) {
    if (IsNormalTypeSelected()) {
        if (backgroundImage) backgroundImage->SetColor(plain);
    } else if (gradient) {
        gradient->color1 = top;
        gradient->color2 = bottom;
    }
}

}  // namespace game

/*
 * Fills player and ranking widgets from values handed in by their owners. The ranking place, title
 * frame and background skin are set up by explicit calls, while the background scaler runs from
 * its own Start. References to images and texts are tested before use, so a template may leave
 * some unset. The skin loader is the asynchronous one: it remembers the requested id and lets a
 * finished download through only while that id is current.
 */
#include "ui/decorations/PlayerDecorations.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/toolkit/RawImage.h"
#include "platform/toolkit/Screen.h"
#include "platform/toolkit/Sprites.h"

namespace game {

// With three cups, place 3 takes cupTextures[2] and hides the number, while place 4 shows the
// number and no cup. Place 0 or below shows neither.
void RankingPlace::Init(std::int64_t place) {
    const auto cups = static_cast<std::int64_t>(cupTextures.size());
    if (placeText) placeText->SetText(std::to_string(place));
    if (placeTextContainer) placeTextContainer->SetActive(place > cups);
    if (!cupImage) return;
    platform::Sprite cup;
    if (place >= 1 && place <= cups) cup = cupTextures[static_cast<std::size_t>(place - 1)].CupTexture();
    cupImage->SetSprite(cup);
    cupImage->gameObject().SetActive(!cup.empty());
}

void PlayerTitleFrame::Init(const TitleSkinAssetData& title) {
    SetFrame(title.titleFrame);
    if (!titleSkinBadge) return;
    const bool hasBadge = !title.titleFrameBadge.empty();
    titleSkinBadge->gameObject().SetActive(hasBadge);
    if (hasBadge) titleSkinBadge->SetSprite(title.titleFrameBadge);
}

void PlayerTitleFrame::SetFrame(const platform::Sprite& frame) {
    if (!titleSkinFrame) return;
    if (auto* image = dynamic_cast<platform::Image*>(titleSkinFrame.get())) {
        image->SetSprite(frame);
    } else if (auto* raw = dynamic_cast<platform::RawImage*>(titleSkinFrame.get())) {
        // A raw image takes a texture, so one is made that carries the picture's name, with its
        // size when the catalog knows the picture.
        auto texture = std::make_shared<platform::Texture2D>();
        texture->name = frame;
        if (auto shape = platform::SpriteCatalog::current().Find(frame)) {
            texture->width = static_cast<int>(shape->rect.width);
            texture->height = static_cast<int>(shape->rect.height);
        }
        raw->SetTexture(std::move(texture));
    }
}

std::vector<std::string> PlayerTitleFrame::TextViewLines() const {
    const auto* image = dynamic_cast<const platform::Image*>(titleSkinFrame.get());
    if (!image || image->sprite().empty()) return {};
    return {"title " + image->sprite()};
}

// Works on the current colours, so calls add up: a channel of 1 becomes 0.5, then 0.25.
void PlayerTitleFrame::DarkenFrame() {
    auto darken = [](platform::Graphic* graphic) {
        if (!graphic) return;
        const auto c = graphic->color();
        graphic->SetColor({c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 1});
    };
    darken(titleSkinFrame.get());
    darken(titleSkinBadge.get());
}

void BackgroundSkinLoader::SetGradient(platform::UiGradient& gradient, platform::Color mainColor, platform::Color accentColor) {
    gradient.color1 = mainColor;
    gradient.color2 = accentColor;
}

void BackgroundSkinLoader::SetUpBackgroundSkin(std::int64_t backgroundId) {
    // Recorded before subscribing, because the callback compares against it.
    _backgroundId = backgroundId;
    _load.Set({});  // a picture of the skin shown before is dropped
    if (backgroundSkinImage) backgroundSkinImage->SetEnabled(false);
    if (!backgroundsRepository) return;
    // No skin has an id beyond 32 bits: such an id is unknown.
    std::optional<std::int32_t> id;
    // Narrowed without this check, 4294967297 would become 1 and show another skin.
    if (backgroundId >= INT32_MIN && backgroundId <= INT32_MAX) id = static_cast<std::int32_t>(backgroundId);
    const auto& skin = backgroundsRepository->GetSkinAssetById(id);
    if (backgroundSkinGradient) SetGradient(*backgroundSkinGradient, skin.mainColor, skin.accentColor);
    auto self = RefAs<BackgroundSkinLoader>();
    // A failed download is ignored: the image stays disabled and the gradient remains visible.
    _load.Set(backgroundsRepository->LoadBackground(id).Subscribe([self, backgroundId](const platform::Sprite& picture) {
        if (self && self->_backgroundId == backgroundId) self->SetBackgroundOnLoad(picture);
    }, [](std::exception_ptr) {}));
}

void BackgroundSkinLoader::SetBackgroundOnLoad(const platform::Sprite& picture) {
    if (!backgroundSkinImage) return;
    backgroundSkinImage->SetSprite(picture);
    backgroundSkinImage->SetEnabled(true);
}

void BackgroundController::UpdateScale() {
    if (!_rectTransform) return;
    const auto size = _rectTransform->rect();
    if (!(size.width > 0 && size.height > 0)) return;
    const float screen = static_cast<float>(platform::Screen::width()) / static_cast<float>(platform::Screen::height());
    const float k = screen / (size.width / size.height);
    // The larger of k and 1/k is at least 1, so the rectangle never shrinks. A 1600x900 rectangle
    // on a 2400x1080 screen gives k = 1.25 and scale 1.25; on 1200x900, k = 0.75 and scale 1.33.
    const float scale = std::max(k, 1 / k);
    _rectTransform->SetLocalScale({scale, scale, 1});
}

}  // namespace game

/*
 * Shows a background skin in two steps on three pages. UpdateView paints the skin's two colours
 * and hides the old pictures, then starts the load; SetBackgroundOnLoad puts the picture in when
 * it arrives. Each call to UpdateView first undoes what an earlier picture switched, so the view
 * can be updated repeatedly.
 */
#include "profile/views/PlayerProfileBackgroundView.h"

#include "platform/engine/GameObject.h"
#include "startup/profile/SkinsManager.h"

namespace game {

void PlayerProfileBackgroundView::SetGradient(platform::UiGradient& gradient, platform::Color mainColor,
                                              platform::Color accentColor) {
    gradient.color1 = mainColor;
    gradient.color2 = accentColor;
}

void PlayerProfileBackgroundView::UpdateView(std::optional<std::int32_t> backgroundId) {
    // Works on a local copy, so the field stays empty and the manager is asked again on each
    // update. With neither source the view stays as it was.
    auto repository = backgroundsRepository;
    if (!repository && SkinsManager::instanceExists()) repository = SkinsManager::instance()->backgroundsRepo;
    if (!repository) return;
    const auto& asset = repository->GetSkinAssetById(backgroundId);
    for (const auto& gradient : {backgroundGradient, backgroundGradientStats, backgroundGradientSkinsGallery})
        if (gradient) SetGradient(*gradient, asset.MainColor(), asset.AccentColor());
    for (const auto& image : {backgroundImage, backgroundImageStats, backgroundImageSkinsGallery})
        if (image) image->SetEnabled(false);
    // Done before Subscribe, so that a picture delivered during that call is not covered again.
    for (const auto& gradient : {backgroundGradientStats, backgroundGradientSkinsGallery})
        if (gradient) gradient->gameObject().SetActive(true);
    auto self = RefAs<PlayerProfileBackgroundView>();
    // Set drops the previous subscription, so a late picture of an earlier background cannot
    // replace the newer one.
    _load.Set(repository->LoadBackground(backgroundId).Subscribe(
        [self](const platform::Sprite& picture) {
            if (self) self->SetBackgroundOnLoad(picture);
        },
        [](std::exception_ptr) {}));
}

void PlayerProfileBackgroundView::SetBackgroundOnLoad(const platform::Sprite& picture) {
    for (const auto& image : {backgroundImage, backgroundImageStats, backgroundImageSkinsGallery})
        if (image) {
            image->SetEnabled(true);
            image->SetSprite(picture);
        }
    for (const auto& gradient : {backgroundGradientStats, backgroundGradientSkinsGallery})
        if (gradient) gradient->gameObject().SetActive(false);
}

}  // namespace game

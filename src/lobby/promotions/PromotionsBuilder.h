// The promotions' objects as the lobby builds them: the big promotion's controller with its picture
// over the lobby (under the windows), and the slider with its banners and page dots.
#pragma once

#include "lobby/promotions/AdsSliderController.h"
#include "lobby/promotions/ShopAdsController.h"

namespace game {

// Under the lobby's managers: its own canvas, the backdrop hidden until a promotion shows.
platform::Ref<ShopAdsController> BuildShopAdsController(const platform::Ref<platform::GameObject>& parent);
platform::Ref<AdsSliderController> BuildAdsSlider(const platform::Ref<platform::GameObject>& parent, platform::Vector2 size,
                                                  platform::Vector2 offset);

}  // namespace game

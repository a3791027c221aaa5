// The displayed player's background skin on the three pages: the gradients of the skin's colours at
// once, then its full picture once loaded, which hides the statistics and gallery gradients (the main
// page's gradient stays). A picture that never loads leaves the gradients. A scene component; main
// thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/skins/SkinAssetsRepository.h"
#include "platform/engine/Component.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/Image.h"

namespace game {

class PlayerProfileBackgroundView : public platform::Component {
public:
    // None: SkinsManager's.
    std::shared_ptr<const BackgroundAssetsRepository> backgroundsRepository;
    platform::Ref<platform::Image> backgroundImage;
    platform::Ref<platform::UiGradient> backgroundGradient;
    platform::Ref<platform::Image> backgroundImageStats;
    platform::Ref<platform::UiGradient> backgroundGradientStats;
    platform::Ref<platform::Image> backgroundImageSkinsGallery;
    platform::Ref<platform::UiGradient> backgroundGradientSkinsGallery;

    void UpdateView(std::optional<std::int32_t> backgroundId);
    static void SetGradient(platform::UiGradient& gradient, platform::Color mainColor, platform::Color accentColor);
    void SetBackgroundOnLoad(const platform::Sprite& picture);

protected:
    void OnDestroy() override { _load.Dispose(); }

private:
    platform::SerialDisposable _load;
};

}  // namespace game

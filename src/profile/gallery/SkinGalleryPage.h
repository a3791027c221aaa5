// The skins gallery of the profile window: a sub-page per skin kind (avatars, frames, backgrounds,
// titles), filled once the shown player's showcase has arrived. It only shows; nothing is chosen or
// saved here. A scene component; main thread.
#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "profile/gallery/SkinGallerySubPage.h"
#include "server/rest/UserWs.h"
#include "startup/profile/AvatarAssetsRepository.h"

namespace game {

class SkinGalleryPage : public platform::Component {
public:
    platform::Ref<SkinGallerySubPage> avatarsPage;
    platform::Ref<SkinGallerySubPage> framesPage;
    platform::Ref<SkinGallerySubPage> backgroundsPage;
    platform::Ref<SkinGallerySubPage> playerTitlesPage;
    // None: SkinsManager's.
    std::shared_ptr<const AvatarAssetsRepository> avatarsRepository;
    std::shared_ptr<const FrameAssetsRepository> framesRepository;
    std::shared_ptr<const BackgroundAssetsRepository> backgroundsRepository;
    std::shared_ptr<const TitleSkinAssetsRepository> titlesRepository;

    void Initialize(const SkinsShowcaseResponse& showcase, PlayerProfileVisibilityMode mode, std::optional<bool> gender);
};

}  // namespace game

// Reads the skin configuration shipped in data/skins/: one file per kind ("avatars", "frames",
// "backgrounds", "titles") holding a default, a placeholder and the skins, and "default_avatars" with
// the built-in player and club avatars. Checked as it is read, so no later lookup can fail: a repeated
// id is logged and dropped (the first stays), a missing default or placeholder is logged and left
// empty, an entry or file that does not parse is logged and skipped. Main thread (the engine's
// resources).
#pragma once

#include <memory>
#include <string>

#include "foundation/skins/SkinAssetsRepository.h"
#include "startup/profile/AvatarAssetsRepository.h"
#include "startup/profile/DefaultAvatarsManager.h"

namespace game {

struct SkinRepositories {
    std::shared_ptr<const AvatarAssetsRepository> avatars;
    std::shared_ptr<const FrameAssetsRepository> frames;
    std::shared_ptr<const BackgroundAssetsRepository> backgrounds;
    std::shared_ptr<const TitleSkinAssetsRepository> titles;
};

struct DefaultAvatarSets {
    std::shared_ptr<const AvatarAssetsRepository> playerAvatars;
    platform::Sprite defaultPlayerAvatar = DefaultAvatarsManager::kBuiltInPlayerAvatar;
    DefaultClubAvatars clubAvatars;
    platform::Sprite defaultClubAvatar = DefaultAvatarsManager::kBuiltInClubAvatar;
};

struct SkinAssetsLoader {
    static SkinRepositories LoadRepositories();
    static DefaultAvatarSets LoadDefaultAvatars();
};

}  // namespace game

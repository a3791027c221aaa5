// The built-in player and club avatar pictures by id, for places without a skin repository (sign-in,
// club lists, the pot-bets reel). An id outside a set gives that set's default picture. A
// single-instance component; its statics work through the instance and, before one exists, give the
// built-in default names so nothing fails on the way. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/toolkit/Image.h"
#include "startup/profile/AvatarAssetsRepository.h"

namespace game {

// One built-in club avatar.
struct ClubAvatar {
    platform::Sprite avatar;
    std::int32_t id = 0;
};

struct DefaultClubAvatars {
    std::vector<ClubAvatar> clubAvatars;
};

class DefaultAvatarsManager : public Singleton<DefaultAvatarsManager> {
public:
    static constexpr const char* kBuiltInPlayerAvatar = "avatar_default";
    static constexpr const char* kBuiltInClubAvatar = "club_avatar_default";

    DefaultClubAvatars defaultClubAvatars;
    platform::Sprite defaultClubAvatar = kBuiltInClubAvatar;
    std::shared_ptr<const AvatarAssetsRepository> defaultPlayerAvatars;
    platform::Sprite defaultPlayerAvatar = kBuiltInPlayerAvatar;

    static platform::Sprite GetDefaultPlayerAvatarById(std::int32_t avatarId);
    static std::vector<AvatarAssetData> GetAllDefaultPlayerAvatars();
    static platform::Sprite GetDefaultClubAvatarById(std::int32_t avatarId);
    static std::vector<ClubAvatar> GetAllDefaultClubAvatars();

protected:
    void Awake() override;

private:
    std::map<std::int32_t, ClubAvatar> _defaultClubAvatarsById;
    std::map<std::int32_t, AvatarAssetData> _defaultPlayerAvatarsById;
    bool _indexed = false;
    void Index();
};

}  // namespace game

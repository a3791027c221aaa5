/*
 * Serves the default player and club avatars from one scene instance through static methods that
 * also work when there is none. Awake settles which sets are used, and the first lookup builds id
 * maps from them. Lookups by id always give a picture: the match, the set's default, or a built-in
 * one when no instance exists.
 */
#include "startup/profile/DefaultAvatarsManager.h"

#include "startup/profile/SkinAssetsLoader.h"

namespace game {

void DefaultAvatarsManager::Awake() {
    Singleton::Awake();
    // A second instance loads nothing, and sets given by the scene are kept. The test looks at the
    // player avatars alone, so a scene that sets them must supply the club avatars and both
    // defaults too.
    if (instance() != this || defaultPlayerAvatars) return;
    // Not set up with the scene: the shipped sets.
    auto sets = SkinAssetsLoader::LoadDefaultAvatars();
    defaultPlayerAvatars = sets.playerAvatars;
    defaultPlayerAvatar = sets.defaultPlayerAvatar;
    defaultClubAvatars = sets.clubAvatars;
    defaultClubAvatar = sets.defaultClubAvatar;
}

// Builds both maps once; sets changed afterwards are not picked up by the lookups. When an id
// occurs twice, emplace keeps the first entry.
void DefaultAvatarsManager::Index() {
    if (_indexed) return;
    _indexed = true;
    for (const auto& avatar : defaultClubAvatars.clubAvatars) _defaultClubAvatarsById.emplace(avatar.id, avatar);
    if (defaultPlayerAvatars)
        for (const auto& avatar : defaultPlayerAvatars->Skins()) _defaultPlayerAvatarsById.emplace(avatar.id, avatar);
}

platform::Sprite DefaultAvatarsManager::GetDefaultPlayerAvatarById(std::int32_t avatarId) {
    if (!instanceExists()) return kBuiltInPlayerAvatar;
    auto* self = instance();
    self->Index();
    const auto it = self->_defaultPlayerAvatarsById.find(avatarId);
    // An id that is not in the map, such as -1 for an account picture without an address, gets the
    // default avatar unless the set itself defines that id.
    return it == self->_defaultPlayerAvatarsById.end() ? self->defaultPlayerAvatar : it->second.Avatar();
}

std::vector<AvatarAssetData> DefaultAvatarsManager::GetAllDefaultPlayerAvatars() {
    if (!instanceExists() || !instance()->defaultPlayerAvatars) return {};
    instance()->Index();
    return instance()->defaultPlayerAvatars->Skins();
}

platform::Sprite DefaultAvatarsManager::GetDefaultClubAvatarById(std::int32_t avatarId) {
    if (!instanceExists()) return kBuiltInClubAvatar;
    auto* self = instance();
    self->Index();
    const auto it = self->_defaultClubAvatarsById.find(avatarId);
    return it == self->_defaultClubAvatarsById.end() ? self->defaultClubAvatar : it->second.avatar;
}

// Returns a copy in the set's own order, duplicates included, and an empty list without an
// instance.
std::vector<ClubAvatar> DefaultAvatarsManager::GetAllDefaultClubAvatars() {
    if (!instanceExists()) return {};
    instance()->Index();
    return instance()->defaultClubAvatars.clubAvatars;
}

}  // namespace game

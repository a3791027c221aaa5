/*
 * Creates skin assets by kind and resolves skin ids through the current engine's catalogue
 * service. Find checks the id and the engine first, then passes the id to the installed lookup.
 */
#include "foundation/rewards/SkinCatalog.h"

#include <limits>
#include <stdexcept>

#include "platform/engine/Engine.h"

namespace game {

std::shared_ptr<SkinAssetData> SkinAssetDataFactory::CreateAssetDataByType(::game::SkinType skinType, std::int32_t id) {
    switch (skinType) {
        case SkinType::AVATAR: return std::make_shared<AvatarAssetData>(id);
        case SkinType::FRAME: return std::make_shared<FrameSkinAssetData>(id);
        case SkinType::BACKGROUND: return std::make_shared<BackgroundSkinAssetData>(id);
        case SkinType::PLAYER_TITLE: return std::make_shared<TitleSkinAssetData>(id);
    }
    throw std::out_of_range("skinType");
}

SkinCatalog& SkinCatalog::Current() { return platform::Engine::Current().Service<SkinCatalog>(); }

std::shared_ptr<const SkinAssetData> SkinCatalog::Find(std::int64_t id) {
    // Must come before the cast: 4294967303 would otherwise narrow to 7 and could find a different
    // skin.
    if (id < std::numeric_limits<std::int32_t>::min() || id > std::numeric_limits<std::int32_t>::max()) return nullptr;
    // Keeps Current from being called without an engine.
    if (!platform::Engine::HasCurrent()) return nullptr;
    return Current().GetGenericSkinAssetDataById(static_cast<std::int32_t>(id));
}

}  // namespace game

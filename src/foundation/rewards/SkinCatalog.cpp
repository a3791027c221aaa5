#include "foundation/rewards/SkinCatalog.h"

#include <limits>

#include "platform/engine/Engine.h"

namespace game {

SkinCatalog& SkinCatalog::Current() { return platform::Engine::Current().Service<SkinCatalog>(); }

std::shared_ptr<const SkinAssetData> SkinCatalog::Find(std::int64_t id) {
    if (id < std::numeric_limits<std::int32_t>::min() || id > std::numeric_limits<std::int32_t>::max()) return nullptr;
    if (!platform::Engine::HasCurrent()) return nullptr;
    return Current().GetGenericSkinAssetDataById(static_cast<std::int32_t>(id));
}

}  // namespace game

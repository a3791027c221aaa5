#include "profile/skins/SkinRaritySection.h"

#include "platform/engine/GameObject.h"

namespace game {

int SkinRaritySection::GetSkinsCount() const {
    if (!skinsContainer) return 0;
    int count = 0;
    for (const auto& child : skinsContainer->children()) count += child->IsDestroyRequested() ? 0 : 1;
    return count;
}

void SkinRaritySection::DisableIfEmpty() {
    if (GetSkinsCount() == 0) gameObject().SetActive(false);
}

}  // namespace game

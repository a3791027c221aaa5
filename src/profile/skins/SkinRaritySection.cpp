#include "profile/skins/SkinRaritySection.h"

namespace game {

std::size_t SkinRaritySection::GetSkinsCount() const {
    return skinsContainer ? skinsContainer->gameObject().children().size() : 0;
}

void SkinRaritySection::DisableIfEmpty() {
    if (GetSkinsCount() == 0) gameObject().SetActive(false);
}

}  // namespace game

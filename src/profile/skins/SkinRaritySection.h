// One rarity's section of an edit-profile skin page: the container its entries are made in. A section
// left empty once the page is built hides for good. A scene component; main thread only.
#pragma once

#include <cstddef>

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/RectTransform.h"
#include "server/skins/SkinModel.h"

namespace game {

class SkinRaritySection : public platform::Component {
public:
    SkinRarity sectionRarity = SkinRarity::COMMON;
    platform::Ref<platform::RectTransform> skinsContainer;

    SkinRarity SectionRarity() const { return sectionRarity; }
    const platform::Ref<platform::RectTransform>& SkinsContainer() const { return skinsContainer; }

    std::size_t GetSkinsCount() const;
    // Hides the section when it holds no entry; nothing shows it again.
    void DisableIfEmpty();
    // A new copy of the template as the last child of the container.
    template <class T>
    platform::Ref<T> InstantiateSkin(const platform::Template<T>& entry) {
        return entry.Instantiate(skinsContainer ? skinsContainer->gameObject().ref() : gameObject().ref());
    }
};

}  // namespace game

// One rarity's section of a skin list (edit-profile pages, skins gallery): the rarity and the
// container its entries are laid out in. A scene component; main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "server/skins/SkinModel.h"

namespace game {

class SkinRaritySection : public platform::Component {
public:
    SkinRarity sectionRarity = SkinRarity::COMMON;
    platform::Ref<platform::GameObject> skinsContainer;

    SkinRarity SectionRarity() const { return sectionRarity; }
    const platform::Ref<platform::GameObject>& SkinsContainer() const { return skinsContainer; }

    // The entries in the container.
    int GetSkinsCount() const;
    // Hides the section when it holds no entry; it never shows it again.
    void DisableIfEmpty();
    // A new entry from the template, the container's last child.
    template <class T>
    platform::Ref<T> InstantiateSkin(const platform::Template<T>& entry) const {
        return entry.Instantiate(skinsContainer);
    }
};

}  // namespace game

// One rarity's section of a skin list (edit-profile pages, skins gallery): the rarity and the
// container its entries are laid out in, side by side from its left edge in their sibling order, so
// that no entry covers another. A scene component; main thread.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "server/skins/SkinModel.h"

namespace game {

// The object name of a skin's entry or view, which the player reads and taps: the skin's own name, or
// for a skin without one the template's name with the skin id.
std::string SkinObjectName(const SkinsUserSkinResponse& skin, const std::string& templateName);

class SkinRaritySection : public platform::Component {
public:
    SkinRarity sectionRarity = SkinRarity::COMMON;
    platform::Ref<platform::GameObject> skinsContainer;
    // The gap between two entries.
    float skinsSpacing = 10;

    SkinRarity SectionRarity() const { return sectionRarity; }
    const platform::Ref<platform::GameObject>& SkinsContainer() const { return skinsContainer; }

    // The entries in the container.
    int GetSkinsCount() const;
    // Hides the section when it holds no entry; it never shows it again.
    void DisableIfEmpty();
    // A new entry from the template, the container's last child.
    template <class T>
    platform::Ref<T> InstantiateSkin(const platform::Template<T>& entry) const {
        auto made = entry.Instantiate(skinsContainer);
        ArrangeSkins();
        return made;
    }
    // Places the entries again, after one has moved among its siblings.
    void ArrangeSkins() const;
};

}  // namespace game

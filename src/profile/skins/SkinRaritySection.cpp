/*
 * Names skin entries and lays out a section's children by hand, leaving out those already marked
 * for destruction.
 */
#include "profile/skins/SkinRaritySection.h"

#include "platform/engine/GameObject.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

std::string SkinObjectName(const SkinsUserSkinResponse& skin, const std::string& templateName) {
    if (!skin.name.empty()) return skin.name;
    return templateName + "_" + (skin.id ? std::to_string(*skin.id) : std::string("account"));
}

int SkinRaritySection::GetSkinsCount() const {
    if (!skinsContainer) return 0;
    int count = 0;
    // A child awaiting destruction is still listed, and counting it would keep an emptied section
    // visible.
    for (const auto& child : skinsContainer->children()) count += child->IsDestroyRequested() ? 0 : 1;
    return count;
}

void SkinRaritySection::ArrangeSkins() const {
    if (!skinsContainer) return;
    const auto container = skinsContainer->GetComponent<platform::RectTransform>();
    // Starts at the left edge, measured from the centre. A container 400 wide starts at -200;
    // entries 100 wide with a gap of 10 get centres at -150 and -40.
    float x = container ? -container->rect().width / 2 : 0;
    for (const auto& child : skinsContainer->children()) {
        if (child->IsDestroyRequested()) continue;
        auto rect = child->GetComponent<platform::RectTransform>();
        if (!rect) continue;
        const float width = rect->rect().width;
        rect->SetAnchoredPosition({x + width / 2, rect->anchoredPosition().y});
        x += width + skinsSpacing;
    }
}

void SkinRaritySection::DisableIfEmpty() {
    if (GetSkinsCount() == 0) gameObject().SetActive(false);
}

}  // namespace game

/*
 * Builds the price row and hands back its two changeable parts, which PlaceStorePrice stores in
 * the window.
 */
#include "store/purchase/StoreWindowParts.h"

#include "ui/windows/UiBuilders.h"

namespace game {

std::pair<platform::Ref<platform::Image>, platform::Ref<platform::Text>> StoreCostView(
    const platform::Ref<platform::GameObject>& panel, platform::Vector2 offset) {
    auto row = platform::GameObject::Create("Cost", panel);
    ui::Centred(row, {600, 80}, offset);
    auto icon = platform::GameObject::Create("CostImage", row);
    ui::Centred(icon, {70, 70}, {-200, 0});
    auto image = icon->AddComponent<platform::Image>();
    // The icon is only decoration, so it must not catch taps meant for what lies beneath it.
    image->SetRaycastTarget(false);
    auto text = ui::Label("CostValue", row, {400, 80}, {60, 0});
    return {image, text};
}

}  // namespace game

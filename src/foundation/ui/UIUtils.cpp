/*
 * Assembles interface objects from code, adding the rectangle before the components that draw or
 * take touches. The blocker copies its sorting from the popup's canvas at the time of the call and
 * does not follow later changes.
 */
#include "foundation/ui/UIUtils.h"

#include <limits>

#include "platform/services/Log.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/RectTransform.h"

namespace game::UIUtils {

using platform::GameObject;
using platform::Ref;

Ref<platform::Image> CreateImageObject(const Ref<GameObject>& parent) {
    auto object = GameObject::Create("Image", parent);
    object->AddComponent<platform::RectTransform>();
    return object->AddComponent<platform::Image>();
}

Ref<GameObject> CreateFullscreenBlockerForUiElement(const Ref<platform::Canvas>& rootCanvas,
                                                    const Ref<platform::Canvas>& uiElementCanvas) {
    if (!rootCanvas || !uiElementCanvas) {
        platform::Log::Warning("Can't put a blocker under a missing canvas");
        return {};
    }
    auto blocker = GameObject::Create("Blocker", rootCanvas->gameObject().ref());
    auto rect = blocker->AddComponent<platform::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    // With the anchors in opposite corners, a zero size delta makes the rectangle exactly as large
    // as its parent.
    rect->SetSizeDelta({0, 0});

    auto canvas = blocker->AddComponent<platform::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerID(uiElementCanvas->sortingLayerID());
    const int order = uiElementCanvas->sortingOrder();
    // Subtracting one from the smallest int would overflow, so in that case the blocker shares the
    // popup's order.
    canvas->SetSortingOrder(order == std::numeric_limits<int>::min() ? order : order - 1);
    blocker->AddComponent<platform::GraphicRaycaster>();

    auto image = blocker->AddComponent<platform::Image>();
    image->SetColor(platform::Color::clear());
    // The image is fully transparent but still has to be a raycast target, since it is there to
    // take touches.
    image->SetRaycastTarget(true);
    blocker->AddComponent<platform::Button>()->SetInteractable(true);
    return blocker;
}

}  // namespace game::UIUtils

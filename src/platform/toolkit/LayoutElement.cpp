#include "platform/toolkit/LayoutElement.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"

namespace platform {

namespace {

Ref<LayoutElement> EnabledElement(const GameObject& object) {
    auto element = object.GetComponent<LayoutElement>();
    return element && element->enabled() && !element->ignoreLayout() ? element : Ref<LayoutElement>{};
}

}  // namespace

float LayoutUtility::GetMinWidth(const GameObject& object) {
    auto element = EnabledElement(object);
    return element ? std::max(0.0f, element->minWidth()) : 0.0f;
}

float LayoutUtility::GetPreferredWidth(const GameObject& object) {
    const float minimum = GetMinWidth(object);
    if (auto element = EnabledElement(object); element && element->preferredWidth() >= 0)
        return std::max(minimum, element->preferredWidth());
    if (auto text = object.GetComponent<Text>()) return std::max(minimum, text->preferredWidth());
    if (auto rect = object.GetComponent<RectTransform>()) return std::max(minimum, rect->rect().width);
    return minimum;
}

float LayoutUtility::GetFlexibleWidth(const GameObject& object) {
    auto element = EnabledElement(object);
    return element ? std::max(0.0f, element->flexibleWidth()) : 0.0f;
}

}  // namespace platform

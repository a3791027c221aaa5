#include "platform/toolkit/LineRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/toolkit/RectTransform.h"

namespace platform {

Vector3 LineRenderer::GetWorldPosition(std::size_t index) const {
    const Vector3 point = GetPosition(index);
    if (useWorldSpace) return point;
    auto rect = gameObject().GetComponent<RectTransform>();
    return rect ? rect->TransformPoint(point) : point;
}

Ref<LineRenderer> LineRenderer::CopyInto(const LineRenderer& original, const Ref<GameObject>& parent) {
    auto object = GameObject::Create(original.gameObject().name(), parent);
    if (auto source = original.gameObject().GetComponent<RectTransform>()) {
        auto rect = object->AddComponent<RectTransform>();
        rect->SetAnchors(source->anchorMin(), source->anchorMax());
        rect->SetPivot(source->pivot());
        rect->SetSizeDelta(source->sizeDelta());
        rect->SetLocalScale(source->localScale());
        rect->SetPosition(source->position());
    }
    auto copy = object->AddComponent<LineRenderer>();
    copy->useWorldSpace = original.useWorldSpace;
    copy->widthMultiplier = original.widthMultiplier;
    copy->color = original.color;
    copy->positions_ = original.positions_;
    return copy;
}

}  // namespace platform

// A scroll view: a content rectangle moved inside a viewport (the viewport given, or the scroll
// view's own rectangle). The normalised position is read from where the content lies, and setting it
// moves the content, on either axis, whatever the scroll flags (they say what a drag may do).
// onValueChanged publishes each change: at once for a set, and in LateUpdate when something else moved
// the content. Without content nothing moves and the position reads (0, 0).
// While enabled it also follows the pointer: a press that the hit test gives to the scroll view (or
// anything inside it) drags the content along the axes its flags allow, kept within the content's
// range, and once the pointer has moved past a finger's jitter the press clicks nothing; a disabled
// scroll view follows nothing, and disabling it ends the drag.
#pragma once

#include "platform/engine/Component.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Geometry.h"

namespace platform {

class RectTransform;

class ScrollRect : public Component {
public:
    Ref<RectTransform> content() const { return content_; }
    void SetContent(Ref<RectTransform> content) { content_ = std::move(content); }
    Ref<RectTransform> viewport() const;
    void SetViewport(Ref<RectTransform> viewport) { viewport_ = std::move(viewport); }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }

    // 0 puts the content's left (bottom) edge at the viewport's, 1 its right (top) edge; on an axis
    // where the content fits it reads 0, or 1 when the content sits below the viewport's edge.
    Vector2 normalizedPosition() const { return {Normalized(0), Normalized(1)}; }
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return Normalized(0); }
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return Normalized(1); }
    void SetVerticalNormalizedPosition(float value);

    Observable<Vector2> onValueChanged() const { return changed_.AsObservable(); }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    float Normalized(int axis) const;
    void MoveTo(float value, int axis);
    void PublishIfMoved();
    void Drag();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    Vector2 last_;
    Subject<Vector2> changed_;
    // How far, in pixels, the pointer moves before a drag stops being a tap.
    static constexpr float kDragThreshold = 10;
    bool dragging_ = false;
    Vector2 dragPointer_;
    Vector2 dragStart_;
};

}  // namespace platform

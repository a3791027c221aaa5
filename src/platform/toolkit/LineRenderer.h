// A polyline as the points it passes through, in its object's own space or, with useWorldSpace, in
// the world; the width and colour are kept for the renderer and never drawn headless. An object with
// a RectTransform places a local-space line; without one the line's space is the world's.
// CopyInto makes the copy a drawer instantiates from a template line object: a new object under the
// given parent, placed at the template's world position, with the template's settings and points.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/toolkit/Geometry.h"

namespace platform {

class GameObject;

class LineRenderer : public Component {
public:
    bool useWorldSpace = false;
    float widthMultiplier = 1;
    Color color = Color::white();

    std::size_t positionCount() const { return positions_.size(); }
    void SetPositions(std::span<const Vector3> positions) { positions_.assign(positions.begin(), positions.end()); }
    const std::vector<Vector3>& positions() const { return positions_; }
    // Out of range is an error (std::out_of_range).
    Vector3 GetPosition(std::size_t index) const { return positions_.at(index); }
    // The point where it lands in the world.
    Vector3 GetWorldPosition(std::size_t index) const;

    static Ref<LineRenderer> CopyInto(const LineRenderer& original, const Ref<GameObject>& parent);

private:
    std::vector<Vector3> positions_;
};

}  // namespace platform

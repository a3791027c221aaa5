// The order in which the interface is drawn, bottom first, shared by the hit test (which reads it top
// down) and the text view. Sorting groups (a root canvas, or a nested canvas that overrides the
// sorting) go by overlay above camera, then sorting layer, then sorting order, then hierarchy place;
// within a group, objects go in hierarchy order (a later sibling on top). Scenes are walked in the
// engine's order: the active scene, then the persistent one.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"

namespace platform {

class Canvas;

namespace detail {

struct DrawnObject {
    GameObject* object;
    Canvas* canvas;       // the nearest canvas: the one that draws it
    Canvas* rootCanvas;   // the topmost canvas of its chain: it decides how the screen maps to the world
};

// Every active object under an active, enabled canvas, once, bottom first. Valid until the
// hierarchy changes.
std::vector<DrawnObject> DrawOrder();

}  // namespace detail
}  // namespace platform

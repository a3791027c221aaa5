/*
 * Builds the order in two steps: a depth-first walk records each active object under an enabled
 * canvas together with its sorting group, then a sort compares the groups and, inside one group,
 * the walk index. One Walker serves all loaded scenes, so its indices run on from scene to scene
 * and settle ties between them.
 */
#include "platform/toolkit/detail/DrawOrder.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/Engine.h"
#include "platform/toolkit/Canvas.h"

namespace platform::detail {

namespace {

struct Group {
    int overlay;
    int layer;
    int order;
    std::size_t first;  // hierarchy index of its canvas
};

struct Entry {
    DrawnObject drawn;
    std::size_t group;
    std::size_t index;
};

class Walker {
public:
    void Visit(GameObject& o, Canvas* canvas, Canvas* root, std::size_t group) {
        if (!o.activeSelf() || o.IsDestroyed()) return;
        auto own = o.GetComponent<Canvas>();
        if (own && own->enabled()) {
            Canvas* c = own.get();
            if (!canvas) {
                root = c;
                group = NewGroup(*c, *c);
            } else if (c->overrideSorting()) {
                group = NewGroup(*c, *root);
            }
            // A nested canvas that does not override the sorting becomes the drawing canvas, yet
            // its objects stay in the enclosing group.
            canvas = c;
        }
        if (canvas) entries.push_back({{&o, canvas, root}, group, index_++});
        for (auto& child : o.children()) Visit(*child, canvas, root, group);
    }

    std::vector<Group> groups;
    std::vector<Entry> entries;

private:
    std::size_t NewGroup(const Canvas& c, const Canvas& root) {
        // The root decides, so a nested canvas under an overlay root stays above camera canvases
        // whatever its layer.
        const int overlay = root.EffectiveCamera() ? 0 : 1;
        // index_ is the number the canvas's own object takes next.
        groups.push_back({overlay, c.sortingLayerID(), c.sortingOrder(), index_});
        return groups.size() - 1;
    }
    std::size_t index_ = 0;
};

}  // namespace

std::vector<DrawnObject> DrawOrder() {
    Walker walker;
    for (auto* scene : Engine::Current().scenes().LoadedScenes())
        for (auto& root : scene->roots()) walker.Visit(*root, nullptr, nullptr, 0);
    auto key = [&](const Entry& e) {
        const auto& g = walker.groups[e.group];
        // g.first keeps groups of equal sorting from mixing their objects.
        return std::tuple(g.overlay, g.layer, g.order, g.first, e.index);
    };
    std::stable_sort(walker.entries.begin(), walker.entries.end(),
                     [&](const Entry& a, const Entry& b) { return key(a) < key(b); });
    std::vector<DrawnObject> out;
    out.reserve(walker.entries.size());
    for (auto& e : walker.entries) out.push_back(e.drawn);
    return out;
}

}  // namespace platform::detail

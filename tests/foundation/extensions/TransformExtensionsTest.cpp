// Children picked for destruction, the lazy walk over children, removal of one component type, and
// the lookups of SceneObjectExtensions. Destruction is the engine's: asked now, done at frame end.
#include "foundation/extensions/TransformExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/extensions/SceneObjectExtensions.h"
#include "support/FrameDriver.h"

using namespace platform;
using namespace game::TransformExtensions;
using namespace game::SceneObjectExtensions;

namespace {

// Skips children already marked destroyed, so the names are those of the survivors, in child
// order, even if a dead child were still in the list.
std::vector<std::string> Names(const GameObject& parent) {
    std::vector<std::string> out;
    for (const auto& child : parent.children())
        if (!child->IsDestroyed()) out.push_back(child->name());
    return out;
}

// Creates the children in the order of the names, so "A" is the first child and "D" the last; the
// removal cases rely on this to tell the two ends apart.
Ref<GameObject> WithChildren(const std::vector<std::string>& names) {
    auto parent = GameObject::Create("Container");
    for (const auto& name : names) GameObject::Create(name, parent);
    return parent;
}

struct Marker : Component {};
struct Other : Component {};

}  // namespace

TEST(TransformExtensions, RemoveChildCountPicksFromEitherEnd) {
    testsupport::FrameDriver frames;
    struct Case {
        int count;
        bool atTheEnd;
        std::vector<std::string> left;
    };
    // A count of 2 from the end takes C and D, from the start A and B. A count above the four
    // children empties the container, and zero or a negative count removes nothing.
    const Case cases[] = {
        {2, true, {"A", "B"}},
        {2, false, {"C", "D"}},
        {1, true, {"A", "B", "C"}},
        {9, true, {}},
        {0, false, {"A", "B", "C", "D"}},
        {-3, true, {"A", "B", "C", "D"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + (c.atTheEnd ? " from the end" : " from the start"));
        auto container = WithChildren({"A", "B", "C", "D"});
        RemoveChildCount(*container, c.count, c.atTheEnd);
        EXPECT_EQ(container->childCount(), 4u);  // still counted until the frame ends
        frames.Tick();
        EXPECT_EQ(Names(*container), c.left);
    }
}

TEST(TransformExtensions, ClearAndTheLazyWalkOverChildren) {
    testsupport::FrameDriver frames;
    auto container = WithChildren({"A", "B"});
    // The range reads the container at each walk and holds no copy: "C", created after this call,
    // is still walked, and the same range is empty once the cleared children are gone.
    auto children = GetChildren(*container);
    GameObject::Create("C", container);  // nothing is read before the walk
    std::vector<std::string> walked;
    for (const auto& child : children) walked.push_back(child->name());
    EXPECT_EQ(walked, (std::vector<std::string>{"A", "B", "C"}));

    // Clear returns the object it was given, so the addresses must match.
    EXPECT_EQ(&Clear(*container), container.get());
    frames.Tick();
    EXPECT_TRUE(Names(*container).empty());
    EXPECT_EQ(children.begin(), children.end());
}

TEST(TransformExtensions, DestroyAllComponentsOfTypeLeavesChildrenAndOtherTypes) {
    testsupport::FrameDriver frames;
    auto object = GameObject::Create("Row");
    // Two Markers with an Other between them: a removal that stopped at the first match would
    // leave one for GetComponent to find.
    object->AddComponent<Marker>();
    object->AddComponent<Other>();
    object->AddComponent<Marker>();
    // The child's own Marker must survive, because the removal does not go down the hierarchy.
    auto child = GameObject::Create("Child", object);
    child->AddComponent<Marker>();

    DestroyAllComponentsOfType<Marker>(*object);
    frames.Tick();
    EXPECT_FALSE(object->GetComponent<Marker>());
    EXPECT_TRUE(object->GetComponent<Other>());
    EXPECT_TRUE(child->GetComponent<Marker>());
}

TEST(SceneObjectExtensions, GetOrAddComponentAddsOnlyWhenMissing) {
    testsupport::FrameDriver frames;
    auto object = GameObject::Create("Row");
    auto added = GetOrAddComponent<Marker>(*object);
    EXPECT_EQ(GetOrAddComponent<Marker>(*object).get(), added.get());
    EXPECT_EQ(object->components().size(), 1u);
}

TEST(SceneObjectExtensions, RootCanvasIsTheTopmostLiveOne) {
    testsupport::FrameDriver frames;
    auto outer = GameObject::Create("Outer");
    auto outerCanvas = outer->AddComponent<Canvas>();
    auto inner = GameObject::Create("Inner", outer);
    auto innerCanvas = inner->AddComponent<Canvas>();
    auto element = GameObject::Create("Element", inner);

    // The element has no canvas of its own and two above it, and the outer one wins. The search
    // includes the starting object, as the next check shows.
    EXPECT_EQ(GetRootCanvas(*element).get(), outerCanvas.get());
    EXPECT_EQ(GetRootCanvas(*outer).get(), outerCanvas.get());
    // A disabled canvas is passed over, so the next one down becomes the root; with no canvas at
    // all the result is an empty reference.
    outerCanvas->SetEnabled(false);
    EXPECT_EQ(GetRootCanvas(*element).get(), innerCanvas.get());
    EXPECT_FALSE(GetRootCanvas(*GameObject::Create("Loose")));
}

// Pools hand back released instances first in, first out, share one pool per run-time type, report
// their sizes, and fail clearly on instances destroyed behind their back.
#include "foundation/pool/ObjectPooler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/pool/TypedObjectPooler.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using platform::GameObject;
using platform::Ref;
using platform::Template;

namespace {

// Runs ObjectPooler and TypedObjectPooler against templates that count what they build, so a test
// can tell a reused instance from a new one. Instances are taken through a template, handed back
// under a key or by their type, and taken again; pointer comparisons and the counters then show
// where each came from. The fixture shares one counter and one plain template, and tests that must
// tell templates apart bring their own counters.
struct SymbolView : platform::Component {};
struct WildView : SymbolView {};

struct SymbolDef {
    std::string name;
};
// Reads through the pointer without a null check, so the null key has to be printed without coming
// here.
std::string PoolKeyText(const SymbolDef* symbol) { return symbol->name; }

// A template that counts the copies it builds.
template <class V>
Template<SymbolView> Counting(int& built) {
    // The counter is captured by reference and must outlive the template. V is the type built,
    // though callers see only a Template<SymbolView>.
    return Template<SymbolView>::Of<V>([&built](const Ref<GameObject>& parent) {
        ++built;
        return GameObject::Create("symbol", parent)->AddComponent<V>();
    });
}

class Pools : public ::testing::Test {
protected:
    testsupport::FrameDriver frames;
    // Declared before symbol, whose initializer binds a reference to it.
    int built = 0;
    Template<SymbolView> symbol = Counting<SymbolView>(built);
};

}  // namespace

TEST_F(Pools, EmptyPoolBuildsReleasedOnesComeBackInOrder) {
    game::ObjectPooler<std::string, SymbolView> pooler;
    std::vector<Ref<SymbolView>> taken;
    for (int i = 0; i < 3; ++i) taken.push_back(pooler.GetViewInstanceByKey("seven", symbol));
    EXPECT_EQ(built, 3);
    EXPECT_NE(taken[0].get(), taken[1].get());
    EXPECT_FALSE(taken[0]->gameObject().parent());

    // The return order differs from the build order, so the takes below can match neither build
    // order (0, 1, 2) nor last in, first out (2, 0, 1).
    for (int i : {1, 0, 2}) pooler.ReturnViewToPoolByKey("seven", taken[i]);
    for (auto& view : taken) EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_EQ(pooler.GetPool("seven").size(), 3u);

    for (int i : {1, 0, 2}) {
        auto again = pooler.GetViewInstanceByKey("seven", symbol);
        EXPECT_EQ(again.get(), taken[i].get());
        EXPECT_TRUE(again->gameObject().activeSelf());
    }
    EXPECT_EQ(built, 3);
    EXPECT_TRUE(pooler.GetPool("bar").empty());  // another key has its own pool
}

TEST_F(Pools, TypedPoolsAreSharedPerRunTimeType) {
    int wildBuilt = 0, otherBuilt = 0;
    auto wild = Counting<WildView>(wildBuilt);
    auto otherPlain = Counting<SymbolView>(otherBuilt);
    game::TypedObjectPooler<SymbolView> pooler;

    auto plain = pooler.GetViewInstanceByType(symbol);
    auto wildOne = pooler.GetViewInstanceByType(wild);
    pooler.ReturnViewToPoolByType(plain);
    pooler.ReturnViewToPoolByType(wildOne);

    // otherPlain also builds SymbolView, so it gets the instance that symbol built and its own
    // counter stays 0.
    EXPECT_EQ(pooler.GetViewInstanceByType(otherPlain).get(), plain.get());  // same type, same pool
    EXPECT_EQ(otherBuilt, 0);
    // WildView derives from SymbolView but has its own pool: the key is the exact type, not the
    // base.
    EXPECT_EQ(pooler.GetViewInstanceByType(wild).get(), wildOne.get());
    EXPECT_EQ(wildBuilt, 1);
}

TEST_F(Pools, PrintPoolsListsKeysInFirstUseOrderThenNull) {
    testsupport::LogCapture log;
    game::ObjectPooler<const SymbolDef*, SymbolView> pooler;
    pooler.PrintPools();

    const SymbolDef seven{"Seven"}, bar{"Bar"};
    pooler.ReturnViewToPoolByKey(&seven, pooler.GetViewInstanceByKey(&seven, symbol));
    // Taken under bar but returned under seven, which is why the list shows Seven: 2 and Bar: 0.
    pooler.ReturnViewToPoolByKey(&seven, pooler.GetViewInstanceByKey(&bar, symbol));
    pooler.GetPool(&bar);
    pooler.ReturnViewToPoolByKey(nullptr, pooler.GetViewInstanceByKey(nullptr, symbol));
    pooler.PrintPools();

    game::TypedObjectPooler<SymbolView> typed;
    // Asking for a pool is enough to have it listed, even with no instance ever taken.
    typed.GetPool(typeid(WildView));
    typed.PrintPools();

    const auto infos = log.Entries(platform::LogLevel::Info);
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].message, "null: 0");
    EXPECT_EQ(infos[1].message, "Seven: 2\nBar: 0\nnull: 1");
    EXPECT_EQ(infos[2].message, "WildView: 0\nnull: 0");
}

// A pool must not outlive its instances; when it does, the stale one is an error, not a crash.
TEST_F(Pools, DestroyedInstancesFailClearly) {
    game::ObjectPooler<int, SymbolView> pooler;
    auto view = pooler.GetViewInstanceByKey(1, symbol);
    pooler.ReturnViewToPoolByKey(1, view);
    GameObject::Destroy(view->gameObject().ref());
    frames.Tick();
    EXPECT_THROW(pooler.GetViewInstanceByKey(1, symbol), std::logic_error);
    // The failed take has already removed the stale entry, so the same key works again below.
    EXPECT_TRUE(pooler.GetPool(1).empty());  // the stale entry is gone; the next take builds
    EXPECT_TRUE(pooler.GetViewInstanceByKey(1, symbol));
    EXPECT_THROW(pooler.ReturnViewToPoolByKey(1, view), std::invalid_argument);
}

// Templates build fresh copies that wake inside Instantiate, and refuse a builder that breaks the
// run-time type it promised (pools key by that type).
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "support/FrameDriver.h"

using namespace platform;

namespace {
// Builds components through a template's builder function and checks what comes back. The View
// records its Awake call, which shows that a copy is already awake when Instantiate returns, and
// FancyView gives a builder a way to return something other than the promised type.
struct View : Component {
    bool woke = false;
    void Awake() override { woke = true; }
};
struct FancyView : View {};
}  // namespace

TEST(Template, EachInstantiateBuildsAFreshAwakeCopy) {
    testsupport::FrameDriver frames;
    auto parent = GameObject::Create("board");
    // The builder must pass on the parent it is handed; Instantiate without an argument yields an
    // object with no parent.
    auto t = Template<View>::Of<View>([](const Ref<GameObject>& p) { return GameObject::Create("view", p)->AddComponent<View>(); });
    auto a = t.Instantiate();
    auto b = t.Instantiate(parent);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_TRUE(a->woke);
    EXPECT_FALSE(a->gameObject().parent());
    EXPECT_EQ(b->gameObject().parent(), parent);
    EXPECT_EQ(t.type(), std::type_index(typeid(View)));
}

TEST(Template, RefusesEmptyTemplatesAndBrokenPromises) {
    testsupport::FrameDriver frames;
    EXPECT_THROW(Template<View>().Instantiate(), std::logic_error);
    // The declared return type turns the FancyView reference into a Ref<View>, so this compiles
    // and the mismatch shows only at run time.
    auto lying = Template<View>::Of<View>([](const Ref<GameObject>& p) -> Ref<View> {
        return GameObject::Create("fancy", p)->AddComponent<FancyView>();
    });
    try {
        lying.Instantiate();
        ADD_FAILURE() << "no failure";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "The template of View built a FancyView");
    }
}

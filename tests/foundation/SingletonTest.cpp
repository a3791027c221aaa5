// Single-instance registration and the persistent scope across scene loads.
#include <gtest/gtest.h>

#include "foundation/Singleton.h"
#include "foundation/SingletonScope.h"
#include "platform/engine/Engine.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace platform;
using game::Singleton;
using game::SingletonScope;

namespace game {
// Counts how often Awake ran, so that the tests can tell whether a derived Awake goes on after the
// base has dealt with registration, even on an instance that turns out to be a duplicate.
class SoundManagerStub : public Singleton<SoundManagerStub> {
public:
    int wakes = 0;

protected:
    void Awake() override {
        // The base call settles registration first and returns normally for a duplicate too, which
        // is why the count still rises on the second instance.
        Singleton::Awake();
        ++wakes;  // derived steps run whichever case happened
    }
};
}  // namespace game

using game::SoundManagerStub;

TEST(Singleton, SecondInstanceDestroysItsOwnObject) {
    testsupport::FrameDriver frames;
    auto first = GameObject::Create("first");
    auto a = first->AddComponent<SoundManagerStub>();
    auto second = GameObject::Create("second");
    auto b = second->AddComponent<SoundManagerStub>();
    // Awake has already run inside AddComponent. This has to be read before the Tick, because the
    // second object is destroyed by the end of that frame.
    EXPECT_EQ(b->wakes, 1);
    frames.Tick();
    EXPECT_FALSE(second);
    EXPECT_TRUE(first);
    EXPECT_EQ(SoundManagerStub::instance(), a.get());
}

// In declaration order the test above ends with its instance still registered, so this one also
// relies on the slot being empty again once that test's FrameDriver is gone.
TEST(Singleton, MissingInstanceLogsTypeNameAndGivesNone) {
    testsupport::FrameDriver frames;
    testsupport::LogCapture log;
    EXPECT_FALSE(SoundManagerStub::instanceExists());
    EXPECT_EQ(SoundManagerStub::instance(), nullptr);
    auto errors = log.Entries(LogLevel::Error);
    // Two queries but one error: instanceExists() asks quietly and only instance() logs. The
    // assertion stops the test before errors[0] could read an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "SoundManagerStub Singleton instance does not exist!");
}

TEST(Singleton, NextInstanceRegistersAfterTheFirstIsDestroyed) {
    testsupport::FrameDriver frames;
    auto first = GameObject::Create("first");
    first->AddComponent<SoundManagerStub>();
    GameObject::Destroy(first);
    frames.Tick();
    EXPECT_FALSE(SoundManagerStub::instanceExists());
    auto next = GameObject::Create("next")->AddComponent<SoundManagerStub>();
    EXPECT_EQ(SoundManagerStub::instance(), next.get());
}

namespace {

// Builds a persistent root named "Managers" holding one manager, released by the given scenes.
Ref<GameObject> BuildRoot(std::vector<std::string> releasedBy) {
    auto root = GameObject::Create("Managers");
    root->AddComponent<SingletonScope>(std::move(releasedBy));
    // The manager sits on a child of the root, so it lives and dies with the root that carries the
    // scope.
    GameObject::Create("sound", root)->AddComponent<SoundManagerStub>();
    return root;
}

// Each scene is registered with a builder that stores its root in a member, and Load runs one
// scene change plus a frame. The driver is declared before the two references, so it outlives them
// on teardown.
class Scope : public ::testing::Test {
protected:
    void SetUp() override {
        auto& scenes = frames.engine().scenes();
        scenes.Register("Login", [this] { loginRoot = BuildRoot({"Login"}); });
        // Builds nothing, so whatever is alive after loading it was carried over from before.
        scenes.Register("Lobby", [] {});
        scenes.Register("LobbyWithRoot", [this] { duplicateRoot = BuildRoot({"Login"}); });
    }
    void Load(const std::string& name) {
        frames.engine().scenes().LoadScene(name);
        frames.Tick();
    }
    testsupport::FrameDriver frames;
    Ref<GameObject> loginRoot;
    Ref<GameObject> duplicateRoot;
};

}  // namespace

TEST_F(Scope, KeepsItsObjectsUntilAListedSceneLoads) {
    Load("Login");
    // A copy is needed because the second Login load overwrites loginRoot with the new root.
    auto original = loginRoot;
    auto sound = SoundManagerStub::instance();
    Load("Lobby");
    EXPECT_TRUE(original);
    EXPECT_EQ(SoundManagerStub::instance(), sound);

    // Loading the listed scene releases the root; the new scene's own managers take the slots.
    Load("Login");
    EXPECT_FALSE(original);
    // Stops the test here if no root was built, since the last line reads a component through it.
    ASSERT_TRUE(loginRoot);
    EXPECT_NE(loginRoot.get(), original.get());
    ASSERT_TRUE(SoundManagerStub::instanceExists());
    EXPECT_NE(SoundManagerStub::instance(), sound);
    // Scopes are found by the name of their object, and at() throws if no scope is held under that
    // name.
    EXPECT_EQ(SingletonScope::Instances().at("Managers"), loginRoot->GetComponent<SingletonScope>());
}

// Both roots are named "Managers", which makes the second a duplicate. The original stays because
// "LobbyWithRoot" is not in its release list, which names only "Login".
TEST_F(Scope, DuplicateRootFromAnotherSceneDestroysItself) {
    Load("Login");
    auto original = loginRoot;
    Load("LobbyWithRoot");
    frames.Tick();
    EXPECT_TRUE(original);
    // Still the one child it was built with: the duplicate's manager is not moved over to the
    // surviving root.
    EXPECT_EQ(original->childCount(), 1u);
    EXPECT_FALSE(duplicateRoot);
}

TEST_F(Scope, RootWithEmptyListLivesOn) {
    auto root = GameObject::Create("Forever");
    root->AddComponent<SingletonScope>();
    // Login also builds its own "Managers" root each time. That one is released by the second
    // Login load, while "Forever" has another name and no releasing scene, so neither rule touches
    // it.
    for (auto scene : {"Login", "Lobby", "Login"}) Load(scene);
    EXPECT_TRUE(root);
}

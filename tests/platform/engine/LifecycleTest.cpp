// The component life cycle, destruction and handles, driven by ticking frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {

std::vector<std::string>* g_calls = nullptr;

// Engine shutdown after the test still runs OnDisable/OnDestroy; record only while the test runs.
void Note(const std::string& call) {
    if (g_calls) g_calls->push_back(call);
}

class Recorder : public Component {
public:
    std::string tag = "r";
    int updates = 0;
    bool destroySelfInAwake = false;
    bool throwInUpdate = false;

protected:
    void Awake() override {
        Note(tag + ".Awake");
        if (destroySelfInAwake) GameObject::Destroy(gameObject().ref());
    }
    void OnEnable() override { Note(tag + ".OnEnable"); }
    void Start() override { Note(tag + ".Start"); }
    void Update() override {
        ++updates;
        if (updates == 1) Note(tag + ".Update");
        if (throwInUpdate) throw std::runtime_error("boom in update");
    }
    void OnDisable() override { Note(tag + ".OnDisable"); }
    void OnDestroy() override { Note(tag + ".OnDestroy"); }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_calls = &calls; }
    void TearDown() override { g_calls = nullptr; }
    std::vector<std::string> calls;
    testsupport::FrameDriver frames;
};

}  // namespace

// Awake and OnEnable run inside AddComponent; Start waits for the next frame and precedes Update.
TEST_F(Lifecycle, WakeRunsInsideCreationAndStartPrecedesFirstUpdate) {
    auto object = GameObject::Create("A");
    auto r = object->AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    frames.Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
    EXPECT_EQ(r->updates, 1);
}

// An inactive object's component wakes only when the object first becomes active.
TEST_F(Lifecycle, InactiveObjectWakesOnActivation) {
    auto object = GameObject::Create("A");
    object->SetActive(false);
    auto r = object->AddComponent<Recorder>();
    EXPECT_TRUE(calls.empty());
    frames.Tick(3);
    EXPECT_TRUE(calls.empty());
    object->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    object->SetActive(false);
    EXPECT_EQ(calls.back(), "r.OnDisable");
    EXPECT_FALSE(r->isActiveAndEnabled());
}

// Destroy is deferred to the end of the frame; afterwards the handle reads as none, children too.
TEST_F(Lifecycle, DestroyIsDeferredAndHandlesBecomeNone) {
    auto parent = GameObject::Create("P");
    auto child = GameObject::Create("C", parent);
    auto r = child->AddComponent<Recorder>();
    frames.Tick();
    calls.clear();
    GameObject::Destroy(parent);
    EXPECT_TRUE(parent);  // still there for the rest of the frame
    EXPECT_TRUE(r);
    frames.Tick();
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.get(), nullptr);
    // The frame's update ran before destruction, then disable and destroy.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

// An object destroyed during its own wake gets no enable, no Start and no Update.
TEST_F(Lifecycle, DestroyedDuringWakeGetsNoStart) {
    auto object = GameObject::Create("A");
    object->SetActive(false);
    auto r = object->AddComponent<Recorder>();
    r->destroySelfInAwake = true;
    object->SetActive(true);
    frames.Tick(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnDestroy"}));
    EXPECT_FALSE(object);
}

// An exception from a callback is logged and the frame goes on for the other components.
TEST_F(Lifecycle, ThrowingUpdateIsLoggedAndOthersStillRun) {
    testsupport::LogCapture log;
    auto a = GameObject::Create("A")->AddComponent<Recorder>();
    a->throwInUpdate = true;
    auto b = GameObject::Create("B")->AddComponent<Recorder>();
    frames.Tick(2);
    EXPECT_EQ(a->updates, 2);
    EXPECT_EQ(b->updates, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "boom in update"));
}

TEST_F(Lifecycle, TimeFollowsClockAndScale) {
    frames.Tick(1, 0.5);
    EXPECT_DOUBLE_EQ(Time::deltaTime(), 0.5);
    Time::SetTimeScale(2);
    frames.Tick(1, 0.5);
    EXPECT_DOUBLE_EQ(Time::deltaTime(), 1.0);
    EXPECT_DOUBLE_EQ(Time::unscaledDeltaTime(), 0.5);
    EXPECT_DOUBLE_EQ(Time::time(), 1.5);
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 1.0);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_EQ(Time::realtimeSinceStartupMillis(), 1000);
}

namespace {
class Marker : public Component {};
}  // namespace

// Scenes replace each other at the end of the frame; persistent objects survive, others go.
TEST_F(Lifecycle, SceneLoadKeepsPersistentObjects) {
    auto& scenes = frames.engine().scenes();
    std::vector<std::string> loaded;
    auto sub = scenes.SceneLoaded().Subscribe([&](const SceneLoadedEvent& e) { loaded.push_back(e.name); });
    Ref<GameObject> fromA;
    scenes.Register("A", [&] { fromA = GameObject::Create("inA"); });
    scenes.Register("B", [] { GameObject::Create("inB")->AddComponent<Marker>(); });
    auto keeper = GameObject::Create("keeper");
    keeper->DontDestroyOnLoad();

    EXPECT_TRUE(scenes.LoadScene("A"));
    frames.Tick();
    EXPECT_EQ(scenes.ActiveSceneName(), "A");
    ASSERT_TRUE(fromA);
    EXPECT_TRUE(scenes.LoadScene("B"));
    frames.Tick();
    EXPECT_FALSE(fromA);
    EXPECT_TRUE(keeper);
    EXPECT_EQ(frames.engine().FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));

    testsupport::LogCapture log;
    EXPECT_FALSE(scenes.LoadScene("Missing"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(Lifecycle, MainThreadQueueRunsPostedWorkAtFrameStart) {
    int ran = 0;
    std::thread worker([&] { frames.engine().mainThread().Post([&] { ++ran; }); });
    worker.join();
    EXPECT_EQ(ran, 0);
    frames.Tick();
    EXPECT_EQ(ran, 1);
}

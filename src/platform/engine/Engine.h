// The frame loop and what it owns: time, scenes, routines, timers and the main-thread queue.
// One engine is current at a time (the executable's, or the test's frame driver's); the static
// helpers (Time, GameObject::Create, ...) reach it through Engine::Current().
//
// One frame, in order:
//   1. time advances from the clock (delta scaled by the time scale; unscaled kept apart);
//   2. work posted to the main-thread queue runs;
//   3. early hooks run (network polling);
//   4. Start of components enabled since the last frame;
//   5. input hooks (pointer events), then Update of every active, enabled, started component;
//   6. due timers, then waiting routines;
//   7. late hooks (tweens), then LateUpdate;
//   8. end of frame: asked destructions are carried out, then a pending scene load.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TimerQueue.h"

namespace platform {

struct FrameTime {
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double timeScale = 1;
    std::int64_t frameCount = 0;
    std::int64_t sinceStartNanos = 0;
};

enum class FramePhase { Early, Input, Late };

class Engine {
public:
    explicit Engine(Clock& clock);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool HasCurrent();

    void RunFrame();

    // The app went to the background (true) or came back (false): every active, enabled component
    // hears it at once, in scene order. Called by whoever owns the app's life (the client, a test).
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }

    // Asks the executable's loop to stop after the current frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    const FrameTime& time() const { return time_; }
    void SetTimeScale(double scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    Clock& clock() { return clock_; }
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

    MainThreadQueue& mainThread() { return queue_; }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return *routines_; }
    TimerQueue& timers() { return *timers_; }

    std::uint64_t AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(std::uint64_t id);

    // Every live component of type T in the loaded scenes.
    template <class T>
    std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
        std::vector<Ref<T>> out;
        for (auto* scene : scenes_->LoadedScenes())
            for (auto& root : scene->roots()) {
                auto found = root->GetComponentsInChildren<T>(includeInactive);
                out.insert(out.end(), found.begin(), found.end());
            }
        return out;
    }

    // Platform services that live as long as the engine (the HTTP client, the preferences, ...).
    // Created on first use with T(Engine&); a test may install its own beforehand.
    template <class T>
    T& Service() {
        auto& slot = services_[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_shared<T>(*this);
            serviceOrder_.push_back(slot);
        }
        return *static_cast<T*>(slot.get());
    }
    template <class T>
    void SetService(std::shared_ptr<T> service) {
        auto& slot = services_[std::type_index(typeid(T))];
        slot = service;
        serviceOrder_.push_back(slot);
    }
    template <class T>
    bool HasService() const {
        return services_.contains(std::type_index(typeid(T)));
    }

    // Called by GameObject and Component.
    void QueueStart(const std::shared_ptr<Component>& component);
    void QueueDestroy(const std::shared_ptr<GameObject>& object);
    void QueueDestroy(const std::shared_ptr<Component>& component);

private:
    void RunHooks(FramePhase phase);
    void ForEachLiveComponent(const std::function<void(Component&)>& fn);
    void ProcessDestroys();

    Clock& clock_;
    std::thread::id mainThread_;
    std::int64_t startNanos_;
    std::int64_t lastNanos_;
    FrameTime time_;
    MainThreadQueue queue_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TimerQueue> timers_;
    std::vector<std::weak_ptr<Component>> pendingStart_;
    std::vector<std::weak_ptr<GameObject>> pendingDestroyObjects_;
    std::vector<std::weak_ptr<Component>> pendingDestroyComponents_;
    struct Hook {
        std::uint64_t id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    std::uint64_t nextHookId_ = 1;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::shared_ptr<void>> serviceOrder_;
    Engine* previous_ = nullptr;
    bool quitRequested_ = false;
    bool paused_ = false;
};

// The current engine's frame time, for game code.
struct Time {
    static double deltaTime() { return Engine::Current().time().deltaTime; }
    static double unscaledDeltaTime() { return Engine::Current().time().unscaledDeltaTime; }
    static double time() { return Engine::Current().time().time; }
    static double unscaledTime() { return Engine::Current().time().unscaledTime; }
    static double timeScale() { return Engine::Current().time().timeScale; }
    static void SetTimeScale(double scale) { Engine::Current().SetTimeScale(scale); }
    static std::int64_t frameCount() { return Engine::Current().time().frameCount; }
    // Milliseconds of the monotonic clock since the engine started, as a 64-bit integer.
    static std::int64_t realtimeSinceStartupMillis() { return Engine::Current().time().sinceStartNanos / 1000000; }
};

}  // namespace platform

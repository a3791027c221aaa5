/*
 * Drives everything from RunFrame: time is fixed first, then callbacks run phase by phase, and
 * destruction and scene loading wait until no update is iterating. The start and destroy queues
 * and the component walk hold weak pointers and are taken as snapshots, so callbacks may create,
 * disable or destroy objects during a pass. A Start queued during the start step waits for the
 * next frame.
 */
#include "platform/engine/Engine.h"

#include <stdexcept>

#include "platform/engine/Component.h"
#include "platform/engine/Safe.h"

namespace platform {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(Clock& clock)
    : clock_(clock),
      mainThread_(std::this_thread::get_id()),
      startNanos_(clock.NowNanos()),
      lastNanos_(startNanos_),
      scenes_(std::make_unique<SceneManager>()),
      routines_(std::make_unique<RoutineScheduler>(*this)),
      timers_(std::make_unique<TimerQueue>(*this)),
      previous_(g_current) {
    // previous_ holds the engine that was current before, so nested engines must end in reverse
    // order of creation.
    g_current = this;
}

Engine::~Engine() {
    routines_->StopAll();
    // Goes before the services and g_current are released, since component teardown reaches the
    // routines through Engine::Current(); the second StopAll catches routines started meanwhile.
    scenes_->DestroyAll();
    routines_->StopAll();
    // serviceOrder_ still shares ownership, so clearing the map frees no service and the loop
    // below decides the order.
    services_.clear();
    while (!serviceOrder_.empty()) serviceOrder_.pop_back();  // newest first
    g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::RunFrame() {
    const auto now = clock_.NowNanos();
    // A step of 16,000,000 ns gives 0.016 s; at time scale 0.5 game time advances 0.008 s and
    // unscaled time 0.016 s.
    const double dt = static_cast<double>(now - lastNanos_) / 1e9;
    lastNanos_ = now;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.time += time_.deltaTime;
    time_.sinceStartNanos = now - startNanos_;
    ++time_.frameCount;

    queue_.Drain();
    RunHooks(FramePhase::Early);

    // Components enabled by a Start land in the fresh list; RunUpdate skips them until started_ is
    // set next frame.
    auto starting = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& weak : starting)
        if (auto c = weak.lock()) c->RunStart();

    RunHooks(FramePhase::Input);
    ForEachLiveComponent([](Component& c) { c.RunUpdate(); });
    timers_->Tick();
    routines_->Tick();
    RunHooks(FramePhase::Late);
    ForEachLiveComponent([](Component& c) { c.RunLateUpdate(); });

    ProcessDestroys();
    scenes_->ProcessPendingLoad();
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    ForEachLiveComponent([paused](Component& c) { c.RunApplicationPause(paused); });
}

void Engine::ForEachLiveComponent(const std::function<void(Component&)>& fn) {
    std::vector<std::weak_ptr<Component>> all;
    std::vector<GameObject*> stack;
    for (auto* scene : scenes_->LoadedScenes()) {
        // Pushed in reverse so the stack pops them in scene order: roots A and B with A's child C
        // give A, C, B.
        for (auto it = scene->roots().rbegin(); it != scene->roots().rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            auto* o = stack.back();
            stack.pop_back();
            if (!o->activeSelf() || o->IsDestroyed()) continue;
            for (auto& c : o->components()) all.push_back(c);
            for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
        }
    }
    for (auto& weak : all)
        if (auto c = weak.lock()) fn(*c);
}

// Bounded at 16 rounds; requests still left after that stay queued for the end of the next frame.
void Engine::ProcessDestroys() {
    // Destruction may ask for more (an OnDestroy destroying another object): run until settled.
    for (int round = 0; round < 16 && (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()); ++round) {
        auto components = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();
        for (auto& weak : components) {
            auto c = weak.lock();
            if (!c || c->IsDestroyed()) continue;
            c->RunDestroy();
            if (auto* owner = c->owner_) std::erase(owner->components_, c);
        }
        // Taken after the components ran, so an object destroyed from their OnDestroy goes in the
        // same round.
        auto objects = std::move(pendingDestroyObjects_);
        pendingDestroyObjects_.clear();
        for (auto& weak : objects) {
            auto o = weak.lock();
            if (!o || o->IsDestroyed()) continue;
            o->RunDestroy();
            o->Detach();
        }
    }
}

void Engine::QueueStart(const std::shared_ptr<Component>& component) { pendingStart_.push_back(component); }
void Engine::QueueDestroy(const std::shared_ptr<GameObject>& object) { pendingDestroyObjects_.push_back(object); }
void Engine::QueueDestroy(const std::shared_ptr<Component>& component) { pendingDestroyComponents_.push_back(component); }

std::uint64_t Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    auto id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemoveFrameHook(std::uint64_t id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
    // Copied so that hooks may add or remove hooks; such changes apply from the next pass.
    std::vector<std::function<void()>> run;
    for (auto& h : hooks_)
        if (h.phase == phase) run.push_back(h.fn);
    for (auto& fn : run) SafeInvoke("frame hook", fn);
}

}  // namespace platform

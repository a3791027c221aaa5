/*
 * Keeps scene builders by name and swaps the active scene in two steps: LoadScene only records the
 * name, and ProcessPendingLoad later destroys the old roots, creates an empty scene and runs the
 * builder between the loading and loaded events.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Safe.h"
#include "platform/services/Log.h"

namespace platform {

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("", false)), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", true)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) const { return builders_.contains(name); }

bool SceneManager::LoadScene(const std::string& name) {
    if (!builders_.contains(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    // A second request before the swap overwrites the first, so the last name wins.
    pending_ = name;
    return true;
}

std::vector<Scene*> SceneManager::LoadedScenes() { return {active_.get(), persistent_.get()}; }

void SceneManager::ProcessPendingLoad() {
    if (!pending_) return;
    auto name = std::move(*pending_);
    // Cleared before events and builder run, so a LoadScene call made by them stays pending for
    // the next pass.
    pending_.reset();
    auto old = std::move(active_);
    // Loops over a copy, so changes to roots_ during RunDestroy cannot invalidate the iteration.
    for (auto& root : std::vector(old->roots_)) root->RunDestroy();
    old->roots_.clear();
    active_ = std::make_unique<Scene>(name, false);
    loading_.OnNext(SceneLoadedEvent{name, LoadSceneMode::Single});
    auto builder = builders_[name];
    SafeInvoke("scene builder", builder);
    loaded_.OnNext(SceneLoadedEvent{name, LoadSceneMode::Single});
}

void SceneManager::DestroyAll() {
    for (auto* scene : LoadedScenes()) {
        for (auto& root : std::vector(scene->roots_)) root->RunDestroy();
        scene->roots_.clear();
    }
}

}  // namespace platform

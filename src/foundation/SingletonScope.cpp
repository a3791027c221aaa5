#include "foundation/SingletonScope.h"

#include "platform/engine/Engine.h"

namespace game {
namespace {

// The roots of one engine, watching its scene loads for as long as it runs.
class ScopeRegistry {
public:
    explicit ScopeRegistry(platform::Engine& engine) {
        // Released before the new scene's objects wake, so that its managers can take the slots of the
        // ones going away instead of destroying themselves as duplicates.
        subscription_ = engine.scenes().SceneLoading().Subscribe(
            [this](const platform::SceneLoadedEvent& e) { OnSceneLoad(e.name); });
    }
    ~ScopeRegistry() { subscription_.Dispose(); }

    std::map<std::string, platform::Ref<SingletonScope>> instances;

private:
    void OnSceneLoad(const std::string& scene) {
        auto snapshot = instances;
        for (auto& [name, scope] : snapshot) {
            if (!scope || !scope->IsReleasedBy(scene)) continue;
            instances.erase(name);
            platform::GameObject::DestroyImmediate(scope->gameObject().ref());
        }
    }
    platform::Disposable subscription_;
};

ScopeRegistry& Registry() { return platform::Engine::Current().Service<ScopeRegistry>(); }

}  // namespace

const std::map<std::string, platform::Ref<SingletonScope>>& SingletonScope::Instances() {
    return Registry().instances;
}

void SingletonScope::Awake() {
    auto& registry = Registry();
    const auto& name = gameObject().name();
    if (auto it = registry.instances.find(name); it != registry.instances.end() && it->second) {
        platform::GameObject::Destroy(gameObject().ref());
        return;
    }
    _onDestroyScenesHashSet = std::set<std::string>(onDestroyScenes.begin(), onDestroyScenes.end());
    registry.instances[name] = RefAs<SingletonScope>();
    gameObject().DontDestroyOnLoad();
}

}  // namespace game

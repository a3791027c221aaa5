// Scenes are C++: a scene is registered by name as a builder function that creates its objects.
// One scene is active at a time; loading another replaces it at the end of the frame, keeping the
// objects of the persistent scene. "Scene loading" is published once the old scene is gone and before
// the builder runs; "scene loaded" after the builder has run (so the new objects have woken) and
// before their Start.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/rx/Subject.h"

namespace platform {

enum class LoadSceneMode { Single, Additive };

struct SceneLoadedEvent {
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
};

class Scene {
public:
    Scene(std::string name, bool persistent) : name_(std::move(name)), persistent_(persistent) {}
    const std::string& name() const { return name_; }
    bool persistent() const { return persistent_; }
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;
    std::string name_;
    bool persistent_;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    SceneManager();
    ~SceneManager();

    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const;

    // Asks for the scene to replace the active one at the end of the frame. An unknown name is
    // logged as an error and returns false; nothing changes.
    bool LoadScene(const std::string& name);
    bool HasPendingLoad() const { return pending_.has_value(); }

    const std::string& ActiveSceneName() const { return active_->name(); }
    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }
    Observable<SceneLoadedEvent> SceneLoaded() const { return loaded_.AsObservable(); }
    // Published when a load begins: the old scene is gone and the new scene's objects are not
    // created yet. What must be released before the new objects wake reacts here.
    Observable<SceneLoadedEvent> SceneLoading() const { return loading_.AsObservable(); }

    // Every loaded scene, the persistent one last.
    std::vector<Scene*> LoadedScenes();

    // Carries out a pending load. Called by the frame loop at the end of the frame.
    void ProcessPendingLoad();
    // Destroys every object of every scene at once (engine shutdown).
    void DestroyAll();

private:
    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<std::string> pending_;
    Subject<SceneLoadedEvent> loaded_;
    Subject<SceneLoadedEvent> loading_;
};

}  // namespace platform

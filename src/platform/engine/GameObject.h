// A scene object: a name, an active flag, a parent and ordered children, and components.
// Objects live in a scene (the active one when created without a parent) or, once marked with
// DontDestroyOnLoad, in the persistent scene that survives loads. Destroy takes effect at the end of
// the frame, with the children; handles to destroyed objects read as none.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Ref.h"

namespace platform {

class Component;
class Scene;

class GameObject final : public std::enable_shared_from_this<GameObject> {
public:
    // Creates an active object at the end of parent's children, or as a root of the active scene.
    static Ref<GameObject> Create(std::string name, const Ref<GameObject>& parent = {});
    // Asks for the destruction of the object and its children at the end of the frame.
    static void Destroy(const Ref<GameObject>& object);
    static void Destroy(Component& component);
    // Destroys at once. Only for the engine's own moments between callbacks (a scene load);
    // game code uses Destroy.
    static void DestroyImmediate(const Ref<GameObject>& object);

    GameObject(std::string name, Scene* scene);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Ref<GameObject> parent() const;
    // Moves the object under a new parent (at the end of its children), or to the root of its scene.
    void SetParent(const Ref<GameObject>& parent);
    std::size_t childCount() const { return children_.size(); }
    Ref<GameObject> GetChild(std::size_t index) const;
    Ref<GameObject> FindChild(std::string_view name) const;
    std::size_t GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();

    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        auto ref = Ref<T>(component);
        Attach(component);
        return ref;
    }

    template <class T>
    Ref<T> GetComponent() const {
        for (auto& c : components_)
            if (auto t = std::dynamic_pointer_cast<T>(c); t && !IsGone(*c)) return Ref<T>(t);
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    // Keeps the object (a root) across scene loads.
    void DontDestroyOnLoad();

    Scene* scene() const { return scene_; }
    Ref<GameObject> ref() { return Ref<GameObject>(shared_from_this()); }
    bool IsDestroyed() const { return destroyed_; }
    bool IsDestroyRequested() const { return destroyRequested_; }

    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }

private:
    friend class Engine;
    friend class Component;
    friend class SceneManager;

    static bool IsGone(const Component& c);
    void Attach(const std::shared_ptr<Component>& component);
    void RefreshSubtree();
    void Detach();
    void RunDestroy();

    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto t = std::dynamic_pointer_cast<T>(c); t && !IsGone(*c)) out.push_back(Ref<T>(t));
        for (auto& child : children_)
            if (!child->destroyed_) child->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
};

}  // namespace platform

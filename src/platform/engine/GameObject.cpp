/*
 * Maintains the object tree. Ownership runs downward: a scene's roots_ or a parent's children_
 * holds the shared pointer, while parent_ and scene_ are plain back pointers that a move must
 * update together with the lists. Callers of Detach hold a shared pointer first, because the list
 * may be the last owner. Changes in activity flow through RefreshSubtree to each component's
 * Refresh, and destruction flows through RunDestroy, components before children.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace platform {

namespace {

// Moving A to the end of A, B, C gives B, C, A; an object not in the list changes nothing.
void MoveAmongSiblings(std::vector<std::shared_ptr<GameObject>>& list, const GameObject* object, bool toFront) {
    auto it = std::find_if(list.begin(), list.end(), [object](const auto& p) { return p.get() == object; });
    if (it == list.end()) return;
    auto self = *it;
    list.erase(it);
    // begin and end are read after the erase, which invalidates earlier iterators.
    list.insert(toFront ? list.begin() : list.end(), self);
}

}  // namespace

Ref<GameObject> GameObject::Create(std::string name, const Ref<GameObject>& parent) {
    auto& scenes = Engine::Current().scenes();
    // A destroyed parent reads as none, so the new object then becomes a root of the active scene.
    if (auto* p = parent.get()) {
        auto object = std::make_shared<GameObject>(std::move(name), p->scene_);
        object->parent_ = p;
        p->children_.push_back(object);
        return Ref<GameObject>(object);
    }
    auto& scene = scenes.ActiveScene();
    auto object = std::make_shared<GameObject>(std::move(name), &scene);
    scene.roots_.push_back(object);
    return Ref<GameObject>(object);
}

void GameObject::Destroy(const Ref<GameObject>& object) {
    auto* o = object.get();
    if (!o || o->destroyRequested_) return;
    o->destroyRequested_ = true;
    Engine::Current().QueueDestroy(o->shared_from_this());
}

void GameObject::Destroy(Component& component) {
    if (component.destroyed_ || component.destroyRequested_) return;
    component.destroyRequested_ = true;
    Engine::Current().QueueDestroy(component.shared_from_this());
}

void GameObject::DestroyImmediate(const Ref<GameObject>& object) {
    auto* o = object.get();
    if (!o) return;
    auto keep = o->shared_from_this();
    o->RunDestroy();
    o->Detach();
}

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() = default;

bool GameObject::IsGone(const Component& c) { return c.destroyed_; }

bool GameObject::activeInHierarchy() const {
    for (auto* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    RefreshSubtree();
}

void GameObject::RefreshSubtree() {
    auto keep = shared_from_this();
    // Copied because Awake and OnEnable may add components; Attach has already refreshed the
    // newcomers.
    auto components = components_;
    for (auto& c : components) c->Refresh();
    auto children = children_;
    for (auto& child : children) child->RefreshSubtree();
}

Ref<GameObject> GameObject::parent() const {
    return parent_ ? Ref<GameObject>(parent_->shared_from_this()) : Ref<GameObject>();
}

void GameObject::SetParent(const Ref<GameObject>& newParent) {
    auto* p = newParent.get();
    // Walks up from the new parent, so putting an object below its own grandchild is refused too.
    for (auto* a = p; a; a = a->parent_)
        if (a == this) return;  // never under itself
    auto self = shared_from_this();
    // Read before Detach, which clears parent_ and so would hide an inactive ancestor.
    const bool wasActive = activeInHierarchy();
    Detach();
    if (p) {
        parent_ = p;
        p->children_.push_back(self);
        scene_ = p->scene_;
    } else {
        parent_ = nullptr;
        scene_->roots_.push_back(self);
    }
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        auto* o = stack.back();
        stack.pop_back();
        o->scene_ = scene_;
        for (auto& c : o->children_) stack.push_back(c.get());
    }
    // Moving between two active parents fires no callbacks; only a change of effective activity
    // does.
    if (wasActive != activeInHierarchy()) RefreshSubtree();
}

Ref<GameObject> GameObject::GetChild(std::size_t index) const {
    return index < children_.size() ? Ref<GameObject>(children_[index]) : Ref<GameObject>();
}

Ref<GameObject> GameObject::FindChild(std::string_view name) const {
    // Looks at direct children only; the first match wins, and one merely asked to be destroyed
    // still counts.
    for (auto& c : children_)
        if (c->name_ == name && !c->destroyed_) return Ref<GameObject>(c);
    return {};
}

std::size_t GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void GameObject::SetAsLastSibling() { MoveAmongSiblings(parent_ ? parent_->children_ : scene_->roots_, this, false); }

void GameObject::SetAsFirstSibling() { MoveAmongSiblings(parent_ ? parent_->children_ : scene_->roots_, this, true); }

void GameObject::Attach(const std::shared_ptr<Component>& component) {
    component->owner_ = this;
    // Owner and list come first, so Awake can use gameObject() and find its own component through
    // GetComponent.
    components_.push_back(component);
    component->Refresh();
}

void GameObject::DontDestroyOnLoad() {
    if (parent_ || destroyed_) return;  // only roots can be kept
    auto& persistent = Engine::Current().scenes().PersistentScene();
    if (scene_ == &persistent) return;
    auto self = shared_from_this();
    // Needs the old scene_ to find the right list, so scene_ changes only afterwards.
    Detach();
    scene_ = &persistent;
    persistent.roots_.push_back(self);
    std::vector<GameObject*> stack(1, this);
    while (!stack.empty()) {
        auto* o = stack.back();
        stack.pop_back();
        o->scene_ = &persistent;
        for (auto& c : o->children_) stack.push_back(c.get());
    }
}

void GameObject::Detach() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    std::erase_if(list, [this](const auto& p) { return p.get() == this; });
    parent_ = nullptr;
}

void GameObject::RunDestroy() {
    if (destroyed_) return;
    auto keep = shared_from_this();
    // Also marks children that were not asked for by themselves, so a Destroy on them from a
    // callback queues nothing.
    destroyRequested_ = true;
    auto components = components_;
    for (auto& c : components) c->RunDestroy();
    auto children = children_;
    for (auto& child : children) child->RunDestroy();
    // Set after the callbacks, so handles to this object and its parents still resolve in
    // OnDestroy.
    destroyed_ = true;
    components_.clear();
    children_.clear();
}

}  // namespace platform

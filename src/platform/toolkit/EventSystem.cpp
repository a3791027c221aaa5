/*
 * Queues pointer actions and applies them in the input phase, turning each into handler calls on
 * scene objects. A press or release, and a move while held, is hit-tested against the draw order;
 * from the object hit, the search climbs to the nearest ancestor with a live handler of the wanted
 * kind. The press remembers the object that took it, and the release sends up to that object and a
 * click only if the click search ends there too. Hover follows the same climb and keeps one
 * hovered object at a time.
 */
#include "platform/toolkit/EventSystem.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Safe.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Graphic.h"
#include "platform/toolkit/RectMask2D.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/detail/DrawOrder.h"

namespace platform {

namespace {

// The live handlers of kind H on the nearest object, from `from` upwards, that has any.
template <class H>
std::vector<std::shared_ptr<Component>> HandlersFrom(GameObject* from, GameObject** owner = nullptr) {
    for (auto* o = from; o; o = o->parent().get()) {
        std::vector<std::shared_ptr<Component>> found;
        for (auto& c : o->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) found.push_back(c);
        if (!found.empty()) {
            // Set only on success; callers start with a null owner and read null as no handler
            // found.
            if (owner) *owner = o;
            return found;
        }
    }
    return {};
}

// Handlers are collected before the first call, and the shared pointers keep them alive while it
// runs. The live test is repeated for each one because an earlier handler may have disabled a
// later one.
template <class H, class F>
void Send(const std::vector<std::shared_ptr<Component>>& handlers, F call) {
    for (auto& c : handlers)
        if (c->isActiveAndEnabled()) SafeCall("pointer handler", [&] { call(*dynamic_cast<H*>(c.get())); });
}

// Whether the canvas groups above the graphic let the touch stop at it.
bool GroupsBlock(const GameObject& object) {
    // Groups are read from the object upwards, and the first enabled one that does not block
    // decides. A group that ignores its parents ends the climb, so a parent with blocksRaycasts
    // off no longer matters.
    bool ignoreParents = false;
    for (auto* o = &object; o; o = o->parent().get()) {
        bool climb = true;
        for (auto& c : o->components()) {
            // A canvas with its own sorting cuts the climb after this object; groups on the same
            // object still count.
            if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->enabled() && canvas->overrideSorting())
                climb = false;
            auto* group = dynamic_cast<CanvasGroup*>(c.get());
            if (!group || !group->enabled() || ignoreParents) continue;
            if (!group->blocksRaycasts()) return false;
            ignoreParents = group->ignoreParentGroups();
        }
        if (!climb || ignoreParents) break;
    }
    return true;
}

// Whether an enabled clipping mask on the object or above leaves the world point outside its rectangle.
bool ClippedAway(const GameObject& object, Vector2 world) {
    for (auto* o = &object; o; o = o->parent().get()) {
        auto mask = o->GetComponent<RectMask2D>();
        if (!mask || !mask->isActiveAndEnabled()) continue;
        auto rt = o->GetComponent<RectTransform>();
        if (rt && !rt->WorldRect().Contains(world)) return true;
    }
    return false;
}

// Rectangles are compared in world space, so the screen point goes through the root canvas's
// camera; without a camera, screen and world coordinates are taken as the same.
Vector2 WorldPoint(const Canvas& root, Vector2 screen) {
    if (auto camera = root.EffectiveCamera())
        return camera->ScreenToWorldPoint({screen.x, screen.y, root.planeDistance()}).xy();
    return screen;
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddFrameHook(FramePhase::Input, [this] { ProcessInput(); });
}

// The hook captures this, so it must not outlive the service.
EventSystem::~EventSystem() { engine_.RemoveFrameHook(hook_); }

EventSystem& EventSystem::current() { return Engine::Current().Service<EventSystem>(); }

void EventSystem::Press(Vector2 screenPoint) { queued_.push_back({Action::Kind::Press, screenPoint}); }
void EventSystem::MoveTo(Vector2 screenPoint) { queued_.push_back({Action::Kind::Move, screenPoint}); }
void EventSystem::Release() { queued_.push_back({Action::Kind::Release, position_}); }

std::vector<Ref<GameObject>> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<Ref<GameObject>> hits;
    const auto order = detail::DrawOrder();
    // Walks the drawing order backwards: what is drawn last lies on top and comes first in the
    // result.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto& o = *it->object;
        auto graphic = o.GetComponent<Graphic>();
        if (!graphic || !graphic->isActiveAndEnabled() || !graphic->raycastTarget()) continue;
        auto raycaster = it->canvas->gameObject().GetComponent<GraphicRaycaster>();
        if (!raycaster || !raycaster->isActiveAndEnabled()) continue;
        auto rt = o.GetComponent<RectTransform>();
        const auto world = WorldPoint(*it->rootCanvas, screenPoint);
        if (!rt || !rt->WorldRect().Contains(world) || ClippedAway(o, world)) continue;
        if (!GroupsBlock(o)) continue;
        hits.push_back(o.ref());
    }
    return hits;
}

Ref<GameObject> EventSystem::Raycast(Vector2 screenPoint) const {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? Ref<GameObject>() : hits.front();
}

void EventSystem::ProcessInput() {
    downThisFrame_ = false;
    upThisFrame_ = false;
    // The queue is taken out before anything is applied, so an action queued by a handler waits
    // for the next frame and cannot disturb this loop.
    auto actions = std::move(queued_);
    queued_.clear();
    for (auto& a : actions) Apply(a);
}

void EventSystem::Apply(const Action& action) {
    PointerEventData data;
    switch (action.kind) {
        case Action::Kind::Press: {
            // There is one pointer, so a second press while it is held is dropped.
            if (held_) return;
            held_ = true;
            downThisFrame_ = true;
            clickCancelled_ = false;
            position_ = pressPosition_ = action.point;
            auto hit = Raycast(position_);
            Hover(hit);
            data = {position_, pressPosition_, hit, {}};
            GameObject* target = nullptr;
            // Any down handler up the chain wins over a click handler, even a nearer one.
            auto down = HandlersFrom<IPointerDownHandler>(hit.get(), &target);
            // A click-only object still takes the press, so its click can follow.
            if (down.empty()) HandlersFrom<IPointerClickHandler>(hit.get(), &target);
            pressed_ = target ? target->ref() : Ref<GameObject>();
            data.pointerPress = pressed_;
            Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
            return;
        }
        case Action::Kind::Move:
            position_ = action.point;
            // Without a press only the position is updated; hover changes only while the pointer
            // is held.
            if (held_) Hover(Raycast(position_));
            return;
        case Action::Kind::Release: {
            if (!held_) return;
            held_ = false;
            upThisFrame_ = true;
            // Uses the position at this moment, not the one stored with the action: after a queued
            // press and move, the release lands where the move ended.
            auto hit = Raycast(position_);
            // Cleared before any handler runs, while the local copy still names the object for the
            // up and click events.
            auto pressed = std::exchange(pressed_, {});
            data = {position_, pressPosition_, hit, pressed};
            if (auto* p = pressed.get()) {
                std::vector<std::shared_ptr<Component>> up;
                for (auto& c : p->components())
                    if (dynamic_cast<IPointerUpHandler*>(c.get()) && c->isActiveAndEnabled()) up.push_back(c);
                Send<IPointerUpHandler>(up, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                GameObject* clickOwner = nullptr;
                auto click = HandlersFrom<IPointerClickHandler>(hit.get(), &clickOwner);
                // Sliding off a button before lifting gives a different owner and no click. The
                // cancel flag is read after the up handlers, so one of them can still call
                // CancelClick.
                if (clickOwner == pressed.get() && !clickCancelled_)
                    Send<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
            }
            Hover({});  // a lifted finger hovers nothing
            return;
        }
    }
}

void EventSystem::Hover(const Ref<GameObject>& hit) {
    GameObject* target = nullptr;
    auto enter = HandlersFrom<IPointerEnterHandler>(hit.get(), &target);
    // Compares the objects that own the enter handlers, not the objects hit, so moving between two
    // children of one hover owner sends nothing.
    if (target == hovered_.get()) return;
    PointerEventData data{position_, pressPosition_, hit, pressed_};
    if (auto* old = hovered_.get()) {
        std::vector<std::shared_ptr<Component>> exit;
        for (auto& c : old->components())
            if (dynamic_cast<IPointerExitHandler*>(c.get()) && c->isActiveAndEnabled()) exit.push_back(c);
        Send<IPointerExitHandler>(exit, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    // Updated after the exit calls and before the enter calls; both receive the same event data.
    hovered_ = target ? target->ref() : Ref<GameObject>();
    Send<IPointerEnterHandler>(enter, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

}  // namespace platform

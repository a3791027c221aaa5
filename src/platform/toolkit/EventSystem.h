// The single pointer (a finger, or the mouse) and the hit test that routes it into the interface. An
// engine service driven by whoever makes input (a test, the client program): Press, MoveTo and
// Release take effect, in call order, in the next frame's input phase: after the Start of newly made
// components (so what a window subscribes in Start hears the tap) and before Update.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/toolkit/PointerEvents.h"

namespace platform {

class Engine;

class EventSystem {
public:
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The current engine's.
    static EventSystem& current();

    // Delivered: down to the object under the press, up to that same object, then click when the
    // release is over the object that took the press. Press and Release between two frames are a tap.
    void Press(Vector2 screenPoint);
    void MoveTo(Vector2 screenPoint);
    void Release();
    void Tap(Vector2 screenPoint) {
        Press(screenPoint);
        Release();
    }
    // A drag that took over the press (a scroll view moving its content) ends its click: the release
    // still goes up to the pressed object, but no click follows.
    void CancelClick() { clickCancelled_ = true; }

    // This frame's pointer: went down, is down, went up; its position in screen pixels.
    bool pointerDown() const { return downThisFrame_; }
    bool pointerHeld() const { return held_; }
    bool pointerUp() const { return upThisFrame_; }
    Vector2 pointerPosition() const { return position_; }

    // The hit test: raycast-target graphics under the point, in drawing order (detail/DrawOrder.h), on
    // a canvas with a GraphicRaycaster, and with no canvas group above that lets touches through
    // (blocksRaycasts off). The object hit takes the touch even when nothing on it handles the event:
    // that is how covers and blockers block. Every object hit at the point, topmost first.
    std::vector<Ref<GameObject>> RaycastAll(Vector2 screenPoint) const;
    // The topmost, or none.
    Ref<GameObject> Raycast(Vector2 screenPoint) const;

private:
    struct Action {
        enum class Kind { Press, Move, Release } kind;
        Vector2 point;
    };
    void ProcessInput();
    void Apply(const Action& action);
    void Hover(const Ref<GameObject>& hit);

    Engine& engine_;
    std::uint64_t hook_ = 0;
    std::vector<Action> queued_;
    bool held_ = false;
    bool downThisFrame_ = false;
    bool upThisFrame_ = false;
    Vector2 position_;
    Vector2 pressPosition_;
    Ref<GameObject> pressed_;
    bool clickCancelled_ = false;
    Ref<GameObject> hovered_;
};

// The current engine's pointer, for game code that reads it each frame.
struct Input {
    static bool pointerDown() { return EventSystem::current().pointerDown(); }
    static bool pointerHeld() { return EventSystem::current().pointerHeld(); }
    static bool pointerUp() { return EventSystem::current().pointerUp(); }
    static Vector2 pointerPosition() { return EventSystem::current().pointerPosition(); }
};

}  // namespace platform

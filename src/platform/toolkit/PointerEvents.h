// What a touch delivers to the interface: the event data and the handler interfaces that components
// implement to receive it. The event system (EventSystem.h) finds the object under the touch with its
// hit test and hands each event to the nearest object, from the hit one upwards, that has a live
// handler for it. Handlers run on the main thread in the frame's input step.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/toolkit/Geometry.h"

namespace platform {

struct PointerEventData {
    // Where the pointer is now, and where it went down, in screen pixels.
    Vector2 position;
    Vector2 pressPosition;
    // The object the hit test found under the pointer now, and the one that received the press.
    Ref<GameObject> pointerCurrentRaycast;
    Ref<GameObject> pointerPress;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

// Delivered after the up when the pointer is released over the object that took the press.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

}  // namespace platform

// The sizes a child asks of the layout group that places it: minimum, preferred and flexible width.
// A negative value (the default) asks nothing, so the group falls back to what the child's own
// content or rectangle says. LayoutUtility reads the width a group gives a child from these, the
// way the groups themselves read them.
#pragma once

#include "platform/engine/Component.h"

namespace platform {

class GameObject;

class LayoutElement : public Component {
public:
    float minWidth() const { return minWidth_; }
    void SetMinWidth(float value) { minWidth_ = value; }
    float preferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float value) { preferredWidth_ = value; }
    float flexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float value) { flexibleWidth_ = value; }
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { ignoreLayout_ = value; }

private:
    float minWidth_ = -1;
    float preferredWidth_ = -1;
    float flexibleWidth_ = -1;
    bool ignoreLayout_ = false;
};

struct LayoutUtility {
    // The largest minimum width an enabled layout element of the object asks, else 0.
    static float GetMinWidth(const GameObject& object);
    // The width the object asks: an enabled layout element's preferred width when set (never below
    // its minimum), else a text's preferred width, else the width of its rectangle.
    static float GetPreferredWidth(const GameObject& object);
    // The share of spare width it takes: an enabled layout element's flexible width when set, else 0.
    static float GetFlexibleWidth(const GameObject& object);
};

}  // namespace platform

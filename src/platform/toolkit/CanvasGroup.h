// Controls a whole subtree at once: its opacity, whether its controls react, and whether it stops
// touches. Groups combine down the hierarchy: a control reacts only when every group above it allows
// it, and a touch passes through a subtree whose group does not block; a group that ignores its
// parents stops the climb. Alpha is kept within [0, 1]; a NaN is refused. Alpha does not affect
// touches: a transparent group still blocks unless blocksRaycasts is off.
#pragma once

#include "platform/engine/Component.h"

namespace platform {

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // Whether every enabled group on the object and above lets its controls react.
    static bool AllowsInteraction(const GameObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace platform

// Paddings that keep an interface clear of a phone's notch and rounded corners. They act once, when
// they wake, and only on iOS and in the editor (elsewhere the layout stays as designed): the larger of
// the left and right insets pads each configured edge, so both sides stay balanced.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

enum class RectEdge : std::uint8_t { LEFT = 1, RIGHT = 2 };

// Left, bottom, right and top insets in screen pixels.
struct SafeAreaInsets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

class BaseSafeAreaPadding : public platform::Component {
public:
    // RectEdge flags (3: both).
    std::uint8_t edgesToApplyPadding = 3;

    static SafeAreaInsets SafeArea();
    static float MaxMargin();

protected:
    bool Applies(RectEdge edge) const { return (edgesToApplyPadding & static_cast<std::uint8_t>(edge)) != 0; }
    // On iOS or in the editor.
    static bool PlatformNeedsPadding();
};

// Grows the padding of the layout group on the same object.
class LayoutGroupSafeAreaPadding : public BaseSafeAreaPadding {
protected:
    void Awake() override;

private:
    platform::Ref<platform::LayoutGroup> _targetLayoutGroup;
};

// Stretches the rectangle across its parent and insets its configured edges.
class SafeAreaPadding : public BaseSafeAreaPadding {
protected:
    void Awake() override;

private:
    platform::Ref<platform::RectTransform> _rectTransform;
};

}  // namespace game

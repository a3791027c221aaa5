// Scrolls a one-line text back and forth when it is wider than its box: the first time it does not
// fit, the text moves under a rectangular clipping mask ("TextMask") of the box's size; then, after
// waitTime seconds, it slides left by its overflow at scrollSpeed hundred units a second and back, for
// ever. A text that fits stops scrolling and sits centred at its home (its world position in the first
// frame). A speed of zero or less never scrolls. Put on the text's own object. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"

namespace game {

class TextScroller : public platform::Component {
public:
    float scrollSpeed = 1;
    double waitTime = 2;

    void CreateMask();
    void StartScrollingAnimation();

    bool IsScrolling() const { return _scrollingAnim.IsActive(); }
    platform::Ref<platform::GameObject> Mask() const { return _mask; }

protected:
    void Awake() override { _textComponent = GetComponent<platform::Text>(); }
    void Update() override;
    void OnDestroy() override { StopScrolling(); }

private:
    void StopScrolling();
    void PutHome();

    platform::Ref<platform::Text> _textComponent;
    std::optional<platform::Vector2> _textComponentOriginalPos;
    std::optional<std::string> _lastText;
    platform::Ref<platform::GameObject> _mask;
    platform::Tween _scrollingAnim;
};

}  // namespace game

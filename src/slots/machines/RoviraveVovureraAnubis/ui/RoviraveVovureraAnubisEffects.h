// RoviraveVovureraAnubis's two small effects. The projectile a multiplier symbol sends to the counter:
// a text ("+2", "X3") in a container that shows once a text is set, on a canvas group created
// transparent. The value rectangle over a cluster holding the X cell: sized and placed over the
// cluster's bounding box, it fades in while its text (the cluster's win, in short engineering
// notation) grows from nothing, holds, then fades out and deactivates as the text shrinks back.
// Scene components; main thread.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"

namespace game {

class RoviraveVovureraAnubisParticleProjectile : public platform::Component {
public:
    platform::Ref<platform::GameObject> contentContainer;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Text> contentText;

    void Awake() override;
    // Nothing for an empty text.
    void SetContent(const std::string& text);
    platform::Tween Fade(float value, double duration);
};

class RoviraveVovureraAnubisClusterHitRectView : public platform::Component {
public:
    platform::Ref<platform::Text> clusterHitValueText;
    platform::Ref<platform::RectTransform> rectTransform;
    platform::Ref<platform::RectTransform> textContent;
    platform::Ref<platform::CanvasGroup> canvasGroup;

    void Awake() override;
    // Size in world units; (x, y) the world position of its top-left corner.
    void Initialize(float width, float height, float x, float y);
    // The text is value × multiplier; the whole shows and hides within duration.
    void ShowValue(std::int64_t value, std::int64_t multiplier, double duration);
    const std::string& ShownText() const { return _shown; }

private:
    std::string _shown;
};

}  // namespace game

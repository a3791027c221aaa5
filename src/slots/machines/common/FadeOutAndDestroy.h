// The way machines' overlay views leave: their opacity group fades out, then their object is
// destroyed (at once without a group). Main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/CanvasGroup.h"

namespace game {

void FadeOutAndDestroy(platform::Component& view, const platform::Ref<platform::CanvasGroup>& canvasGroup,
                       float duration);

}  // namespace game

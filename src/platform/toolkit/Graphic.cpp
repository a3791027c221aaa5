/*
 * Looks up the graphic's canvas and rectangle on each call, storing neither in the graphic.
 */
#include "platform/toolkit/Graphic.h"

#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/RectTransform.h"

namespace platform {

Ref<Canvas> Graphic::canvas() const { return Canvas::Of(gameObject()); }

Ref<RectTransform> Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace platform

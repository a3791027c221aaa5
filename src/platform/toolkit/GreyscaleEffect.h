// The grey-out effect of an interface element: while the component is enabled, the element and
// everything under it is drawn in shades of grey (a machine that cannot be played, say). Headless: only
// the switch is kept (it is one of the interface colour effects, Effects.h); the text view marks a greyed button or text "(grey)".
#pragma once

#include "platform/toolkit/Effects.h"

namespace platform {

class GreyscaleEffect : public UiEffect {};

}  // namespace platform

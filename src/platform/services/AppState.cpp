/*
 * Publishes focus changes after storing them, so listeners read the new state.
 */
#include "platform/services/AppState.h"

namespace platform {

void AppState::SetFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    focusChanged_.OnNext(focused);
}

}  // namespace platform

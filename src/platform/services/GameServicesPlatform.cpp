/*
 * Names the start states for display and gives the desktop's answer to a start, which is an
 * immediate Faulted return rather than an exception.
 */
#include "platform/services/GameServicesPlatform.h"

#include "platform/services/Log.h"

namespace platform {

const char* ToString(ServiceStartState state) {
    switch (state) {
        case ServiceStartState::Running: return "Running";
        case ServiceStartState::Completed: return "Completed";
        case ServiceStartState::Faulted: return "Faulted";
    }
    // Reached by a value outside the enumeration.
    return "?";
}

ServiceStartState DesktopGameServicesPlatform::Start() {
    Log::Info("Game services: not available on this platform");
    return ServiceStartState::Faulted;
}

}  // namespace platform

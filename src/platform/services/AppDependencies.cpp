/*
 * Both checks settle on a status at the call and pass it to one timer helper, so the desktop and
 * the scripted version deliver their answers the same way.
 */
#include "platform/services/AppDependencies.h"

#include "platform/rx/Scheduling.h"

namespace platform {

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumeration, as each enumerator returns above.
    return "?";
}

namespace {
// The answer on the next frame, as the phone's check never answers inside the call.
Observable<DependencyStatus> AnswerNextFrame(DependencyStatus status) {
    return Timer(0).Select([status](std::int64_t) { return status; });
}
}  // namespace

Observable<DependencyStatus> DesktopAppDependencies::CheckAndFixDependencies() {
    return AnswerNextFrame(DependencyStatus::Available);
}

Observable<DependencyStatus> ScriptedAppDependencies::CheckAndFixDependencies() {
    ++checks;
    // The front is copied before the pop, and a lone entry stays: with {UnavailableUpdating,
    // Available} the first check answers UnavailableUpdating and later ones Available.
    auto status = statuses.empty() ? DependencyStatus::Available : statuses.front();
    if (statuses.size() > 1) statuses.pop_front();
    return AnswerNextFrame(status);
}

}  // namespace platform

// The platform behind remote configuration and push messages needs its own dependencies (the phone's
// play services) before either works; start-up asks it to check and fix them and waits for
// Available. The answer arrives on a later frame, on the main thread. The desktop has nothing to fix
// and answers Available; tests script a run of statuses. Main thread only.
#pragma once

#include <deque>

#include "platform/rx/Observable.h"
#include "platform/services/PlatformService.h"

namespace platform {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailablePermission, UnavailableUpdating, UnavailableOther };
const char* ToString(DependencyStatus status);

class AppDependencies {
public:
    virtual ~AppDependencies() = default;
    // One value, then completion.
    virtual Observable<DependencyStatus> CheckAndFixDependencies() = 0;

    static AppDependencies& Get();
};

class DesktopAppDependencies final : public AppDependencies {
public:
    explicit DesktopAppDependencies(Engine&) {}
    Observable<DependencyStatus> CheckAndFixDependencies() override;
};

class ScriptedAppDependencies final : public AppDependencies {
public:
    // Each check answers the next status; the last one repeats (Available when none is scripted).
    std::deque<DependencyStatus> statuses;
    int checks = 0;
    Observable<DependencyStatus> CheckAndFixDependencies() override;
};

inline AppDependencies& AppDependencies::Get() { return PlatformService<AppDependencies, DesktopAppDependencies>(); }

}  // namespace platform

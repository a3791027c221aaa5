// The phone's game-services platform (achievements, player identity of the store's game network),
// which start-up launches in the background and never waits for. Start returns the state its start
// task has at once and may throw. The desktop has no such platform and says so; tests script the
// state and failures. Main thread only.
#pragma once

#include <exception>

#include "platform/services/PlatformService.h"

namespace platform {

enum class ServiceStartState { Running, Completed, Faulted };
const char* ToString(ServiceStartState state);

class GameServicesPlatform {
public:
    virtual ~GameServicesPlatform() = default;
    virtual ServiceStartState Start() = 0;

    static GameServicesPlatform& Get();
};

class DesktopGameServicesPlatform final : public GameServicesPlatform {
public:
    explicit DesktopGameServicesPlatform(Engine&) {}
    // Logs that there is no game-services platform here and reports the start as faulted.
    ServiceStartState Start() override;
};

class ScriptedGameServicesPlatform final : public GameServicesPlatform {
public:
    ServiceStartState Start() override {
        ++starts;
        if (failure) std::rethrow_exception(failure);
        return state;
    }
    ServiceStartState state = ServiceStartState::Running;
    std::exception_ptr failure;
    int starts = 0;
};

inline GameServicesPlatform& GameServicesPlatform::Get() { return PlatformService<GameServicesPlatform, DesktopGameServicesPlatform>(); }

}  // namespace platform

/*
 * Connects the stream operators to the current engine's timers and main-thread queue, and sends
 * unhandled stream errors to the log.
 */
#include "platform/rx/Scheduling.h"

#include "platform/engine/Engine.h"
#include "platform/services/Log.h"

namespace platform {
namespace detail {

void LogUnhandledError(std::exception_ptr error) { Log::Exception(error, "unhandled stream error"); }

Disposable ScheduleOnFrameClock(double delaySeconds, std::function<void()> action, bool unscaled) {
    return Engine::Current().timers().Schedule(delaySeconds, std::move(action), unscaled);
}

std::function<void(std::function<void()>)> MainThreadPoster() {
    // Looked up once, here: later posts go to this queue without asking which engine is current.
    auto* queue = &Engine::Current().mainThread();
    return [queue](std::function<void()> action) { queue->Post(std::move(action)); };
}

}  // namespace detail
}  // namespace platform

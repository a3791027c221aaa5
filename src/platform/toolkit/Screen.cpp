/*
 * The static functions find the current engine's Screen service and read or change its fields, so
 * a call acts on whichever engine is current at that moment. SetSize goes through Resize, which
 * also drops the safe area; a caller that sets both sets the size first.
 */
#include "platform/toolkit/Screen.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Log.h"

namespace platform {

int Screen::width() { return Engine::Current().Service<Screen>().Width(); }
int Screen::height() { return Engine::Current().Service<Screen>().Height(); }
void Screen::SetSize(int width, int height) { Engine::Current().Service<Screen>().Resize(width, height); }
int Screen::sleepTimeout() { return Engine::Current().Service<Screen>().sleepTimeout_; }
void Screen::SetSleepTimeout(int timeout) { Engine::Current().Service<Screen>().sleepTimeout_ = timeout; }

Rect Screen::safeArea() {
    const auto& screen = Engine::Current().Service<Screen>();
    // The fallback is built from the size at each read, so it follows a resize.
    return screen.safeArea_.value_or(Rect{0, 0, static_cast<float>(screen.width_), static_cast<float>(screen.height_)});
}

void Screen::SetSafeArea(Rect area) {
    auto& screen = Engine::Current().Service<Screen>();
    // Written as a negated "all hold" so that a NaN, which fails every comparison, is refused too;
    // the earlier area then stays.
    if (!(area.width > 0 && area.height > 0 && area.x >= 0 && area.y >= 0 &&
          area.xMax() <= static_cast<float>(screen.width_) && area.yMax() <= static_cast<float>(screen.height_))) {
        Log::Warning("Safe area outside the screen refused");
        return;
    }
    screen.safeArea_ = area;
}

RuntimePlatform Screen::platform() { return Engine::Current().Service<Screen>().platform_; }
void Screen::SetPlatform(RuntimePlatform platform) { Engine::Current().Service<Screen>().platform_ = platform; }

void Screen::Resize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Screen size " + std::to_string(width) + "x" + std::to_string(height) + " refused");
        return;
    }
    width_ = width;
    height_ = height;
    // The old area was checked against the old size and might reach outside the new one.
    safeArea_.reset();
}

}  // namespace platform

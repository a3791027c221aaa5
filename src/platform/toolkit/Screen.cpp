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

void Screen::Resize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Screen size " + std::to_string(width) + "x" + std::to_string(height) + " refused");
        return;
    }
    width_ = width;
    height_ = height;
}

}  // namespace platform

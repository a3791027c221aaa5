// The phone's screen as the interface sees it: its size in pixels, and whether it may dim and sleep
// while nobody touches it. An engine service, so each engine (the client's, each test's) has its own;
// tests set the size they lay out against. The size is never zero: a request for a non-positive or
// non-finite size is refused with a warning.
#pragma once

namespace platform {

class Engine;

class Screen {
public:
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;
    // Sleep timeouts: the screen stays on, or follows the phone's own setting (the default).
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    explicit Screen(Engine&) {}

    // The current engine's screen.
    static int width();
    static int height();
    static void SetSize(int width, int height);
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    int Width() const { return width_; }
    int Height() const { return height_; }
    void Resize(int width, int height);

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    int sleepTimeout_ = kSystemSetting;
};

}  // namespace platform

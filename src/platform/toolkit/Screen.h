// The phone's screen as the interface sees it: its size in pixels, and whether it may dim and sleep
// while nobody touches it. An engine service, so each engine (the client's, each test's) has its own;
// tests set the size they lay out against. The size is never zero: a request for a non-positive or
// non-finite size is refused with a warning. The safe area is the part of the screen clear of notches
// and rounded corners, in pixels (the whole screen unless the device says otherwise); the platform
// kind tells which phone system the game runs on (the desktop stand-in unless a test says otherwise).
#pragma once

#include <optional>

#include "platform/toolkit/Geometry.h"

namespace platform {

enum class RuntimePlatform { Desktop, Editor, Android, IPhonePlayer };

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
    static Rect safeArea();
    // A rectangle that is empty or not inside the screen is refused with a warning.
    static void SetSafeArea(Rect area);
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);

    int Width() const { return width_; }
    int Height() const { return height_; }
    void Resize(int width, int height);

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    int sleepTimeout_ = kSystemSetting;
    std::optional<Rect> safeArea_;
    RuntimePlatform platform_ = RuntimePlatform::Desktop;
};

}  // namespace platform

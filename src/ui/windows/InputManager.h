// The input cover: one full-screen image above every window that swallows every touch while it is
// shown. Windows show it for the length of their entry and exit animations. It is one on/off state,
// not a count: whoever releases it releases it for all. A single instance per scene; the cover is
// hidden as soon as the manager wakes, so a window opened in the same frame keeps it up.
#pragma once

#include "foundation/Singleton.h"
#include "platform/toolkit/Image.h"

namespace game {

class InputManager : public Singleton<InputManager> {
public:
    explicit InputManager(platform::Ref<platform::Image> cover = {}) : coverImage(std::move(cover)) {}

    // false shows the cover (all input blocked), true hides it. Without a manager the missing instance
    // is logged and nothing else happens.
    static void SetInputActive(bool value);
    // Whether the cover is up now (false without a manager).
    static bool IsInputBlocked();

    platform::Ref<platform::Image> coverImage;

protected:
    void Awake() override;

private:
    void ShowCover(bool show);
};

}  // namespace game

// Where the game's on-demand content comes from on this device: the content server's address is the
// KV_CONTENT_URL setting, else the build's REST address (the stand-in game server serves both), and
// the cache folder the KV_CONTENT_CACHE setting, else "content" beside the preferences file.
#pragma once

#include <string>

namespace game {

class ContentSettings {
public:
    static constexpr const char* ServerSetting = "KV_CONTENT_URL";

    // Empty when neither the setting nor a build description gives one.
    static std::string ContentServerUrl();
    // Points the current engine's content service at the content server and its cache; without an
    // address the content stays the one shipped with the program (logged).
    static void UseContentServer();
};

}  // namespace game

/*
 * Reads page addresses from the build description; the pointer to member lets one OpenPage serve
 * its string fields.
 */
#include "foundation/config/Urls.h"

#include <exception>

#include "foundation/ExceptionExtensions.h"
#include "foundation/config/BuildInfo.h"
#include "platform/engine/Engine.h"
#include "platform/services/Browser.h"

namespace game {

std::string Urls::KvAccountManagementURL() { return BuildInfo::Get().accountManagementUrl; }

void Urls::OpenPage(const std::string BuildInfo::*page) {
    std::string url;
    try {
        // Only this lookup is guarded: an exception from the browser call below still reaches the
        // caller.
        url = BuildInfo::Get().*page;
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
        return;
    }
    if (!url.empty()) platform::Engine::Current().Service<platform::Browser>().OpenURL(url);
}

}  // namespace game

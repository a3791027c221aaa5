/*
 * Finds the culture whose English name equals the device language, falling back to the current
 * culture, and keeps one British culture for fixed formats.
 */
#include "foundation/format/CultureUtil.h"

#include "platform/engine/Engine.h"
#include "platform/services/Device.h"

namespace game {

const platform::CultureInfo& CultureUtil::BritishCulture() {
    static const platform::CultureInfo british = platform::CultureInfo::GetCultureInfo("en-GB");
    return british;
}

platform::CultureInfo CultureUtil::GetCurrentCultureInfo() {
    const std::string language = platform::Engine::Current().Service<platform::Device>().SystemLanguage();
    // The list's order matters: the first culture with a matching name wins.
    for (const auto& culture : platform::CultureInfo::GetCultures())
        if (culture.EnglishName() == language)
            return platform::CultureInfo::CreateSpecificCulture(culture.TwoLetterISOLanguageName());
    return platform::CultureInfo::CurrentCulture();
}

}  // namespace game

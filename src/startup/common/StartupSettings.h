// Addresses that are settings of the build: the store pages of the game, the legal pages the consent
// window and the settings link to, and the support page the ban dialog names. One place, so a
// deployment changes them without touching the code that opens them.
#pragma once

namespace game {

struct StartupSettings {
    static constexpr const char* AppStorePageUrl = "https://apps.apple.com/app/id0000000000";
    static constexpr const char* GooglePlayPageUrl = "https://play.google.com/store/apps/details?id=com.example.casino";
    static constexpr const char* TermsOfServiceUrl = "https://example.com/terms";
    static constexpr const char* PrivacyPolicyUrl = "https://example.com/privacy";
    static constexpr const char* SupportPageUrl = "https://example.com/support";
};

}  // namespace game

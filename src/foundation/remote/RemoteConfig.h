// Presentation choices and feature switches that can change without a new build. The single
// RemoteConfig component hands the built-in defaults to the platform's remote-configuration service
// when it wakes and starts one fetch-and-activate for the run (no retry; a failed fetch leaves the
// defaults). The readers are static, never wait and cache nothing: before the fetch completes they
// read the defaults, afterwards the activated values; a key known to neither reads as "", false or 0.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/services/RemoteConfigService.h"

namespace game {

class RemoteConfig : public Singleton<RemoteConfig> {
public:
    struct Keys {
        static constexpr const char* TokensPackageEngineeringNotation = "tokens_package_engineering_notation";
        static constexpr const char* StorePackagesButtonColorIndex = "store_packages_button_color_index";
        static constexpr const char* AdCouponDialogPackage = "ad_coupon_dialog_pacakge";
        static constexpr const char* StickersAdvertisedStorePack = "stickers_advertised_store_pack";
        static constexpr const char* ShowTimerInBankruptcyAd = "show_timer_in_bankruptcy_ad";
        static constexpr const char* BothOptionsInFirstBankruptcyAdAvailable =
            "both_options_in_first_bankruptcy_ad_available";
        static constexpr const char* ForceFirstOpenSignIn = "force_first_open_sign_in";
        static constexpr const char* EnableAdmob = "enable_admob";
        static constexpr const char* ShowPromotionBadge = "show_promotion_badge";
        static constexpr const char* EnableGameTutorialForNewPlayers = "enable_game_tutorial_for_new_players";
        static constexpr const char* EnableQpTutorial = "enable_qp_tutorial";
        static constexpr const char* EnableStickersTutorial = "enable_stickers_tutorial";
        static constexpr const char* QuestPassInitialPage = "quest_pass_initial_page";
        static constexpr const char* QuestPassMenuButtonType = "quest_pass_menu_button_type";
        static constexpr const char* TestServerUrlEnabled = "test_server_url_enabled";
        static constexpr const char* SafeNotation = "safe_notation";
        static constexpr const char* NotEnoughTokensDialog = "not_enough_tokens_dialog";
        static constexpr const char* SlotListVariant = "slot_list_variant";
    };

    RemoteConfig();

    static std::string GetString(const std::string& key);
    static bool GetBoolean(const std::string& key);
    static std::int64_t GetLong(const std::string& key);
    static double GetDouble(const std::string& key);

    const std::vector<std::pair<std::string, platform::RemoteConfigService::Default>>& defaults() const {
        return _defaults;
    }

protected:
    void Awake() override;

private:
    std::vector<std::pair<std::string, platform::RemoteConfigService::Default>> _defaults;
};

}  // namespace game

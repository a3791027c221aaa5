// The one way usage statistics leave the game: named events with parameters, the analytics
// service's standard login event and two user properties, all on the current engine's analytics
// service. Event names are sent exactly as written here, misspellings included, because the reports
// built on them expect these names. Only LogSlotSpin guards itself (it runs after every paid spin);
// the other operations pass the service's failures to their callers. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/json/JsonEnum.h"

namespace game {

class GameAnalytics {
public:
    GameAnalytics() = delete;

    enum class LoginMethod { GUEST = 0, APPLE_SIGN_IN = 1, FACEBOOK = 2, GOOGLE_PLAY_GAMES = 3 };
    enum class FirstLoginResult { GUEST = 0, GOOGLE_PLAY_GAMES = 1, FAILED = 2 };

    struct Events {
        static constexpr const char* QuillonDialogOpen = "quillon_dialog_open";
        static constexpr const char* QuillonPageOpen = "quillon_page_open";
        static constexpr const char* VaultixWebsiteDialogOpen = "vaultix_website_dialog_open";
        static constexpr const char* VaultixWebsiteVisit = "vaultix_website_visit";
        static constexpr const char* GameStoreOpen = "game_store_open";
        static constexpr const char* PostSlotResultsErrorRetry = "post_slot_results_error_retry";
        static constexpr const char* PostSlotResultsError = "post_slot_results_error";
        static constexpr const char* AdsSliderClicks = "ads_slider_clisks";
        static constexpr const char* AdDialogPurchaseInitiated = "ad_dialog_purchase_initiated";
        static constexpr const char* GameLoaded = "game_loaded";
        static constexpr const char* MainMenuOpened = "open_main_menu";
        static constexpr const char* FailedToPromoteStickersPackFromRemoteConfig =
            "failed_to_promote_stickers_pack_from_remote_config";
        static constexpr const char* FirstLogin = "first_login";
        static constexpr const char* LeveLup = "level_up";
        static constexpr const char* SceneChanged = "scene_changed";
        static constexpr const char* SlotSpin = "slot_spin";
        static constexpr const char* AdWatched = "ad_watched";
        static constexpr const char* SpinBoxSpin = "loot_box_openecd";
        static constexpr const char* QuestPassPurchase = "quest_pass_purchase";
    };

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters);
    static void LogLoginEvent(LoginMethod method);
    static void LogFirstLoginResult(FirstLoginResult result);
    static void SetUserPropertyQuestPass(bool premium);
    static void SetUserPropertyClubMember(bool member);
    static void LogLevelUpEffect(std::int32_t level);
    static void LogSceneChanged(const std::string& sceneName);
    static void LogAdWatched(const std::string& adNetworkName, bool skipped);
    static void LogLootBoxOpened(std::int64_t boxId);
    // Never throws: a failure is logged as an exception.
    static void LogSlotSpin(std::int32_t slotId, const std::string& slotName, std::int64_t bet, std::int64_t win);
};

JSON_ENUM(GameAnalytics::LoginMethod, GUEST, APPLE_SIGN_IN, FACEBOOK, GOOGLE_PLAY_GAMES)
JSON_ENUM(GameAnalytics::FirstLoginResult, GUEST, GOOGLE_PLAY_GAMES, FAILED)

}  // namespace game

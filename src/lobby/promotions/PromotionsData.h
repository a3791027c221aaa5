// The two promotion assets: the big promotion's pools (MainAdsConfiguration of MainAd entries) and
// the lobby slider's banners (AdsSliderData of AdsSliderAdConfig entries), each with the action a tap
// performs. Both are data files read at start-up; actions are written by their member names, and a
// name outside the tables fails the read. Plain data.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonEnum.h"
#include "foundation/json/JsonFwd.h"

namespace game {

enum class MainAdAction {
    NONE = 0,
    MOVE_TO_CLUBS = 1,
    MOVE_TO_SCENE = 2,
    MOVE_TO_SLOT = 3,
    OPEN_URL = 4,
    OPEN_WINDOW = 5,
    OPEN_QUEST_PASS_WINDOW = 6,
    OPEN_STORE_WINDOW = 7,
    OPEN_SAFE_WINDOW = 8,
    OPEN_TREASURE_MAP_WINDOW = 9,
};
JSON_ENUM(MainAdAction, NONE, MOVE_TO_CLUBS, MOVE_TO_SCENE, MOVE_TO_SLOT, OPEN_URL, OPEN_WINDOW, OPEN_QUEST_PASS_WINDOW,
          OPEN_STORE_WINDOW, OPEN_SAFE_WINDOW, OPEN_TREASURE_MAP_WINDOW)

struct MainAd {
    std::string adSprite;
    MainAdAction actionType = MainAdAction::NONE;
    std::string sceneToMove;
    std::string url;
    std::int32_t slotId = 0;
    // The window's name as the window spawner knows it ("Settings", ...); empty: none.
    std::string windowToOpen;
    // What the picture says, since this build's pictures are only names: the localisation key of its
    // text (empty: none) and the store product it advertises, shown with its price (0: none).
    std::string textKey;
    std::int64_t productId = 0;

    friend bool operator==(const MainAd&, const MainAd&) = default;
};
JSON_DECLARE(MainAd);

struct MainAdsConfiguration {
    std::vector<MainAd> beforeFirstPurchaseRandomAdKeys;
    std::vector<MainAd> afterFirstPurchaseRandomAdKeys;
    std::vector<MainAd> eventAdKeys;
    std::optional<MainAd> eventInfoAd;
    std::optional<MainAd> clubTournamentAd;
};
JSON_DECLARE(MainAdsConfiguration);

enum class AdsSliderAdClickActionType {
    MOVE_TO_SCENE = 0,
    OPEN_SHOP = 1,
    OPEN_CLUB_TOURNAMENT_WINDOW = 2,
    NONE = 3,
    OPEN_WINDOW = 4,
    MOVE_TO_SLOT_SCENE = 5,
    OPEN_QUEST_PASS_WINDOW = 6,
    OPEN_VARNHOLD_EVENT_WINDOW = 7,
    OPEN_SAFE_WINDOW = 8,
    OPEN_TREASURE_MAP = 9,
};
JSON_ENUM(AdsSliderAdClickActionType, MOVE_TO_SCENE, OPEN_SHOP, OPEN_CLUB_TOURNAMENT_WINDOW, NONE, OPEN_WINDOW,
          MOVE_TO_SLOT_SCENE, OPEN_QUEST_PASS_WINDOW, OPEN_VARNHOLD_EVENT_WINDOW, OPEN_SAFE_WINDOW, OPEN_TREASURE_MAP)

struct AdsSliderAdConfig {
    std::string adSprite;
    AdsSliderAdClickActionType action = AdsSliderAdClickActionType::NONE;
    std::string sceneName;
    std::int32_t slotId = 0;
    std::string windowToOpen;
};
JSON_DECLARE(AdsSliderAdConfig);

struct AdsSliderData {
    std::vector<AdsSliderAdConfig> ads;
    int AdsCount() const { return static_cast<int>(ads.size()); }
};
JSON_DECLARE(AdsSliderData);

}  // namespace game

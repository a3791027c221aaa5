// The displayed player's place in the global ranking: the place, "top N" up to place 10 and the share
// of best players beyond it (two decimals at most, never below 0.01 %), and the icon of the share.
// A scene component of the profile window; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"

namespace game {

struct PlayerRankingIconStruct {
    platform::Sprite rankingIconSprite;
    // The percentages above x up to and including y.
    platform::Vector2 percentageRange;
    bool topTen = false;
};

// A configuration object: the icons by share of best players.
struct PlayerRankingIconsData {
    std::vector<PlayerRankingIconStruct> playerRankingIconsList;

    // With topTen the first entry flagged top ten, else the first whose range holds the percentage;
    // empty when none does.
    platform::Sprite GetPlayerRankingIcon(double percentage, bool topTen) const;
};

class PlayerProfileRankingView : public platform::Component {
public:
    platform::Ref<platform::Text> rankingPlaceText;
    platform::Ref<platform::Text> percentOfBestPlayersText;
    platform::Ref<platform::Image> rankingIconImage;
    std::shared_ptr<const PlayerRankingIconsData> playerRankingIconsData;

    void UpdateView(std::int32_t rankingPlace, double percentOfBestPlayers);
};

}  // namespace game

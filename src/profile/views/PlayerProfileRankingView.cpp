/*
 * Turns a ranking place and a share of best players into two texts and an icon. UpdateView decides
 * once whether the place counts as top ten, and that flag picks both the wording and the way
 * GetPlayerRankingIcon searches its list.
 */
#include "profile/views/PlayerProfileRankingView.h"

#include <algorithm>

#include "foundation/i18n/I18n.h"
#include "platform/services/NumberFormat.h"
#include "startup/common/Placeholders.h"

namespace game {

platform::Sprite PlayerRankingIconsData::GetPlayerRankingIcon(double percentage, bool topTen) const {
    for (const auto& icon : playerRankingIconsList) {
        // With ranges 0 to 1 and 1 to 5, a share of exactly 1 takes the first icon and 1.01 the
        // second.
        if (topTen ? icon.topTen : (percentage > icon.percentageRange.x && percentage <= icon.percentageRange.y))
            return icon.rankingIconSprite;
    }
    return {};
}

void PlayerProfileRankingView::UpdateView(std::int32_t rankingPlace, double percentOfBestPlayers) {
    if (rankingPlaceText) rankingPlaceText->SetText(std::to_string(rankingPlace));
    const bool topTen = rankingPlace <= 10;
    if (percentOfBestPlayersText) {
        if (topTen) {
            percentOfBestPlayersText->SetText(FormatPlaceholders(I18n::Get("BEST_PLAYERS_TOP"), {std::to_string(rankingPlace)}));
        } else {
            // A share of 0.004 would format as 0, so it is raised to 0.01; the icon below still
            // goes by the raw share.
            const double shown = std::max(percentOfBestPlayers, 0.01);
            percentOfBestPlayersText->SetText(
                FormatPlaceholders(I18n::Get("BEST_PLAYERS_PERCENTAGE"), {platform::FormatNumber(shown, "0.##") + "%"}));
        }
    }
    if (rankingIconImage)
        rankingIconImage->SetSprite(playerRankingIconsData ? playerRankingIconsData->GetPlayerRankingIcon(percentOfBestPlayers, topTen)
                                                           : platform::Sprite{});
}

}  // namespace game

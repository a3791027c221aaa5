// The one rule that turns a skin's requirements into the text shown to the player, and the one order
// of skin lists. Each line of a description is "-", the text and "\n", in the order kind of obtaining,
// level, club, time window; a single line loses its dash, and the last line break goes. With no line
// at all the text is "". Times are shown in UTC. Plain objects without state.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/DateTime.h"
#include "server/skins/SkinModel.h"

namespace game {

class SkinRequirementsApplier {
public:
    std::string GetRequirementsDescription(const SkinRequirements& requirements,
                                           std::optional<SkinObtainingType> obtainingType) const;
    // The text of "AVAILABLE_FROM_TO" with both ends written "dd/MM HH:mm:ss".
    std::string GetSkinTimeframe(const DateTime& startUtc, const DateTime& endUtc) const;
};

// The order of skin lists, each key a tie-break of the ones before and an absent value before every
// present one: available first; rarity (background and title pages only); obtaining type; start
// time; end time; minimum level; club membership; the order of the skin's asset in its repository.
// Sort with SortSkins, which is stable.
struct SkinListOrder {
    bool byRarity = false;
    // The order of the asset of an id (with the repository's fallbacks); none orders all alike.
    std::function<std::int32_t(std::optional<std::int32_t>)> assetOrder;

    bool operator()(const SkinsUserSkinResponse& a, const SkinsUserSkinResponse& b) const;
    bool operator()(const SkinsUserAvatarSkinResponse& a, const SkinsUserAvatarSkinResponse& b) const {
        return (*this)(a.userSkin, b.userSkin);
    }
};

template <class Skin>
void SortSkins(std::vector<Skin>& skins, const SkinListOrder& order) {
    std::stable_sort(skins.begin(), skins.end(), order);
}

}  // namespace game

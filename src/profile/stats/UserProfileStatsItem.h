// One statistics row: its name and the displayed player's value, and on another player's profile the
// viewer's own value with a marker (up when the viewer is ahead, down when behind, none when equal).
// Without a comparison a square row centres its value. Used by the statistics page and the skins
// gallery. A scene component; main thread.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/Text.h"
#include "profile/PlayerProfileVisibilityMode.h"

namespace game {

// The viewer's value against the displayed player's: GREATER the viewer is ahead.
enum class ComparisonResult { GREATER = 0, SMALLER = 1, EQUAL = 2 };

// A row as the page makes it: an empty viewer's value means no comparison.
struct StatRow {
    std::string name;
    std::string value;
    std::string localValue;
    ComparisonResult comparison = ComparisonResult::EQUAL;
    friend bool operator==(const StatRow&, const StatRow&) = default;
};

class UserProfileStatsItem : public platform::Component {
public:
    platform::Ref<platform::Text> statNameText;
    platform::Ref<platform::Text> statValueText;
    platform::Ref<platform::GameObject> localUserStatsContainer;
    platform::Ref<platform::Text> localUserDownValueText;
    platform::Ref<platform::Text> localUserUpValueText;
    platform::Ref<platform::Text> localUserEqualValueText;
    // Square rows only.
    platform::Ref<platform::VerticalLayoutGroup> squareItemLayout;

    void Init(const std::string& statName, const std::string& statValue, const std::string& localUserValue,
              ComparisonResult comparisonResult, PlayerProfileVisibilityMode visibilityMode);
};

}  // namespace game

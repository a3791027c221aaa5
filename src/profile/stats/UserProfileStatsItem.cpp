/*
 * Fills a statistics row in one of two forms: with the viewer's value and its marker, or plain
 * with a square layout centred. Init returns after the first form, so a compared row keeps its
 * layout's alignment and padding.
 */
#include "profile/stats/UserProfileStatsItem.h"

#include "platform/engine/GameObject.h"

namespace game {

namespace {
// Switches on the parent that holds the text. The parents of the other two comparison texts are
// left as they are, so they have to start hidden for a single marker to show.
void ShowParentWith(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (!text) return;
    if (auto parent = text->gameObject().parent()) parent->SetActive(true);
    text->SetText(value);
}
}  // namespace

void UserProfileStatsItem::Init(const std::string& statName, const std::string& statValue,
                                const std::string& localUserValue, ComparisonResult comparisonResult,
                                PlayerProfileVisibilityMode visibilityMode) {
    if (statNameText) statNameText->SetText(statName);
    if (statValueText) statValueText->SetText(statValue);
    // Both conditions are needed: an empty viewer's value gives the plain form even on a
    // stranger's profile.
    if (visibilityMode == PlayerProfileVisibilityMode::STRANGER && !localUserValue.empty()) {
        if (localUserStatsContainer) localUserStatsContainer->SetActive(true);
        switch (comparisonResult) {
            case ComparisonResult::GREATER:
                ShowParentWith(localUserUpValueText,
                               "<size=75%><sprite name=interface_player_profile_stats_pointer_up></size> " + localUserValue);
                break;
            case ComparisonResult::SMALLER:
                ShowParentWith(localUserDownValueText,
                               "<size=75%><sprite name=interface_player_profile_stats_pointer_down></size> " + localUserValue);
                break;
            case ComparisonResult::EQUAL: ShowParentWith(localUserEqualValueText, localUserValue); break;
        }
        return;
    }
    if (!squareItemLayout) return;
    squareItemLayout->childAlignment = platform::TextAnchor::MiddleCenter;
    squareItemLayout->padding.bottom = 0;
    if (statValueText) statValueText->SetAlignment(platform::TextAlignment::Center);
}

}  // namespace game

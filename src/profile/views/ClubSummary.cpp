#include "profile/views/ClubSummary.h"

#include "foundation/json/JsonRecord.h"
#include "foundation/json/JsonSettings.h"

namespace game {

ClubSummary ClubSummary::Of(const Club& club) {
    ClubSummary summary;
    Json j;
    try {
        j = JsonSettings::Parse(club.json);
    } catch (const std::exception&) {
        return summary;
    }
    if (!j.is_object()) return summary;
    auto number = [&](const char* key, auto& out) {
        if (const auto it = j.find(key); it != j.end() && it->is_number_integer()) {
            try {
                ReadJson(*it, out);
            } catch (const std::exception&) {
            }
        }
    };
    number("id", summary.id);
    number("avatarId", summary.avatarId);
    if (const auto it = j.find("name"); it != j.end() && it->is_string()) summary.name = it->get<std::string>();
    if (const auto member = j.find("leagueMember"); member != j.end() && member->is_object())
        if (const auto league = member->find("league"); league != member->end() && league->is_object()) {
            try {
                ClubLeagueKey key;
                ReadJson(*league, key);
                summary.league = key;
            } catch (const std::exception&) {
            }
        }
    return summary;
}

}  // namespace game

/*
 * Reads three JSON lists into typed records, keeps them in one process-wide ClubAssets and answers
 * lookups by tier and by skill. Load goes through ReadList for each list, lets OnValidate log what
 * looks odd in the leagues and ends in Set, which stores the data, raises the loaded flag and
 * installs the avatar view's lookups. The league and skill lookups build an index from their list
 * on first use, so a list has to be complete before the first lookup.
 */
#include "clubs/assets/ClubAssets.h"

#include <algorithm>
#include <iterator>

#include <nlohmann/json.hpp>

#include "foundation/json/JsonRecord.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"
#include "ui/clubs/ClubAvatarView.h"

namespace game {

JSON_RECORD(ClubLeagueSetDetails, leagueLevel, leagueArm, isAnimated)
JSON_RECORD(ClubLeagueSet, league, leagueDetails)
JSON_RECORD(ClubSkillData, id, nameKey, descriptionKey, image)
JSON_RECORD(ClubAvatarFrameStruct, leagueFrameSprite, leagueName, leagueLevel)

namespace {

constexpr League kLeagues[] = {League::BRONZE, League::SILVER,  League::GOLD,
                               League::DIAMOND, League::MASTER, League::ELITE_OF_ELITES};

std::string TierName(League league, std::int32_t level) {
    return std::string(EnumToName(league).value_or("?")) + " " + std::to_string(level);
}

ClubAssets& Loaded() {
    static ClubAssets assets;
    return assets;
}

// Kept apart from the data because empty lists are a valid result: with the files missing, Load
// still counts as done and does not read again.
bool& IsLoaded() {
    static bool loaded = false;
    return loaded;
}

void InstallLookups() {
    // The frame lookup goes to Loaded() on each call, so it follows a later Set; after Unload it
    // stays installed and finds no frame.
    ClubAvatarView::InstallLookups([](std::int32_t id) { return DefaultAvatarsManager::GetDefaultClubAvatarById(id); },
                                   [](const ClubLeagueKey& key) { return Loaded().frames.GetClubAvatarFrame(key); });
}

// The list under key of a data file, each item read as T; a file or item that does not read is
// logged and left out.
template <class T>
std::vector<T> ReadList(const std::string& file, const char* key) {
    std::vector<T> items;
    const auto text = platform::Engine::Current().Service<platform::Resources>().LoadText(file);
    if (!text) {
        platform::Log::Error("Club data " + file + " is missing");
        return items;
    }
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    // The tests run left to right: a text that does not parse comes back as discarded instead of
    // throwing, and the key must be known to exist before [] is used on this const value.
    if (json.is_discarded() || !json.is_object() || !json.contains(key) || !json[key].is_array()) {
        platform::Log::Error("Club data " + file + " has no list " + key);
        return items;
    }
    for (const auto& item : json[key]) {
        try {
            // A fresh value per entry, added after the whole of it was read: with three entries
            // and a bad second one, the list holds the first and the third.
            T value;
            ReadJson(item, value);
            items.push_back(std::move(value));
        } catch (const std::exception& e) {
            platform::Log::Error("Club data " + file + ": an entry does not read: " + e.what());
        }
    }
    return items;
}

}  // namespace

const ClubLeagueSetDetails* ClubLeaguesSet::GetClubLeagueSetDetails(League league, std::int32_t level) const {
    // The index holds a copy of each tier, and emplace keeps the first of two entries for one
    // tier. The returned pointer leads into this map, so one taken from the shared data must not
    // be held past a Set or Unload.
    if (_leagueDetailsByLeague.empty())
        for (const auto& set : leagues)
            for (const auto& details : set.leagueDetails) _leagueDetailsByLeague.emplace(std::pair(set.league, details.leagueLevel), details);
    const auto it = _leagueDetailsByLeague.find({league, level});
    if (it != _leagueDetailsByLeague.end()) return &it->second;
    if (_missingLogged.insert({league, level}).second)
        platform::Log::Warning("The club league data has no tier " + TierName(league, level));
    return nullptr;
}

void ClubLeaguesSet::AddElementToList() {
    for (const auto league : kLeagues) {
        const bool present = std::any_of(leagues.begin(), leagues.end(), [&](const ClubLeagueSet& s) { return s.league == league; });
        if (!present) leagues.emplace_back(league);
    }
}

void ClubLeaguesSet::OnValidate() const {
    // The two checks are separate: BRONZE listed twice with SILVER missing gives the duplicate
    // warning but no count warning, since six entries are still there.
    std::set<League> seen;
    for (const auto& set : leagues)
        if (!seen.insert(set.league).second) {
            platform::Log::Warning("Duplicated league configuration found!");
            break;
        }
    if (leagues.size() != std::size(kLeagues))
        platform::Log::Warning("Note! The number of configured leagues is not equal to the number of declared leagues!");
}

const ClubSkillData* ClubSkills::GetSkillById(SkillId id) const {
    // An optional tells an index not built yet from a built one that is empty, so an empty skill
    // list is gone through once.
    if (!skillsMap) {
        skillsMap.emplace();
        for (const auto& skill : skills) skillsMap->emplace(skill.id, skill);
    }
    const auto it = skillsMap->find(id);
    if (it != skillsMap->end()) return &it->second;
    if (_missingLogged.insert(id).second)
        platform::Log::Warning("The club skill data has no skill " + std::string(EnumToName(id).value_or("?")));
    return nullptr;
}

std::optional<platform::Sprite> ClubAvatarFramesData::GetClubAvatarFrame(const ClubLeagueKey& key) const {
    return GetClubAvatarFrame(key.leagueLevel, key.league);
}

std::optional<platform::Sprite> ClubAvatarFramesData::GetClubAvatarFrame(std::int32_t leagueLevel, League league) const {
    for (const auto& frame : clubAvatarFramesList)
        if (frame.leagueLevel == leagueLevel && frame.leagueName == league) return frame.leagueFrameSprite;
    return std::nullopt;
}

void AddAvatar(DefaultClubAvatars& avatars) {
    // Counts on from the last entry, not from the highest id: after 3 and 7 comes 8, after 7 and 3
    // comes 4.
    const std::int32_t id = avatars.clubAvatars.empty() ? 0 : avatars.clubAvatars.back().id + 1;
    avatars.clubAvatars.push_back({platform::Sprite(), id});
}

const ClubAssets& ClubAssets::Get() { return Loaded(); }

void ClubAssets::Load() {
    if (IsLoaded()) return;
    ClubAssets assets;
    assets.leagues.leagues = ReadList<ClubLeagueSet>("clubs/leagues", "leagues");
    assets.skills.skills = ReadList<ClubSkillData>("clubs/skills", "skills");
    assets.frames.clubAvatarFramesList = ReadList<ClubAvatarFrameStruct>("clubs/frames", "clubAvatarFramesList");
    assets.leagues.OnValidate();
    Set(std::move(assets));
}

void ClubAssets::Set(ClubAssets assets) {
    Loaded() = std::move(assets);
    IsLoaded() = true;
    InstallLookups();
}

void ClubAssets::Unload() {
    // The indexes and the record of logged gaps go with the data, so after a reload a gap is
    // logged again.
    Loaded() = ClubAssets();
    IsLoaded() = false;
}

}  // namespace game

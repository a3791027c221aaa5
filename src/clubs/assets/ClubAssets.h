// The clubs' configuration data (data/clubs/): the league emblems by tier, the skill descriptions and
// the avatar frames by tier, with their lookups and their authoring operations. Loaded once by
// ClubAssets::Load, which also installs the club avatar view's picture and frame lookups. A tier or
// skill the data lacks has no entry: views then show no emblem or entry, and the gap is logged once.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "foundation/model/ClubLeagueKey.h"
#include "foundation/model/ClubMemberRoleResponse.h"
#include "platform/toolkit/Image.h"
#include "server/rest/ClubsWS.h"
#include "startup/profile/DefaultAvatarsManager.h"

namespace game {

struct ClubLeagueSetDetails {
    std::int32_t leagueLevel = 1;
    platform::Sprite leagueArm;
    // Views showing this emblem with a shine turn the shine on only when set.
    bool isAnimated = false;
};
JSON_DECLARE(ClubLeagueSetDetails);

struct ClubLeagueSet {
    League league = League::BRONZE;
    std::vector<ClubLeagueSetDetails> leagueDetails;

    ClubLeagueSet() = default;
    explicit ClubLeagueSet(League l) : league(l) {}
};
JSON_DECLARE(ClubLeagueSet);

class ClubLeaguesSet {
public:
    std::vector<ClubLeagueSet> leagues;

    // The details of a tier; none (logged once per tier) when the data lacks it.
    const ClubLeagueSetDetails* GetClubLeagueSetDetails(League league, std::int32_t level) const;
    // Appends a set for every league the list lacks, in declaration order.
    void AddElementToList();
    // Logs "Duplicated league configuration found!" and the count warning; changes nothing.
    void OnValidate() const;

private:
    mutable std::map<std::pair<League, std::int32_t>, ClubLeagueSetDetails> _leagueDetailsByLeague;
    mutable std::set<std::pair<League, std::int32_t>> _missingLogged;
};

struct ClubSkillData {
    SkillId id = SkillId::MEMBERS;
    std::string nameKey;
    std::string descriptionKey;
    platform::Sprite image;
};
JSON_DECLARE(ClubSkillData);

class ClubSkills {
public:
    std::vector<ClubSkillData> skills;

    // None (logged once per skill) for a skill the data lacks.
    const ClubSkillData* GetSkillById(SkillId id) const;

private:
    mutable std::optional<std::map<SkillId, ClubSkillData>> skillsMap;
    mutable std::set<SkillId> _missingLogged;
};

struct ClubAvatarFrameStruct {
    platform::Sprite leagueFrameSprite;
    League leagueName = League::BRONZE;
    std::int32_t leagueLevel = 1;
};
JSON_DECLARE(ClubAvatarFrameStruct);

struct ClubAvatarFramesData {
    std::vector<ClubAvatarFrameStruct> clubAvatarFramesList;

    // The first entry's picture for the tier; none when there is none.
    std::optional<platform::Sprite> GetClubAvatarFrame(const ClubLeagueKey& key) const;
    std::optional<platform::Sprite> GetClubAvatarFrame(std::int32_t leagueLevel, League league) const;
};

struct ClubMemberRoleColor {
    std::string roleColor;
    ClubMemberRole role = ClubMemberRole::MEMBER;
};

// Appends a club avatar whose id follows the last (0 on an empty list); its picture is set by hand.
void AddAvatar(DefaultClubAvatars& avatars);

class ClubAssets {
public:
    ClubLeaguesSet leagues;
    ClubSkills skills;
    ClubAvatarFramesData frames;

    // The loaded data; empty sets until Load ran.
    static const ClubAssets& Get();
    // Reads data/clubs/ through the engine's resources (a missing or malformed file is logged and
    // leaves its set empty), validates the leagues and installs the avatar view's lookups. Once per
    // run; later calls do nothing.
    static void Load();
    // Replaces the data and installs the lookups over it; the next Load does nothing.
    static void Set(ClubAssets assets);
    // Drops the data; the next Load reads the files again.
    static void Unload();
};

}  // namespace game

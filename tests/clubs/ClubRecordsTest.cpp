// The club records on the wire and the rules they carry (what an edit changes, what a role grants),
// and the club data the views draw from: frames by tier, pictures by id, and gaps in the data.
#include <gtest/gtest.h>

#include <string>

#include "clubs/assets/ClubAssets.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/model/Club.h"
#include "platform/engine/GameObject.h"
#include "server/rest/ClubsWS.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "ui/clubs/ClubAvatarView.h"

using namespace game;

namespace {

constexpr const char* kFullClub = R"({"id":7,"name":"Kings","avatarId":3,"level":12,"points":10.5,"requiredPoints":400,
"pointsNorm":0.25,"membersCount":5,"maxMembersCount":30,"status":"APPLICATION","createdAt":"2026-05-01","leader":"Ann",
"leagueMember":{"league":{"league":"DIAMOND","leagueLevel":4},"leaguePoints":12.5},"leaderId":99,
"skillMultipliers":{"memberExpMultiplier":1.5,"rankPointsMultiplier":1,"memberDailyRewardMultiplier":1,
"memberTimeRewardsMultiplier":2,"memberCoinsPurchasesRewardMultiplier":1,"questRewardsMultiplier":1,
"clubQuestRewardsMultiplier":1,"wheelOfFortuneIntervalMultiplier":0.5},
"deputyLeaderPermissions":{"applicationsManagement":true,"clubInvitations":false,"kickingMembers":true,"skillUpgrading":false},
"currentSeasonWinner":true})";

}  // namespace

// Catches an edit compared without letter case, permissions compared when the edit carries none, and
// a club without permissions taken as unchanged by an edit that sets some.
TEST(ClubRecords, AnEditChangesNothingOnlyWhenNameAvatarStatusAndGivenPermissionsMatch) {
    const Club club = Club::Parse(kFullClub);
    const ClubDeputyLeaderPermissions same{true, false, true, false};
    const ClubDeputyLeaderPermissions other{true, true, true, false};
    Club withoutPermissions = club;
    withoutPermissions.deputyLeaderPermissions.reset();
    struct Case {
        const char* what;
        ClubEditRequest edit;
        const Club* club;
        bool unchanged;
    };
    const Case cases[] = {
        {"the same, no permissions sent", {"Kings", 3, ClubStatus::APPLICATION, std::nullopt}, &club, true},
        {"other permissions ignored when none sent", {"Kings", 3, ClubStatus::APPLICATION, std::nullopt}, &club, true},
        {"the same permissions", {"Kings", 3, ClubStatus::APPLICATION, same}, &club, true},
        {"one permission differs", {"Kings", 3, ClubStatus::APPLICATION, other}, &club, false},
        {"a name differing in case", {"kings", 3, ClubStatus::APPLICATION, std::nullopt}, &club, false},
        {"another picture", {"Kings", 4, ClubStatus::APPLICATION, std::nullopt}, &club, false},
        {"another status", {"Kings", 3, ClubStatus::OPEN, std::nullopt}, &club, false},
        {"permissions for a club without any", {"Kings", 3, ClubStatus::APPLICATION, same}, &withoutPermissions, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.edit.Equals(*c.club), c.unchanged) << c.what;
}

// Catches a role compared on its flags alone or on its role alone, and a role built from a member
// that drops or invents a permission.
TEST(ClubRecords, ARoleEqualsOnlyWithTheSameRoleAndFlagsAndIsBuiltFromAMember) {
    const ClubMemberRoleResponse deputy{ClubMemberRole::DEPUTY_LEADER, false, false, true, false};
    EXPECT_TRUE(deputy.Equals(deputy));
    EXPECT_FALSE(deputy.Equals({ClubMemberRole::MEMBER, false, false, true, false})) << "the role alone";
    EXPECT_FALSE(deputy.Equals({ClubMemberRole::DEPUTY_LEADER, false, false, true, true})) << "one flag";
    ClubMemberProfile member;
    member.role = ClubMemberRole::DEPUTY_LEADER;
    member.kickingMembers = true;
    EXPECT_TRUE(ClubMemberRoleResponse::FromClubMemberProfile(member).Equals(deputy));
}

// Catches a field dropped or renamed on the way through JSON, an enumeration written as a number,
// a member's absent last sign-in read as 0, and an unknown member name accepted or not traced to
// its record.
TEST(ClubRecords, AClubKeepsEveryFieldThroughJsonAndAnUnknownNameIsRefusedNamingTheRecord) {
    const Club club = Club::Parse(kFullClub);
    EXPECT_EQ(club.leagueMember->league, (ClubLeagueKey{League::DIAMOND, 4}));
    EXPECT_EQ(club.skillMultipliers->wheelOfFortuneIntervalMultiplier, 0.5);
    EXPECT_TRUE(club.currentSeasonWinner);
    const auto written = JsonSettings::Serialize(club);
    EXPECT_NE(written.find(R"("status":"APPLICATION")"), std::string::npos);
    EXPECT_EQ(Club::Parse(written), club);

    const auto member = JsonSettings::Deserialize<ClubMemberProfile>(R"({"id":4,"nick":"Bo","role":"LEADER"})");
    EXPECT_FALSE(member.lastLogin.has_value());
    EXPECT_EQ(JsonSettings::Deserialize<ClubMemberProfile>(R"({"lastLogin":null})").lastLogin, std::nullopt);

    try {
        (void)Club::Parse(R"({"id":1,"status":"SECRET"})");
        FAIL() << "an unknown status was accepted";
    } catch (const JsonException& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("SECRET"), std::string::npos) << what;
        EXPECT_NE(what.find("Club"), std::string::npos) << what;
    }
    const auto details = JsonSettings::Deserialize<ClubDetails>(R"({"id":1,"skillPoints":3,"coins":40,"tokens":5})");
    EXPECT_EQ(details.coins.Value(), 40);
    EXPECT_EQ(ClubDetails{}.skillPoints.Value(), 0);
}

namespace {

class ClubAssetsTest : public ::testing::Test {
protected:
    ClubAssetsTest() {
        auto o = platform::GameObject::Create("Avatar");
        view = o->AddComponent<ClubAvatarView>();
        view->avatarImage = o->AddComponent<platform::Image>();
        view->avatarFrameImage = platform::GameObject::Create("Frame", o)->AddComponent<platform::Image>();
    }
    ~ClubAssetsTest() override { ClubAssets::Unload(); }

    testsupport::FrameDriver frames;
    testsupport::LogCapture log;
    platform::Ref<ClubAvatarView> view;
};

}  // namespace

// Catches a frame taken from the last of two entries for a tier, a frame kept for a tier without one,
// a frame cleared by a picture change, and an unknown picture id that shows nothing.
TEST_F(ClubAssetsTest, TheViewShowsTheFirstFrameOfATierAndTheDefaultPictureForAnUnknownId) {
    ClubAssets assets;
    assets.frames.clubAvatarFramesList = {{"gold3_first", League::GOLD, 3}, {"gold3_second", League::GOLD, 3},
                                          {"silver1", League::SILVER, 1}};
    ClubAssets::Set(std::move(assets));
    view->Initialize(1, ClubLeagueKey{League::GOLD, 3});
    EXPECT_EQ(view->avatarFrameImage->sprite(), "gold3_first");
    view->Initialize(2, std::nullopt);
    EXPECT_EQ(view->avatarFrameImage->sprite(), "gold3_first") << "no key keeps the frame";
    view->Initialize(2, ClubLeagueKey{League::MASTER, 5});
    EXPECT_FALSE(view->avatarFrameImage->gameObject().activeSelf()) << "a tier without a frame shows none";
    view->Initialize(12345, std::nullopt);
    EXPECT_EQ(view->avatarImage->sprite(), ClubAvatarView::kDefaultClubPicture);
}

// Catches a missing tier or skill that crashes, answers something, or floods the log on every draw;
// and the authoring operations and warnings.
TEST_F(ClubAssetsTest, MissingTiersAndSkillsGiveNoEntryLoggedOnceAndAuthoringFillsTheGaps) {
    ClubLeaguesSet leagues;
    leagues.leagues = {ClubLeagueSet(League::SILVER), ClubLeagueSet(League::MASTER)};
    leagues.leagues[0].leagueDetails = {{1, "silver_1", false}};
    EXPECT_EQ(leagues.GetClubLeagueSetDetails(League::SILVER, 1)->leagueArm, "silver_1");
    EXPECT_EQ(leagues.GetClubLeagueSetDetails(League::GOLD, 2), nullptr);
    EXPECT_EQ(leagues.GetClubLeagueSetDetails(League::GOLD, 2), nullptr);
    ClubSkills skills;
    EXPECT_EQ(skills.GetSkillById(SkillId::EXP), nullptr);
    EXPECT_EQ(skills.GetSkillById(SkillId::EXP), nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 2u) << "each gap once";

    leagues.OnValidate();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Note! The number of configured leagues is not equal to the number of declared leagues!"));
    EXPECT_FALSE(log.Contains(platform::LogLevel::Warning, "Duplicated league configuration found!"));
    leagues.AddElementToList();
    std::vector<League> order;
    for (const auto& set : leagues.leagues) order.push_back(set.league);
    EXPECT_EQ(order, (std::vector<League>{League::SILVER, League::MASTER, League::BRONZE, League::GOLD, League::DIAMOND,
                                          League::ELITE_OF_ELITES}));
    leagues.leagues[1].league = League::GOLD;
    leagues.OnValidate();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Duplicated league configuration found!"));

    DefaultClubAvatars avatars;
    AddAvatar(avatars);
    EXPECT_EQ(avatars.clubAvatars.back().id, 0);
    avatars.clubAvatars = {{"a", 0}, {"b", 1}, {"c", 7}};
    AddAvatar(avatars);
    EXPECT_EQ(avatars.clubAvatars.back().id, 8);
}

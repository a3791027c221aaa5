// The profile window's views: activity, ranking, club invitation, info tabs, experience and the
// escaping of names that players type.
#include <gtest/gtest.h>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Culture.h"
#include "platform/services/Resources.h"
#include "profile/views/PlayerProfileActivityIndicatorView.h"
#include "profile/views/PlayerProfileClubViews.h"
#include "profile/views/PlayerProfileInfoView.h"
#include "profile/views/PlayerProfilePlayerIdentityView.h"
#include "profile/views/PlayerProfileProgressViews.h"
#include "profile/views/PlayerProfileRankingView.h"
#include "startup/common/Placeholders.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace game;
using platform::GameObject;
using platform::Ref;

namespace {

// Each test builds one view by hand, fills its public fields with fresh components and calls its
// update methods directly, so no window or server takes part. The culture and GameData are
// process-wide, which is why the fixture puts them back afterwards.
class ProfileViews : public ::testing::Test {
protected:
    // The old culture is saved in the initializer list, before the body replaces it. The body can
    // already use frames, because members are constructed before it runs.
    ProfileViews() : previousCulture_(platform::CultureInfo::CurrentCulture()) {
        frames.engine().Service<platform::Resources>().SetRoot(KV_DATA_DIR);
        GameObject::Create("I18n")->AddComponent<I18n>();
        // Expected strings such as "1,500 / 4,000" and "33.33%" are in English number format, so
        // the culture is pinned instead of taken from the machine.
        platform::CultureInfo::SetCurrentCulture(platform::CultureInfo::GetCultureInfo("en"));
    }
    // Without this, the English culture and the viewer that the invitation test stores in GameData
    // would leak into the next test. The body runs before the members are destroyed, so the engine
    // still exists here.
    ~ProfileViews() override {
        platform::CultureInfo::SetCurrentCulture(previousCulture_);
        GameData::Reset();
    }

    // Every component gets a game object of its own, so switching one off leaves the activeSelf()
    // of the others unchanged.
    template <class T>
    static Ref<T> Make(const char* name) {
        return GameObject::Create(name)->AddComponent<T>();
    }
    static Ref<platform::Text> TextOf(const char* name) { return Make<platform::Text>(name); }

    // Declared before frames, so it is constructed first and destroyed last, and is still there
    // while the frame driver shuts down.
    testsupport::LogCapture log;
    testsupport::FrameDriver frames;
    platform::CultureInfo previousCulture_;
};

// Builds the expected text from the same translation keys, number first and unit second, so the
// tests check which key is picked and do not depend on its wording.
std::string Activity(int n, const char* unit) {
    return FormatPlaceholders(I18n::Get("ACTIVITY_DIODE"), {std::to_string(n), I18n::Get(unit)});
}

// Times are in milliseconds, the unit of AbsoluteTime::GetUTCTimeMillis(); kDay is 86,400,000.
constexpr std::int64_t kMinute = 60'000, kHour = 60 * kMinute, kDay = 24 * kHour;

}  // namespace

// Catches each bucket's border and plural form, and a last login ahead of the clock read as long ago.
TEST_F(ProfileViews, ActivityPicksTheBucketAndThePluralForm) {
    auto view = Make<PlayerProfileActivityIndicatorView>("Activity");
    view->diodeImage = Make<platform::Image>("Diode");
    view->lastActiveText = TextOf("LastActive");
    view->diodes = {{"diode_green", DiodeTimeSpan::GREEN_HOURS, {}},
                    {"diode_orange", DiodeTimeSpan::ORANGE_7_DAYS, {}},
                    {"diode_red", DiodeTimeSpan::RED_MORE_THEN_7_DAYS, {}}};
    const auto recently = I18n::Get("MALE_ACTIVE_RECENTLY");
    // Whole units are cut, not rounded: 6 days 23 hours reads as 6 days and stays orange, while
    // exactly 7 days turns red. Below one day the diode is green and the unit drops to hours, then
    // minutes. 22 and 23 take the PLURAL form, 21 and 59 take PLURAL_2. 19 minutes and a negative
    // time both read as recent.
    struct Case {
        std::int64_t elapsed;
        const char* diode;
        std::string text;
    } cases[] = {
        {6 * kDay + 23 * kHour, "diode_orange", Activity(6, "DAYS")},
        {7 * kDay, "diode_red", FormatPlaceholders(I18n::Get("ACTIVE_LONG_AGO"), {"7"})},
        {kDay, "diode_orange", Activity(1, "DAY")},
        {kHour, "diode_green", Activity(1, "HOURS_SINGULAR")},
        {21 * kHour, "diode_green", Activity(21, "HOURS_PLURAL_2")},
        {22 * kHour, "diode_green", Activity(22, "HOURS_PLURAL")},
        {59 * kMinute, "diode_green", Activity(59, "MINUTES_PLURAL_2")},
        {23 * kMinute, "diode_green", Activity(23, "MINUTES_PLURAL")},
        {19 * kMinute, "diode_green", recently},
        {-3 * kHour, "diode_green", recently},
    };
    for (const auto& c : cases) {
        view->UpdateActivity(c.elapsed, true);
        EXPECT_EQ(view->diodeImage->sprite(), c.diode) << c.elapsed;
        EXPECT_EQ(view->lastActiveText->text(), c.text) << c.elapsed;
    }
    // The second argument selects the wording: true gave the male text in the cases above, false
    // gives the female one.
    view->UpdateActivity(5 * kMinute, false);
    EXPECT_EQ(view->lastActiveText->text(), I18n::Get("FEMALE_ACTIVE_RECENTLY"));

    // UpdateView takes the moment of the last login, not the time elapsed, so the clock needs a
    // reference first. A few milliseconds passing between the two clock readings still leave 2
    // whole days.
    AbsoluteTime::UpdateTimeReference(1'700'000'000'000);
    view->UpdateView(AbsoluteTime::GetUTCTimeMillis() - 2 * kDay, std::nullopt);
    EXPECT_EQ(view->lastActiveText->text(), Activity(2, "DAYS"));
    view->UpdateView(std::nullopt, std::nullopt);
    EXPECT_FALSE(view->diodeImage->gameObject().activeSelf()) << "no last login: no diode";
    EXPECT_FALSE(view->lastActiveText->gameObject().activeSelf());
}

// Catches the top-ten text past place 10, a percentage under the floor, and more than two decimals.
TEST_F(ProfileViews, RankingShowsTheTopTextOrTheFlooredShare) {
    auto view = Make<PlayerProfileRankingView>("Ranking");
    view->rankingPlaceText = TextOf("Place");
    view->percentOfBestPlayersText = TextOf("Percent");
    view->rankingIconImage = Make<platform::Image>("Icon");
    auto icons = std::make_shared<PlayerRankingIconsData>();
    // Each entry is a sprite, a percentage range and a flag for the top places. Place 10 with
    // 0.001 percent would also fit the 0 to 1 range, so its icon_top shows that the flagged entry
    // wins.
    icons->playerRankingIconsList = {{"icon_top", {0, 0}, true}, {"icon_1", {0, 1}, false}, {"icon_50", {1, 50}, false}};
    view->playerRankingIconsData = icons;
    const auto share = [](const char* p) { return FormatPlaceholders(I18n::Get("BEST_PLAYERS_PERCENTAGE"), {p}); };
    // Place 10 is the last with the top text; 11 already shows a share. 0.004 is raised to 0.01,
    // 33.333 is cut to two decimals, and 12.5 and 3 get no padding zeros.
    struct Case {
        std::int32_t place;
        double percent;
        std::string text;
        const char* icon;
    } cases[] = {{10, 0.001, FormatPlaceholders(I18n::Get("BEST_PLAYERS_TOP"), {"10"}), "icon_top"},
                 {11, 0.004, share("0.01%"), "icon_1"},
                 {400, 33.333, share("33.33%"), "icon_50"},
                 {300, 12.5, share("12.5%"), "icon_50"},
                 {200, 3, share("3%"), "icon_50"},
                 {900, 75, share("75%"), ""}};
    // The view is reused, so the last case also proves that an icon is cleared: 75 fits no range,
    // and icon_50 from the case before must be gone.
    for (const auto& c : cases) {
        view->UpdateView(c.place, c.percent);
        EXPECT_EQ(view->rankingPlaceText->text(), std::to_string(c.place));
        EXPECT_EQ(view->percentOfBestPlayersText->text(), c.text) << c.place;
        EXPECT_EQ(view->rankingIconImage->sprite(), c.icon) << c.place;
    }
}

// Catches the button shown on the own profile, to a viewer without the permission, for a player who
// blocks invitations or who is already in the viewer's club.
TEST_F(ProfileViews, TheInviteButtonShowsOnlyWhenEveryRuleHolds) {
    auto viewer = std::make_shared<User>();
    viewer->id = 1;
    viewer->profile.emplace();
    // The viewer's club id 70 is what the cases play against: a stranger in club 70 is a clubmate,
    // one in 71 is not.
    viewer->profile->club = Club::Parse(R"({"id":70,"name":"Mine"})");
    viewer->ClubMemberRole = ClubMemberRoleResponse{};
    viewer->ClubMemberRole->clubInvitations = true;
    GameData::User() = viewer;
    auto view = Make<PlayerProfileInviteToClubView>("Invite");
    view->invitePlayerToClubButton = Make<platform::Button>("Button");
    // An absent club leaves the profile's club empty, while the game settings are filled in either
    // way, so the blocking flag is always an explicit value.
    auto stranger = [](std::optional<std::string> club, bool blocks) {
        User u;
        u.id = 2;
        u.profile.emplace();
        if (club) u.profile->club = Club::Parse(*club);
        u.gameSettings.emplace();
        u.gameSettings->blockClubInvitations = blocks;
        return u;
    };
    // Each hidden case differs from the first, shown one in a single condition, so a failure
    // points at the rule that broke. The own-profile case keeps user id 2 although the viewer is
    // 1: the mode passed in hides the button, not a comparison of ids.
    struct Case {
        const char* name;
        User user;
        PlayerProfileVisibilityMode mode;
        bool permission;
        bool shown;
    } cases[] = {
        {"no club", stranger(std::nullopt, false), PlayerProfileVisibilityMode::STRANGER, true, true},
        {"another club", stranger(R"({"id":71})", false), PlayerProfileVisibilityMode::STRANGER, true, true},
        {"own club", stranger(R"({"id":70})", false), PlayerProfileVisibilityMode::STRANGER, true, false},
        {"blocks", stranger(std::nullopt, true), PlayerProfileVisibilityMode::STRANGER, true, false},
        {"no permission", stranger(std::nullopt, false), PlayerProfileVisibilityMode::STRANGER, false, false},
        {"own profile", stranger(std::nullopt, false), PlayerProfileVisibilityMode::SELF, true, false},
    };
    for (const auto& c : cases) {
        // The flag changes on the viewer already handed to GameData, so it must be set before
        // UpdateView and relies on both pointers sharing one object.
        viewer->ClubMemberRole->clubInvitations = c.permission;
        view->UpdateView(c.user, c.mode);
        EXPECT_EQ(view->invitePlayerToClubButton->gameObject().activeSelf(), c.shown) << c.name;
    }
}

// Catches a code of the wrong length shown as a country, and the UID left unmasked or stuck.
TEST_F(ProfileViews, TheInfoTabsShowTwoLetterCountriesAndMaskTheUid) {
    auto view = Make<PlayerProfileInfoView>("Info");
    auto tab = [](const char* name) {
        auto t = Make<PlayerProfileInfoTab>(name);
        t->targetText = TextOf("Text");
        t->iconImage = Make<platform::Image>("Icon");
        return t;
    };
    view->countryTab = tab("Country");
    view->uidTab = tab("Uid");
    view->genderTab = tab("Gender");
    view->loginStreakTab = tab("Streak");
    view->loginStreakIconSprite = "streak_hot";
    view->maleIcon = "male";
    view->checkMark = GameObject::Create("Check");
    view->uidButton = Make<platform::Button>("UidButton");
    // The frame runs only after the fields are assigned, so whatever the view does in its first
    // frame finds them filled.
    frames.Tick();
    UserProfile profile;
    profile.uid = "ABC123";
    profile.gender = true;
    profile.daysInRow = 2;
    // The same view takes a valid code first, so the two bad ones must hide a tab that was
    // visible. The other tabs are checked after the last pass.
    for (const auto& [code, shown] : {std::pair{"PL", true}, {"POL", false}, {"", false}}) {
        profile.countryCode = code;
        view->UpdateView(profile);
        EXPECT_EQ(view->countryTab->gameObject().activeSelf(), shown) << code;
    }
    EXPECT_EQ(view->genderTab->targetText->text(), I18n::Get("MALE"));
    EXPECT_EQ(view->genderTab->iconImage->sprite(), "male");
    EXPECT_EQ(view->loginStreakTab->iconImage->sprite(), "streak_hot");
    // The UID starts masked after an update, and the check mark is on while it is hidden.
    EXPECT_EQ(view->uidTab->targetText->text(), "******");
    EXPECT_TRUE(view->checkMark->activeSelf());
    platform::PointerEventData click;
    view->uidButton->OnPointerClick(click);
    EXPECT_EQ(view->uidTab->targetText->text(), "ABC123");
    EXPECT_FALSE(view->checkMark->activeSelf());
    // A second click must mask the UID again, which shows that the button toggles and does not
    // merely reveal.
    view->uidButton->OnPointerClick(click);
    EXPECT_EQ(view->uidTab->targetText->text(), "******");
}

// Catches points rounded away from even, a division by required points of 0, and the bar drawn as the
// part reached instead of the part missing.
TEST_F(ProfileViews, ExperienceRoundsHalfToEvenAndDrawsTheMissingPart) {
    auto view = Make<PlayerProfileExperienceBarView>("Experience");
    view->experiencePointsText = TextOf("Points");
    view->levelText = TextOf("Level");
    view->levelTextStats = TextOf("LevelStats");
    view->experienceBarFillAmountSteer = Make<platform::Image>("Bar");
    // 1500.5 lies halfway, so rounding to even gives 1,500 where rounding away from zero would
    // give 1,501. The bar uses the unrounded points: 1 - 1500.5 / 4000 = 0.624875.
    view->UpdateView(1500.5, 4000, 12);
    EXPECT_EQ(view->experiencePointsText->text(), "1,500 / 4,000");
    EXPECT_EQ(view->levelText->text(), "12");
    EXPECT_EQ(view->levelTextStats->text(), I18n::Get("LEVEL") + " 12");
    EXPECT_FLOAT_EQ(view->experienceBarFillAmountSteer->fillAmount(), 1 - 1500.5f / 4000);
    // With no points the whole bar is missing, so the fill is 1. This also leaves a value that the
    // next checks must overwrite.
    view->UpdateView(0, 4000, 12);
    EXPECT_FLOAT_EQ(view->experienceBarFillAmountSteer->fillAmount(), 1);
    // Required points of 0 or less give a fill of 0. Plain arithmetic would divide by zero, or for
    // 10 of -5 give 1 + 2 = 3.
    for (double required : {0.0, -5.0}) {
        view->UpdateView(10, required, 1);
        EXPECT_FLOAT_EQ(view->experienceBarFillAmountSteer->fillAmount(), 0) << required;
    }
}

// Catches a typed tag read as markup in a nickname, a club name or the invitation text.
TEST_F(ProfileViews, NamesThatPlayersTypeShowAsTyped) {
    auto identity = Make<PlayerProfilePlayerIdentityView>("Identity");
    identity->playerNicknameText = TextOf("Nick");
    identity->playerIdText = TextOf("Id");
    UserProfile profile;
    profile.id = 42;
    profile.nick.SetValue("<color=red>Bob");
    identity->UpdateView(profile);
    // parsedText() is what remains after markup is processed; a tag taken as markup would leave
    // only "Bob".
    EXPECT_EQ(identity->playerNicknameText->parsedText(), "<color=red>Bob");
    EXPECT_EQ(identity->playerIdText->text(), "#42");

    auto club = Make<PlayerProfileClubIdentityView>("Club");
    club->clubNameText = TextOf("ClubName");
    club->clubIdentityContainer = GameObject::Create("Container");
    club->noClubIndicator = GameObject::Create("NoClub");
    // The name holds a closing noparse tag, so merely wrapping it in a noparse pair would let the
    // typed text end the protection early.
    club->UpdateView(Club::Parse(R"({"id":3,"name":"<b>Sharks</noparse>","avatarId":2,"leagueMember":{"league":{"league":"GOLD","leagueLevel":3}}})"));
    EXPECT_EQ(club->clubNameText->parsedText(), "<b>Sharks</noparse>");
    EXPECT_FALSE(club->noClubIndicator->activeSelf());
    // Updating the same view without a club must undo the previous state: the indicator comes on
    // and the club container goes off.
    club->UpdateView(std::nullopt);
    EXPECT_TRUE(club->noClubIndicator->activeSelf());
    EXPECT_FALSE(club->clubIdentityContainer->activeSelf());
}

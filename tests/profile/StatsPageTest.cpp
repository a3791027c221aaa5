// The statistics page: rows compared with the viewer's own, the markers, and the groups that open.
#include <gtest/gtest.h>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Culture.h"
#include "platform/services/Resources.h"
#include "profile/stats/UserProfileStatsPage.h"
#include "server/rest/EndpointRecipe.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace game;
using platform::GameObject;
using platform::Ref;

namespace {

// Stands before the viewer's value where that value is the better one. The space after the closing
// tag belongs to it, so a viewer's 5 reads as this prefix followed directly by "5".
constexpr const char* kUp = "<size=75%><sprite name=interface_player_profile_stats_pointer_up></size> ";
constexpr const char* kDown = "<size=75%><sprite name=interface_player_profile_stats_pointer_down></size> ";

// Builds the statistics page from bare objects, without a window or a server. The templates here
// give the page its rows and groups, and the tests read back what UpdateData put into them.
class StatsPage : public ::testing::Test {
protected:
    // The culture is shared by the whole process, so it is saved before the body changes it and
    // put back by the destructor.
    StatsPage() : previousCulture_(platform::CultureInfo::CurrentCulture()) {
        frames.engine().Service<platform::Resources>().SetRoot(KV_DATA_DIR);
        GameObject::Create("I18n")->AddComponent<I18n>();
        // Expected texts such as "1,234,567", "12.5" and "0.13" need a comma between thousands and
        // a decimal point. A fixed culture keeps the machine's own locale from deciding the
        // result.
        platform::CultureInfo::SetCurrentCulture(platform::CultureInfo::GetCultureInfo("en"));
    }
    ~StatsPage() override { platform::CultureInfo::SetCurrentCulture(previousCulture_); }

    // A row as the page's templates make it: value, the viewer's three texts each under its own parent,
    // and a square layout.
    static Ref<UserProfileStatsItem> Row(const Ref<GameObject>& parent) {
        auto o = GameObject::Create("Row", parent);
        auto row = o->AddComponent<UserProfileStatsItem>();
        auto text = [&](const char* name, const Ref<GameObject>& under) {
            return GameObject::Create(name, under)->AddComponent<platform::Text>();
        };
        row->statNameText = text("Name", o->ref());
        row->statValueText = text("Value", o->ref());
        row->localUserStatsContainer = GameObject::Create("Local", o->ref());
        // Starts hidden, so a test that finds it active knows the page turned it on.
        row->localUserStatsContainer->SetActive(false);
        // The loop walks over the addresses of the three fields, so writing through slot fills the
        // row itself. A holder for each text lets a test tell which marker is shown by asking
        // whether the text's parent is active.
        for (auto* slot : {&row->localUserUpValueText, &row->localUserDownValueText, &row->localUserEqualValueText}) {
            auto holder = GameObject::Create("Holder", row->localUserStatsContainer);
            holder->SetActive(false);
            *slot = text("Text", holder);
        }
        row->squareItemLayout = o->AddComponent<platform::VerticalLayoutGroup>();
        // Any amount but 0 would do: the own-profile test expects 0 afterwards, which proves that
        // the page cleared the padding.
        row->squareItemLayout->padding.bottom = 12;
        return row;
    }

    Ref<UserProfileStatsPage> Page() {
        auto page = GameObject::Create("Page")->AddComponent<UserProfileStatsPage>();
        page->groupsList = GameObject::Create("Groups");
        page->separateItemsList = GameObject::Create("Separate");
        // Row is static, so its address is a plain function that takes the parent and can serve as
        // the template's factory.
        page->separateStatItemView = platform::Template<UserProfileStatsItem>::Of<UserProfileStatsItem>(&Row);
        page->itemGroupView = platform::Template<UserProfileStatsItemGroup>::Of<UserProfileStatsItemGroup>([](const Ref<GameObject>& parent) {
            auto o = GameObject::Create("Group", parent);
            o->AddComponent<platform::RectTransform>()->SetSizeDelta({500, 80});
            auto group = o->AddComponent<UserProfileStatsItemGroup>();
            group->itemView = platform::Template<UserProfileStatsItem>::Of<UserProfileStatsItem>(&Row);
            // The opening test computes with this height and the container's 80 below. Changing
            // either number changes its expected heights.
            group->itemHeight = 50;
            group->statGroupNameText = GameObject::Create("Title", o->ref())->AddComponent<platform::Text>();
            group->statItemsContainer = GameObject::Create("Items", o->ref())->AddComponent<platform::RectTransform>();
            group->statItemsContainer->SetSizeDelta({500, 80});
            group->button = GameObject::Create("Toggle", o->ref())->AddComponent<platform::Button>();
            group->dropdownIcon = GameObject::Create("Arrow", o->ref())->AddComponent<platform::RectTransform>();
            return group;
        });
        return page;
    }

    // Rows come back in child order, so an index into the result is the position of the row within
    // its group. The group must carry a UserProfileStatsItemGroup, as the component is used
    // unchecked.
    static std::vector<Ref<UserProfileStatsItem>> RowsOf(const std::shared_ptr<GameObject>& group) {
        std::vector<Ref<UserProfileStatsItem>> rows;
        auto items = group->GetComponent<UserProfileStatsItemGroup>()->statItemsContainer;
        for (const auto& child : items->gameObject().children()) rows.push_back(child->GetComponent<UserProfileStatsItem>());
        return rows;
    }

    // Members are built in this order and destroyed in reverse, so the log capture outlives the
    // frame driver.
    testsupport::LogCapture log;
    testsupport::FrameDriver frames;
    platform::CultureInfo previousCulture_;
};

// The level is 20 for everyone, so two players made here tie on it. Without a league the player
// counts as having no club, which leaves the league row uncompared.
UserStatsResponse Stats(std::int64_t place, std::int64_t quests, std::optional<ClubLeagueKey> league = std::nullopt) {
    UserStatsResponse s;
    s.ranking.position = place;
    s.questPass.completedQuests = quests;
    s.profile.clubLeague = league;
    s.profile.level = 20;
    return s;
}

}  // namespace

// Catches markers shown on the own profile, and values left uncentred on square rows.
TEST_F(StatsPage, OnTheOwnProfileRowsArePlainAndCentred) {
    auto page = Page();
    const auto own = Stats(5, 3);
    page->UpdateData(own, own, PlayerProfileVisibilityMode::SELF);
    // Asserted rather than expected, because the test indexes into the groups further down.
    ASSERT_EQ(page->groupsList->children().size(), 8u);
    ASSERT_EQ(page->separateItemsList->children().size(), 3u);
    for (const auto& group : page->groupsList->children())
        for (const auto& row : RowsOf(group)) {
            EXPECT_FALSE(row->localUserStatsContainer->activeSelf()) << row->statNameText->text();
            EXPECT_EQ(row->statValueText->alignment(), platform::TextAlignment::Center);
            EXPECT_EQ(row->squareItemLayout->childAlignment, platform::TextAnchor::MiddleCenter);
            EXPECT_EQ(row->squareItemLayout->padding.bottom, 0);
        }
    EXPECT_EQ(page->groupsList->children()[2]->GetComponent<UserProfileStatsItemGroup>()->statGroupNameText->text(), "Quest Pass");
}

// Catches the ranking compared as higher-is-better, the markers swapped, and an equal value marked.
TEST_F(StatsPage, AnotherPlayersRowsCarryTheViewersValueWithItsMarker) {
    auto page = Page();
    // The first argument is the shown player, the second the viewer. Place 8 against 5 puts the
    // viewer ahead, since a lower place is better; 7 quests against 3 put the viewer behind; level
    // 20 against 20 is a tie.
    page->UpdateData(Stats(8, 7), Stats(5, 3), PlayerProfileVisibilityMode::STRANGER);
    const auto main = RowsOf(page->groupsList->children()[0]);
    const auto& ranking = main[1];
    EXPECT_EQ(ranking->statValueText->text(), "8");
    EXPECT_TRUE(ranking->localUserUpValueText->gameObject().parent()->activeSelf());
    EXPECT_EQ(ranking->localUserUpValueText->text(), std::string(kUp) + "5");
    const auto& level = main[0];
    EXPECT_TRUE(level->localUserEqualValueText->gameObject().parent()->activeSelf());
    // A tie carries the bare number, with no pointer sprite before it.
    EXPECT_EQ(level->localUserEqualValueText->text(), "20");
    const auto quests = RowsOf(page->groupsList->children()[2])[1];
    EXPECT_EQ(quests->localUserDownValueText->text(), std::string(kDown) + "3");
    const auto& league = main[2];
    EXPECT_FALSE(league->localUserStatsContainer->activeSelf()) << "no viewer club: no comparison";
}

// Results are told from the viewer's side: GREATER means the viewer's value is the better one. For
// leagues the league decides first and then the number, where 2 beats 1. For win chances the
// smaller one is better, and having none loses to any number.
TEST_F(StatsPage, ClubLeaguesAndLeastChancesCompareByTheirOwnRules) {
    const auto gold2 = ClubLeagueKey{League::GOLD, 2};
    struct LeagueCase {
        std::optional<ClubLeagueKey> user, local;
        ComparisonResult result;
        // Tells a real tie from a missing viewer's league. Both give EQUAL, but only the tie has a
        // local value to show.
        bool compared;
    } leagues[] = {{gold2, std::nullopt, ComparisonResult::EQUAL, false},
                   {gold2, ClubLeagueKey{League::DIAMOND, 1}, ComparisonResult::GREATER, true},
                   {gold2, ClubLeagueKey{League::GOLD, 1}, ComparisonResult::SMALLER, true},
                   {gold2, gold2, ComparisonResult::EQUAL, true}};
    for (const auto& c : leagues) {
        // Row 2 of the main statistics is the club league, the same position the test above reads
        // from the built page.
        const auto row = UserProfileStatsPage::GetMainStats(Stats(1, 1, c.user), Stats(1, 1, c.local))[2];
        EXPECT_EQ(row.comparison, c.result);
        EXPECT_EQ(!row.localValue.empty(), c.compared);
        EXPECT_EQ(row.value, I18n::Get("LEAGUE_GOLD") + " II");
    }
    // A missing chance reads "-" on either side. In the fourth case the viewer's 0.5 is below the
    // shown 0.75, hence GREATER; in the last one 0.5 is above 0.125, hence SMALLER.
    struct ChanceCase {
        std::optional<float> user, local;
        const char* value;
        const char* localValue;
        ComparisonResult result;
    } chances[] = {{std::nullopt, 0.5f, "-", "0.5", ComparisonResult::GREATER},
                   {0.25f, std::nullopt, "0.25", "-", ComparisonResult::SMALLER},
                   {std::nullopt, std::nullopt, "-", "-", ComparisonResult::EQUAL},
                   {0.75f, 0.5f, "0.75", "0.5", ComparisonResult::GREATER},
                   {0.125f, 0.5f, "0.13", "0.5", ComparisonResult::SMALLER}};
    for (const auto& c : chances) {
        UserStatsLumoraBetResponse user, local;
        user.smallestWinChance = c.user;
        local.smallestWinChance = c.local;
        // The smallest win chance is the last of these rows, so a row added after it would break
        // this lookup.
        const auto row = UserProfileStatsPage::GetLumoraBetStats(user, local).back();
        EXPECT_EQ(row.value, c.value);
        EXPECT_EQ(row.localValue, c.localValue);
        EXPECT_EQ(row.comparison, c.result) << c.value << " " << c.localValue;
    }
}

// Catches the engineering notation off its four digits, and a missing wheel or box not read as 0.
TEST_F(StatsPage, NumbersTakeTheirFormatsAndMissingEntriesReadAsZero) {
    // Four significant digits are kept, and the last is rounded: 1.234567 million becomes 1.235M.
    EXPECT_EQ(UserProfileStatsPage::GetSingleStatEngineeringNotation("STATS_OWNED_COINS", 1'234'567, 0).value, "1.235M");
    EXPECT_EQ(UserProfileStatsPage::GetSingleStatSpace("STATS_OWNED_TOKENS", 1'234'567, 0).value, "1,234,567");
    EXPECT_EQ(UserProfileStatsPage::GetSingleStatFloatType("STATS_HIGHEST_MULTIPLIER", 12.5f, 0).value, "12.5");
    UserStatsWheelOfFortuneResponse wheels;
    // Row 2 is the total, 4 + 6 = 10. Row 4 shows the 4 stored under key 2, and row 3 has no entry
    // in the list, so it reads 0.
    wheels.wheels = {{2, 4}, {3, 6}};
    const auto rows = UserProfileStatsPage::GetWheelOfFortuneStats(wheels, wheels);
    EXPECT_EQ(rows[2].value, "10");
    EXPECT_EQ(rows[3].value, "0");
    EXPECT_EQ(rows[4].value, "4");
    UserStatsLootboxResponse boxes;
    boxes.userLootBoxes = {{1, 3}, {9, 2}};
    // The viewer has no boxes at all, so the missing entries count as 0: against the 2 stored
    // under key 9 that gives SMALLER in row 3.
    const auto other = UserProfileStatsPage::GetLootboxStats(boxes, {});
    EXPECT_EQ(other[0].value, "3");
    EXPECT_EQ(other[2].value, "0");
    EXPECT_EQ(other[3].value, "2");
    EXPECT_EQ(other[3].comparison, ComparisonResult::SMALLER);
    // Only one record is in the text. The ones left out keep their defaults instead of making the
    // read fail.
    const auto empty = JsonSettings::Deserialize<UserStatsResponse>(R"({"slot":{"spins":12}})");
    EXPECT_EQ(empty.slot.spins, 12);
    EXPECT_EQ(empty.treasureMap.jackpots, 0);
}

// Catches an answer of the wrong shape taken in part instead of refused with its record named.
TEST_F(StatsPage, AnAnswerOfTheWrongShapeIsRefusedNamingTheRecord) {
    // A try block is used because the message is checked too. FAIL records the failure and returns
    // without throwing, so a read that wrongly succeeds cannot end up in the catch below.
    try {
        rest::ReadReply<UserStatsResponse>(R"({"slot":{"spins":"many"}})");
        FAIL() << "read";
    } catch (const JsonException& e) {
        EXPECT_NE(std::string(e.what()).find("The reply UserStatsResponse could not be read"), std::string::npos) << e.what();
    }
}

// Catches a group that grows by the wrong height, at once instead of over 0.3 s, or without its arrow.
TEST_F(StatsPage, AGroupOpensToItsRowsOverThreeTenthsOfASecondAndClosesBack) {
    auto page = Page();
    const auto own = Stats(5, 3);
    page->UpdateData(own, own, PlayerProfileVisibilityMode::SELF);
    auto group = page->groupsList->children()[1]->GetComponent<UserProfileStatsItemGroup>();
    ASSERT_EQ(group->StartHeight(), 80);
    platform::PointerEventData click;
    group->button->OnPointerClick(click);
    EXPECT_TRUE(group->Revealed());
    // Half of the 0.3 s. Only the bounds are checked, strictly between closed and open, so the
    // shape of the easing stays free.
    frames.Advance(0.15);
    EXPECT_GT(group->statItemsContainer->sizeDelta().y, 80);
    EXPECT_LT(group->statItemsContainer->sizeDelta().y, 80 + 50 * 4.2f);
    // Brings the total to 0.35 s, past the end, so the final height is exact: 80 + 50 * 4.2 = 290,
    // four rows of 50 and a fifth of a row more.
    frames.Advance(0.2);
    EXPECT_FLOAT_EQ(group->statItemsContainer->sizeDelta().y, 80 + 50 * 4.2f) << "four slot rows";
    // The arrow is turned over by a negative vertical scale, and the second click has to bring it
    // back to 1.
    EXPECT_FLOAT_EQ(group->dropdownIcon->localScale().y, -1);
    group->button->OnPointerClick(click);
    frames.Advance(0.35);
    EXPECT_FLOAT_EQ(group->statItemsContainer->sizeDelta().y, 80);
    EXPECT_FLOAT_EQ(group->dropdownIcon->localScale().y, 1);
}

// The slot tournaments against the test's own game server: the time left to each tournament's end,
// the window's tabs and their fresh pages, the rows (escaped names, points, rewards by place, the own
// row highlighted and pinned), the avatar's tap after the row shows another player, and a reply that
// cannot be read.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "events/RankingTestSupport.h"
#include "foundation/i18n/I18n.h"
#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/TimeSpanExtensions.h"

using namespace game;
using testsupport::Reply;

namespace {

// Monday 2027-01-11 00:00 UTC.
constexpr std::int64_t kMonday = 1'799'625'600'000;
constexpr std::int64_t kHour = 3'600'000;
constexpr const char* kHourly = "/rest/slot-tournaments/HOUR/ranking/slots/3";

std::string Row(std::int64_t id, const std::string& nick, std::int64_t place, std::int64_t points,
                const std::string& extra = "") {
    return R"({"userId":)" + std::to_string(id) + R"(,"avatarId":2,"avatarUrl":"","nick":")" + nick + R"(","place":)" +
           std::to_string(place) + R"(,"collectedPoints":)" + std::to_string(points) + extra + "}";
}

const std::string kRanking =
    R"({"slotId":3,"ranking":[)" +
    Row(901, "<b>Bold</b>", 1, 1234567,
        R"(,"clubName":"<i>Club</i>","reward":{"components":[{"type":"TOKENS","value":5},{"type":"COINS","value":50000}]})") +
    "," + Row(17, "Me", 2, 800, R"(,"reward":{"components":[{"type":"COINS","value":25000}]})") + "," +
    Row(902, "Plain", 3, 20, R"(,"reward":{"components":[]})") + R"(],"userRanking":)" + Row(17, "Me", 2, 800) + "}";

class SlotTournaments : public rankingtest::RankingFixture {
protected:
    SlotTournaments() {
        SlotData slot;
        slot.id = 3;
        slot.name = "Classic";
        GameData::CurrentSlot() = slot;
    }
    ~SlotTournaments() override { GameData::CurrentSlot().reset(); }

    void Open(const std::string& hourly) {
        server.On("GET", kHourly, Reply::Ok(hourly));
        window = WindowsSpawner::instance()->SlotRanking();
        ASSERT_TRUE(window);
        frames.Advance(0.6);
    }
    platform::Ref<SlotTournamentRankingPageController> Page() { return Find<SlotTournamentRankingPageController>(); }
    void WaitForRows() {
        TickStillUntil([&] { return Page() && !Page()->loadingIndicator->activeSelf(); }, "the ranking");
        frames.Tick();
    }
    platform::Ref<SlotTournamentRankingEntry> Cell(int index) {
        auto cell = Page()->listView->RowAt(index);
        return cell ? cell->GetComponent<SlotTournamentRankingEntry>() : platform::Ref<SlotTournamentRankingEntry>{};
    }
    static std::vector<platform::Ref<RewardView>> ShownRewards(const SlotTournamentRankingEntry& entry) {
        std::vector<platform::Ref<RewardView>> shown;
        for (const auto& view : entry.RewardViews())
            if (view->gameObject().activeSelf()) shown.push_back(view);
        return shown;
    }

    platform::Ref<BaseWindowScript> window;
};

}  // namespace

// Catches an end counted from the wrong moment (not the next full hour, midnight or Monday 00:00
// UTC, a Monday that ends today), the wrong countdown text, and a type outside the three accepted.
TEST_F(SlotTournaments, TimeLeftRunsToTheNextHourMidnightAndMonday) {
    struct Case {
        const char* when;
        std::int64_t now;
        SlotTournamentType type;
        const char* shown;
    };
    const Case cases[] = {
        {"13:59:30 hourly", kMonday - 4 * 24 * kHour + 13 * kHour + 59 * 60'000 + 30'000, SlotTournamentType::HOUR, "30s"},
        {"14:00:00 hourly", kMonday - 4 * 24 * kHour + 14 * kHour, SlotTournamentType::HOUR, "1h 00min"},
        {"23:59:59 daily", kMonday - 1000, SlotTournamentType::DAY, "01s"},
        {"Monday 00:00:01 weekly", kMonday + 1000, SlotTournamentType::WEEK, "6d 23h"},
        {"Monday 00:00:00 weekly", kMonday, SlotTournamentType::WEEK, "7d 0h"},
        {"Sunday 23:00 weekly", kMonday - kHour, SlotTournamentType::WEEK, "1h 00min"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        AbsoluteTime::UpdateTimeReference(c.now);
        EXPECT_EQ(TimeSpanExtensions::StandardFormat(SlotTournamentUtils::GetTimeLeftToTournamentEnd(c.type)), c.shown);
    }
    const auto other = static_cast<SlotTournamentType>(7);
    EXPECT_THROW(SlotTournamentUtils::GetTimeLeftToTournamentEnd(other), std::out_of_range);
    EXPECT_THROW(SlotTournamentUtils::GetTitle(other), std::out_of_range);
    EXPECT_THROW(SlotTournamentUtils::GetTournamentTypeString(other), std::out_of_range);
}

// Catches tabs missing or out of order, a page for the wrong machine or period, the header's texts,
// names that reach rich text unescaped, rewards shown for a place without them or out of display
// order, the own row not highlighted, and a pinned row left hidden when the server sends the own row.
TEST_F(SlotTournaments, TheFirstTabShowsTheHourlyRankingOfTheMachine) {
    Open(kRanking);
    auto& ranking = dynamic_cast<SlotRankingWindow&>(*window);
    std::vector<std::string> titles;
    for (const auto& tab : ranking.TabButtons()) titles.push_back(tab->titleText->text());
    EXPECT_EQ(titles, (std::vector<std::string>{"Hourly", "Daily", "Weekly", "FAQ"}));
    WaitForRows();
    EXPECT_EQ(RequestsFor("GET", kHourly), 1u);
    auto page = Page();
    ASSERT_EQ(page->Rows().size(), 3u);
    EXPECT_EQ(page->pageHeader->titleText->text(), "Hourly tournament");
    EXPECT_EQ(page->pageHeader->subtitleText->text(), "Classic");
    AbsoluteTime::UpdateTimeReference(kMonday - 30'500);  // the frame below runs a little of it
    frames.Tick();
    EXPECT_EQ(page->pageHeader->timeLeftText->text(), "30s");

    auto first = Cell(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->nickText->parsedText(), "<b>Bold</b>");
    EXPECT_EQ(first->clubText->parsedText(), "<i>Club</i>");
    EXPECT_EQ(first->pointsText->text(), "1.235M");
    EXPECT_EQ(first->placeView->cupImage->sprite(), "cup_gold");
    ASSERT_TRUE(first->rewardsSection->activeSelf());
    const auto rewards = ShownRewards(*first);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_NE(rewards[0]->ComponentData().find("COINS"), std::string::npos) << rewards[0]->ComponentData();
    EXPECT_NE(rewards[1]->ComponentData().find("TOKENS"), std::string::npos) << rewards[1]->ComponentData();
    EXPECT_FALSE(Cell(2)->rewardsSection->activeSelf());  // an empty reward

    const auto& highlighted = first->mainBackground->highlightedStandardBackgroundColor;
    EXPECT_NE(first->mainBackground->backgroundImage->color(), highlighted);
    EXPECT_EQ(Cell(1)->mainBackground->backgroundImage->color(), highlighted);
    EXPECT_EQ(Cell(1)->placeBackground->backgroundImage->color(), highlighted);

    ASSERT_TRUE(page->ownRow->gameObject().activeSelf());
    EXPECT_EQ(page->ownRow->nickText->text(), "Me");
    EXPECT_TRUE(page->ownRowFollower->IsHidden());  // the real row is in view above it
}

// Catches a pinned row shown for a ranking without the own row, and a FAQ or later tab that reuses
// the first page instead of making its own and loading its own period.
TEST_F(SlotTournaments, EachTabMakesItsPageAfresh) {
    Open(R"({"slotId":3,"ranking":[)" + Row(901, "A", 1, 10) + R"(],"userRanking":null})");
    WaitForRows();
    EXPECT_FALSE(Page()->ownRow->gameObject().activeSelf());
    const auto hourly = Page();
    server.On("GET", "/rest/slot-tournaments/DAY/ranking/slots/3", Reply::Ok(R"({"slotId":3,"ranking":[]})"));
    auto& ranking = dynamic_cast<SlotRankingWindow&>(*window);
    ASSERT_TRUE(Click(ranking.TabButtons()[1]->button));
    TickUntilRequested("GET", "/rest/slot-tournaments/DAY/ranking/slots/3", 1, "the daily ranking");
    frames.Advance(0.3);
    EXPECT_FALSE(hourly);
    ASSERT_TRUE(Page());
    EXPECT_EQ(Page()->tournamentType, SlotTournamentType::DAY);
    ASSERT_TRUE(Click(ranking.TabButtons()[3]->button));
    frames.Advance(0.3);
    EXPECT_FALSE(Page());
    EXPECT_TRUE(Find<TabMenuItemPage>());
}

// Catches an avatar button that keeps the first player it showed once the list recycles its row for
// another one.
TEST_F(SlotTournaments, TheAvatarOpensTheProfileOfThePlayerTheRowShowsNow) {
    Open(kRanking);
    WaitForRows();
    auto row = Cell(0);
    ASSERT_TRUE(Click(row->avatarButton));
    frames.Tick();
    EXPECT_EQ(ProfileShown(), 901);
    SlotTournamentUser other;
    other.userId = 902;
    other.nick = "Other";
    row->Init(other);
    ASSERT_TRUE(Click(row->avatarButton));
    frames.Tick();
    EXPECT_EQ(ProfileShown(), 902);
}

// Catches a reply with a text for a number taken in, or lost without a word in the log naming it.
TEST_F(SlotTournaments, AnUnreadableRankingIsLoggedAndTheLoadingStays) {
    Open(R"({"slotId":3,"ranking":[{"userId":5,"nick":"X","place":1,"collectedPoints":"many"}]})");
    TickUntilRequested("GET", kHourly, 1, "the ranking");
    TickStillUntil([&] { return log.Contains(platform::LogLevel::Exception, "SlotTournamentRankingResponse") ||
                                log.Contains(platform::LogLevel::Error, "SlotTournamentRankingResponse"); },
                   "the refusal");
    EXPECT_TRUE(Page()->Rows().empty());
    EXPECT_TRUE(Page()->loadingIndicator->activeSelf());
}

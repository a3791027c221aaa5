// The info window built from a configuration: which symbols the pay table shows and its rows, the
// pay-line grids, and the lines page of all-ways and symbol-group machines.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"
#include "slots/SlotTestSupport.h"
#include "slots/engine/HitCheckers.h"
#include "slots/presentation/windows/KVSlotWindows.h"
#include "support/game/GameServerFixture.h"

using namespace game;
using platform::Ref;
using slotstest::MT;
using slotstest::PT;

namespace {

class SlotInfoWindows : public testsupport::GameServerTest {
protected:
    SlotInfoWindows() { StartLocalisation(); }

    Ref<SlotInfoWindow> Open(const BaseSlotConfig& config, const KVSlotLineHitChecker& checker) {
        auto made = SlotInfoWindowTemplate(config, &checker).Instantiate();
        platform::Ref<SlotInfoWindow> window(std::static_pointer_cast<SlotInfoWindow>(made.weak().lock()));
        frames.Tick();
        return window;
    }

    static std::vector<std::string> Texts(const platform::GameObject& parent) {
        std::vector<std::string> out;
        for (const auto& child : parent.children())
            if (auto text = child->GetComponent<platform::Text>()) out.push_back(text->text());
        return out;
    }
};

}  // namespace

// Would catch the row range (longest payouts down past the zero lengths), a missing 0 for a symbol
// with fewer entries, or non-paying symbols (wild, scatter, tall, hidden, all zero) in the table.
TEST_F(SlotInfoWindows, PayTableRowsRunFromTheLongestChainDownPastTheZeroLengths) {
    auto config = slotstest::MakeConfig({{"A", "0,0,5,10,20"},
                                         {"B", "0,2,5,10,20"},
                                         {"C", "0,3,4"},
                                         {"W", "0,0,50,100,200", MT::WILD},
                                         {"S", "0,0,5,10,20", MT::SCATTER, PT::FREE_SPINS},
                                         {"T", "0,0,5,10,20", MT::LINE, PT::COINS, 2},
                                         {"H", "0,0,5,10,20"},
                                         {"Z", "0,0,0"}});
    config->symbols[6]->hideInPaytable = true;
    KVSlotLinesManager lines(config.get());
    NormalLineHitChecker checker(*config, &lines);
    auto window = Open(*config, checker);
    ASSERT_TRUE(window);

    const auto& row = window->payTable->symbolRow->gameObject();
    ASSERT_EQ(row.childCount(), 4u);  // the corner, A, B, C
    EXPECT_EQ(row.children()[0]->GetComponent<platform::Image>()->color().a, 0.0f);
    EXPECT_EQ(row.children()[1]->name(), "A");
    EXPECT_EQ(row.children()[3]->name(), "C");

    // L = 5, z = 1 (B has a single zero): rows x5 to x2.
    EXPECT_EQ(window->payTable->valueRows->constraintCount, 4);
    EXPECT_EQ(Texts(window->payTable->valueRows->gameObject()),
              (std::vector<std::string>{"x5", "20", "20", "0", "x4", "10", "10", "0", "x3", "5", "5", "4", "x2", "0", "2", "3"}));
}

// Would catch a table drawn for a machine whose symbols pay nothing.
TEST_F(SlotInfoWindows, NothingPaysLeavesTheCornerAndAnEmptyGrid) {
    auto config = slotstest::MakeConfig({{"A", "0,0,0"}, {"B", "0"}});
    KVSlotLinesManager lines(config.get());
    NormalLineHitChecker checker(*config, &lines);
    auto window = Open(*config, checker);
    EXPECT_EQ(window->payTable->symbolRow->gameObject().childCount(), 1u);
    EXPECT_EQ(window->payTable->valueRows->gameObject().childCount(), 0u);
}

// Would catch a line drawn in the wrong cells, a grid per line missing, or the wrong sizes.
TEST_F(SlotInfoWindows, TwentyLinesOnFiveByThreeGiveTwentyGridsWithOneCellPerColumn) {
    auto config = slotstest::MakeConfig({{"A"}});
    KVSlotLinesManager lines(config.get());
    for (int n = 0; n < 20; ++n) {
        std::vector<std::int32_t> line;
        for (int reel = 0; reel < 5; ++reel) line.push_back((n + reel * (n % 3 + 1)) % 3);
        lines.lines.push_back(line);
    }
    NormalLineHitChecker checker(*config, &lines);
    auto window = Open(*config, checker);
    const auto& page = *window->linesPage;
    EXPECT_EQ(page.titleText->text(), I18n::Get("PAY_LINES"));
    EXPECT_NE(page.linesAmountText->text().find("20"), std::string::npos) << page.linesAmountText->text();
    EXPECT_FALSE(page.descriptionText->gameObject().activeSelf());
    EXPECT_FALSE(page.exampleImage->gameObject().activeSelf());
    const auto& tables = page.linesSpawnPlace->gameObject().children();
    ASSERT_EQ(tables.size(), 20u);
    EXPECT_EQ(page.linesSpawnPlace->cellSize, (platform::Vector2{245, 145}));
    for (std::size_t n = 0; n < tables.size(); ++n) {
        const auto& cells = tables[n]->children();
        ASSERT_EQ(cells.size(), 15u);
        EXPECT_EQ(tables[n]->GetComponent<LineTable>()->grid->constraintCount, 5);
        EXPECT_EQ(tables[n]->GetComponent<platform::RectTransform>()->sizeDelta(), (platform::Vector2{180, 80}));
        for (int reel = 0; reel < 5; ++reel) {
            int coloured = 0;
            for (int r = 0; r < 3; ++r) {
                const bool on = cells[static_cast<std::size_t>(r * 5 + reel)]->GetComponent<platform::Image>()->color() ==
                                LineTable::kLineColor;
                coloured += on ? 1 : 0;
                if (on) {
                    EXPECT_EQ(lines.lines[n][static_cast<std::size_t>(reel)], r);
                }
            }
            EXPECT_EQ(coloured, 1) << "line " << n << " reel " << reel;
        }
    }
}

// Would catch the ways count (product of reel sizes) or the symbol-group page's texts.
TEST_F(SlotInfoWindows, WaysAndSymbolGroupMachinesDescribeTheirWins) {
    auto ways = slotstest::MakeConfig({{"A"}}, {2, 3, 4, 4, 3, 2});
    KVSlotLinesManager noLines(ways.get());
    MultiwaysLineHitChecker waysChecker(*ways, &noLines);
    auto waysWindow = Open(*ways, waysChecker);
    EXPECT_EQ(waysWindow->linesType, LinesType::MULTIWAYS);
    EXPECT_EQ(waysWindow->linesPage->titleText->text(), I18n::Get("ALL_LINES"));
    EXPECT_NE(waysWindow->linesPage->linesAmountText->text().find("576"), std::string::npos);
    EXPECT_FALSE(waysWindow->linesPage->linesSpawnPlace->gameObject().activeSelf());
    EXPECT_EQ(waysWindow->linesPage->exampleImage->sprite(), waysWindow->linesPage->multiwaysExample);

    auto groups = slotstest::MakeConfig({{"A"}}, {5, 5, 5, 5, 5});
    KVSlotLinesManager groupLines(groups.get());
    ClusterLineHitChecker groupsChecker(*groups, &groupLines);
    auto groupsWindow = Open(*groups, groupsChecker);
    const auto& page = *groupsWindow->linesPage;
    EXPECT_EQ(page.titleText->text(), I18n::Get("SYMBOL_GROUPS"));
    EXPECT_FALSE(page.linesAmountText->gameObject().activeSelf());
    EXPECT_EQ(page.descriptionText->text(), I18n::Get("SYMBOL_GROUPS_CONTENT_1"));
    EXPECT_EQ(page.additionalDescriptionText->text(), I18n::Get("SYMBOL_GROUPS_CONTENT_2"));
    EXPECT_EQ(page.exampleImage->sprite(), page.groupsExample);
    EXPECT_EQ(page.linesSpawnPlace->gameObject().childCount(), 0u);
}

// Would catch a lines type outside the three being drawn as some page instead of refused.
TEST_F(SlotInfoWindows, AnUnknownLinesTypeIsRefusedNamingIt) {
    auto page = platform::GameObject::Create("Page")->AddComponent<SlotInfoWindowLinesPage>();
    try {
        page->Setup(static_cast<LinesType>(7), {}, {3, 3});
        FAIL() << "accepted";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "linesType");
    }
}

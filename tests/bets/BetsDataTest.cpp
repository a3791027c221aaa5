// The table games' holders and currency adapters: what a reset keeps and clears, a table's currency
// choosing its adapter, balances applied whole with the old value kept, and a value that is no
// currency refused before anything is taken.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "bets/betting/BetsData.h"
#include "bets/common/RouletteData.h"
#include "foundation/GameData.h"
#include "foundation/json/JsonSettings.h"
#include "support/FrameDriver.h"

using namespace game;

namespace {

class BetsHolders : public ::testing::Test {
protected:
    BetsHolders() {
        GameData::User() = std::make_shared<User>(
            JsonSettings::Deserialize<User>(R"({"id":17,"profile":{"coins":5000,"tokens":100},"misc":{}})"));
    }
    ~BetsHolders() override {
        BetsData::Reset();
        GameData::User().reset();
    }
    static UserProfile& Profile() { return *GameData::User()->profile; }

    testsupport::FrameDriver frames;  // the engine the streams report to
};

BetsTable Table(BetCurrency currency, std::optional<std::int64_t> maxBet) {
    BetsTable table;
    table.tableId = 7;
    table.tableType = currency;
    table.maxBet = maxBet;
    table.availableBetButtons = {100, 500, 1000, 5000};
    return table;
}

}  // namespace

// Catches a reset that drops the max bet to "no limit", forgets the currency, or replaces CurrentBet
// so its observers never hear of the 0.
TEST_F(BetsHolders, ResetKeepsTheCurrencyAndTellsObserversOfZero) {
    std::vector<std::int64_t> seen;
    auto watch = BetsData::CurrentBet.Subscribe([&](std::int64_t v) { seen.push_back(v); });
    BetsData::SetTableData(Table(BetCurrency::TOKENS, std::nullopt));
    EXPECT_FALSE(BetsData::MaxBet.has_value()) << "no max bet means no limit";
    EXPECT_EQ(BetsData::AvailableBetButtonValues, (std::vector<std::int64_t>{100, 500, 1000, 5000}));
    BetsData::CurrentBet.SetValue(700);
    BetsData::PlayerBet = Bet{};

    BetsData::Reset();
    ASSERT_TRUE(BetsData::MaxBet.has_value());
    EXPECT_EQ(*BetsData::MaxBet, 0);
    EXPECT_EQ(BetsData::TableType, BetCurrency::TOKENS);
    EXPECT_EQ(BetsData::TableId, 0);
    EXPECT_FALSE(BetsData::PlayerBet);
    EXPECT_FALSE(BetsData::UserResources);
    EXPECT_TRUE(BetsData::AvailableBetButtonValues.empty());
    EXPECT_EQ(seen, (std::vector<std::int64_t>{0, 700, 0}));
    watch.Dispose();  // CurrentBet lives for the process
}

// Catches the wrong balance behind a table's currency, a change that forgets the old value, and a
// tokens amount past 32 bits wrapped round.
TEST_F(BetsHolders, EachCurrencyChangesItsOwnBalanceWhole) {
    BetsData::SetTableData(Table(BetCurrency::COINS, 250));
    EXPECT_EQ(*BetsData::MaxBet, 250);
    BetsData::UserResources->RemoveBettingResources(300);
    EXPECT_EQ(Profile().coins.Value(), 4700);
    EXPECT_EQ(Profile().coinsOldVal, 5000);
    EXPECT_EQ(Profile().tokens.Value(), 100);

    BetsData::SetTableData(Table(BetCurrency::TOKENS, 250));
    EXPECT_EQ(BetsData::UserResources->GetAvailableResources(), 100);
    BetsData::UserResources->SetResources(5'000'000'000);
    EXPECT_EQ(Profile().tokens.Value(), 5'000'000'000);
    EXPECT_EQ(Profile().tokensOldVal, 100);
    BetsData::UserResources->RemoveBettingResources(1);
    EXPECT_EQ(Profile().tokens.Value(), 4'999'999'999);
    EXPECT_EQ(Profile().coins.Value(), 4700);
}

// Catches a value that is no currency taken as coins (or as tokens) instead of failing the selection.
TEST_F(BetsHolders, AValueThatIsNoCurrencyFailsTheSelection) {
    EXPECT_THROW(BetsData::SetTableData(Table(static_cast<BetCurrency>(2), 250)), std::out_of_range);
    EXPECT_FALSE(BetsData::UserResources);
    RouletteData::SetTableData(3, 900, BetCurrency::TOKENS, {1, 5});
    EXPECT_THROW(RouletteData::SetTableData(4, std::nullopt, static_cast<BetCurrency>(-1), {}), std::out_of_range);
    EXPECT_EQ(RouletteData::tableId, 3) << "nothing is taken from a refused table";
    EXPECT_EQ(RouletteData::maxBet, 900);
}

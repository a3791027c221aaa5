// The card-flip bonus game: the draw's rule of three within 2k + 1 draws, the view revealing the drawn
// values in order whichever card turns, the automatic flip after 10 s, the bars, the reward window
// that collects itself after 10 s, and the faults of counting turns by a flag (two cards in one
// frame, a tap racing the automatic flip) and of an automatic flip with no card left. Test clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "slots/presentation/cardflip/CardFlipBonusGameTemplates.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace game;
using platform::GameObject;
using platform::Ref;

namespace {

CardFlipBonusGameConfiguration Configuration(const std::vector<std::int32_t>& values, std::int32_t cards) {
    CardFlipBonusGameConfiguration config;
    for (const auto value : values) config.multipliers.push_back({value, 1, "x" + std::to_string(value), nullptr});
    config.cardsCount = cards;
    config.Init();
    return config;
}

}  // namespace

// With weights 1, 1, 1 over 2, 5 and 10 a game takes at most 7 draws and ends on the value that came
// up a third time, no other having three; a single value ends after exactly 3 draws.
TEST(CardFlipDraw, EndsByTheRuleOfThreeWithinTwoKPlusOneDraws) {
    const auto config = Configuration({2, 5, 10}, 7);
    const CardFlipBonusGameController controller(config);
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        platform::Random random{std::make_shared<platform::SeededRandomSource>(seed)};
        const auto result = controller.GetBonusGameResult(random);
        const auto& values = result.DrawnMultiplierValues;
        ASSERT_LE(values.size(), 7u);
        ASSERT_GE(values.size(), 3u);
        EXPECT_EQ(result.MultiplierValue, values.back());
        for (const auto value : {2, 5, 10})
            EXPECT_EQ(std::count(values.begin(), values.end(), value) == 3, value == result.MultiplierValue) << "seed " << seed;
    }
    const auto single = Configuration({25}, 3);
    platform::Random random{std::make_shared<platform::SeededRandomSource>(9)};
    EXPECT_EQ(CardFlipBonusGameController(single).GetBonusGameResult(random).DrawnMultiplierValues,
              (std::vector<std::int32_t>{25, 25, 25}));
}

// A game that could run out of cards, or that has nothing to draw, is refused when it is set up.
TEST(CardFlipDraw, RefusesGamesThatCannotEnd) {
    EXPECT_THROW(Configuration({}, 10), std::invalid_argument);
    EXPECT_THROW(Configuration({2, 5}, 4), std::invalid_argument) << "two values need five cards";
    EXPECT_NO_THROW(Configuration({2, 5}, 5));
    EXPECT_THROW(Configuration({2, 2}, 9), std::invalid_argument);
    CardFlipBonusGameConfiguration zero;
    zero.multipliers = {{2, 0, "x2", nullptr}};
    zero.cardsCount = 3;
    EXPECT_THROW(zero.Init(), std::invalid_argument);
}

namespace {

class CardFlipView : public ::testing::Test {
protected:
    CardFlipView() {
        frames.engine().Service<platform::Random>().SetSource(std::make_shared<platform::SeededRandomSource>(4));
        auto parent = GameObject::Create("Canvas");
        view = BuildCardFlipBonusGame(parent, config, CardFlipBonusGameRewardType::BET_MULTIPLIER);
    }

    Ref<CardFlipBonusGameCard> Card(int number) {
        for (const auto& card : view->cardsContainer->gameObject().GetComponentsInChildren<CardFlipBonusGameCard>(true))
            if (card->gameObject().name() == "Card" + std::to_string(number)) return card;
        return {};
    }
    std::string Face(int number) { return Card(number)->cardObverseImage->sprite(); }
    std::int32_t BarParts(std::int32_t value) {
        for (const auto& bar : view->progressBars)
            if (bar.multiplier == value) return bar.progressBar->progress->PartsShown();
        return -1;
    }
    // Past the view's fade in; the cards take taps.
    void Open(std::vector<std::int32_t> values, std::int64_t reward = 500) {
        view->StartBonusGame(std::move(values), reward);
        frames.Advance(0.55);
    }

    testsupport::FrameDriver frames;
    testsupport::LogCapture logs;
    CardFlipBonusGameConfiguration config = Configuration({2, 5, 10}, 7);
    Ref<CardFlipBonusGameUi> view;
};

}  // namespace

// Whatever card is tapped, the faces show the drawn values in order, each value's bar counts its cards,
// a turned card and taps after the last value do nothing; then the reward window counts the reward,
// collects itself after 10 s, and the view fades out and hides.
TEST_F(CardFlipView, RevealsTheDrawnValuesInOrderWhateverCardIsTapped) {
    Open({5, 2, 5, 10, 5});
    ASSERT_TRUE(view->IsShowing());
    EXPECT_EQ(view->RemainingCards().size(), 7u);
    for (const int number : {7, 1, 4}) view->TurnCard(Card(number)), frames.Tick();
    EXPECT_EQ(Face(7), "x5");
    EXPECT_EQ(Face(1), "x2");
    EXPECT_EQ(Face(4), "x5");
    view->TurnCard(Card(7));
    EXPECT_EQ(view->RevealedCount(), 3) << "a turned card does not turn again";
    EXPECT_FALSE(Card(7)->flipButton->interactable());
    view->TurnCard(Card(2));
    view->TurnCard(Card(3));
    EXPECT_EQ(view->RevealedCount(), 5);
    view->TurnCard(Card(5));
    EXPECT_EQ(view->RevealedCount(), 5) << "no value left to show";
    EXPECT_EQ(BarParts(5), 3);
    EXPECT_EQ(BarParts(2), 1);
    EXPECT_EQ(BarParts(10), 1);

    frames.Advance(0.6);  // the last card's turn
    const auto window = view->RewardWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->RewardValue(), 500);
    EXPECT_EQ(window->rewardImage->sprite(), "x5") << "the winning value's picture";
    frames.Advance(9.0);
    EXPECT_TRUE(view->RewardWindow()) << "still open before 10 s";
    frames.Advance(2.0);
    EXPECT_FALSE(view->RewardWindow()) << "collected and closed by itself";
    EXPECT_TRUE(window.get() == nullptr || window->Collected());
    frames.Advance(1.0);
    EXPECT_FALSE(view->IsShowing());
    EXPECT_FALSE(view->gameObject().activeSelf());
}

// An untouched table turns a random remaining card after 10 s, one step at a time.
TEST_F(CardFlipView, UntouchedCardTurnsAfterTenSeconds) {
    Open({2, 2, 2});
    frames.Advance(9.8);
    EXPECT_EQ(view->RevealedCount(), 0);
    frames.Advance(0.3);
    EXPECT_EQ(view->RevealedCount(), 1);
    EXPECT_EQ(view->RemainingCards().size(), 6u);
    frames.Advance(10.1);
    EXPECT_EQ(view->RevealedCount(), 2);
}

// Fault caught: the game waited on a "card clicked" flag that one frame's two turns set only once,
// so it waited for a turn that could not come. Turns are counted: two cards in one frame, then a tap
// just before the automatic flip, and the game still ends.
TEST_F(CardFlipView, TwoTurnsInOneFrameNeverStallTheGame) {
    Open({10, 10, 10});
    view->TurnCard(Card(1));
    view->TurnCard(Card(2));
    frames.Advance(9.9);
    view->TurnCard(Card(3));
    EXPECT_EQ(view->RevealedCount(), 3);
    frames.Advance(0.3);
    EXPECT_EQ(view->RemainingCards().size(), 4u) << "the automatic flip did not turn a fourth";
    frames.Advance(1.0);
    ASSERT_TRUE(view->RewardWindow()) << "the game went on to its reward";
    view->RewardWindow()->CloseRewardWindow();
    frames.Advance(2.0);
    EXPECT_FALSE(view->IsShowing());
}

// The automatic flip with no card left, or no value left, does nothing.
TEST_F(CardFlipView, AutomaticFlipWithNoCardLeftDoesNothing) {
    Open({2, 5, 2, 5, 10, 2});
    for (int number = 1; number <= 6; ++number) view->TurnCard(Card(number));
    view->FlipRandomCard();
    EXPECT_EQ(view->RevealedCount(), 6);
    EXPECT_EQ(view->RemainingCards().size(), 1u);
    config.cardsCount = 7;
    auto empty = GameObject::Create("Empty")->AddComponent<CardFlipBonusGameUi>();
    empty->StartBonusGame({2}, 100);
    EXPECT_NO_THROW(empty->FlipRandomCard());
    EXPECT_EQ(empty->RevealedCount(), 0);
}

// Symbols, payouts, bets, the configuration's helpers and the coins, free spins and bonus games a
// round result counts.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <tuple>

#include "SlotTestSupport.h"
#include "slots/engine/RoundResults.h"
#include "slots/engine/SlotConfig.h"

using namespace game;
using namespace slotstest;

// Follows a win from a symbol's payout text to the sums of a round. A symbol parses its list and
// answers by chain length; a round multiplies each hit's payout by the bet, divides by 100 and
// keeps the coin sum after the first read. Scatter hits go to coins, free spins or bonus games by
// payout type, and Totals gathers these sums in one result. Further tests cover the
// configuration's helpers, the bets open at a level, and the reuse of rounds and cell lists, where
// nothing of an earlier round may show through.
TEST(SlotSymbolTest, PayoutForChainLengthFollowsTheListAndRepeatsItsLastEntry) {
    struct Case {
        std::string payouts;
        std::vector<std::pair<int, std::int64_t>> lengthToPayout;
    };
    // Entry n of the list, counted from 1, pays a chain of n: in "0,0,50,100,200" a length of 3
    // gives 50 and 9 repeats the last 200. Lengths of 0 or less pay 0. Spaces around a part and a
    // leading sign are accepted.
    const Case cases[] = {
        {"5", {{0, 0}, {1, 5}, {2, 5}, {7, 5}}},
        {"0,0,50,100,200", {{-1, 0}, {1, 0}, {2, 0}, {3, 50}, {4, 100}, {5, 200}, {9, 200}}},
        {" -3 , +7 ", {{1, -3}, {2, 7}, {3, 7}}},
        {"0,0,0", {{1, 0}, {3, 0}, {6, 0}}},
        // An empty list pays nothing at every length rather than failing.
        {"", {{1, 0}, {5, 0}}},
        {"   ", {{1, 0}}},
    };
    for (const auto& c : cases) {
        SlotSymbol symbol("A", c.payouts, "");
        for (const auto& [length, payout] : c.lengthToPayout)
            EXPECT_EQ(symbol.GetPayoutForChainHitLength(length), payout) << '"' << c.payouts << "\" at " << length;
    }
}

TEST(SlotSymbolTest, EmptyPayoutsAreParsedAgainOnEveryRead) {
    SlotSymbol symbol("A", "", "");
    EXPECT_TRUE(symbol.Payouts().empty());
    // The first read found nothing, and that result must not be kept, or text filled in later
    // would go unnoticed.
    symbol.payouts = "4,8";
    EXPECT_EQ(symbol.Payouts(), (std::vector<std::int64_t>{4, 8}));
}

TEST(SlotSymbolTest, UnparsablePayoutsThrowNamingThePart) {
    // An empty part, a letter, a number of 20 digits that no 64-bit integer holds, and a decimal.
    for (const std::string bad : {"1,,2", "1,x", "99999999999999999999", "1.5"}) {
        // Construction accepts bad text; the error appears only once the list is parsed.
        SlotSymbol symbol("A", bad, "");
        EXPECT_THROW(symbol.RegeneratePayoutList(), std::invalid_argument) << bad;
    }
}

TEST(SlotSymbolTest, SymbolsMatchByAliasOrName) {
    // The name "A" and the alias "A" meet as the same key. An alias of blanks counts as none, so d
    // falls back to its own name.
    SlotSymbol a("A", "1", ""), b("B", "1", "A"), c("C", "1", "A"), d("D", "1", "  ");
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_TRUE(b.Equals(&c));
    EXPECT_FALSE(a.Equals(&d));
    EXPECT_EQ(d.MatchingName(), "D");
    EXPECT_FALSE(a.Equals(nullptr));
}

TEST(SlotSymbolTest, InstanceIdsAreUniqueStableAndSharedByCopies) {
    SlotSymbol a("A", "1", "");
    std::set<std::string> ids;
    for (int i = 0; i < 1000; ++i) {
        SlotSymbolInstance instance(a);
        const auto id = instance.InstanceId();
        // An ASSERT, since the next line indexes into the text.
        ASSERT_EQ(id.size(), 36u);
        EXPECT_EQ(id[8], '-');
        EXPECT_EQ(instance.InstanceId(), id);
        // A copy is the same instance on screen, so it carries the same id rather than drawing a
        // new one.
        const SlotSymbolInstance copy = instance;
        EXPECT_EQ(copy.InstanceId(), id);
        ids.insert(id);
    }
    // The set drops duplicates, so a single repeated id would make it smaller than 1000.
    EXPECT_EQ(ids.size(), 1000u);
}

TEST(BaseSlotConfigTest, HelpersOverReelsAndSymbols) {
    auto config = MakeConfig({{"A"}, {"T", "1", MT::LINE, PT::COINS, 3}}, {3, 3, 3});
    const std::vector<std::int32_t> skipReel1{1};
    // The pairs are reel then row, in reel order. A null list skips nothing.
    EXPECT_EQ(config->GetIndexesForReels(&skipReel1, nullptr),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}}));
    const std::vector<std::int32_t> skipRows{0, 2};
    // Without rows 0 and 2 only the middle row is left, once on each of the three reels.
    EXPECT_EQ(config->GetIndexesForReels(nullptr, &skipRows).size(), 3u);
    EXPECT_EQ(config->GetMaxSymbolSize(), 3);
    EXPECT_EQ(config->GetMaxSumOfSymbolsOnScreen(), 9);
    EXPECT_EQ(config->GetSymbolsNames(), (std::vector<std::string>{"A", "T"}));
    EXPECT_EQ(config->GetSymbolByName("T")->symbolSize, 3);
    EXPECT_EQ(config->GetSymbolByName("Z"), nullptr);

    BaseSlotConfig empty;
    // With no symbols the largest size is 0 rather than an error, and the win thresholds are
    // present though none were set.
    empty.Initialize();
    EXPECT_EQ(empty.GetMaxSymbolSize(), 0);
    ASSERT_EQ(empty.WinEffectsThresholds().size(), 3u);
    EXPECT_EQ(empty.WinEffectsThresholds()[0].name, "Big Win");
    EXPECT_EQ(empty.WinEffectsThresholds()[2].threshold, 30);

    empty.bonusGamePurchasePackages = {{BonusGameTier::TIER_1, 50, ""}, {BonusGameTier::TIER_2, 100, ""}};
    EXPECT_TRUE(empty.ValidateBonusGamePurchasePackages());
    // Multipliers must rise strictly from package to package: 50 then 100 passes, 50 then 50 does
    // not.
    empty.bonusGamePurchasePackages[1].betMultiplier = 50;
    EXPECT_FALSE(empty.ValidateBonusGamePurchasePackages());
}

TEST(GlobalSlotsDataTest, AvailableBetsKeepListOrderAndNextStakeIsTheFirstLocked) {
    GlobalSlotsData data;
    // Each pair is a bet's value and the level it requires. The levels are deliberately out of
    // order, 1000 opening before 500, so a search that stops at the first locked bet would be
    // caught.
    data.UpdateBetsList({{100, 1}, {200, 1}, {500, 5}, {1000, 3}, {2000, 10}});
    std::vector<std::int64_t> values;
    for (const auto& bet : data.GetAvailableBets(5)) values.push_back(bet.value);
    EXPECT_EQ(values, (std::vector<std::int64_t>{100, 200, 500, 1000}));
    EXPECT_EQ(data.GetAvailableBets(0).size(), 0u);
    ASSERT_TRUE(data.GetNextAvailableStake(3).has_value());
    // At level 3 the 500 is the first locked entry, although the dearer 1000 after it is already
    // open. At level 5 both are open and 2000 is next.
    EXPECT_EQ(data.GetNextAvailableStake(3)->value, 500);
    EXPECT_EQ(data.GetNextAvailableStake(5)->value, 2000);
    EXPECT_FALSE(data.GetNextAvailableStake(10).has_value());
}

namespace {
// Counts how often the coin sum is really computed, to show that WonCoins asks for it once and
// then answers from the kept value. The counter is mutable because GetWonCoins is const.
class CountingRound final : public BaseSlotRoundResult {
public:
    using BaseSlotRoundResult::BaseSlotRoundResult;
    bool HasBonusGameResult() const override { return false; }
    std::int64_t GetWonCoins() const override {
        ++calls;
        return BaseSlotRoundResult::GetWonCoins();
    }
    mutable int calls = 0;
};

// Builds a line hit of three with no cells, as the coin sums need only the symbol and payout. The
// hit holds a pointer, so the symbol must outlive it.
KVSlotLinesHitResult LineHit(const SlotSymbol* symbol, std::int64_t payout) {
    return {0, {}, 3, {}, 0, symbol, payout};
}
}  // namespace

TEST(RoundResultTest, EachHitIsTruncatedOnItsOwn) {
    SlotSymbol a("A", "150", "");
    CountingRound round({}, {}, {LineHit(&a, 150)}, 3);
    // 150 × 3 / 100 is 4.5, cut to 4. Two such hits give 4 + 4 = 8; adding first and dividing once
    // would give 9.
    EXPECT_EQ(round.WonCoins(), 4);
    CountingRound twice({}, {}, {LineHit(&a, 150), LineHit(&a, 150)}, 3);
    EXPECT_EQ(twice.WonCoins(), 8);
    EXPECT_EQ(twice.WonCoins(), 8);
    EXPECT_EQ(twice.calls, 1);
    twice.LineHitResults.clear();
    EXPECT_EQ(twice.WonCoins(), 8);  // the first read is kept
}

namespace {
// One scatter symbol of each payout type, and a hit of n instances of one of them.
struct ScatterKinds {
    SlotSymbol coins{"C", "0,50", SlotSymbol::KVPayoutType::COINS};
    SlotSymbol spins{"F", "0,0,10", SlotSymbol::KVPayoutType::FREE_SPINS};
    SlotSymbol bonus{"B", "2", SlotSymbol::KVPayoutType::BONUS_GAME};
    SlotSymbol custom{"X", "500", SlotSymbol::KVPayoutType::CUSTOM};
    static KVSlotScatterHitResult Hit(const SlotSymbol& s, int n) {
        // The n entries are copies of one instance and share its id, which is enough where only
        // their number counts.
        return KVSlotScatterHitResult{&s, std::vector<SlotSymbolInstance>(static_cast<std::size_t>(n), SlotSymbolInstance(s))};
    }
};
}  // namespace

TEST(RoundResultTest, ScattersAddCoinsFreeSpinsOrBonusGamesByPayoutType) {
    const ScatterKinds k;
    // At a bet of 100 a payout equals its coins: two C pay 50. Three F give 10 free spins, one B
    // gives 2 bonus games, and the 500 of the custom symbol goes into none of the sums.
    SimpleSlotRoundResult round({}, {k.Hit(k.coins, 2), k.Hit(k.spins, 3), k.Hit(k.bonus, 1), k.Hit(k.custom, 1)}, {},
                                100);
    EXPECT_EQ(round.WonCoins(), 50);
    EXPECT_EQ(round.WonFreeSpins(), 10);
    EXPECT_EQ(round.WonBonusGames(), 2);
}

namespace {
// A machine's round with sums of its own, read through the common Totals.
class OwnSumsRound final : public BaseSlotRoundResult {
public:
    using BaseSlotRoundResult::BaseSlotRoundResult;
    bool HasBonusGameResult() const override { return true; }
    std::int64_t GetWonCoins() const override { return 7; }
    // Adds to the base sum instead of replacing it, so the test also sees that the base part still
    // runs.
    std::int64_t WonFreeSpins() const override { return BaseSlotRoundResult::WonFreeSpins() + 1; }
    std::int64_t WonBonusGames() const override { return 3; }
};
}  // namespace

// Totals is what the free-spin chain reads of a round: the plain round's one pass must give what the
// separate sums give (coins already kept included), and a machine's overrides must be heard, also
// where the chain reads them.
TEST(RoundResultTest, TotalsGiveWhatTheSeparateSumsGive) {
    SlotSymbol a("A", "150", "");
    const ScatterKinds k;
    const std::vector<KVSlotScatterHitResult> scatters{k.Hit(k.coins, 2), k.Hit(k.spins, 3), k.Hit(k.bonus, 1),
                                                       k.Hit(k.custom, 1), k.Hit(k.spins, 3)};
    SimpleSlotRoundResult plain({}, scatters, {LineHit(&a, 150)}, 3);
    const RoundTotals totals = plain.Totals();
    EXPECT_EQ(totals.wonCoins, 5);  // 150 × 3 / 100 and 50 × 3 / 100, each truncated
    // The two hits of three F are paid separately, 10 + 10. Counted as one hit of six they would
    // give only 10.
    EXPECT_EQ(totals.wonFreeSpins, 20);
    EXPECT_EQ(totals.wonBonusGames, 2);
    EXPECT_FALSE(totals.hasBonusGame);
    EXPECT_EQ(plain.WonCoins(), 5);
    // A fresh round, because plain has already kept its coins and would not show that ChainTotals
    // can sum them itself.
    const SimpleSlotRoundResult chained({}, scatters, {LineHit(&a, 150)}, 3);
    const RoundTotals read = chained.ChainTotals();
    EXPECT_EQ(std::tie(read.wonCoins, read.wonFreeSpins, read.wonBonusGames, read.hasBonusGame),
              std::tie(totals.wonCoins, totals.wonFreeSpins, totals.wonBonusGames, totals.hasBonusGame))
        << "the chain's inline read gives the same";

    SimpleSlotRoundResult kept({}, {}, {LineHit(&a, 150)}, 3);
    EXPECT_EQ(kept.WonCoins(), 4);
    // With its hits gone, a new sum would be 0, so a result of 4 can only come from the kept
    // value.
    kept.LineHitResults.clear();
    EXPECT_EQ(kept.Totals().wonCoins, 4) << "the first read is kept";

    const OwnSumsRound own({}, {k.Hit(k.spins, 3)}, {LineHit(&a, 150)}, 3);
    const RoundTotals owns = own.ChainTotals();
    // The overrides win over the base sums, which would give 4 coins, 10 free spins and no bonus
    // game.
    EXPECT_EQ(owns.wonCoins, 7);
    EXPECT_EQ(owns.wonFreeSpins, 11);
    EXPECT_EQ(owns.wonBonusGames, 3);
    EXPECT_TRUE(owns.hasBonusGame);
}

// A pooled round handed out again sums its new hits at its new bet, not the coins kept last time.
TEST(RoundResultTest, APooledRoundHandedOutAgainSumsItsNewRound) {
    SlotSymbol a("A", "150", "");
    RoundResultPool<SimpleSlotRoundResult> pool;
    const SimpleSlotRoundResult* first = nullptr;
    {
        const auto round = pool.Acquire(3);
        // Kept only to compare addresses after the round has gone back to the pool at the end of
        // this block.
        first = round.get();
        auto sink = round->LineHitSink();
        sink.Next().Set(0, {}, 3, 0, &a, 150);
        // This read makes the round keep 4 coins, which is what the next holder must not see.
        EXPECT_EQ(round->Totals().wonCoins, 4);
    }
    const auto again = pool.Acquire(100);
    // If the pool gave out another object, the checks below would prove nothing about reuse.
    ASSERT_EQ(again.get(), first);
    EXPECT_TRUE(again->LineHitResults.empty());
    EXPECT_EQ(again->Totals().wonCoins, 0);
    const auto held = pool.Acquire(100);
    EXPECT_NE(held.get(), again.get()) << "a round still held is passed over";
}

// A hit's cells: a few kept in the list itself, more moved to the heap, in order either way.
TEST(SlotPositionListTest, GrowsPastItsOwnCellsAndCopiesAndMovesThem) {
    SlotPositionList cells;
    std::vector<SlotPosition> expected;
    // Fills the list exactly to its own capacity; one more cell would move it to the heap.
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(SlotPositionList::kInline); ++i) {
        cells.emplace_back(i, i + 1);
        expected.emplace_back(i, i + 1);
    }
    EXPECT_FALSE(cells.OnHeap());
    // There is no heap block to hand over here, so the cells themselves must reach the new list,
    // and the source must end up empty.
    SlotPositionList inlineMoved(std::move(cells));
    EXPECT_TRUE(cells.empty());
    EXPECT_EQ(inlineMoved, expected);

    for (std::int32_t i = 0; i < 20; ++i) {
        inlineMoved.push_back({9, i});
        expected.emplace_back(9, i);
    }
    EXPECT_TRUE(inlineMoved.OnHeap());
    EXPECT_EQ(inlineMoved, expected);
    const SlotPositionList copy = inlineMoved;
    EXPECT_EQ(copy, expected);
    SlotPositionList heapMoved;
    // Gives the target a cell of its own, to show that move assignment discards it.
    heapMoved.push_back({7, 7});
    heapMoved = std::move(inlineMoved);
    EXPECT_TRUE(inlineMoved.empty());
    EXPECT_FALSE(inlineMoved.OnHeap()) << "the moved-from list is back on its own cells";
    EXPECT_EQ(heapMoved, expected);
    EXPECT_EQ(heapMoved.ToVector(), expected);

    // Emptied, a list keeps its heap storage for the next hit.
    const auto capacity = heapMoved.capacity();
    heapMoved.clear();
    EXPECT_TRUE(heapMoved.empty());
    EXPECT_TRUE(heapMoved.OnHeap());
    EXPECT_EQ(heapMoved.capacity(), capacity);
    // Assigning replaces the content: only the first two cells remain, not two added to the old
    // ones.
    heapMoved.assign(expected.begin(), expected.begin() + 2);
    EXPECT_EQ(heapMoved, (std::vector<SlotPosition>{{0, 1}, {1, 2}}));

    // A chain along a pay line: the first reels of the line, whether the line fits in the list or not.
    const std::vector<std::int32_t> shortLine{2, 1, 0}, longLine{0, 1, 2, 3, 4, 3, 2, 1};
    SlotPositionList chain;
    // Cell i is reel i with the row the line gives for it, so a chain of 2 on {2, 1, 0} is {0, 2}
    // and {1, 1}.
    chain.AssignLine(shortLine, 2);
    EXPECT_EQ(chain, (std::vector<SlotPosition>{{0, 2}, {1, 1}}));
    chain.AssignLine(longLine, 7);
    EXPECT_EQ(chain, (std::vector<SlotPosition>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 3}, {6, 2}}));
    // A short chain after a long one must leave nothing of the seven earlier cells.
    chain.AssignLine(shortLine, 3);
    EXPECT_EQ(chain, (std::vector<SlotPosition>{{0, 2}, {1, 1}, {2, 0}}));
}

// A pooled round keeps the storage of a hit that outgrew its own cells for the next round's hits,
// and drops the hits whose cells lay in themselves.
TEST(RoundResultTest, APooledRoundKeepsOnlyTheHitsThatHoldStorage) {
    SlotSymbol a("A", "150", "");
    RoundResultPool<SimpleSlotRoundResult> pool;
    {
        const auto round = pool.Acquire(100);
        auto sink = round->LineHitSink();
        auto& big = sink.Next();
        // Spreads 25 cells over five reels of five rows: cell 7 becomes reel 1, row 2.
        for (std::int32_t cell = 0; cell < 25; ++cell) big.HitPositions.emplace_back(cell / 5, cell % 5);
        big.Set(-1, {}, 25, 0, &a, 150);
        auto& small = sink.Next();
        small.HitPositions.emplace_back(0, 0);
        small.Set(0, {}, 1, 0, &a, 150);
    }
    const auto again = pool.Acquire(100);
    // The list looks empty although the big hit's storage is retained behind it, to be handed out
    // by Next.
    EXPECT_TRUE(again->LineHitResults.empty());
    auto sink = again->LineHitSink();
    auto& first = sink.Next();
    EXPECT_TRUE(first.HitPositions.empty());
    EXPECT_GE(first.HitPositions.capacity(), 25u) << "the big hit's storage is handed out again";
    auto& second = sink.Next();
    EXPECT_FALSE(second.HitPositions.OnHeap());
    EXPECT_EQ(second.LineIndex, -1) << "a new hit, not the dropped one";
    EXPECT_EQ(second.HitSymbol, nullptr);
}

TEST(RoundResultTest, CoinProductsBeyond64BitsThrowInsteadOfWrapping) {
    SlotSymbol a("A", "1", "");
    // The product with 3 passes the 64-bit limit even though the result after dividing by 100
    // would fit, so the multiplication itself has to be checked.
    SimpleSlotRoundResult round({}, {}, {LineHit(&a, INT64_MAX / 2)}, 3);
    EXPECT_THROW(round.WonCoins(), std::overflow_error);
    // 100 × INT64_MAX is already too large, and two wins of INT64_MAX coins could not be added
    // either.
    SimpleSlotRoundResult sum({}, {}, {LineHit(&a, 100), LineHit(&a, 100)}, INT64_MAX);
    EXPECT_THROW(sum.WonCoins(), std::overflow_error);
}

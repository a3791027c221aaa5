/*
 * Plays a round from the paid draw to the last respin and writes it into a pooled result. Wild
 * values are drawn before the hits are looked for, and the hits are then multiplied in place, so
 * each hit list may be processed only once. The bonus game repeats the same steps on its own
 * screens with a growing list of sticky wilds. That list and its cell flags are members only to
 * reuse their storage, and they are refilled at the start of each bonus game.
 */
#include "slots/machines/DaDadaDaraduvur/DaDadaDaraduvurSlotController.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/random/WeightedRandom.h"

namespace game {

DaDadaDaraduvurSlotController::DaDadaDaraduvurSlotController(Services services,
                                                             KVSlotSymbolsProvider* bonusGameSymbolsProvider_,
                                                             platform::Random& random)
    : KVSlotController(services), bonusGameSymbolsProvider(bonusGameSymbolsProvider_), _random(&random) {
    if (SymbolsProvider() == nullptr || bonusGameSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument(
            "the DaDadaDaraduvur machine needs its base and respin symbols providers and its hit checker");
    // Called from a constructor, the virtual call runs this class's version, even if a subclass
    // were to override it.
    Initialize();
}

void DaDadaDaraduvurSlotController::Initialize() {
    _configuration = dynamic_cast<const DaDadaDaraduvurConfiguration*>(&Config());
    if (_configuration == nullptr)
        throw std::invalid_argument("the DaDadaDaraduvur machine needs a DaDadaDaraduvurConfiguration");
    // One flag for each of the 5 × 4 = 20 cells.
    _sticky.assign(static_cast<std::size_t>(DaDadaDaraduvurConfiguration::Reels * DaDadaDaraduvurConfiguration::Rows), 0);
}

std::size_t DaDadaDaraduvurSlotController::CellIndex(std::int32_t reel, std::int32_t row) const {
    // Reel 2, row 3 gives 2 × 4 + 3 = 11. The row must stay below 4, or the index lands in the
    // next reel.
    return static_cast<std::size_t>(reel * DaDadaDaraduvurConfiguration::Rows + row);
}

void DaDadaDaraduvurSlotController::DrawMultipliersForWildSymbols(const SlotGrid& grid, const std::vector<char>* skip,
                                                                 std::vector<WildMultiplierInfo>& into) {
    const auto& variants = _configuration->WildSymbol().WildSymbolVariants();
    for (std::int32_t reel = 0; reel < static_cast<std::int32_t>(grid.size()); ++reel) {
        const auto& column = grid[static_cast<std::size_t>(reel)];
        for (std::int32_t row = 0; row < static_cast<std::int32_t>(column.size()); ++row) {
            const auto& instance = column[static_cast<std::size_t>(row)];
            if (instance.Symbol() == nullptr || instance.Symbol()->matchType != SlotSymbol::KVMatchType::WILD_LINE)
                continue;
            if (skip != nullptr && (*skip)[CellIndex(reel, row)] != 0) continue;
            // The look is drawn first because the multiplier comes from that look's own list.
            // Swapping or adding draws changes every later result of a seeded run.
            const auto& variant =
                variants[WeightedRandom::DrawIndex(variants, &DaDadaDaraduvurWildSymbolConfig::Weight, *_random)];
            const auto& entry = variant.multipliers[WeightedRandom::DrawIndex(
                variant.multipliers, &DaDadaDaraduvurWildSymbolMultiplier::Weight, *_random)];
            // The entry points to the look inside the configuration, so the configuration must
            // outlive the results.
            into.push_back({&variant, {reel, row}, entry.multiplier, instance.Serial()});
        }
    }
}

std::int64_t DaDadaDaraduvurSlotController::WildMultiplierSum(const KVSlotLinesHitResult& hit,
                                                              const std::vector<WildMultiplierInfo>& wilds) {
    std::int64_t sum = 0;
    for (const auto& position : hit.HitPositions)
        for (const auto& wild : wilds)
            if (wild.SymbolPosition == position) sum += wild.Multiplier;
    return sum;
}

void DaDadaDaraduvurSlotController::ProcessLineHits(std::vector<KVSlotLinesHitResult>& hits,
                                                    const std::vector<WildMultiplierInfo>& wilds) {
    for (auto& hit : hits) {
        if (!hit.HitWithWild) continue;
        const std::int64_t sum = WildMultiplierSum(hit, wilds);
        // A sum of 0 comes from a hit whose wilds carry no values, and multiplying by it would
        // wipe out the payout. With a sum of 5, a payout of 50 becomes 250.
        if (sum >= 2) hit.PayoutValue = CheckedMul(hit.PayoutValue, sum);
    }
}

void DaDadaDaraduvurSlotController::PlayBonusGame(const std::vector<WildMultiplierInfo>& initialWilds,
                                                  DaDadaDaraduvurRoundResult& result) {
    auto& bonus = result.StartBonusGame();
    bonus.InitialStickyWilds = initialWilds;
    // A working copy that grows with each respin, while the initial list in the result stays as
    // the paid screen left it.
    _stickyWilds = initialWilds;
    std::fill(_sticky.begin(), _sticky.end(), 0);
    for (const auto& wild : _stickyWilds) _sticky[CellIndex(wild.SymbolPosition.first, wild.SymbolPosition.second)] = 1;
    const SlotSymbol& wildSymbol = *_configuration->WildSymbol().symbol;
    std::int32_t respinsLeft = Respins;
    while (respinsLeft > 0) {
        auto& round = result.NextBonusRound();
        bonusGameSymbolsProvider->DrawSymbolsInto(round.SymbolsDraw);
        // The sticky wilds are put over the fresh draw before the hits are looked for, so they
        // take part in the respin's lines. They are line wilds too, and without the flags the next
        // step would draw them new values.
        for (const auto& wild : _stickyWilds)
            round.SymbolsDraw[static_cast<std::size_t>(wild.SymbolPosition.first)]
                             [static_cast<std::size_t>(wild.SymbolPosition.second)] = SlotSymbolInstance(wildSymbol);
        DrawMultipliersForWildSymbols(round.SymbolsDraw, &_sticky, round.StickyWildsAdded);
        for (const auto& wild : round.StickyWildsAdded) {
            _stickyWilds.push_back(wild);
            _sticky[CellIndex(wild.SymbolPosition.first, wild.SymbolPosition.second)] = 1;
        }
        auto lines = result.BonusRoundHitSink(round);
        HitChecker()->FindLineHits(round.SymbolsDraw, lines);
        // The new wilds have joined the list by now, so they already multiply the hits of the
        // respin they landed in.
        ProcessLineHits(round.LineHitResults, _stickyWilds);
        round.RespinsReset = !round.StickyWildsAdded.empty();
        // With no wild in the first respin the count goes from 3 to 2, a wild in the second sets
        // it back to 3, and three empty respins then end the game after five. Each reset fills at
        // least one of the 20 cells, so the loop must end.
        respinsLeft = round.RespinsReset ? Respins : respinsLeft - 1;
        round.RespinsLeft = respinsLeft;
        round.StickyWilds = _stickyWilds;
    }
}

std::shared_ptr<const BaseSlotRoundResult> DaDadaDaraduvurSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                                    std::int64_t, const SlotGrid*) {
    auto result = _rounds.Acquire(bet);
    SymbolsProvider()->DrawSymbolsInto(result->FirstDraw);
    DrawMultipliersForWildSymbols(result->FirstDraw, nullptr, result->MultipliersInfo);
    auto lines = result->LineHitSink();
    HitChecker()->FindLineHits(result->FirstDraw, lines);
    ProcessLineHits(result->LineHitResults, result->MultipliersInfo);
    // Values are drawn only for line wilds, so the size of this list is their number on the
    // screen. With a threshold of 3, three of them start the bonus game and two do not.
    if (static_cast<std::int32_t>(result->MultipliersInfo.size()) >= _configuration->WildsCountToFireBonusGame())
        PlayBonusGame(result->MultipliersInfo, *result);
    (void)result->WonCoins();
    return result;
}

}  // namespace game

/*
 * Plays a round as a fixed chain: draw a screen, perhaps overwrite cells with jackpot symbols,
 * find the hits, and draw the gift bonus if a scatter asks for it. Each step reads what the one
 * before left in the pooled result, so the order matters. Random values come from one shared
 * source, and the number and order of draws decide what a seed produces. The candidate list is a
 * scratch buffer that each insertion refills.
 */
#include "slots/machines/VudiraDadurude/VudiraDadurudeSlotController.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/random/WeightedRandom.h"
#include "platform/services/Log.h"

namespace game {

namespace {

// A null configuration and one of another type both fail the cast. The jackpot symbol is tested
// here because later code dereferences it without a check.
const VudiraDadurudeConfiguration& RequireConfiguration(const KVSlotController::Services& services) {
    const auto* config = dynamic_cast<const VudiraDadurudeConfiguration*>(services.config);
    if (config == nullptr) throw std::invalid_argument("the VudiraDadurude machine needs a VudiraDadurudeConfiguration");
    if (config->JackpotSymbol() == nullptr) throw std::invalid_argument("the VudiraDadurude machine needs its jackpot symbol");
    return *config;
}

// A draw of r hits chance p when r <= p; a chance of 0 never hits, not even on a draw of exactly 0.
bool Hits(float r, float p) { return p > 0 && r <= p; }

}  // namespace

VudiraDadurudeSlotController::VudiraDadurudeSlotController(Services services, platform::Random& random)
    : KVSlotController(services), _random(&random), _configuration(&RequireConfiguration(services)) {
    if (SymbolsProvider() == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument("the VudiraDadurude machine needs its symbols provider and its hit checker");
    // The cell list is built once; reserving its size lets insertions refill the candidates
    // without allocating.
    _cells = _configuration->GetIndexesForReels(nullptr, nullptr);
    _candidates.reserve(_cells.size());
    DeclareNoPersistentEffects<VudiraDadurudeSlotController>();
}

void VudiraDadurudeSlotController::Initialize() {
    // A configuration of another type leaves the earlier pointer in place.
    if (const auto* config = dynamic_cast<const VudiraDadurudeConfiguration*>(&Config())) _configuration = config;
}

void VudiraDadurudeSlotController::InsertJackpotSymbols(SlotGrid& grid, std::int32_t count) {
    // The previous insertion erased the cells it used, so the full list is restored first.
    _candidates.assign(_cells.begin(), _cells.end());
    const SlotSymbol& jackpot = *_configuration->JackpotSymbol();
    for (std::int32_t i = 0; i < count; ++i) {
        if (_candidates.empty()) {
            platform::Log::Error("You are trying to insert more Jackpot Symbols than is it possible!");
            return;
        }
        const auto k = static_cast<std::size_t>(_random->Range(0, static_cast<int>(_candidates.size())));
        const auto [reel, row] = _candidates[k];
        grid.at(static_cast<std::size_t>(reel)).at(static_cast<std::size_t>(row)) = SlotSymbolInstance(jackpot);
        // Removing the chosen cell is what keeps the positions distinct: the next pick is made
        // among the remaining ones.
        _candidates.erase(_candidates.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

std::int64_t VudiraDadurudeSlotController::BonusGameWin(std::int64_t bet, std::int32_t count) const {
    // Integer division comes first: a payout of 250 at bet 10 wins 2 × 10 = 20, not 25.
    return CheckedMul(_configuration->JackpotSymbol()->GetPayoutForChainHitLength(count) / 100, bet);
}

void VudiraDadurudeSlotController::GetBonusGameRounds(std::int64_t bet, VudiraDadurudeRoundResult::BonusGameResults& bonus) {
    const std::int32_t required = _configuration->RequiredNumberOfJackpotSymbolsToWinJackpot();
    const auto& chances = _configuration->BonusGameConfig().NextJackpotSymbolHitChanceByCollectedJackpotSymbolsCount();
    bonus.BonusGameRounds.clear();
    std::int32_t collected = 0;
    bool hit = false;
    // At least one gift is opened. With 3 required, two hits and a miss record the totals 1, 2 and
    // 2, none of them a jackpot, and the win is for 2 symbols.
    do {
        const auto chance = chances.find(collected);
        // The table covers counts from 0 to one below the required number, the range this loop can
        // ask for. A missing key counts as 0, which ends the bonus.
        const float p = chance == chances.end() ? 0.0f : chance->second;
        hit = Hits(_random->value(), p);
        if (hit) ++collected;
        bonus.BonusGameRounds.push_back({hit, collected, collected >= required});
    } while (hit && collected < required);
    bonus.WonCoins = BonusGameWin(bet, collected);
}

std::shared_ptr<const BaseSlotRoundResult> VudiraDadurudeSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                                   std::int64_t freeSpins, const SlotGrid*) {
    auto result = _rounds.Acquire(bet);
    SymbolsProvider()->DrawSymbolsInto(result->FirstDraw);
    // The free-spin test comes first, so a free spin takes no random value for the insertion.
    // Swapping the two conditions would shift all later draws.
    if (freeSpins == 0 && Hits(_random->value(), _configuration->AnyJackpotSymbolDrawProbability())) {
        const auto& entry = WeightedRandom::Draw(_configuration->NumberOfDrawnJackpotSymbolsConfig(),
                                                 &JackpotSymbolsCountConfig::Weight, *_random);
        result->NumberOfJackpotSymbolsInDraw = entry.Quantity();
        InsertJackpotSymbols(result->FirstDraw, entry.Quantity());
        result->IsJackpotHitInNormalGame = entry.Quantity() >= _configuration->RequiredNumberOfJackpotSymbolsToWinJackpot();
    }
    // Runs after the insertion so that inserted symbols take part in the hits.
    FindHits(*result);
    const auto& hits = result->ScatterHitResults;
    const bool bonusHit = std::any_of(hits.begin(), hits.end(), [](const KVSlotScatterHitResult& hit) {
        return hit.Symbol != nullptr && hit.Symbol->payoutType == SlotSymbol::KVPayoutType::BONUS_GAME;
    });
    // Bonus() marks the result as having a bonus, so it is called only on a hit, and the rounds
    // are drawn before the coins are totalled below.
    if (bonusHit) GetBonusGameRounds(bet, result->Bonus());
    (void)result->WonCoins();
    return result;
}

}  // namespace game

/*
 * Plays a round by taking the plain round first and then, if the bonus scatter pays, filling a
 * board game inside the same result. Initialize must have run before either override, since both
 * use the configuration it stores, and the constructor calls it.
 */
#include "slots/machines/ZedadodaRodaduzev/ZedadodaRodaduzevSlotController.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace game {

ZedadodaRodaduzevSlotController::ZedadodaRodaduzevSlotController(Services services, platform::Random& random)
    : KVSlotController(services), _random(&random) {
    if (SymbolsProvider() == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument("the ZedadodaRodaduzev machine needs its symbols provider and its hit checker");
    // A virtual call made in a constructor runs this class's own version; _random is already set,
    // which the board game built there needs.
    Initialize();
}

void ZedadodaRodaduzevSlotController::Initialize() {
    const auto* configuration = dynamic_cast<const ZedadodaRodaduzevConfiguration*>(&Config());
    if (configuration == nullptr || configuration->BonusGameSymbol() == nullptr || configuration->WildSymbol() == nullptr)
        throw std::invalid_argument("the ZedadodaRodaduzev machine needs a ZedadodaRodaduzevConfiguration with its symbols");
    // Repeated calls with the same configuration keep the existing board game and skip list;
    // another configuration replaces both.
    if (_configuration == configuration && _bonusGame) return;
    _configuration = configuration;
    _bonusGame = std::make_unique<ZedadodaRodaduzevBonusGame>(*configuration, *_random);
    _purchaseSkips = {configuration->BonusGameSymbol(), configuration->WildSymbol()};
    for (const auto& symbol : configuration->Symbols())
        if (symbol->symbolSize > 1) _purchaseSkips.push_back(symbol.get());
}

std::shared_ptr<const BaseSlotRoundResult> ZedadodaRodaduzevSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                                     std::int64_t,
                                                                                     const SlotGrid* firstDraw) {
    auto result = PlayPlainRound(_rounds, *SymbolsProvider(), bet, firstDraw);
    for (const auto& hit : result->ScatterHitResults) {
        if (hit.Symbol->payoutType != SlotSymbol::KVPayoutType::CUSTOM ||
            hit.Symbol->matchType != SlotSymbol::KVMatchType::SCATTER)
            continue;
        if (hit.PayoutValue() > 0) _bonusGame->SimulateBonusGame(bet, result->StartBonusGame());
        // Reached even when the hit pays 0, so a later CUSTOM scatter can't start or refill the
        // board game.
        break;
    }
    (void)result->WonCoins();
    // The total is asked for only after the board game is filled, because it includes that game's
    // win.
    return result;
}

SlotGrid ZedadodaRodaduzevSlotController::BonusGameSymbolsDraw(BonusGameTier) {
    // Sorting random keys picks distinct reels: keys 0.7, 0.2, 0.9, 0.1, 0.4 put the bonus symbols
    // on reels 3, 1 and 4.
    std::array<std::pair<float, std::int32_t>, ZedadodaRodaduzevConfiguration::PurchaseReels> keys;
    for (std::int32_t reel = 0; reel < ZedadodaRodaduzevConfiguration::PurchaseReels; ++reel)
        keys[static_cast<std::size_t>(reel)] = {_random->value(), reel};
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    SlotGrid grid;
    SymbolsProvider()->DrawSymbolsInto(grid, _purchaseSkips);
    const SlotSymbol& bonus = *_configuration->BonusGameSymbol();
    for (std::int32_t i = 0; i < ZedadodaRodaduzevConfiguration::BoughtBonusSymbols; ++i) {
        auto& reel = grid.at(static_cast<std::size_t>(keys[static_cast<std::size_t>(i)].second));
        // The row range comes from the chosen reel's own length, so reels of different heights
        // work.
        const auto row = _random->Range(0, static_cast<int>(reel.size()));
        reel[static_cast<std::size_t>(row)] = SlotSymbolInstance(bonus);
    }
    return grid;
}

}  // namespace game

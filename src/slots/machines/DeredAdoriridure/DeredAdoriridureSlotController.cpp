#include "slots/machines/DeredAdoriridure/DeredAdoriridureSlotController.h"

#include <stdexcept>

namespace game {
namespace {

const DeredAdoriridureConfiguration* RequireConfiguration(const BaseSlotConfig& config) {
    const auto* configuration = dynamic_cast<const DeredAdoriridureConfiguration*>(&config);
    if (configuration == nullptr)
        throw std::invalid_argument("the DeredAdoriridure machine needs a DeredAdoriridureConfiguration");
    return configuration;
}

}  // namespace

DeredAdoriridureSlotController::DeredAdoriridureSlotController(Services services,
                                                               KVSlotSymbolsProvider* freeSpinsSymbolsProvider,
                                                               KVSlotSymbolsProvider* mysterySymbolsProvider,
                                                               platform::Random& random)
    : KVSlotController(services), _freeSpinsSymbolsProvider(freeSpinsSymbolsProvider), _random(&random) {
    if (SymbolsProvider() == nullptr || freeSpinsSymbolsProvider == nullptr || mysterySymbolsProvider == nullptr ||
        HitChecker() == nullptr)
        throw std::invalid_argument(
            "the DeredAdoriridure machine needs its base, free-spin and respin symbols providers and its hit checker");
    _configuration = RequireConfiguration(Config());
    _mysteryConfiguration.mysterySymbolsProvider = mysterySymbolsProvider;
    Initialize();
}

void DeredAdoriridureSlotController::Initialize() {
    _configuration = RequireConfiguration(Config());
    _mysteryConfiguration.mysterySymbolsConfigurationsList =
        _configuration->mysterySymbolsConfiguration.MysterySymbolsConfigurationsList();
    _mysterySymbolsSession.emplace(*HitChecker(), _configuration->MysterySymbolScatter(),
                                   _configuration->MysterySymbolLine(), _configuration->FreeSpinsSymbol(),
                                   _mysteryConfiguration, *_random);
}

std::shared_ptr<const BaseSlotRoundResult> DeredAdoriridureSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                                     std::int64_t freeSpins,
                                                                                     const SlotGrid*) {
    KVSlotSymbolsProvider& provider = freeSpins > 0 ? *_freeSpinsSymbolsProvider : *SymbolsProvider();
    provider.DrawSymbolsInto(_screen);
    auto mystery = _mysterySymbolsSession->ComputeRound(_screen, freeSpins);
    SlotGrid screen = mystery.FinalSymbolsState();
    auto lines = mystery.LineHitResults() ? *mystery.LineHitResults() : HitChecker()->GetLinesHitResults(screen);
    auto scatters =
        mystery.ScatterHitResults() ? *mystery.ScatterHitResults() : HitChecker()->GetScatterHitResults(screen);
    auto result = std::make_shared<DeredAdoriridureRoundResult>(std::move(screen), std::move(scatters),
                                                                std::move(lines), bet, std::move(mystery));
    (void)result->WonCoins();
    return result;
}

}  // namespace game

#include "slots/machines/DodozOvov/DodozOvovSlotController.h"

#include <stdexcept>

namespace game {
namespace {

const DodozOvovConfiguration* RequireConfiguration(const BaseSlotConfig& config) {
    const auto* configuration = dynamic_cast<const DodozOvovConfiguration*>(&config);
    if (configuration == nullptr) throw std::invalid_argument("the DodozOvov machine needs a DodozOvovConfiguration");
    return configuration;
}

}  // namespace

DodozOvovSlotController::DodozOvovSlotController(Services services,
                                                 DodozOvovRandomSymbolsProvider* freeSpinsSymbolsProvider,
                                                 platform::Random& random)
    : KVSlotController(services), _freeSpinsSymbolsProvider(freeSpinsSymbolsProvider), _random(&random) {
    if (dynamic_cast<DodozOvovRandomSymbolsProvider*>(SymbolsProvider()) == nullptr ||
        freeSpinsSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument(
            "the DodozOvov machine needs DodozOvov base and free-spin symbols providers and its hit checker");
    Initialize();
}

void DodozOvovSlotController::Initialize() {
    _configuration = RequireConfiguration(Config());
    _symbolsProvider = dynamic_cast<DodozOvovRandomSymbolsProvider*>(SymbolsProvider());
    _dodozOvovStickySymbolsSession.emplace(*HitChecker(), *_freeSpinsSymbolsProvider,
                                           _configuration->ReelsSizes().front());
}

void DodozOvovSlotController::DrawReelSymbolSizes(std::vector<std::int32_t>& sizes) {
    const auto& table = _configuration->ColumnsDrawChanceConfigurations();
    sizes.clear();
    for (std::int32_t reel = 0; reel < _configuration->ReelsCount(); ++reel) {
        std::int64_t target = _random->RangeInt64(1, _configuration->ColumnsWeightSum() + 1);
        std::int32_t drawn = table.back().symbolSize;
        for (const auto& entry : table) {
            target -= entry.weight;
            if (target <= 0) {
                drawn = entry.symbolSize;
                break;
            }
        }
        sizes.push_back(drawn);
    }
}

std::shared_ptr<const BaseSlotRoundResult> DodozOvovSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                              std::int64_t freeSpins,
                                                                              const SlotGrid* firstDraw) {
    SlotGrid screen;
    if (firstDraw != nullptr) {
        screen = *firstDraw;
    } else {
        DrawReelSymbolSizes(_sizes);
        (freeSpins < 1 ? *_symbolsProvider : *_freeSpinsSymbolsProvider).DrawSymbolsFromTemplate(_sizes, screen);
    }
    std::vector<KVSlotLinesHitResult> lines;
    std::optional<DodozOvovStickySymbolsRoundResult> session;
    if (freeSpins < 1) {
        HitSink<KVSlotLinesHitResult> sink(lines);
        HitChecker()->FindLineHits(screen, sink);
    } else {
        session = _dodozOvovStickySymbolsSession->ComputeRound(screen);
    }
    std::vector<KVSlotScatterHitResult> scatters;
    HitSink<KVSlotScatterHitResult> scatterSink(scatters);
    HitChecker()->FindScatterHits(screen, scatterSink);
    // At most one free-spins hit counts: the first, moved to the end.
    const auto isFreeSpins = [](const KVSlotScatterHitResult& hit) {
        return hit.Symbol->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS;
    };
    for (std::size_t i = 0; i < scatters.size(); ++i)
        if (isFreeSpins(scatters[i])) {
            KVSlotScatterHitResult first = std::move(scatters[i]);
            std::erase_if(scatters, isFreeSpins);
            scatters.push_back(std::move(first));
            break;
        }
    auto result = std::make_shared<DodozOvovRoundResult>(std::move(screen), std::move(session), std::move(scatters),
                                                         std::move(lines), bet);
    (void)result->WonCoins();
    return result;
}

}  // namespace game

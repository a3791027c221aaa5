/*
 * Plays one round from drawn sizes to checked hits. PlayRound draws a size per reel, has the base
 * or free-spin provider fill the screen, and then either looks for line hits or runs the sticky
 * session; scatter hits are taken from the first screen in both cases. The free spin count passed
 * in picks the path: below 1 is a paid round. Size lists, session and result pool are kept between
 * rounds for their storage, so rounds of one controller can't overlap.
 */
#include "slots/machines/DodozOvov/DodozOvovSlotController.h"

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

const DodozOvovConfiguration* RequireConfiguration(const BaseSlotConfig& config) {
    const auto* configuration = dynamic_cast<const DodozOvovConfiguration*>(&config);
    if (configuration == nullptr) throw std::invalid_argument("the DodozOvov machine needs a DodozOvovConfiguration");
    return configuration;
}

}  // namespace

// The pointers are checked before Initialize, which dereferences the checker and the free-spin
// provider. Both providers, the checker and the random source are borrowed and must outlive the
// controller.
DodozOvovSlotController::DodozOvovSlotController(Services services,
                                                 DodozOvovRandomSymbolsProvider* freeSpinsSymbolsProvider,
                                                 platform::Random& random)
    : KVSlotController(services), _freeSpinsSymbolsProvider(freeSpinsSymbolsProvider), _random(&random) {
    if (dynamic_cast<DodozOvovRandomSymbolsProvider*>(SymbolsProvider()) == nullptr ||
        freeSpinsSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument(
            "the DodozOvov machine needs DodozOvov base and free-spin symbols providers and its hit checker");
    // A virtual call made in a constructor runs this class's own version, not an override in a
    // derived class.
    Initialize();
}

void DodozOvovSlotController::Initialize() {
    _configuration = RequireConfiguration(Config());
    _symbolsProvider = dynamic_cast<DodozOvovRandomSymbolsProvider*>(SymbolsProvider());
    // The session keeps pointers to the checker and provider. It gets the first reel's row count
    // and uses it for every reel.
    _dodozOvovStickySymbolsSession.emplace(*HitChecker(), *_freeSpinsSymbolsProvider,
                                           _configuration->ReelsSizes().front());
}

void DodozOvovSlotController::DrawReelSymbolSizes(std::vector<std::int32_t>& sizes) {
    const auto& table = _configuration->ColumnsDrawChanceConfigurations();
    // A negative count becomes 0 here; cast directly to an unsigned type, it would turn into a
    // huge size.
    const auto reels = static_cast<std::size_t>(std::max(_configuration->ReelsCount(), 0));
    // Every reel draws from the same total: one run of the generator, in reel order.
    _sizeTargets.resize(reels);
    _random->RangeInt64s(1, _configuration->ColumnsWeightSum() + 1, _sizeTargets.data(), reels);
    // Written by index through locals: a store through the list could change the lists' own ends as far
    // as the compiler knows.
    sizes.resize(reels);
    std::int32_t* const out = sizes.data();
    const std::int64_t* const targets = _sizeTargets.data();
    const auto* const first = table.data();
    const auto* const end = first + table.size();
    for (std::size_t reel = 0; reel < reels; ++reel) {
        std::int64_t target = targets[reel];
        // Stands only if the weights run out before the target is reached. The table must not be
        // empty, as back() needs an entry.
        std::int32_t drawn = table.back().symbolSize;
        for (const auto* entry = first; entry != end; ++entry) {
            // Walks the weights until they use up the target. With weights 5, 3 and 2, targets 1
            // to 5 pick the first entry, 6 to 8 the second and 9 to 10 the third; 6 leaves 1 after
            // the first entry and -2 after the second.
            target -= entry->weight;
            if (target <= 0) {
                drawn = entry->symbolSize;
                break;
            }
        }
        out[reel] = drawn;
    }
}

std::shared_ptr<const BaseSlotRoundResult> DodozOvovSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                              std::int64_t freeSpins,
                                                                              const SlotGrid* firstDraw) {
    auto result = _rounds.Acquire(bet);
    SlotGrid& screen = result->FirstDraw;
    // A given screen skips the size and symbol draws and leaves _sizes stale, which does no harm
    // because the session works out its sizes from the screen.
    if (firstDraw != nullptr) {
        screen = *firstDraw;
    } else {
        DrawReelSymbolSizes(_sizes);
        (freeSpins < 1 ? *_symbolsProvider : *_freeSpinsSymbolsProvider).DrawSymbolsFromTemplate(_sizes, screen);
    }
    if (freeSpins < 1) {
        auto sink = result->LineHitSink();
        HitChecker()->FindLineHits(screen, sink);
    } else {
        _dodozOvovStickySymbolsSession->ComputeRoundInto(screen, result->SessionToFill());
    }
    auto scatterSink = result->ScatterHitSink();
    HitChecker()->FindScatterHits(screen, scatterSink);
    // At most one free-spins hit counts: the first, moved to the end. The others go after it and back to
    // the sink, which keeps their storage for a later round.
    auto& scatters = result->ScatterHitResults;
    const auto isFreeSpins = [](const KVSlotScatterHitResult& hit) {
        return hit.Symbol->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS;
    };
    const auto first = std::find_if(scatters.begin(), scatters.end(), isFreeSpins);
    if (first != scatters.end()) {
        // Moves the first free-spins hit to the end and keeps the order of the rest: F1, A, F2, B
        // becomes A, F2, B, F1.
        std::rotate(first, first + 1, scatters.end());
        std::size_t dropped = 0;
        // The bound leaves out the kept hit and those already moved behind it. A, F2, B, F1
        // becomes A, B, F1, F2 with one dropped. After a rotation i stays put, since the next hit
        // has moved into its place.
        for (std::size_t i = 0; i + 1 + dropped < scatters.size();) {
            if (isFreeSpins(scatters[i])) {
                std::rotate(scatters.begin() + static_cast<std::ptrdiff_t>(i),
                            scatters.begin() + static_cast<std::ptrdiff_t>(i) + 1, scatters.end());
                ++dropped;
            } else {
                ++i;
            }
        }
        for (; dropped > 0; --dropped) scatterSink.DropLast();
    }
    (void)result->WonCoins();
    return result;
}

}  // namespace game

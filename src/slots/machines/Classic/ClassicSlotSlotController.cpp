/*
 * Plays the machine's rounds: a result is taken from the pool, its grid is filled from the symbols
 * provider or from a tutorial script, and the result is then evaluated in place. The drawn,
 * scripted and given-screen rounds all meet in EvaluateRound, which settles the feature before it
 * looks for hits, because the feature rewrites the grid the hits are read from. The chance draw
 * and the weighted symbol draw share one generator, so their order is part of what a given
 * sequence of random values produces. The configuration pointer may be null after construction; a
 * round turns that into an exception.
 */
#include "slots/machines/Classic/ClassicSlotSlotController.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "platform/services/Log.h"

namespace game {
namespace {

std::string RealText(double value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the end pointer it returns has to bound the string.
    // The shortest form of a double takes at most 24 characters, so the 32 of the buffer are
    // enough.
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// A chance of 0 never fires, even on a draw of exactly 0, and a chance of 1 always does.
bool FeatureFires(float u, double probability) { return probability > 0 && static_cast<double>(u) <= probability; }

// The machine's own draw skips no symbol (a list of its own, so that a round builds no empty one).
const SymbolList kNoSymbolSkipped;

}  // namespace

ClassicSlotSlotController::ClassicSlotSlotController(Services services, platform::Random& random,
                                                     ClassicGameTutorial tutorial)
    : KVSlotController(services), _random(&random), _tutorial(tutorial) {
    // Set here too, so that rounds computed before the creation hook has run find it.
    _configuration = dynamic_cast<const ClassicSlotConfiguration*>(&Config());
    DeclareNoPersistentEffects<ClassicSlotSlotController>();
    // The lambda drops the grid argument just as PlayRound does, and both go straight to
    // PlayOwnRound. A rule added to only one of these two entries would make them play different
    // rounds, so changes belong in the shared body.
    DeclareDirectChain<ClassicSlotSlotController>([](ClassicSlotSlotController& self, std::int64_t bet,
                                                     std::int64_t roundCost, std::int64_t freeSpins,
                                                     const SlotGrid*) {
        return self.PlayOwnRound(bet, roundCost, freeSpins);
    });
}

// Reads the configuration again and replaces the pointer set by the constructor. Another kind of
// configuration is no error at this point: the pointer cast gives null, and RequireConfiguration
// reports it when a round is played.
void ClassicSlotSlotController::Initialize() {
    _configuration = dynamic_cast<const ClassicSlotConfiguration*>(&Config());
}

const ClassicSlotConfiguration& ClassicSlotSlotController::RequireConfiguration() const {
    if (_configuration == nullptr)
        throw std::logic_error("the Classic machine needs a ClassicSlotConfiguration, it was given another kind");
    return *_configuration;
}

// Expects FirstDraw to be filled already. The checks for the configuration and the hit checker
// come before the random draw, so a round refused by them uses up no random value.
void ClassicSlotSlotController::EvaluateRound(ClassicSlotRoundResult& result,
                                              std::optional<KvSlotFeatureResult>* featureResult, bool tutorialRound) {
    const auto& configuration = RequireConfiguration();
    if (HitChecker() == nullptr) throw std::logic_error("the Classic machine has no hit checker");
    // Drawn into a variable ahead of the test on purpose: inside the condition below, the short
    // circuit on tutorialRound would skip the draw and shift every later value of the generator.
    const float u = _random->value();
    // With a probability of 0.05 a draw of 0.03 fires the feature and 0.07 does not. When it
    // fires, a feature result handed in by the caller is left unused, since PlayFeature records
    // its own.
    if (!tutorialRound && FeatureFires(u, FeatureProbability(configuration))) [[unlikely]]
        PlayFeature(result, configuration);
    else if (featureResult != nullptr)
        result.FeatureResult = std::move(*featureResult);
    // The hits are searched only now, so that a feature round is judged on the replaced symbols
    // and not on the screen that was first drawn.
    auto lineHits = result.LineHitSink();
    HitChecker()->FindLineHits(result.FirstDraw, lineHits);
    auto scatterHits = result.ScatterHitSink();
    HitChecker()->FindScatterHits(result.FirstDraw, scatterHits);
}

void ClassicSlotSlotController::PlayFeature(ClassicSlotRoundResult& result,
                                            const ClassicSlotConfiguration& configuration) {
    const auto& entry = DrawFeatureSymbol(configuration);
    // The name is resolved before anything is written, so an unknown symbol throws while the grid
    // and the feature result are still untouched.
    const SlotSymbol* symbol = configuration.GetSymbolByName(entry.SymbolName());
    if (symbol == nullptr)
        throw std::logic_error("the feature symbol \"" + entry.SymbolName() + "\" is not a configured symbol");
    result.FeatureResult.emplace(entry.SymbolName());
    for (auto& reel : result.FirstDraw)
        for (auto& instance : reel) instance.SetSymbol(*symbol);
}

std::shared_ptr<const BaseSlotRoundResult> ClassicSlotSlotController::PlayRound(std::int64_t bet,
                                                                                std::int64_t roundCost,
                                                                                std::int64_t freeSpins,
                                                                                const SlotGrid*) {
    return PlayOwnRound(bet, roundCost, freeSpins);
}

// The tutorial is asked first, so a tutorial round takes its own path before the provider is
// needed or a screen is drawn. Otherwise the grid is drawn directly into the pooled result and
// evaluated with no feature result given.
inline std::shared_ptr<const BaseSlotRoundResult> ClassicSlotSlotController::PlayOwnRound(std::int64_t bet,
                                                                                        std::int64_t roundCost,
                                                                                        std::int64_t freeSpins) {
    if (TutorialAvailable()) return PlayRoundTutorial(bet, roundCost, freeSpins);
    if (SymbolsProvider() == nullptr) throw std::logic_error("the Classic machine has no symbols provider");
    auto result = _rounds.Acquire(bet);
    SymbolsProvider()->DrawSymbolsInto(result->FirstDraw, kNoSymbolSkipped);
    EvaluateRound(*result, nullptr, false);
    return result;
}

// Gets the scripted screen for the current spin and passes it on to PlayRoundWithSymbolsDraw. The
// round cost and the free spins are not used here; zeros are passed on in their place.
std::shared_ptr<const ClassicSlotRoundResult> ClassicSlotSlotController::PlayRoundTutorial(std::int64_t bet,
                                                                                           std::int64_t,
                                                                                           std::int64_t) {
    if (_tutorial.slotController == nullptr || _tutorial.symbolsProvider == nullptr)
        throw std::logic_error("a Classic tutorial round needs the tutorial's spin number and scripted screens");
    const auto& configuration = RequireConfiguration();
    const std::int32_t spinNumber = _tutorial.slotController->SpinNumber();
    SlotGrid grid;
    // Only std::out_of_range counts as a spin without a script; any other exception leaves the
    // method and no round is played.
    try {
        grid = KvSlotExtensionMethods::ToLists(_tutorial.symbolsProvider->GetSymbolsForRound(spinNumber));
    } catch (const std::out_of_range& error) {
        // A spin the tutorial has no script for plays as the machine's own round.
        platform::Log::Error(std::string("The tutorial round is drawn as usual: ") + error.what());
        if (SymbolsProvider() == nullptr) throw std::logic_error("the Classic machine has no symbols provider");
        auto result = _rounds.Acquire(bet);
        SymbolsProvider()->DrawSymbolsInto(result->FirstDraw);
        // The flag stays true although the screen is the machine's own: the feature cannot fire,
        // but the chance value is still drawn.
        EvaluateRound(*result, nullptr, true);
        return result;
    }
    std::optional<KvSlotFeatureResult> feature;
    // Only the name is recorded and the scripted grid keeps its symbols. front() requires at least
    // one configured symbol.
    if (spinNumber == FeatureTutorialSpin) feature.emplace(configuration.symbols.front()->symbolName);
    return PlayRoundWithSymbolsDraw(bet, 0, 0, std::move(feature), std::move(grid));
}

std::shared_ptr<const ClassicSlotRoundResult> ClassicSlotSlotController::PlayRoundWithSymbolsDraw(
    std::int64_t bet, std::int64_t, std::int64_t, std::optional<KvSlotFeatureResult> featureResult,
    SlotGrid symbolsDraw) {
    // Called only for its exception: a wrong configuration is refused before a result is taken
    // from the pool.
    RequireConfiguration();
    auto result = _rounds.Acquire(bet);
    result->FirstDraw = std::move(symbolsDraw);
    // TutorialAvailable() is asked again here, so whether the feature may fire depends on the
    // tutorial's state at this moment and not on which method called. An empty feature result
    // becomes a null pointer, which leaves the result's own FeatureResult alone.
    EvaluateRound(*result, featureResult ? &featureResult : nullptr, TutorialAvailable());
    return result;
}

// The real-weight draw: a target uniform in [0, sum], weights taken off in list order, the first entry
// that brings it to 1e-5 or below wins. An entry of weight 0 is passed over, so it never wins even on
// a target of exactly 0.
const ClassicSlotConfiguration::SlotClassicFeatureSymbolConfiguration& ClassicSlotSlotController::DrawFeatureSymbol(
    const ClassicSlotConfiguration& configuration) {
    const auto& entries = configuration.FeatureSymbolsConfiguration();
    float sum = 0;
    // Each weight is narrowed to float both here and in the subtraction below, so the sum and the
    // amounts taken off it are made of the same values.
    for (const auto& entry : entries) sum += static_cast<float>(entry.Weight());
    double target = 0;
    if (sum > 0) {
        target = static_cast<double>(_random->Range(0.0f, sum));
        for (const auto& entry : entries) {
            if (entry.weight <= 0) continue;
            // With weights 1 and 3 the sum is 4. A target of 0.5 drops to -0.5 at the first entry,
            // which wins; a target of 2.5 drops to 1.5, then to -1.5, and the second wins.
            target -= static_cast<double>(static_cast<float>(entry.Weight()));
            // The small tolerance absorbs rounding, so a target at the very top of the range still
            // lands on the last weighted entry instead of running off the list.
            if (target <= static_cast<double>(0.00001f)) return entry;
        }
    }
    // An empty list or weights that are all 0 end here with target=0 sum=0. After a walk through
    // the list, the target shown is what was left over, not the value drawn.
    throw std::logic_error("Failed to draw random item by it's weight -> target=" + RealText(target) +
                           " sum=" + RealText(sum));
}

}  // namespace game

// Classic's round: one standard draw on the pay lines; with the configured chance the round becomes
// the feature, in which one symbol drawn by weight replaces every symbol of the grid (instances and
// their ids stay) before the hits are found. While the first-game tutorial is available the machine
// draws no screen: it evaluates the tutorial's scripted screen for the current tutorial spin as it
// is, and the fourth spin is marked as a feature round for the view. Every round, tutorial rounds
// too, draws exactly one uniform real from the machine's generator, and the feature draw takes one
// more; nothing is drawn from a process-wide generator. No free spins, bonus games or bonus purchase
// of its own. Main thread (or one simulator worker).
#pragma once

#include <memory>
#include <optional>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/engine/tutorial/GameTutorialSymbolsProvider.h"
#include "slots/engine/tutorial/IGameTutorialSlotController.h"
#include "slots/machines/Classic/ClassicSlotConfiguration.h"
#include "slots/machines/Classic/ClassicSlotRoundResult.h"

namespace game {

// What a Classic tutorial round reads; both are needed while the tutorial is available.
struct ClassicGameTutorial {
    const IGameTutorialSlotController* slotController = nullptr;
    IGameTutorialSymbolsProvider* symbolsProvider = nullptr;
};

class ClassicSlotSlotController final : public KVSlotController {
public:
    // The tutorial's spin that is shown as the feature.
    static constexpr std::int32_t FeatureTutorialSpin = 4;

    ClassicSlotSlotController(Services services, platform::Random& random, ClassicGameTutorial tutorial = {});

    // The tutorial round: the scripted screen of the current tutorial spin, a feature result naming the
    // first configured symbol on spin 4 only; a spin without a script logs the error and draws as
    // usual (without the feature). Throws std::logic_error without the tutorial's parts.
    std::shared_ptr<const ClassicSlotRoundResult> PlayRoundTutorial(std::int64_t bet, std::int64_t roundCost,
                                                                    std::int64_t freeSpins);
    // The round on a given screen. Throws std::logic_error when the configuration is not Classic's, or
    // when the feature fires and no feature symbol has a weight (the loader refuses such files).
    std::shared_ptr<const ClassicSlotRoundResult> PlayRoundWithSymbolsDraw(
        std::int64_t bet, std::int64_t roundCost, std::int64_t freeSpins,
        std::optional<KvSlotFeatureResult> featureResult, SlotGrid symbolsDraw);

    // None when the machine was given another kind of configuration.
    const ClassicSlotConfiguration* Configuration() const { return _configuration; }

protected:
    void Initialize() override;
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    const ClassicSlotConfiguration& RequireConfiguration() const;
    // PlayRound's body, inline in the chain the constructor declares.
    [[gnu::always_inline]] inline std::shared_ptr<const BaseSlotRoundResult> PlayOwnRound(std::int64_t bet,
                                                                                         std::int64_t roundCost,
                                                                                         std::int64_t freeSpins);
    // The feature test and the hits on the result's screen (FirstDraw), in place, on a result fresh
    // from the pool (no feature result yet). The feature result given (none: nullptr) is the round's
    // unless the feature fires; a tutorial round never fires it.
    [[gnu::always_inline]] inline void EvaluateRound(ClassicSlotRoundResult& result,
                                                     std::optional<KvSlotFeatureResult>* featureResult,
                                                     bool tutorialRound);
    // The feature: one symbol drawn by weight fills the grid, and the round records its name.
    void PlayFeature(ClassicSlotRoundResult& result, const ClassicSlotConfiguration& configuration);
    const ClassicSlotConfiguration::SlotClassicFeatureSymbolConfiguration& DrawFeatureSymbol(
        const ClassicSlotConfiguration& configuration);

    // The configuration's feature chance as a probability, worked out again only when the percentage
    // changes, so that a round does not wait for the division.
    double FeatureProbability(const ClassicSlotConfiguration& configuration) {
        const double percents = configuration.featureHitChanceInPercents;
        if (!(percents == _featurePercents)) [[unlikely]] {
            _featurePercents = percents;
            _featureProbability = configuration.FeatureHitProbability();
        }
        return _featureProbability;
    }

    const ClassicSlotConfiguration* _configuration = nullptr;
    double _featurePercents = 0;
    double _featureProbability = 0;
    platform::Random* _random;
    ClassicGameTutorial _tutorial;
    // Rounds handed out again once the spin that held them is let go.
    RoundResultPool<ClassicSlotRoundResult> _rounds;
};

}  // namespace game

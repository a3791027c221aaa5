// DodozOvov's draw: the common random draw plus screens whose reels each hold symbols of one given
// size. A reel of r rows and size s gets ceil(r / s) symbols, each a weighted draw by that reel's
// weights among the symbols exactly s rows tall (t uniform in [1, total] picks the first entry, in
// stored order, reaching t: the engine's draw of a specific size), leaving out the given symbols and
// the reel's earlier symbols that allow one instance per reel (with the distinct option, every
// earlier symbol of the reel); with the uniform-positions option the reel is then shuffled by one
// real per symbol. The candidates are gathered once per reel and size with their total weight, so a
// screen allocates nothing once its lists have grown, and a reel without skipped or one-per-reel
// symbols draws each symbol without testing the candidates. No candidate throws std::out_of_range naming the reel. Main thread (or
// one simulator worker); must not outlive the config.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/engine/SymbolsProvider.h"

namespace game {

class DodozOvovRandomSymbolsProvider : public RandomSymbolsProvider {
public:
    DodozOvovRandomSymbolsProvider(const BaseSlotConfig* slotConfig_, platform::Random& random)
        : RandomSymbolsProvider(slotConfig_, random), _drawRandom(&random) {}

    // The named weight table of a loaded machine. Throws std::out_of_range for a name the file lacks.
    static std::unique_ptr<DodozOvovRandomSymbolsProvider> Make(const SlotMachineData& machine, const std::string& name,
                                                                platform::Random& random);

    // One size per reel, into the caller's screen (its storage reused).
    void DrawSymbolsFromTemplate(const std::vector<std::int32_t>& sizes, SlotGrid& screen,
                                 const SymbolList& symbolsToSkip = {});

private:
    struct Candidate {
        const SlotSymbol* symbol;
        std::int64_t weight;
    };
    struct Candidates {
        std::vector<Candidate> list;
        std::int64_t totalWeight = 0;
        bool anyOneInstancePerReel = false;
        bool gathered = false;
        // For a total weight of at most kDirectLimit: the candidate each target 1..total picks.
        std::vector<std::uint16_t> byTarget;
        // With a direct table: the one candidate that allows one instance per reel (kNone for none),
        // and, when there is one, the table and total of the others, which the rest of a reel draws
        // from once it has landed (none when they weigh nothing); the totals' rejection thresholds
        // for the seeded generator's run.
        static constexpr std::uint16_t kNone = 0xFFFF;
        std::uint16_t onePerReel = kNone;
        bool runs = false;  // a reel of these candidates is drawn in one run of the seeded generator
        std::vector<std::uint16_t> byTargetAfter;
        std::uint64_t totalAfter = 0, threshold = 0, thresholdAfter = 0;
    };
    static constexpr std::int64_t kDirectLimit = 4096;
    const Candidates& CandidatesOf(std::size_t reel, std::int32_t size) {
        const auto s = static_cast<std::size_t>(size);
        if (reel < _candidates.size() && s < _candidates[reel].size() && _candidates[reel][s].gathered) [[likely]]
            return _candidates[reel][s];
        return Gather(reel, size);
    }
    // The candidate target (1 to the total weight) picks, from the direct table.
    static const SlotSymbol* PickDirect(const Candidates& candidates, std::int64_t target) {
        return candidates.list[candidates.byTarget[static_cast<std::size_t>(target - 1)]].symbol;
    }
    // The reel's count symbols into out, from the direct tables in one run of the seeded generator: the
    // numbers and symbols of one draw per symbol, the others' table taken once the one-per-reel
    // candidate has landed.
    static void DrawRun(platform::SeededRandomSource& seeded, const Candidates& candidates, SlotSymbolInstance* out,
                        std::int32_t count, std::uint64_t serial);
    // Gathers the candidates of a reel and size on its first draw.
    const Candidates& Gather(std::size_t reel, std::int32_t size);
    // One symbol, leaving out the skipped ones and those the reel already holds that it may hold once.
    const SlotSymbol* DrawOfSize(std::size_t reel, std::int32_t size, const Candidates& candidates,
                                 const SymbolList& symbolsToSkip, const std::vector<SlotSymbolInstance>& onReel);

    platform::Random* _drawRandom;
    // By reel, then by size: the symbols of that size with a weight above 0 on that reel.
    std::vector<std::vector<Candidates>> _candidates;
    std::vector<std::pair<float, SlotSymbolInstance>> _shuffleScratch;
    // A reel's numbers drawn in one run.
    std::array<std::int64_t, 16> _targets{};
};

}  // namespace game

// The mystery feature of a machine's rounds, one session per machine, called from its PlayRound with
// the round's drawn screen. Mystery cells stick and are revealed as one symbol drawn by weight for the
// whole screen. Paid round: when the line mystery symbol pays on a line, a respin chain follows (fresh
// screens from the configuration's provider, new mystery cells sticking, until a respin adds none, at
// most 100 respins); otherwise a single reveal. Free spins: the scatter mystery symbol's cells stick
// over the whole run of free spins and are revealed anew each round, until the next paid round.
// Randomness: the reveal draws use the generator passed in, the fresh screens the provider's.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/services/Random.h"
#include "slots/engine/HitCheckers.h"
#include "slots/engine/mystery/MysterySymbolsConfiguration.h"
#include "slots/engine/mystery/MysterySymbolsRoundResult.h"

namespace game {

class MysterySymbolsSession {
public:
    static constexpr std::int32_t MaxRespins = 100;

    // freeSpinsSymbol: the symbol whose instances trigger free spins, or none. Throws
    // std::invalid_argument without the two mystery symbols or for a reveal entry without a symbol.
    MysterySymbolsSession(const KVSlotLineHitChecker& hitChecker, const SlotSymbol* mysterySymbolScatter,
                          const SlotSymbol* mysterySymbolLine, const SlotSymbol* freeSpinsSymbol,
                          const MysterySymbolsConfiguration& mysterySymbolsConfig, platform::Random& random);

    // freeSpinsCount: the free spins left including this round, 0 for a paid round. The screen is not
    // changed. A reveal list without positive weight fails with the weighted draw's std::logic_error; a
    // sticky cell outside a screen, with std::invalid_argument.
    MysterySymbolsRoundResult ComputeRound(const SlotGrid& initialSymbols, std::int64_t freeSpinsCount);
    // The same into a kept result nobody reads any more, replacing what it held: its respins and their
    // hits go to the session's spares, which every result draws from, so a warm session allocates
    // nothing per round.
    void ComputeRoundInto(MysterySymbolsRoundResult& result, const SlotGrid& initialSymbols,
                          std::int64_t freeSpinsCount);

    const std::vector<SlotPosition>& StickyMysterySymbolsPositions() const { return _stickyMysterySymbolsPositions; }

private:
    const SlotSymbol& DrawRevealSymbol();
    // The screen's mystery cells not yet sticky, made sticky and listed in added.
    void AddPositions(const SlotGrid& screen, const SlotSymbol& mysterySymbol, std::vector<SlotPosition>& added);
    void RevealedScreen(const SlotGrid& screen, const SlotSymbol& revealSymbol, SlotGrid& revealed) const;
    void OriginalState(const SlotGrid& screen, std::size_t addedCount, const SlotSymbol& mysterySymbol,
                       SlotGrid& original) const;
    void CancelFreeSpins(const SlotGrid& screen, SlotGrid& cancelled);
    void RevealRound(MysterySymbolsRoundResult& result, const SlotGrid& screen, const SlotSymbol& mysterySymbol,
                     bool keepSticky);
    void RespinChain(MysterySymbolsRoundResult& result, SlotGrid& screen, const SlotSymbol& mysterySymbol);

    KVSlotSymbolsProvider* _symbolsProvider;
    const KVSlotLineHitChecker* _hitChecker;
    const MysterySymbolsConfiguration* _mysterySymbolsConfig;
    const SlotSymbol* _mysterySymbolScatter;
    const SlotSymbol* _mysterySymbolLine;
    const SlotSymbol* _freeSpinsSymbol;
    std::vector<SlotPosition> _stickyMysterySymbolsPositions;
    platform::Random* _random;
    // A paid round's first hits and the screen its chain respins, kept across rounds.
    std::vector<KVSlotLinesHitResult> _firstHits;
    SlotGrid _chainScreen;
    std::vector<MysterySymbolsRespinResult> _spareRespins;
    std::vector<KVSlotLinesHitResult> _spareLineHits;
    std::vector<KVSlotScatterHitResult> _spareScatterHits;
    std::size_t _longestChain = 0;
};

}  // namespace game

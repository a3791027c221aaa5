// BookOfX's round: a screen from the base draw, or from the free spins' draw while bonus symbols are
// active; its line hits (the WILD_LINE book substitutes and pays lines of its own); its scatter hits
// with the books appended as one FREE_SPINS hit when their count wins free spins; and the bonus game's
// part on every pay line with no row closed. The active bonus symbols live in the bonus game for the
// scene's life and are cleared at the start of every paid spin, so a chain cut short by the rounds
// cap leaves none to the next spin. No bonus purchase. Main thread (or one simulator worker).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/BookOfX/BookOfXBonusGame.h"
#include "slots/machines/BookOfX/BookOfXConfiguration.h"
#include "slots/machines/BookOfX/BookOfXRoundResult.h"

namespace game {

class BookOfXSlotController : public KVSlotController {
public:
    // The bonus symbols are drawn from random, which must outlive the controller. Throws
    // std::invalid_argument without the free spins' provider, the symbols provider or the checker, or
    // with another kind of configuration.
    BookOfXSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider, platform::Random& random);

    KVSlotSymbolsProvider* BonusGameSymbolsProvider() const { return _bonusGameSymbolsProvider; }
    const BookOfXConfiguration& Configuration() const { return *_configuration; }
    BookOfXBonusGame& BonusGame() { return *_bonusGame; }
    const BookOfXBonusGame& BonusGame() const { return *_bonusGame; }

    // Counts every wild (the book among them) on the screen; when that count wins free spins, appends
    // their scatter hit to the round's. Gives the free spins won (0 when none) and the books counted
    // (0 as well when they won nothing).
    struct BookHit {
        std::int32_t freeSpins = 0;
        std::int32_t books = 0;
    };
    BookHit TryToAddScatterBookSymbolHit(BookOfXRoundResult& round);

protected:
    void Initialize() override;
    void ResetPersistentEffects() override { _bonusGame->ClearActiveSymbols(); }
    // roundCost and firstDraw are not used: the machine always draws its own screen. A win past 64 bits
    // throws std::overflow_error here, before the spin is charged.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

    // A round's result from the pool, its screen drawn from the given provider (or a copy of screen).
    std::shared_ptr<BookOfXRoundResult> AcquireRound(std::int64_t bet) { return _rounds.Acquire(bet); }
    platform::Random& Random() const { return *_random; }

private:
    KVSlotSymbolsProvider* _bonusGameSymbolsProvider;
    platform::Random* _random;
    const BookOfXConfiguration* _configuration = nullptr;
    std::unique_ptr<BookOfXBonusGame> _bonusGame;
    // The books' scatter symbols, one per (wild of the file, entry of the book payouts) that wins free
    // spins, made once: [wild][entry].
    std::vector<const SlotSymbol*> _wilds;
    std::vector<std::vector<std::unique_ptr<SlotSymbol>>> _bookScatters;
    RoundResultPool<BookOfXRoundResult> _rounds;
};

}  // namespace game

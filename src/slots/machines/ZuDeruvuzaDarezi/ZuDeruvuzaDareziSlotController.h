// ZuDeruvuzaDarezi's round: the paid round draws with the base weights and, when no gnome came, may
// place one (the configuration's chance); a gnome beside a wild on that screen is a bonus game hit.
// Every free-spin round draws with the free-spin weights, moves the gnome to a new cell (never the last
// start; (0, 0) at full size), writes its square of gnome symbols into the screen and collects the
// wilds left on it toward the next stage. The gnome size, the wilds collected toward the next stage and
// the last start live here across the rounds of one paid spin; the paid round resets them. A bought
// bonus game is a base draw without gnomes with a gnome placed and, when none came, a wild beside it.
// The view needs BonusGameSymbolsProvider for its reels during the bonus game. Main thread (or one
// simulator worker).
#pragma once

#include <memory>
#include <optional>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/ZuDeruvuzaDarezi/ZuDeruvuzaDareziConfiguration.h"
#include "slots/machines/ZuDeruvuzaDarezi/ZuDeruvuzaDareziRoundResult.h"

namespace game {

class ZuDeruvuzaDareziSlotController : public KVSlotController {
public:
    // Throws std::invalid_argument without the free-spin provider, the symbols provider or the
    // checker, or when the configuration is not ZuDeruvuzaDarezi's.
    ZuDeruvuzaDareziSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider,
                                   platform::Random& random);

    KVSlotSymbolsProvider* BonusGameSymbolsProvider() const { return bonusGameSymbolsProvider; }
    const ZuDeruvuzaDareziConfiguration& Configuration() const { return *_configuration; }
    std::int32_t CurrentGnomeSymbolSize() const { return _gnomeSymbolSize; }
    std::int32_t CollectedWildsCount() const { return _collectedWilds; }
    const std::optional<SlotPosition>& LastGnomeStartPosition() const { return _lastGnomeStartPosition; }

    // The collection steps of wildsCount wilds from gnome size symbolSize, counting the wilds carried
    // toward the next stage (which it updates), into steps.
    void GetWildCollectionRounds(std::int32_t wildsCount, std::int32_t symbolSize, std::vector<WildCollector>& steps);
    // The top-left cell of the gnome's square for this round: one from which the square fits, never
    // the last start.
    SlotPosition GetNewPositionForGrowingGnomeSymbol();

protected:
    void Initialize() override;
    // roundCost is not used; firstDraw is a bought bonus game's screen.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;
    // The tier does not change the draw.
    SlotGrid BonusGameSymbolsDraw(BonusGameTier tier) override;

private:
    SlotPosition InsertGnomeSymbol(SlotGrid& grid);
    void InsertGnomeWilds(SlotGrid& grid, SlotPosition start, std::int32_t size) const;

    KVSlotSymbolsProvider* bonusGameSymbolsProvider;
    const ZuDeruvuzaDareziConfiguration* _configuration = nullptr;
    platform::Random* _random;
    std::int32_t _gnomeSymbolSize = 0;
    std::int32_t _collectedWilds = 0;
    std::optional<SlotPosition> _lastGnomeStartPosition;
    SymbolList _gnomeOnly;
    RoundResultPool<ZuDeruvuzaDareziRoundResult> _rounds;
};

}  // namespace game

// Quillon's round: one screen drawn with the machine's symbols provider; then each reel, left to
// right, is cleared when a uniform draw in [0, 1] is at most the clearing chance (never with a chance
// of 0); then its scatter-line hits. The middle row showing the jackpot line wins the jackpot; else,
// showing the line on the inner reels and a seven of the mini jackpot's on both outer reels, the mini
// jackpot; a cleared reel prevents both. Either pays its multiple of the round's bet. SetBet also
// counts the two jackpot texts to the selected bet's values. Main thread (or one simulator worker).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/Quillon/QuillonConfiguration.h"
#include "slots/machines/Quillon/QuillonRoundResult.h"
#include "ui/animations/TextValueIncrementationAnimation.h"

namespace game {

class QuillonSlotController : public KVSlotController {
public:
    // Throws std::invalid_argument without the symbols provider, the checker or a QuillonConfiguration.
    QuillonSlotController(Services services, platform::Random& random);

    // Editor values: the counting texts of the two jackpots (none: nothing shown).
    platform::Ref<TextValueIncrementationAnimation> miniJackpotValueText;
    platform::Ref<TextValueIncrementationAnimation> jackpotValueText;

    const QuillonConfiguration& Configuration() const { return *_configuration; }
    void SetBet(std::int32_t betIndex) override;
    // The middle row against the jackpot line (the outer reels against the sevens in mini mode).
    bool IsJackpot(const SlotGrid& grid, bool checkMiniJackpot) const;

protected:
    void Initialize() override;
    // roundCost, freeSpins and firstDraw are not used.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    void PlaceEmptySymbols(SlotGrid& grid);

    platform::Random* _random;
    const QuillonConfiguration* _configuration = nullptr;
    std::unordered_set<std::string> _miniJackpotSevens;
    RoundResultPool<QuillonRoundResult> _rounds;
};

}  // namespace game

// DuzuzuzEzazav's round presentation on falling reels. While the spin's answer is awaited the old grid
// falls out and the paid round's first grid falls in; each pass then plays its falls (the paid
// round's first one only once), its line hits and its destroy, fall and refill groups. Four screens
// above the reels show the round's ladder: the first is always lit, and one more lights (with its
// sound) before each of passes 1 to 3, so the lit screens show the step the pass is paid with; a
// round starts by fading the others out. Winning free spins hides the machine, plays the background's
// transition into them with their music and swaps in the bonus ladder; the last free spin goes back
// through one of three transitions chosen by the whole chain's win against the bet. A retrigger plays
// no transition. A scene component; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/tween/Tween.h"
#include "slots/machines/DuzuzuzEzazav/DuzuzuzEzazavConfiguration.h"
#include "slots/machines/DuzuzuzEzazav/DuzuzuzEzazavRoundResult.h"
#include "slots/machines/DuzuzuzEzazav/ui/DuzuzuzEzazavBackgroundController.h"
#include "slots/machines/DuzuzuzEzazav/ui/DuzuzuzEzazavMultiplierScreen.h"
#include "slots/presentation/stops/FallingSymbolsReelAnimationController.h"
#include "slots/presentation/transition/KvSlotDefaultScreenTransition.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class DuzuzuzEzazavSlotUI : public BaseSlotUI {
public:
    static constexpr std::size_t MultipliersScreensCount = 4;

    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<FallingSymbolsReelAnimationController> reelsAnimationController;
    platform::Ref<KvSlotDefaultScreenTransition> defaultScreenTransition;
    platform::Ref<DuzuzuzEzazavBackgroundController> backgroundController;
    platform::AudioClipPtr bonusGameBackgroundSound;
    platform::AudioClipPtr multiplierChangeSound;
    std::vector<platform::Ref<DuzuzuzEzazavMultiplierScreen>> multipliersScreens;

    bool IsMultipliersScreensCountValid() const { return multipliersScreens.size() == MultipliersScreensCount; }

    // Every screen shows its step of the chosen ladder; screens past its end show its last step.
    void UpdateMultipliersValuesOnScreens(bool bonusLadder);
    // Lights the screen (with the change sound unless it is the first); an empty tween for none.
    platform::Tween LightUpMultiplier(std::size_t index);
    platform::Tween LightUpNextMultiplier();
    // Every screen but the first goes off, at once or fading.
    void TurnOffAllMultipliersScreensExceptFirst(bool instant);
    // DisplayedSymbols = each reel's visible symbol views, reel by reel.
    void UpdateVisibleSymbols();

    std::size_t CurrentMultiplierScreenIndex() const { return _currentMultiplierScreenIndex; }
    bool IsInFreeSpinsState() const { return _isInFreeSpinsState; }
    std::int64_t SumOfWonCoins() const { return _sumOfWonCoins; }

protected:
    void Awake() override;
    void Start() override;
    bool HasPreResultsFall(const BaseSlotRoundResult& firstRound) const override;
    platform::Routine RunPreResultsAnimationFallingReels(std::shared_ptr<const BaseSlotRoundResult> firstRound) override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    platform::Routine PlayGroups(std::span<const FallingSymbolsActionGroup> groups);
    platform::Routine ShowRespinRound(const DuzuzuzEzazavRoundResult& round, std::size_t index);
    platform::Routine MakeBonusGameTransition(bool toBonusGame, std::optional<std::int64_t> wonCoins,
                                              std::optional<std::int64_t> bet);
    const DuzuzuzEzazavConfiguration* MachineConfig() const;

    std::size_t _currentMultiplierScreenIndex = 0;
    bool _isInFreeSpinsState = false;
    std::int64_t _sumOfWonCoins = 0;
    // The paid round whose first fall the pre-results played.
    const BaseSlotRoundResult* _fallShownFor = nullptr;
};

}  // namespace game

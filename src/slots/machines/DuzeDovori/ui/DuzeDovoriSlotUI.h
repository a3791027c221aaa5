// DuzeDovori's round presentation over sticky reels. In free spins each new sticky wild is copied onto
// the reels' overlay as the reels stop, its background dissolving in (one sound, 1 s), and every
// sticky copy shows the picture of its row's multiplier; the copies stay over the spinning reels
// until the last free spin hands them back. A free spin's free-spin symbols fly to the spin button one
// after another, the count rising as the first one lands. The paid round that wins free spins fades
// the bonus background in and switches the strips to the free-spin draw; the last free spin that wins
// none switches both back. A scene component; main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/services/Audio.h"
#include "platform/toolkit/Image.h"
#include "slots/machines/DuzeDovori/DuzeDovoriRoundResult.h"
#include "slots/presentation/reels/StickyReel.h"
#include "slots/presentation/stops/DefaultReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class DuzeDovoriSlotUI : public BaseSlotUI {
public:
    static constexpr float StickyWildsWait = 1.0f;
    static constexpr float MultiplierSoundWait = 0.25f;
    static constexpr float BackgroundFadeDuration = 1.0f;
    static constexpr float FlightDuration = 0.75f;
    static constexpr float FlightShrinkStart = 0.6f;
    static constexpr float FlightShrinkDuration = 0.15f;
    static constexpr float FlightInterval = 0.15f;

    // Editor values, set before the UI wakes.
    platform::Ref<DefaultReelsAnimationController> reelsAnimationController;
    platform::Ref<platform::Image> bonusGameBackgroundImage;
    platform::Ref<platform::RectTransform> spinButtonTransform;
    platform::AudioClipPtr stickySymbolSound;
    platform::AudioClipPtr multiplierSound;

    // Copies every sticky wild whose displayed view is not sticky yet; one sound and 1 s when any was
    // copied, else one frame.
    platform::Routine UpdateStickyWilds(const DuzeDovoriBonusGameRoundResults& bonus);
    // Every sticky copy shows its row's multiplier; a sound between two quarter seconds when a picture
    // changed.
    platform::Routine UpdateStickyWildMultipliers(const std::vector<std::int32_t>& rowMultipliers);
    // A free spin's free-spin symbols fly to the spin button, 0.15 s apart.
    platform::Routine ShowFreeSpinsFlyingAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                   std::int64_t freeSpins);
    void UnsetAllSymbolsSticky();
    // DisplayedSymbols = every sticky reel's visible views (a row's copy in place of its view).
    void UpdateVisibleSymbols();

    const std::vector<platform::Ref<StickyReel>>& StickyReels() const { return _reels; }

protected:
    // Logs an error for a reel that is not a sticky reel, and leaves it out.
    void Awake() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    std::vector<platform::Ref<StickyReel>> _reels;
};

}  // namespace game

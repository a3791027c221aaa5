// VivevArerez's round presentation: the reels stop onto the round's screen (trigger effects only
// outside the bonus game), the free-spin scatters, the free spins counted, and the bonus screen slid in
// by the round that starts the bonus game (the reels then spin with the bonus-game draw, to the bonus
// music). In the bonus game every new point flies from its free-spin symbol to the next unlit light,
// one flight interval after another; a round that reaches a checkpoint then plays the reel lights'
// draw, the badges on that reel's symbols (0.33 s apart), a flight to the spin button and the free
// spins with the checkpoint's added. Then the line hits, and the last free spin without new spins
// slides the bonus screen out and puts the base draw and music back. A scene component; main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/services/Audio.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tween.h"
#include "slots/machines/VivevArerez/VivevArerezRoundResult.h"
#include "slots/machines/VivevArerez/ui/ReelLights/VivevArerezReelLightsController.h"
#include "slots/machines/VivevArerez/ui/VivevArerezBonusScreen.h"
#include "slots/machines/VivevArerez/ui/VivevArerezSymbolViews.h"
#include "slots/presentation/stops/DefaultReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class VivevArerezSlotUI : public BaseSlotUI {
public:
    static constexpr float BadgeInterval = 0.33f;
    static constexpr float AfterBadgesWait = 0.26f;
    static constexpr float AfterCountWait = 0.25f;

    // Editor values, set before the UI wakes.
    platform::Ref<DefaultReelsAnimationController> reelsAnimationController;
    platform::Ref<VivevArerezBonusScreen> bonusScreen;
    platform::Ref<VivevArerezReelLightsController> reelLightsController;
    platform::Ref<platform::GameObject> flyingBonusSymbolParticlesContainer;
    platform::Ref<platform::RectTransform> spinButton;
    float flyingBonusSymbolParticlesDuration = 0.6f;
    float flyingBonusSymbolParticlesInterval = 0.15f;
    platform::Ref<platform::Image> lineHitLightImage;
    platform::AudioClipPtr bonusBGM;

    bool AllCheckpointsReached = false;
    bool IsInBonusGameMode() const { return _isInBonusGameMode; }
    const std::vector<std::int32_t>& MultipliersList() const { return _multipliersList; }
    // Every flight started, in order: its start, its target and the game time it began.
    struct Flight {
        platform::Vector3 from;
        platform::Vector3 to;
        double startedAt = 0;
    };
    const std::vector<Flight>& Flights() const { return _flights; }

    platform::Tween ShowFlyingBonusSymbolsAnimation(platform::Vector3 start, platform::Vector3 target, float duration,
                                                    bool useSlerp);
    void OnSymbolAddedToReel(const platform::Ref<KVSlotSymbolView>& view, std::int32_t reel);
    void UpdateMultipliersList(const VivevArerezRoundResult& round);
    void ResetMultipliersListIfNotInBonusGameMode();
    void UpdateVisibleSymbols();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnLineHit(const HitInfo& hitInfo) override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    platform::Routine TryToShowBonusScreen(const VivevArerezRoundResult& round);
    platform::Routine TryToHideBonusGameScreen(std::int64_t freeSpinsCount, const VivevArerezRoundResult& round);
    platform::Routine ShowBonusGameEffects(std::int64_t freeSpinsCount, const VivevArerezRoundResult& round);
    platform::Routine ShowBonusSymbolHitAnimation(const VivevArerezBonusGameResult* bonus);
    platform::Routine ShowSymbolMultipliersOnReel(const VivevArerezBonusGameResult& bonus);

    std::vector<std::int32_t> _multipliersList;
    std::vector<std::vector<platform::Ref<VivevArerezSymbolView>>> _cyberSymbols;
    bool _isInBonusGameMode = false;
    std::vector<platform::Disposable> _reelSubscriptions;
    std::vector<Flight> _flights;
};

}  // namespace game

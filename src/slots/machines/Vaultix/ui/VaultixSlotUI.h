// Vaultix's round presentation: with a round multiplier of 2 or more the badge comes up with it
// (once; a value already up is not shown again); the free spins left are published, the reels stop
// on the round's screen, the displayed symbols are taken, the line hits shown (each flashes the
// screen lights and punches the badge) and the bonus scatters. A round with a bonus switches the
// reels' strips to the free-spin draw, locks the fast speed, plays the bonus music, the bonus effect
// to its end and the case-opening screen over the drawn bonus, and brings the scene's music back.
// After the paid round without free spins or the last free spin that won none, the strips return to
// the base draw and the badge goes down. The partner button (only with a partner address) opens the
// partner window. A scene component; main thread.
#pragma once

#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "slots/machines/Vaultix/VaultixRoundResult.h"
#include "slots/machines/Vaultix/ui/VaultixBonusGameUI.h"
#include "slots/machines/Vaultix/ui/VaultixWebsiteWindow.h"
#include "slots/presentation/effects/KVSlotMultiplierIndicator.h"
#include "slots/presentation/effects/KvSlotEffect.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class VaultixSlotController;

class VaultixSlotUI : public BaseSlotUI {
public:
    static constexpr double LightsFadeDuration = 0.3;
    static constexpr double LightsHoldInterval = 0.4;

    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Ref<VaultixBonusGameUI> bonusGameUI;
    platform::Template<KvSlotEffect> bonusGameEffect;
    platform::AudioClipPtr bonusGameBackgroundMusic;
    platform::Ref<KVSlotMultiplierIndicator> coinsMultiplier;
    // The badge's "x{value}" label; none: the badge's picture alone.
    platform::Ref<platform::Text> coinsMultiplierText;
    platform::Ref<platform::Image> screenLightsImage;
    platform::Ref<platform::Button> partnerButton;
    platform::Ref<VaultixWebsiteWindow> websiteWindow;

    void UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }
    void AnimateLightsOnLineHit();
    platform::Routine ShowEffectAndWaitUntilDestroyed(const platform::Template<KvSlotEffect>& effect);
    // Lights flashes started so far.
    int LightsFlashes() const { return _lightsFlashes; }

protected:
    void Awake() override;
    void Start() override;
    void OnLineHit(const HitInfo& hitInfo) override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    VaultixSlotController* _vaultixSlotController = nullptr;
    int _lightsFlashes = 0;
};

}  // namespace game

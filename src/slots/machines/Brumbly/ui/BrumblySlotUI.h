// Brumbly's round presentation. Each money symbol that comes to rest shows its price tag with the
// round's value (passing ones show a variant drawn for decoration; the resting screen of a new scene
// gets decorative values at the current bet); wilds show the round's money multiplier. After the
// line hits and the free-spin scatters, in free spins every wild collects: the tags of all money
// symbols fly into it one after another while its own tag counts up, then the multiplier flies in
// and multiplies it. Each newly collected wild then sends particles to its point on the bonus points
// screen. A reached stage shows its overlay. The paid round that wins free spins switches the reels
// to the free spins' draw, shows the overlay with the won free spins at X1, changes the music and
// runs the entry transition; the last free spin runs the exit and resets the points. Fast mode is
// locked while an overlay or a transition runs. The partner button opens the partner window. A scene component; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "slots/machines/Brumbly/BrumblyRoundResult.h"
#include "slots/machines/Brumbly/ui/BrumblyScreenTransition.h"
#include "slots/machines/Brumbly/ui/BrumblyViews.h"
#include "slots/machines/Brumbly/ui/BrumblyWebsiteWindow.h"
#include "slots/presentation/stops/DefaultReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class BrumblyConfiguration;

class BrumblySlotUI : public BaseSlotUI {
public:
    static constexpr double CollectPause = 0.1;
    static constexpr double AfterCollectors = 0.5;
    static constexpr double AfterPoints = 0.15;

    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<DefaultReelsAnimationController> reelsAnimationController;
    platform::Template<BrumblyBonusGameStageUpdateEffect> bonusGameStageUpdateEffect;
    platform::Ref<BrumblyScreenTransition> screenTransition;
    platform::Ref<BrumblyBonusPointsScreen> bonusPointsScreen;
    platform::Ref<platform::RectTransform> movingPriceTagsContainer;
    float priceTagMoveAnimationDuration = 0.4f;
    float collectorValueUpdateAnimationDuration = 0.3f;
    float collectorMultiplierMoveAnimationDuration = 0.5f;
    float moneySymbolPriceTagShowAnimDuration = 0.6f;
    float bonusPointMoveAnimationDuration = 0.6f;
    float bonusPointMoveAnimationDelay = 0.2f;
    platform::AudioClipPtr bonusGameThemeSound;
    // Both none when the machine's file names no partner address: the button opens the window.
    platform::Ref<platform::Button> partnerButton;
    platform::Ref<BrumblyWebsiteWindow> websiteWindow;

    // What the presentation did, for the machine's checks: price tags flown (each as (collector,
    // money symbol) positions), multiplier flights, the points the particles flew to, and the stage
    // overlays shown (free spins, multiplier).
    struct TagFlight {
        SlotPosition collector;
        SlotPosition money;
    };
    const std::vector<TagFlight>& TagFlights() const { return _tagFlights; }
    std::int32_t MultiplierFlights() const { return _multiplierFlights; }
    const std::vector<std::int32_t>& PointFlights() const { return _pointFlights; }
    const std::vector<std::pair<std::int64_t, std::int32_t>>& StageOverlays() const { return _stageOverlays; }
    std::int32_t EntryTransitions() const { return _entries; }
    std::int32_t ExitTransitions() const { return _exits; }

    // DisplayedSymbols = each reel's visible symbol views, reel by reel (none without reels).
    void UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }
    platform::Routine RunCollectors(const BrumblyRoundResult& round);
    platform::Routine RunBonusGamePointsUpdateAnimation(std::int32_t after, std::int32_t before,
                                                        const std::vector<MoneySymbolCollector>& collectors);

protected:
    void Awake() override;
    void Start() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    void OnSymbolViewCreated(const platform::Ref<KVSlotSymbolView>& view);
    void OnReelStopped(std::int32_t reel);
    const MoneySymbolConfig* DecorativeVariant() const;
    platform::Routine ShowBonusGameStageUpdateEffect(std::int64_t freeSpins, std::int32_t multiplier);
    platform::Ref<KVSlotSymbolView> ViewAt(SlotPosition cell) const;

    const BrumblyConfiguration* _config = nullptr;
    std::shared_ptr<const BaseSlotRoundResult> _round;
    std::int32_t _currentMoneySymbolsValueMultiplier = 1;
    std::vector<TagFlight> _tagFlights;
    std::int32_t _multiplierFlights = 0;
    std::vector<std::int32_t> _pointFlights;
    std::vector<std::pair<std::int64_t, std::int32_t>> _stageOverlays;
    std::int32_t _entries = 0;
    std::int32_t _exits = 0;
};

}  // namespace game

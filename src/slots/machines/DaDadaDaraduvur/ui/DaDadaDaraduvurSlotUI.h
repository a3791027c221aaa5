// DaDadaDaraduvur's round presentation. Every line wild a reel shows while a round is presented wears
// its drawn look and "X3" badge. The paid screen stops and its line hits are shown; when the round
// holds a bonus game the machine switches into its bonus scenery and music (2 s into the
// announcement, which the bonus game waits for), lays the sticky wilds as overlays above the reels,
// and plays each respin: the reels stop onto it, the three-crystal counter shows the respins left (a
// crystal shrinks per respin without a new wild, all three return with one), the new wilds get their
// overlays, and the hits are shown over the overlays. Then the switch effect plays and, 1 s later,
// the normal scenery and music return and the overlays go. A scene component; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/DaDadaDaraduvur/DaDadaDaraduvurRoundResult.h"
#include "slots/machines/DaDadaDaraduvur/ui/NoMoreChrismtasWildSymbolView.h"
#include "slots/presentation/effects/KvSlotEffect.h"
#include "slots/presentation/stops/DefaultReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class DaDadaDaraduvurSlotUI : public BaseSlotUI {
public:
    static constexpr float SwitchInDelay = 2.0f;
    static constexpr float SwitchOutDelay = 1.0f;
    static constexpr float NewWildsPause = 0.4f;
    static constexpr float CrystalReturnDuration = 0.8f;
    static constexpr float CrystalShrinkDuration = 0.3f;

    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<DefaultReelsAnimationController> reelsAnimationController;
    // Its origin is the centre of the reels.
    platform::Ref<platform::RectTransform> stickyLayer;
    platform::Template<NoMoreChrismtasWildSymbolView> wildTemplate;
    platform::Ref<platform::GameObject> bonusGameBackground;
    platform::Ref<platform::GameObject> bonusGameFrame;
    platform::Ref<platform::GameObject> bonusGameFrameBackground;
    platform::Ref<platform::GameObject> bonusGameForeground;
    platform::Template<KvSlotEffect> bonusGameSwitchEffect;
    platform::AudioClipPtr bonusGameSoundtrack;
    platform::Ref<platform::GameObject> normalGameBackground;
    platform::Ref<platform::GameObject> normalGameFrame;
    platform::Ref<platform::GameObject> normalGameFrameBackground;
    std::vector<platform::Ref<platform::RectTransform>> freeSpinsCrystals;

    const std::vector<platform::Ref<NoMoreChrismtasWildSymbolView>>& StickyWilds() const { return _stickyWilds; }
    bool InBonusScenery() const { return _inBonusScenery; }

    // 3: every shrunk crystal returns; otherwise crystal n shrinks away.
    void UpdateFreespins(std::int32_t respinsLeft);
    // DisplayedSymbols = each reel's visible symbol views, reel by reel.
    void UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    void OnSymbolInstantiated(const platform::Ref<KVSlotSymbolView>& view);
    void SpawnStickyWilds(const std::vector<WildMultiplierInfo>& wilds);
    platform::Routine PlayBonusGame(const DaDadaDaraduvurBonusGameResult& bonus);
    platform::Routine ShowLineHitsOverStickyWilds(const std::vector<KVSlotLinesHitResult>& hits);
    platform::Routine SwitchBonusGame(bool on);

    std::vector<platform::Disposable> _reelSubscriptions;
    // The values that dress the wild views the reels make for the round being shown.
    std::vector<WildMultiplierInfo> _currentWilds;
    std::vector<platform::Ref<NoMoreChrismtasWildSymbolView>> _stickyWilds;
    bool _inBonusScenery = false;
    bool _switchingIn = false;
};

}  // namespace game

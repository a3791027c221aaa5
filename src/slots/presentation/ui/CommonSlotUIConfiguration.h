// A machine UI's wiring, set on the machine's scene: its controller, its reels left to right, the size
// of one symbol row, the default symbol view, the hit presenters, the layer overlays are created
// under, the overlay templates and the sounds and coin particles the slot UI base plays. Set before
// the machine's UI wakes (the UI subscribes to the presenters then). A scene component; main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/engine/KVSlotController.h"
#include "slots/presentation/effects/CompoundWinEffect.h"
#include "slots/presentation/effects/KvSlotEffect.h"
#include "ui/levelup/LevelUpEffect.h"
#include "slots/presentation/presenters/KVSlotLineHitAnimator.h"
#include "slots/presentation/presenters/KvSlotScatterHitAnimator.h"
#include "slots/presentation/reels/BaseReel.h"

namespace game {

class CommonSlotUIConfiguration : public platform::Component {
public:
    KVSlotController* slotController = nullptr;
    std::vector<platform::Ref<BaseReel>> reels;
    platform::Vector2 symbolSize;
    platform::Template<KVSlotSymbolView> symbolView;
    platform::Ref<KVSlotLineHitAnimator> lineHitAnimator;
    // Optional.
    platform::Ref<KvSlotScatterHitAnimator> scatterHitAnimator;
    platform::Ref<platform::RectTransform> effectsContainer;
    // Optional.
    platform::Template<KvSlotEffect> freeSpinEffect;
    platform::Template<::game::LevelUpEffect> levelUpEffect;
    platform::Template<::game::CompoundWinEffect> compoundWinEffect;
    platform::AudioClipPtr lineHitSound;
    platform::AudioClipPtr spinSound;
    std::vector<platform::Ref<platform::ParticleSystem>> coinsParticles;

    KVSlotController* SlotController() const { return slotController; }
    const std::vector<platform::Ref<BaseReel>>& Reels() const { return reels; }
    platform::Vector2 SymbolSize() const { return symbolSize; }
    const platform::Template<KVSlotSymbolView>& SymbolView() const { return symbolView; }
    const platform::Ref<KVSlotLineHitAnimator>& LineAnimator() const { return lineHitAnimator; }
    const platform::Ref<KvSlotScatterHitAnimator>& ScatterHitAnimator() const { return scatterHitAnimator; }
    const platform::Ref<platform::RectTransform>& EffectsContainer() const { return effectsContainer; }
    const platform::Template<KvSlotEffect>& FreeSpinEffect() const { return freeSpinEffect; }
    const platform::Template<::game::LevelUpEffect>& LevelUpEffect() const { return levelUpEffect; }
    const platform::Template<::game::CompoundWinEffect>& CompoundWinEffect() const { return compoundWinEffect; }
    const platform::AudioClipPtr& LineHitSound() const { return lineHitSound; }
    const platform::AudioClipPtr& SpinSound() const { return spinSound; }
    const std::vector<platform::Ref<platform::ParticleSystem>>& CoinsParticles() const { return coinsParticles; }

    // Editing aids. The symbol size: the first reel's width, and its height over the rows of reel 0.
    // Without a reel it logs "To calculate symbol size you must provide at least 1 reel rect transform
    // reference" and changes nothing.
    void CalculateSymbolSize();
    // As many reels as the configuration has (true without a controller).
    bool IsReelsCountValid() const;
};

}  // namespace game

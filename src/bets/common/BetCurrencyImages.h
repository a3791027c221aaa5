// Dresses the pot-bets table scene in the chosen table's currency once it starts: the pictures take
// the coin or the token sprite, and only the particle effects of that currency are switched on.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"

namespace game {

class BetCurrencyImages : public platform::Component {
public:
    platform::Sprite coinSprite;
    platform::Sprite tokenSprite;
    std::vector<platform::Ref<platform::Image>> images;
    std::vector<platform::Ref<platform::ParticleSystem>> tokenParticles;
    std::vector<platform::Ref<platform::ParticleSystem>> coinsParticles;

protected:
    void Start() override;
};

}  // namespace game

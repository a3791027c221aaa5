// RivaDera's scene "RivaDera", built in code over data/slots/rivadera.json: the common machine frame,
// a wild-reel picture over every reel from the second to the last (hidden until a free spin has that
// reel wild), the free-spin multiplier badge (hidden until the free spins have a multiplier above 1)
// and the gift pick screen (inactive between bonuses) with its five coloured gifts over the machine.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "slots/machines/RivaDera/ui/RivaDeraSlotBonusGame.h"

namespace game {

inline constexpr const char* kRivaDeraSceneName = "RivaDera";
inline constexpr const char* kRivaDeraConfigFile = "slots/rivadera.json";

// The gift pick screen under parent, inactive, with the gifts Gift1 to Gift<giftsCount> taking the
// colour sets. Throws std::invalid_argument for fewer than three gifts or fewer colour sets than gifts.
platform::Ref<RivaDeraSlotBonusGame> BuildRivaDeraGiftScreen(const platform::Ref<platform::GameObject>& parent,
                                                             std::size_t giftsCount, std::vector<GiftColor> colours);

// Registers the scene unless a scene of that name is registered already.
void RegisterRivaDeraScene(platform::SceneManager& scenes);
void BuildRivaDeraScene();

}  // namespace game

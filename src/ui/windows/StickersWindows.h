// What the window spawner and the store need of the album's windows, which the stickers library
// above them builds: a sticker pack's probabilities loaded by the pack's id.
#pragma once

#include <cstdint>

#include "ui/windows/BaseWindowScript.h"

namespace game {

class IStickersProbabilityInfoWindow : public BaseWindowScript {
public:
    // Loads the pack list and shows that pack's chances (the free pack's when the list lacks it);
    // closes when neither can be shown.
    virtual void Initialize(std::int64_t packId) = 0;
};

}  // namespace game

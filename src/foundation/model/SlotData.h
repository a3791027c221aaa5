// A slot machine's identity, a configuration asset of the machine (never from the server): what the
// lobby shows and which scene to open, joined with the server's SlotInfo once the slot list arrived.
// GameData::CurrentSlot holds the one being played.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/model/SlotInfo.h"
#include "platform/toolkit/Image.h"

namespace game {

struct SlotData {
    std::int32_t id = 0;
    std::string name;
    platform::Sprite icon;
    // The machine's scene by name, or, when isAddressableContent, its downloadable reference.
    std::string scene;
    std::optional<::game::SlotInfo> SlotInfo;
    bool isAddressableContent = false;
    std::string sceneAddressableReference;
};

}  // namespace game

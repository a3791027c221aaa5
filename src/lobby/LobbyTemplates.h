// The templates of the lobby's tiles: a machine's tile and a secondary game's tile, each with its
// download view, update badge and (for machines) lock panel.
#pragma once

#include "lobby/menu/SecondaryGameTile.h"
#include "lobby/slots/SlotTile.h"
#include "platform/engine/Template.h"

namespace game {

platform::Template<SlotTile> SlotTileTemplate(platform::Vector2 size);
// A secondary game's tile, made under the row at the offset.
platform::Ref<SecondaryGameTile> MakeSecondaryGameTile(const platform::Ref<platform::GameObject>& row, const std::string& name,
                                                       platform::Vector2 offset);

}  // namespace game

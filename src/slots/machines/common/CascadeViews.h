// What the cascade machines' scenes and views share: the symbol view object of their falling reels
// (a rectangle of one cell, pivot at the bottom centre, with a content rectangle that scales), and
// the playing of a pass's action groups, each followed by taking the displayed symbols from the reels.
// Main thread.
#pragma once

#include <span>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/engine/cascade/FallingSymbolsActionGroup.h"
#include "slots/presentation/stops/FallingSymbolsReelAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

struct CascadeSymbolViewObject {
    platform::Ref<platform::GameObject> object;
    platform::Ref<platform::RectTransform> content;
};

// An object `name` under parent of the given cell size, with its "Content" child of the same size.
CascadeSymbolViewObject MakeCascadeSymbolViewObject(const platform::Ref<platform::GameObject>& parent,
                                                    platform::Vector2 size, const char* name);

// Each group through the stop sequence (none: nothing moves), then the UI's displayed symbols taken
// from its reels. The UI and the groups outlive the routine.
platform::Routine PlayCascadeGroups(BaseSlotUI& ui, platform::Ref<FallingSymbolsReelAnimationController> stops,
                                    std::span<const FallingSymbolsActionGroup> groups);

}  // namespace game

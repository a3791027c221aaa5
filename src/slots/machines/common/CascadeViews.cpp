/*
 * Builds the two-level object of a falling symbol and plays cascade groups strictly one after
 * another.
 */
#include "slots/machines/common/CascadeViews.h"

namespace game {

CascadeSymbolViewObject MakeCascadeSymbolViewObject(const platform::Ref<platform::GameObject>& parent,
                                                    platform::Vector2 size, const char* name) {
    auto object = platform::GameObject::Create(name, parent);
    auto rect = object->AddComponent<platform::RectTransform>();
    rect->SetSizeDelta(size);
    // With the pivot on the bottom edge, a change of height extends the cell upwards and leaves
    // its base in place.
    rect->SetPivot({0.5f, 0.0f});
    auto content = platform::GameObject::Create("Content", object);
    auto contentRect = content->AddComponent<platform::RectTransform>();
    contentRect->SetSizeDelta(size);
    return {object, contentRect};
}

platform::Routine PlayCascadeGroups(BaseSlotUI& ui, platform::Ref<FallingSymbolsReelAnimationController> stops,
                                    std::span<const FallingSymbolsActionGroup> groups) {
    for (const auto& group : groups) {
        // Without a stop sequence the loop still runs, refreshing the displayed symbols once per
        // group.
        if (stops) co_await stops->ShowActionGroupAnimation(group);
        ui.TakeDisplayedSymbolsFromReels();
    }
}

}  // namespace game

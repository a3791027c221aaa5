// A symbol view template for the presentation tests: a rectangle one row tall with its pivot at the
// top edge (as the reels expect), a picture, and the view on top.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace symboltest {

using platform::GameObject;
using platform::Ref;
using platform::Template;
using platform::Vector2;

template <class View = game::KVSlotSymbolView>
Template<game::KVSlotSymbolView> ViewTemplate(Vector2 rowSize = {100, 80}) {
    return Template<game::KVSlotSymbolView>::Of<View>([rowSize](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("symbol", parent);
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSizeDelta(rowSize);
        auto image = object->AddComponent<platform::Image>();
        auto view = object->AddComponent<View>();
        view->symbolImage = image;
        return view;
    });
}

}  // namespace symboltest

// Building blocks for interface trees made in code (scenes, windows, test fixtures): stretched and
// centred rectangles, labels that never take a touch, and buttons with an image that takes the touch
// and a "Label" child for their text. A text given as a Key is marked with its localisation key, so it
// is filled again in a newly chosen language.
#pragma once

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"

namespace game::ui {

// The localisation key of a built text.
struct Key {
    explicit Key(std::string translationKey) : key(std::move(translationKey)) {}
    std::string key;
};

// Marks the text with the key (an I18nText on its object) and fills it now.
void Translate(const platform::Ref<platform::Text>& text, const std::string& key);

// Fills the parent.
platform::Ref<platform::RectTransform> Stretch(const platform::Ref<platform::GameObject>& o);
// Centred in the parent, moved by offset.
platform::Ref<platform::RectTransform> Centred(const platform::Ref<platform::GameObject>& o, platform::Vector2 size,
                                               platform::Vector2 offset = {});
platform::Ref<platform::Text> Label(const std::string& name, const platform::Ref<platform::GameObject>& parent,
                                    platform::Vector2 size, platform::Vector2 offset, const std::string& text = "");
platform::Ref<platform::Text> Label(const std::string& name, const platform::Ref<platform::GameObject>& parent,
                                    platform::Vector2 size, platform::Vector2 offset, const Key& key);
// A window's object, stretched over its layer with its opacity group, inactive until the builder has
// set its window up.
platform::Ref<platform::GameObject> WindowObject(const std::string& name, const platform::Ref<platform::GameObject>& parent);
// The full-screen shade behind a window; it takes every touch that misses the panel.
platform::Ref<platform::Image> Shade(const platform::Ref<platform::GameObject>& window, platform::Color color);
platform::Ref<platform::Button> MakeButton(const std::string& name, const platform::Ref<platform::GameObject>& parent,
                                           platform::Vector2 size, platform::Vector2 offset, const std::string& text = "",
                                           platform::Ref<platform::Text>* label = nullptr);
platform::Ref<platform::Button> MakeButton(const std::string& name, const platform::Ref<platform::GameObject>& parent,
                                           platform::Vector2 size, platform::Vector2 offset, const Key& key,
                                           platform::Ref<platform::Text>* label = nullptr);

}  // namespace game::ui

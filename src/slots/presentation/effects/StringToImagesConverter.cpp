/*
 * Keeps _images in step with the text: picture i shows character i, and after Convert both have
 * the same length. From "125" to "7" the first picture is redrawn and the other two are destroyed.
 */
#include "slots/presentation/effects/StringToImagesConverter.h"

#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"

namespace game {

void StringToImagesConverter::Convert(const std::string& text) {
    _text = text;
    // Pictures destroyed elsewhere are dropped first, because the loop below uses the entries it
    // finds without a check.
    std::erase_if(_images, [](const platform::Ref<platform::Image>& image) { return !image; });
    auto parent = container ? container->gameObject().ref() : gameObject().ref();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The list is at most one short here, since i rises by one, so a single new picture is
        // enough.
        if (i == _images.size()) {
            auto object = platform::GameObject::Create("Character", parent);
            object->AddComponent<platform::RectTransform>();
            _images.push_back(object->AddComponent<platform::Image>());
        }
        auto found = characterSprites.find(text[i]);
        if (found == characterSprites.end())
            platform::Log::Warning(std::string("No picture for the character '") + text[i] + "'", name());
        _images[i]->SetSprite(found == characterSprites.end() ? platform::Sprite{} : found->second);
    }
    // Removal runs from the end, so the pictures just written stay; an empty text removes them
    // all.
    while (_images.size() > text.size()) {
        platform::GameObject::Destroy(_images.back()->gameObject().ref());
        _images.pop_back();
    }
}

}  // namespace game

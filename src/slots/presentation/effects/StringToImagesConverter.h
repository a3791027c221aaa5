// Writes a short text (a number, "+3") as one picture per character, each drawn with the picture its
// configuration gives that character. The character pictures are children of the container (the
// converter's own object when none is set), reused from one text to the next; pictures left over from
// a longer text are removed. A character without a configured picture gets an empty one and a
// warning. A scene component; main thread.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

class StringToImagesConverter : public platform::Component {
public:
    // Editor values.
    std::map<char, platform::Sprite> characterSprites;
    platform::Ref<platform::RectTransform> container;

    void Convert(const std::string& text);

    // The text shown last.
    const std::string& text() const { return _text; }
    // The character pictures, in reading order.
    const std::vector<platform::Ref<platform::Image>>& characterImages() const { return _images; }

private:
    std::string _text;
    std::vector<platform::Ref<platform::Image>> _images;
};

}  // namespace game

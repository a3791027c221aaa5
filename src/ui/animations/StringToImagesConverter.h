// Writes a short text (a number, "+3", "1,234,567") as one picture per character under a layout
// group, each drawn with the picture that its configuration gives the character. The character images
// are made once from a template and reused from one text to the next; images beyond a shorter text
// are hidden, not destroyed. A space (when gaps are on) and a character without a picture become a
// transparent gap of spaceSeparatorWidth. Each image's width is its picture's aspect ratio times the
// container's height (automatic widths, while they fit the container), a fixed preferred width, or
// whatever the layout gives it. A scene component; main thread.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/LayoutElement.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

struct CharacterConfig {
    char16_t character = 0;
    platform::Sprite characterSprite;

    char16_t Character() const { return character; }
    const platform::Sprite& NumberSprite() const { return characterSprite; }
};

// One character of a converted text.
class CharacterImage : public platform::Component {
public:
    platform::Ref<platform::RectTransform> rectTransform;
    platform::Ref<platform::Image> characterImage;
    platform::Ref<platform::LayoutElement> layoutElement;

    const platform::Ref<platform::RectTransform>& RectTransform() const { return rectTransform; }
    const platform::Ref<platform::Image>& Image() const { return characterImage; }

    // The plain character: a rectangle, an image and a layout element on one object.
    static platform::Template<CharacterImage> DefaultTemplate();
};

class StringToImagesConverter : public platform::Component {
public:
    // Editor values. Without a template the plain character is used; without a container the
    // images go under the converter's own object and its rectangle.
    platform::Template<CharacterImage> characterImageView;
    platform::Ref<platform::HorizontalOrVerticalLayoutGroup> container;
    platform::Ref<platform::RectTransform> containerRectTransform;
    bool includeSpaceSeparators = false;
    float spaceSeparatorWidth = 0;
    float preferredWidth = 0;
    std::vector<CharacterConfig> charactersConfiguration;

    // Automatic and preferred widths exclude each other: setting one clears the other.
    void SetAutomaticallyCalculateWidthByCharactersAspectRatio(bool value);
    void SetPreferredCharactersWidth(bool value);
    bool AutomaticallyCalculateWidthByCharactersAspectRatio() const { return _automaticWidth; }
    bool PreferredCharactersWidth() const { return _preferredCharactersWidth; }
    bool SpaceSeparatorsIncluded() const { return includeSpaceSeparators; }

    // Draws the text (UTF-8). The first call clears the container and reads the configuration.
    void Convert(const std::string& text);
    // Sizes every created image again; one without a picture counts as a gap when gaps are on.
    void RefreshCharacterSizes();

    // The images created so far, in string order; those beyond the text shown last are hidden.
    const std::vector<platform::Ref<CharacterImage>>& CharacterImageViewInstances() const { return _instances; }
    // The text shown last.
    const std::string& text() const { return _text; }

private:
    platform::Ref<platform::GameObject> ContainerObject() const;
    platform::Ref<platform::RectTransform> ContainerRect() const;
    void SizeImage(CharacterImage& image, bool gap);

    bool _automaticWidth = false;
    bool _preferredCharactersWidth = false;
    bool _mapBuilt = false;
    std::map<char16_t, CharacterConfig> _characterMap;
    std::vector<platform::Ref<CharacterImage>> _instances;
    std::string _text;
};

}  // namespace game

/*
 * Decodes UTF-8 text into 16-bit characters and shows each as a picture taken from a pool of image
 * objects. Convert looks each character up in a map built on its first call, sets the picture,
 * then lets SizeImage choose width and colour. The pool grows when a text is longer than any
 * before, and its order is the string's order. RefreshCharacterSizes runs the same sizing again
 * without touching the pictures.
 */
#include "ui/animations/StringToImagesConverter.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/toolkit/Sprites.h"

namespace game {

namespace {

// The text's characters; a code point beyond 16 bits, or a broken sequence, reads as U+FFFD, which
// no configuration names, so it is drawn as a gap.
std::u16string Characters(const std::string& text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the sequence length: 0x2B gives 1 and 0xE2 gives 3. A
        // continuation byte standing alone gives 0, which is handled as broken input.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead byte; for length 3 it is 0x0F. The bytes
        // E2 82 AC start as 0x2, become 0x82 and end as 0x20AC.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid && code <= 0xFFFF ? static_cast<char16_t>(code) : u'\uFFFD');
        // After a broken sequence only one byte is skipped, so a good character right behind it is
        // still read.
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

}  // namespace

platform::Template<CharacterImage> CharacterImage::DefaultTemplate() {
    return platform::Template<CharacterImage>::Of<CharacterImage>([](const platform::Ref<platform::GameObject>& parent) {
        auto object = platform::GameObject::Create("Character", parent);
        auto view = object->AddComponent<CharacterImage>();
        view->rectTransform = object->AddComponent<platform::RectTransform>();
        view->characterImage = object->AddComponent<platform::Image>();
        view->layoutElement = object->AddComponent<platform::LayoutElement>();
        return view;
    });
}

void StringToImagesConverter::SetAutomaticallyCalculateWidthByCharactersAspectRatio(bool value) {
    _automaticWidth = value;
    _preferredCharactersWidth = !value;
}

void StringToImagesConverter::SetPreferredCharactersWidth(bool value) {
    _preferredCharactersWidth = value;
    _automaticWidth = !value;
}

platform::Ref<platform::GameObject> StringToImagesConverter::ContainerObject() const {
    return container ? container->gameObject().ref() : gameObject().ref();
}

platform::Ref<platform::RectTransform> StringToImagesConverter::ContainerRect() const {
    if (containerRectTransform) return containerRectTransform;
    return ContainerObject()->GetComponent<platform::RectTransform>();
}

void StringToImagesConverter::Convert(const std::string& text) {
    _text = text;
    // Done once, before the pool holds any image, so the clearing can't destroy pooled ones. Later
    // changes to charactersConfiguration have no effect, and of two entries for one character the
    // first wins, as emplace doesn't overwrite.
    if (!_mapBuilt) {
        for (const auto& child : ContainerObject()->children()) platform::GameObject::Destroy(child->ref());
        for (const auto& config : charactersConfiguration) _characterMap.emplace(config.character, config);
        _mapBuilt = true;
    }
    // Images destroyed elsewhere leave the pool first, so the loop below can use each entry
    // without a null check.
    std::erase_if(_instances, [](const platform::Ref<CharacterImage>& image) { return !image; });
    const std::u16string characters = Characters(text);
    static const auto plain = CharacterImage::DefaultTemplate();
    const auto& view = characterImageView ? characterImageView : plain;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (i == _instances.size()) {
            _instances.push_back(view.Instantiate(ContainerObject()));
        } else if (!_instances[i]->gameObject().activeSelf()) {
            _instances[i]->gameObject().SetActive(true);
        }
        auto& image = *_instances[i];
        const char16_t c = characters[i];
        const auto found = _characterMap.find(c);
        // The end test must come before the sprite test, which reads through the iterator. With
        // gaps off, a space that has a configured picture is drawn like any other character.
        const bool gap = (c == u' ' && includeSpaceSeparators) || found == _characterMap.end() ||
                         found->second.characterSprite.empty();
        if (image.characterImage) image.characterImage->SetSprite(gap ? platform::Sprite{} : found->second.characterSprite);
        // Sizing follows the picture change because automatic widths read the picture just set.
        SizeImage(image, gap);
    }
    // After "1,234" a text of "99" leaves three images over; they are switched off and stay in the
    // pool for the next longer text.
    for (std::size_t i = characters.size(); i < _instances.size(); ++i) _instances[i]->gameObject().SetActive(false);
}

void StringToImagesConverter::RefreshCharacterSizes() {
    for (const auto& image : _instances) {
        if (!image) continue;
        // Judges by the picture and not by the text, so a space drawn with a picture keeps that
        // picture's size.
        const bool gap = includeSpaceSeparators && (!image->characterImage || image->characterImage->sprite().empty());
        SizeImage(*image, gap);
    }
}

void StringToImagesConverter::SizeImage(CharacterImage& image, bool gap) {
    auto& element = image.layoutElement;
    // A negative width goes to the layout element alone and leaves the rectangle as it is.
    auto width = [&](float preferred) {
        if (element) element->SetPreferredWidth(preferred);
        if (preferred >= 0 && image.rectTransform)
            image.rectTransform->SetSizeWithCurrentAnchors(platform::Axis::Horizontal, preferred);
    };
    if (gap) {
        if (image.characterImage) image.characterImage->SetColor(platform::Color::clear());
        if (element) {
            element->SetMinWidth(spaceSeparatorWidth);
            element->SetFlexibleWidth(-1);
        }
        width(spaceSeparatorWidth);
        return;
    }
    if (_automaticWidth) {
        const auto area = ContainerRect();
        float used = 0;
        // Adds up the widths the images have now, the one being sized included.
        for (const auto& other : _instances)
            if (other && other->rectTransform) used += other->rectTransform->rect().width;
        const auto shape = image.characterImage ? platform::SpriteCatalog::current().Find(image.characterImage->sprite())
                                                : std::nullopt;
        // Falls back to the layout's width when there is no container rectangle, the images
        // already exceed it, or the picture has no usable shape; the height test also prevents a
        // division by zero. Otherwise a 30 x 60 picture in a container 80 high becomes 40 wide.
        if (!area || used > area->rect().width || !shape || shape->rect.height <= 0)
            width(-1);
        else
            width(shape->rect.width / shape->rect.height * area->rect().height);
    } else if (_preferredCharactersWidth) {
        width(preferredWidth);
        if (element) element->SetFlexibleWidth(-1);
    } else {
        width(-1);
    }
    // A reused image may have been a gap before, so its minimum width and its transparent colour
    // must both be undone.
    if (element) element->SetMinWidth(-1);
    if (image.characterImage) image.characterImage->SetColor(platform::Color::white());
}

}  // namespace game

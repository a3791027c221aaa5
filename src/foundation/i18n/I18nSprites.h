// The localised pictures of one language: (key, sprite) entries set with the build's data, looked up
// by key through a table built on first use. A key listed twice keeps its first picture.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/toolkit/Image.h"

namespace game {

struct I18nSprite {
    std::string key;
    platform::Sprite sprite;
};

class I18nSprites {
public:
    I18nSprites() = default;
    I18nSprites(std::string name, std::vector<I18nSprite> sprites) : name_(std::move(name)), sprites(std::move(sprites)) {}

    const std::vector<I18nSprite>& Sprites() const { return sprites; }
    const std::string& name() const { return name_; }

    // Throws std::logic_error "Tried to get non-existent translated sprite by key {key} from
    // translation {name}" for a missing key.
    const platform::Sprite& getSpriteByKey(const std::string& key);

private:
    std::string name_;
    std::vector<I18nSprite> sprites;
    std::unordered_map<std::string, platform::Sprite> spritesDict;
};

}  // namespace game

/*
 * Finds a localised picture by key, filling a hash table from the entry list on the first lookup
 * that finds the table empty.
 */
#include "foundation/i18n/I18nSprites.h"

#include <stdexcept>

#include "platform/services/Log.h"

namespace game {

const platform::Sprite& I18nSprites::getSpriteByKey(const std::string& key) {
    // With an empty entry list the table stays empty, so a later call passes through here again
    // and still ends in the throw.
    if (spritesDict.empty()) {
        for (auto& entry : sprites) {
            if (spritesDict.contains(entry.key)) {
                platform::Log::Error("Found duplicate key (" + entry.key + ") in " + name_ + " translation object!");
                continue;
            }
            spritesDict.emplace(entry.key, entry.sprite);
        }
    }
    auto it = spritesDict.find(key);
    if (it == spritesDict.end())
        throw std::logic_error("Tried to get non-existent translated sprite by key " + key + " from translation " + name_);
    return it->second;
}

}  // namespace game

// The skin catalogue as the reward texts and the display order see it: skin assets found by id.
// The player-profile feature owns the assets and installs its lookup (the avatar, frame, background
// and player-title repositories, first match wins) with SetLookup; until then every id is unknown,
// which the reward model shows as a numbered skin. An engine service, so each run starts without one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "foundation/json/JsonEnum.h"

namespace platform {
class Engine;
}

namespace game {

enum class SkinType { AVATAR = 0, FRAME = 1, BACKGROUND = 2, PLAYER_TITLE = 3 };
JSON_ENUM(SkinType, AVATAR, FRAME, BACKGROUND, PLAYER_TITLE)

// Base of every skin asset; one id space covers all four kinds.
struct SkinAssetData {
    virtual ~SkinAssetData() = default;
    virtual ::game::SkinType SkinType() const = 0;

    std::int32_t id = 0;
    std::string descriptionI18nKey;
    // Sort order among skins of a kind.
    std::int32_t order = 0;
    // The skin's picture as reward views show it; empty when it has none.
    std::string thumbnail;
};

// A player title: its name has a male and a female translation key.
struct TitleSkinAssetData : SkinAssetData {
    ::game::SkinType SkinType() const override { return ::game::SkinType::PLAYER_TITLE; }

    std::string i18nKeyMale;
    std::string i18nKeyFemale;
};

class SkinCatalog {
public:
    // None when the catalogue does not know the id.
    using Lookup = std::function<std::shared_ptr<const SkinAssetData>(std::int32_t)>;

    explicit SkinCatalog(platform::Engine&) {}

    void SetLookup(Lookup lookup) { lookup_ = std::move(lookup); }

    std::shared_ptr<const SkinAssetData> GetGenericSkinAssetDataById(std::int32_t id) const {
        return lookup_ ? lookup_(id) : nullptr;
    }

    // The current engine's catalogue.
    static SkinCatalog& Current();
    // Through the current engine's catalogue; none without an engine or for an id beyond 32 bits,
    // which no skin has.
    static std::shared_ptr<const SkinAssetData> Find(std::int64_t id);

private:
    Lookup lookup_;
};

}  // namespace game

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
#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/Image.h"

namespace platform {
class Engine;
}

namespace game {

enum class SkinType { AVATAR = 0, FRAME = 1, BACKGROUND = 2, PLAYER_TITLE = 3 };
JSON_ENUM(SkinType, AVATAR, FRAME, BACKGROUND, PLAYER_TITLE)

// Base of the four skin asset kinds, plain data inside a repository; one id space covers all four.
struct SkinAssetData {
    virtual ~SkinAssetData() = default;
    virtual ::game::SkinType SkinType() const = 0;
    // The skin's small picture; empty when the kind has none (titles).
    virtual platform::Sprite Thumbnail() const { return {}; }

    std::int32_t id = 0;
    // When set, its text is shown instead of the generated requirements description.
    std::string descriptionI18nKey;
    // Sort order among skins of a kind.
    std::int32_t order = 0;

    std::int32_t Id() const { return id; }
    const std::string& DescriptionI18NKey() const { return descriptionI18nKey; }
    std::int32_t Order() const { return order; }
};

struct AvatarAssetData : SkinAssetData {
    AvatarAssetData() = default;
    explicit AvatarAssetData(std::int32_t id_, platform::Sprite avatar_ = {}) : avatar(std::move(avatar_)) { id = id_; }
    ::game::SkinType SkinType() const override { return ::game::SkinType::AVATAR; }
    platform::Sprite Thumbnail() const override { return avatar; }
    const platform::Sprite& Avatar() const { return avatar; }

    platform::Sprite avatar;
};

struct FrameSkinAssetData : SkinAssetData {
    FrameSkinAssetData() = default;
    explicit FrameSkinAssetData(std::int32_t id_) { id = id_; }
    ::game::SkinType SkinType() const override { return ::game::SkinType::FRAME; }
    platform::Sprite Thumbnail() const override { return frame; }
    const platform::Sprite& Frame() const { return frame; }

    platform::Sprite frame;
};

struct BackgroundSkinAssetData : SkinAssetData {
    BackgroundSkinAssetData() = default;
    explicit BackgroundSkinAssetData(std::int32_t id_) { id = id_; }
    ::game::SkinType SkinType() const override { return ::game::SkinType::BACKGROUND; }
    platform::Sprite Thumbnail() const override { return backgroundThumbnail; }
    platform::Color MainColor() const { return mainColor; }
    platform::Color AccentColor() const { return accentColor; }
    // The on-demand picture reference of the full background; empty when it has none.
    const std::string& BackgroundAssetReference() const { return background; }

    platform::Sprite backgroundThumbnail;
    std::string background;
    platform::Color mainColor{1, 1, 1, 1};
    platform::Color accentColor{1, 1, 1, 1};
};

// A player title: drawn from its frame, badge, texts and colours; it has no thumbnail.
struct TitleSkinAssetData : SkinAssetData {
    TitleSkinAssetData() = default;
    explicit TitleSkinAssetData(std::int32_t id_) { id = id_; }
    ::game::SkinType SkinType() const override { return ::game::SkinType::PLAYER_TITLE; }
    const platform::Sprite& TitleFrame() const { return titleFrame; }
    const platform::Sprite& TitleFrameBadge() const { return titleFrameBadge; }
    const std::string& I18NKeyMale() const { return i18nKeyMale; }
    const std::string& I18nKeyFemale() const { return i18nKeyFemale; }
    platform::Color MainColor() const { return mainColor; }
    platform::Color AccentColor() const { return accentColor; }

    platform::Sprite titleFrame;
    // Empty: the title has no badge.
    platform::Sprite titleFrameBadge;
    std::string i18nKeyMale;
    std::string i18nKeyFemale;
    platform::Color mainColor{1, 1, 1, 1};
    platform::Color accentColor{1, 1, 1, 1};
};

// For asset tooling.
struct SkinAssetDataFactory {
    // A new asset of the kind with the id; std::out_of_range naming "skinType" for any other kind.
    static std::shared_ptr<SkinAssetData> CreateAssetDataByType(::game::SkinType skinType, std::int32_t id);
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

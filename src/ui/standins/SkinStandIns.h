// What the decorations need of the player-profile subsystem until it comes: the title and background
// skin assets and an in-memory background skins repository. The repository looks a skin up by id
// and loads its background picture on demand; an unknown id logs
// "Background skin #{0} not found. Returned default skin" and loads the default skin's picture.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/rx/Observable.h"
#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/Image.h"

namespace game {

struct TitleSkinAssetData {
    std::int32_t id = 0;
    platform::Sprite titleFrame;
    // Empty: the title has no badge.
    platform::Sprite titleFrameBadge;
    std::string i18nKeyMale;
    std::string i18nKeyFemale;
    platform::Color mainColor;
    platform::Color accentColor;
};

struct BackgroundSkinAssetData {
    std::int32_t id = 0;
    platform::Sprite backgroundThumbnail;
    // The on-demand picture reference of the background.
    std::string background;
    platform::Color mainColor;
    platform::Color accentColor;
};

class BackgroundAssetsRepository {
public:
    using PictureLoader = std::function<platform::Observable<platform::Sprite>(const std::string& reference)>;

    // The skins, the first being the default one; pictures load through AddressableAssetsManager
    // unless a loader is given.
    explicit BackgroundAssetsRepository(std::vector<BackgroundSkinAssetData> skins, PictureLoader loader = {});

    const BackgroundSkinAssetData* GetSkinAssetById(std::optional<std::int64_t> id) const;
    // The skin's background picture once loaded, on the main thread; the default skin's for an
    // unknown id. A repository without skins fails the stream.
    platform::Observable<platform::Sprite> LoadBackground(std::optional<std::int64_t> id) const;

private:
    std::vector<BackgroundSkinAssetData> skins_;
    PictureLoader loader_;
};

}  // namespace game

// The album's season pictures and names as they ship with the game (one record per season, loaded on
// demand), and the records the views read: a season, its collections and their stickers, each the
// server's copy joined with its shipped picture and name. The server's order is kept; a server
// collection or sticker the season record lacks is left out, and a repeated id is logged and only its
// first entry kept. The compound records are shared, so a merge of a newer server copy rewrites
// `Data` in place and every view keeps its references. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "foundation/time/MarkedDateTime.h"
#include "platform/toolkit/Image.h"
#include "server/rest/StickersWs.h"

namespace game {

struct Sticker {
    platform::Sprite stickerSprite;
    std::int64_t id = 0;
    StickerRarity rarity = StickerRarity::BRONZE;
    std::string name;

    Sticker() = default;
    Sticker(std::int64_t id_, StickerRarity rarity_, platform::Sprite sprite, std::string name_)
        : stickerSprite(std::move(sprite)), id(id_), rarity(rarity_), name(std::move(name_)) {}
};
JSON_DECLARE(Sticker);

struct StickersCollection {
    platform::Sprite thumbnail;
    std::int64_t id = 0;
    std::string name;
    std::vector<Sticker> stickers;

    StickersCollection() = default;
    StickersCollection(std::int64_t id_, std::vector<Sticker> stickers_) : id(id_), stickers(std::move(stickers_)) {}
};
JSON_DECLARE(StickersCollection);

struct StickersSeason {
    std::int64_t id = 0;
    std::string name;
    std::vector<StickersCollection> collections;

    void SetId(std::int64_t value) { id = value; }
    void SetCollections(std::vector<StickersCollection> value) { collections = std::move(value); }
};
JSON_DECLARE(StickersSeason);

struct StickersCompoundSticker {
    // Without an asset sticker (a drawn sticker the season lacks) there is no picture.
    StickersCompoundSticker(StickersStickerResponse data, const Sticker* asset);

    StickersStickerResponse Data;
    platform::Sprite Sprite;
    StickerRarity Rarity = StickerRarity::BRONZE;
    std::string Name;
};

struct StickersCompoundCollection {
    StickersCompoundCollection(StickersCollectionResponse data, const StickersCollection& asset);

    StickersCollectionResponse Data;
    platform::Sprite Thumbnail;
    std::string Name;
    const std::vector<std::shared_ptr<StickersCompoundSticker>>& Stickers() const { return stickers_; }

private:
    std::vector<std::shared_ptr<StickersCompoundSticker>> stickers_;
};

struct StickersCompoundSeason {
    StickersCompoundSeason(const StickersSeasonDetailsResponse& details, const StickersSeason& asset,
                           platform::Sprite thumbnail);

    std::int64_t Id = 0;
    MarkedDateTime StartTime;
    MarkedDateTime EndTime;
    StickersRewardResponse SeasonReward;
    platform::Sprite Thumbnail;
    bool IsActive = false;
    const std::vector<std::shared_ptr<StickersCompoundCollection>>& Collections() const { return collections_; }

private:
    std::vector<std::shared_ptr<StickersCompoundCollection>> collections_;
};

}  // namespace game

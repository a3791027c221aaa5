/*
 * Builds the compound records from the top down: the season constructor makes its collections, and
 * each collection makes its stickers. Both levels index the shipped record by id, then walk the
 * server's list and append a joined entry at the first match of an id, which is what keeps the
 * server's order. The index serves only during construction; the finished records hold their own
 * copies of pictures and names.
 */
#include "stickers/album/StickersModel.h"

#include <map>
#include <set>

#include "foundation/json/JsonRecord.h"
#include "foundation/time/DateTimeUtil.h"
#include "platform/services/Log.h"

namespace game {

JSON_RECORD(Sticker, stickerSprite, id, rarity, name)
JSON_RECORD(StickersCollection, thumbnail, id, name, stickers)
JSON_RECORD(StickersSeason, id, name, collections)

namespace {

// Entries by id, the first of a repeated id kept and the repetition logged.
template <class T, class Id>
std::map<std::int64_t, const T*> IndexFirst(const std::vector<T>& entries, Id id, const std::string& what) {
    // Holds pointers into `entries`, so it is valid only while that vector lives unchanged. Both
    // callers drop it when their constructor ends.
    std::map<std::int64_t, const T*> index;
    for (const auto& entry : entries)
        if (!index.emplace(id(entry), &entry).second)
            platform::Log::Warning("The " + what + " id " + std::to_string(id(entry)) +
                                   " is repeated; its first entry is kept");
    return index;
}

}  // namespace

// Rarity and Name read Data because the parameter has been moved from by then; this relies on Data
// being declared first in the struct. Only the picture comes from the asset, so a null asset still
// leaves a rarity and a name.
StickersCompoundSticker::StickersCompoundSticker(StickersStickerResponse data, const Sticker* asset)
    : Data(std::move(data)), Sprite(asset ? asset->stickerSprite : platform::Sprite()), Rarity(Data.rarity), Name(Data.name) {}

StickersCompoundCollection::StickersCompoundCollection(StickersCollectionResponse data, const StickersCollection& asset)
    : Data(std::move(data)), Thumbnail(asset.thumbnail), Name(asset.name) {
    const auto index = IndexFirst(asset.stickers, [](const Sticker& s) { return s.id; }, "season record's sticker");
    std::set<std::int64_t> built;
    for (const auto& sticker : Data.stickers) {
        const auto found = index.find(sticker.stickerId);
        // With server ids 5, 9, 5 and a record of 5 and 7, the first 5 is built, 9 is dropped
        // without a log, and the second 5 is logged and dropped.
        if (found == index.end()) continue;
        if (!built.insert(sticker.stickerId).second) {
            platform::Log::Warning("The sticker id " + std::to_string(sticker.stickerId) + " of the collection " +
                                   std::to_string(Data.collectionId) + " is repeated; its first entry is kept");
            continue;
        }
        stickers_.push_back(std::make_shared<StickersCompoundSticker>(sticker, found->second));
    }
}

StickersCompoundSeason::StickersCompoundSeason(const StickersSeasonDetailsResponse& details, const StickersSeason& asset,
                                               platform::Sprite thumbnail)
    : Id(details.season.id),
      StartTime(DateTimeUtil::FromUnixTime(details.season.startTime)),
      EndTime(DateTimeUtil::FromUnixTime(details.season.endTime)),
      SeasonReward(details.seasonReward),
      Thumbnail(std::move(thumbnail)),
      IsActive(details.season.active) {
    const auto index =
        IndexFirst(asset.collections, [](const StickersCollection& c) { return c.id; }, "season record's collection");
    std::set<std::int64_t> built;
    for (const auto& collection : details.collections) {
        const auto found = index.find(collection.collectionId);
        if (found == index.end()) continue;
        // Tested after the lookup, so a repeated id that the record lacks is not logged here.
        if (!built.insert(collection.collectionId).second) {
            platform::Log::Warning("The collection id " + std::to_string(collection.collectionId) +
                                   " is repeated; its first entry is kept");
            continue;
        }
        collections_.push_back(std::make_shared<StickersCompoundCollection>(collection, *found->second));
    }
}

}  // namespace game

#include "apps/game-server/StandInStickers.h"

#include <fstream>
#include <set>

#include "apps/game-server/StandInServer.h"

namespace gameserver {

namespace {

constexpr std::int64_t kDayMillis = 24LL * 3600 * 1000;
const std::set<std::string> kRarities = {"BRONZE", "SILVER", "GOLD", "EPIC"};
const std::set<std::string> kStates = {"active", "completed", "incoming"};

StickersReply Refuse(int status, const std::string& message) {
    return {status, nlohmann::json{{"message", message}, {"hash", "stand-in"}}.dump()};
}

nlohmann::json Reward(std::int64_t coins, bool redeemable) {
    return {{"coinsReward", coins},
            {"redeemable", redeemable},
            {"redeemed", false},
            {"rewardId", nullptr},
            {"rewardAvatarId", nullptr},
            {"rewardComponents", nlohmann::json::array({{{"componentRewardType", "BASE"}, {"coinsReward", coins}, {"skinId", nullptr}}})}};
}

}  // namespace

StandInStickers StandInStickers::FromDataDir(const std::filesystem::path& dataDir, std::int64_t now) {
    const auto file = dataDir / "stickers" / "stand_in_seasons.json";
    std::ifstream in(file);
    if (!in) throw ServerSetupError("cannot read " + file.string());
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw ServerSetupError(file.string() + " is not a JSON object");
    StandInStickers album;
    album.origin_ = now;
    try {
        std::set<std::int64_t> seasonIds, stickerIds;
        for (const auto& season : json.at("seasons")) {
            const auto id = season.at("id").get<std::int64_t>();
            if (!seasonIds.insert(id).second) throw ServerSetupError("the season " + std::to_string(id) + " is repeated");
            if (!kStates.contains(season.at("state").get<std::string>()))
                throw ServerSetupError("the season " + std::to_string(id) + " has an unknown state");
            if (season.at("endDay").get<std::int64_t>() <= season.at("startDay").get<std::int64_t>())
                throw ServerSetupError("the season " + std::to_string(id) + " ends before it starts");
            std::set<std::int64_t> collectionIds;
            for (const auto& collection : season.at("collections")) {
                const auto cid = collection.at("id").get<std::int64_t>();
                if (!collectionIds.insert(cid).second)
                    throw ServerSetupError("the collection " + std::to_string(cid) + " is repeated");
                for (const auto& sticker : collection.at("stickers")) {
                    const auto sid = sticker.at(0).get<std::int64_t>();
                    if (!stickerIds.insert(sid).second)
                        throw ServerSetupError("the sticker " + std::to_string(sid) + " is repeated");
                    if (!kRarities.contains(sticker.at(1).get<std::string>()))
                        throw ServerSetupError("the sticker " + std::to_string(sid) + " has an unknown rarity");
                }
            }
            album.seasons_.push_back(season);
        }
        for (const auto sid : json.value("newPlayerStickers", std::vector<std::int64_t>{})) {
            if (!stickerIds.contains(sid)) throw ServerSetupError("a new player's sticker " + std::to_string(sid) + " is in no season");
            album.starter_.push_back(sid);
        }
        album.packs_ = json.value("packs", nlohmann::json::array());
        album.freePack_ = json.at("freePack");
    } catch (const ServerSetupError&) {
        throw;
    } catch (const std::exception& e) {
        throw ServerSetupError(file.string() + ": " + e.what());
    }
    return album;
}

const nlohmann::json* StandInStickers::Find(std::int64_t seasonId) const {
    for (const auto& season : seasons_)
        if (season.at("id").get<std::int64_t>() == seasonId) return &season;
    return nullptr;
}

nlohmann::json StandInStickers::Head(const nlohmann::json& season) const {
    return {{"id", season.at("id")},
            {"active", season.at("state") == "active"},
            {"startTime", origin_ + season.at("startDay").get<std::int64_t>() * kDayMillis},
            {"endTime", origin_ + season.at("endDay").get<std::int64_t>() * kDayMillis}};
}

StickersReply StandInStickers::Seasons() const {
    nlohmann::json answer = {{"activeSeasons", nlohmann::json::array()},
                             {"completedSeasons", nlohmann::json::array()},
                             {"incomingSeasons", nlohmann::json::array()}};
    for (const auto& season : seasons_) answer[season.at("state").get<std::string>() + "Seasons"].push_back(Head(season));
    return {200, answer.dump()};
}

StickersReply StandInStickers::Season(const Player& player, std::int64_t seasonId) const {
    const auto* season = Find(seasonId);
    if (!season) return Refuse(404, "there is no sticker season " + std::to_string(seasonId));
    nlohmann::json collections = nlohmann::json::array();
    bool albumComplete = true;
    for (const auto& collection : season->at("collections")) {
        nlohmann::json stickers = nlohmann::json::array();
        std::int32_t found = 0;
        for (const auto& sticker : collection.at("stickers")) {
            const auto id = sticker.at(0).get<std::int64_t>();
            const auto owned = player.stickers.find(id);
            const std::int64_t copies = owned == player.stickers.end() ? 0 : owned->second;
            if (copies > 0) ++found;
            stickers.push_back({{"stickerId", id},
                                {"rarity", sticker.at(1)},
                                {"found", copies > 0},
                                {"foundCount", copies},
                                {"foundAt", nullptr},
                                {"name", sticker.at(2)}});
        }
        const auto count = static_cast<std::int32_t>(stickers.size());
        const bool complete = count > 0 && found == count;
        albumComplete = albumComplete && complete;
        collections.push_back({{"seasonId", seasonId},
                               {"collectionId", collection.at("id")},
                               {"collectionReward", Reward(collection.value("coinsReward", std::int64_t{0}), complete)},
                               {"stickers", stickers},
                               {"foundStickers", found},
                               {"stickersCount", count}});
    }
    const nlohmann::json answer = {
        {"season", Head(*season)},
        {"seasonReward", Reward(season->value("coinsReward", std::int64_t{0}), albumComplete && !collections.empty())},
        {"collections", collections}};
    return {200, answer.dump()};
}

nlohmann::json StandInStickers::Pack(const Player& player, const nlohmann::json& pack, bool free, std::int64_t nextAt) const {
    const auto id = pack.at("packId").get<std::int64_t>();
    const auto owned = player.stickerPacks.find(id);
    nlohmann::json probabilities = nlohmann::json::array();
    for (const auto& p : pack.at("probabilities")) probabilities.push_back({{"rarity", p.at(0)}, {"probability", p.at(1)}});
    nlohmann::json product = {{"id", pack.value("productId", 0)},
                              {"priceType", free ? "COINS" : "IAP"},
                              {"priceValue", 0},
                              {"iapPackage", free ? nlohmann::json(nullptr) : pack.at("packStoreName")},
                              {"nextPurchaseAvailableAt", free ? nlohmann::json(nextAt) : nlohmann::json(nullptr)}};
    return {{"packId", id},
            {"ownedPacks", owned == player.stickerPacks.end() ? 0 : owned->second},
            {"stickersInPack", pack.at("stickersInPack")},
            {"tier", pack.at("tier")},
            {"freePack", free},
            {"packStoreName", pack.at("packStoreName")},
            {"probabilities", probabilities},
            {"product", product}};
}

StickersReply StandInStickers::Packs(const Player& player, std::int64_t now) const {
    if (freePack_.is_null()) return Refuse(404, "there are no sticker packs");
    const std::int64_t freeAt = player.stickersFreePackAt;
    nlohmann::json forSale = nlohmann::json::array();
    for (const auto& pack : packs_) forSale.push_back(Pack(player, pack, false, 0));
    const nlohmann::json answer = {{"freePack",
                                    {{"freePackAvailable", freeAt <= now},
                                     {"adPackAvailable", freeAt <= now},
                                     {"freePackAvailableAt", freeAt},
                                     {"adAvailableAt", freeAt},
                                     {"freePackData", Pack(player, freePack_, true, freeAt)}}},
                                   {"purchasablePacks", forSale}};
    return {200, answer.dump()};
}

void StandInStickers::GrantStarterStickers(Player& player) const {
    for (const auto id : starter_) player.stickers[id] += 1;
}

}  // namespace gameserver

/*
 * Runs a sticker album: it loads seasons, collections and packs from a JSON file, shows them
 * against a player's counts, opens packs and pays rewards. FromDataDir() checks the file, and the
 * other methods read the kept JSON relying on that. Details() and PackList() build the views that
 * both the plain answers and the changing calls send back. Open(), CollectReward() and
 * TutorialResults() change a copy of the player and write it back after their last refusal, so a
 * refused call leaves the player as it was. userJson and storeProduct are optional hooks with
 * plain fallbacks.
 */
#include "apps/game-server/StandInStickers.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <map>
#include <set>

#include "apps/game-server/StandInServer.h"

namespace gameserver {

namespace {

constexpr std::int64_t kDayMillis = 24LL * 3600 * 1000;
// Both the stickers and the packs' chances are checked against this set, so a rarity drawn in
// Open() is spelled as the stickers spell it.
const std::set<std::string> kRarities = {"BRONZE", "SILVER", "GOLD", "EPIC"};
// Each name followed by "Seasons" is a key in the answer of Seasons(), so a new state needs its
// list there too.
const std::set<std::string> kStates = {"active", "completed", "incoming"};

StickersReply Refuse(int status, const std::string& message) {
    return {status, nlohmann::json{{"message", message}, {"hash", "stand-in"}}.dump()};
}

// The reward of a collection or a season: its base part and, while the season runs, its bonus for
// completing early, each with its skin when it gives one.
nlohmann::json Reward(const nlohmann::json& owner, std::int64_t rewardId, bool complete, bool collected, bool running) {
    nlohmann::json components = nlohmann::json::array();
    std::int64_t total = 0;
    nlohmann::json avatar = nullptr;
    // Adds one component and its coins to the total. The avatar shown is the first skin that is
    // not null, so the bonus skin appears there only when the base part has none.
    auto part = [&](const char* type, std::int64_t coins, const char* skinKey) {
        const nlohmann::json skin = owner.contains(skinKey) ? owner.at(skinKey) : nlohmann::json(nullptr);
        if (avatar.is_null()) avatar = skin;
        total += coins;
        components.push_back({{"componentRewardType", type}, {"coinsReward", coins}, {"skinId", skin}});
    };
    part("BASE", owner.value("coinsReward", std::int64_t{0}), "skinId");
    // With 1,000 base coins and a bonus of 500, a running season gives a total of 1,500 in two
    // components; once it is no longer active the same reward is 1,000 in one.
    if (const auto bonus = owner.value("timeBonusCoins", std::int64_t{0}); running && bonus > 0)
        part("TIME_BONUS", bonus, "timeBonusSkinId");
    return {{"coinsReward", total},
            {"redeemable", complete && !collected},
            {"redeemed", collected},
            {"rewardId", rewardId},
            {"rewardAvatarId", avatar},
            {"rewardComponents", components}};
}

// A collection's reward goes by the collection's own id and a season's by this one, so season 3
// has reward 300. Both kinds are kept in the same set, stickerRewardsCollected.
std::int64_t SeasonRewardId(std::int64_t seasonId) { return seasonId * 100; }

// Compares against the room left below the maximum, so the test itself cannot overflow. On false
// the total is unchanged. Amounts of zero or less are added without a test.
bool CheckedAdd(std::int64_t& total, std::int64_t amount) {
    if (amount > 0 && total > std::numeric_limits<std::int64_t>::max() - amount) return false;
    total += amount;
    return true;
}

// The chances are weights and need not add up to 1 or 100, but none may be negative and at least
// one must be above zero for the draw in Open(). The productId is read and dropped so that a
// missing one or one written as text fails at loading instead of in Pack().
void CheckPack(const nlohmann::json& pack) {
    const auto id = pack.at("packId").get<std::int64_t>();
    const auto count = pack.at("stickersInPack").get<std::int64_t>();
    if (count < 1 || count > 20) throw ServerSetupError("the sticker pack " + std::to_string(id) + " holds no or too many stickers");
    double total = 0;
    for (const auto& p : pack.at("probabilities")) {
        if (!kRarities.contains(p.at(0).get<std::string>()) || p.at(1).get<double>() < 0)
            throw ServerSetupError("the sticker pack " + std::to_string(id) + " has a chance that cannot be drawn");
        total += p.at(1).get<double>();
    }
    if (!(total > 0)) throw ServerSetupError("the sticker pack " + std::to_string(id) + " has no chances");
    (void)pack.at("productId").get<std::int32_t>();
}

}  // namespace

// The moment of loading becomes day 0 of the album: all season times are counted from now, so a
// later load moves them along.
StandInStickers StandInStickers::FromDataDir(const std::filesystem::path& dataDir, std::int64_t now) {
    const auto file = dataDir / "stickers" / "stand_in_seasons.json";
    std::ifstream in(file);
    if (!in) throw ServerSetupError("cannot read " + file.string());
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next line
    // turns into the setup error.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw ServerSetupError(file.string() + " is not a JSON object");
    StandInStickers album;
    album.origin_ = now;
    try {
        // Sticker ids must be unique over all seasons, not just within one, because a player's
        // copies are counted by sticker id alone.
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
        // The list is optional. An id that stands in it twice passes and gives a new player two
        // copies.
        for (const auto sid : json.value("newPlayerStickers", std::vector<std::int64_t>{})) {
            if (!stickerIds.contains(sid)) throw ServerSetupError("a new player's sticker " + std::to_string(sid) + " is in no season");
            album.starter_.push_back(sid);
        }
        album.packs_ = json.value("packs", nlohmann::json::array());
        // Unlike the packs for sale, the free pack is required: at() throws when it is missing,
        // and the handler below reports it.
        album.freePack_ = json.at("freePack");
        // Packs for sale, the free pack and the tutorial's pack share one id space, because
        // FindPack() and the player's stickerPacks know a pack by its id alone.
        std::set<std::int64_t> packIds;
        for (const auto& pack : album.packs_) {
            CheckPack(pack);
            if (!packIds.insert(pack.at("packId").get<std::int64_t>()).second) throw ServerSetupError("a sticker pack is repeated");
        }
        CheckPack(album.freePack_);
        if (!packIds.insert(album.freePack_.at("packId").get<std::int64_t>()).second)
            throw ServerSetupError("the free sticker pack shares its id with a pack for sale");
        if (json.contains("tutorialPack")) {
            album.tutorialPack_ = json.at("tutorialPack");
            CheckPack(album.tutorialPack_);
            if (!packIds.insert(album.tutorialPack_.at("packId").get<std::int64_t>()).second)
                throw ServerSetupError("the stickers tutorial's pack shares its id with another pack");
        }
        album.duplicateCoins_ = json.value("duplicateCoins", nlohmann::json::object());
    } catch (const ServerSetupError&) {
        // These errors already name their cause, so they pass unchanged and do not reach the
        // general handler.
        throw;
    } catch (const std::exception& e) {
        // Missing keys and wrong types found by at() and get() end up here and leave as the same
        // error type, with the file's path in front.
        throw ServerSetupError(file.string() + ": " + e.what());
    }
    return album;
}

// The pointer leads into seasons_ and holds only as long as that list is not changed.
const nlohmann::json* StandInStickers::Find(std::int64_t seasonId) const {
    for (const auto& season : seasons_)
        if (season.at("id").get<std::int64_t>() == seasonId) return &season;
    return nullptr;
}

// Days become milliseconds after loading: startDay 2 gives origin_ + 172,800,000, and a negative
// day lies before it. Whether a season is active comes from the file's state, not from these
// times.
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

// Builds the season as this player sees it. CollectReward() decides from this same view, so what
// is shown as redeemable and what is granted cannot differ.
nlohmann::json StandInStickers::Details(const Player& player, const nlohmann::json& season) const {
    const auto seasonId = season.at("id").get<std::int64_t>();
    const bool running = season.at("state") == "active";
    nlohmann::json collections = nlohmann::json::array();
    bool albumComplete = true;
    for (const auto& collection : season.at("collections")) {
        nlohmann::json stickers = nlohmann::json::array();
        std::int32_t found = 0;
        for (const auto& sticker : collection.at("stickers")) {
            const auto id = sticker.at(0).get<std::int64_t>();
            const auto owned = player.stickers.find(id);
            const std::int64_t copies = owned == player.stickers.end() ? 0 : owned->second;
            // Counts different stickers, not copies: three copies of one sticker and none of
            // another make 1 found of 2.
            if (copies > 0) ++found;
            stickers.push_back({{"stickerId", id},
                                {"rarity", sticker.at(1)},
                                {"found", copies > 0},
                                {"foundCount", copies},
                                {"foundAt", nullptr},
                                {"name", sticker.at(2)}});
        }
        const auto count = static_cast<std::int32_t>(stickers.size());
        // A collection without stickers does not count as complete, and through albumComplete it
        // also keeps the season's reward from being redeemable.
        const bool complete = count > 0 && found == count;
        albumComplete = albumComplete && complete;
        const auto rewardId = collection.at("id").get<std::int64_t>();
        collections.push_back(
            {{"seasonId", seasonId},
             {"collectionId", collection.at("id")},
             {"collectionReward", Reward(collection, rewardId, complete, player.stickerRewardsCollected.contains(rewardId), running)},
             {"stickers", stickers},
             {"foundStickers", found},
             {"stickersCount", count}});
    }
    const auto seasonRewardId = SeasonRewardId(seasonId);
    return {{"season", Head(season)},
            {"seasonReward", Reward(season, seasonRewardId, albumComplete && !collections.empty(),
                                    player.stickerRewardsCollected.contains(seasonRewardId), running)},
            {"collections", collections}};
}

StickersReply StandInStickers::Season(const Player& player, std::int64_t seasonId) const {
    const auto* season = Find(seasonId);
    if (!season) return Refuse(404, "there is no sticker season " + std::to_string(seasonId));
    return {200, Details(player, *season).dump()};
}

// Ids are unique after loading, so the order of the search does not matter. The null tests are
// needed because at() would throw on a pack that is not set.
const nlohmann::json* StandInStickers::FindPack(std::int64_t packId) const {
    if (!freePack_.is_null() && freePack_.at("packId").get<std::int64_t>() == packId) return &freePack_;
    for (const auto& pack : packs_)
        if (pack.at("packId").get<std::int64_t>() == packId) return &pack;
    if (!tutorialPack_.is_null() && tutorialPack_.at("packId").get<std::int64_t>() == packId) return &tutorialPack_;
    return nullptr;
}

// A rarity without an entry pays nothing, and a negative entry counts as zero, so duplicates
// cannot lower a balance.
std::int64_t StandInStickers::DuplicateCoins(const std::string& rarity) const {
    return std::max<std::int64_t>(0, duplicateCoins_.value(rarity, std::int64_t{0}));
}

// Gives null when the hook is not set, when its text is not a JSON object or when that object has
// no profile; the answer around it is still sent.
nlohmann::json StandInStickers::Profile(const Player& player) const {
    if (!userJson) return nullptr;
    const auto user = nlohmann::json::parse(userJson(player), nullptr, false);
    return user.is_object() && user.contains("profile") ? user["profile"] : nlohmann::json(nullptr);
}

nlohmann::json StandInStickers::Pack(const Player& player, const nlohmann::json& pack, bool free, std::int64_t now) const {
    const auto id = pack.at("packId").get<std::int64_t>();
    const auto owned = player.stickerPacks.find(id);
    nlohmann::json probabilities = nlohmann::json::array();
    for (const auto& p : pack.at("probabilities")) probabilities.push_back({{"rarity", p.at(0)}, {"probability", p.at(1)}});
    const auto productId = pack.at("productId").get<std::int32_t>();
    // Without the hook, or when it knows no such product, the answer falls back to a bare product
    // with the id, the price type IAP and no package.
    auto product = storeProduct ? storeProduct(player, productId, now) : std::nullopt;
    return {{"packId", id},
            {"ownedPacks", owned == player.stickerPacks.end() ? 0 : owned->second},
            {"stickersInPack", pack.at("stickersInPack")},
            {"tier", pack.at("tier")},
            {"freePack", free},
            {"packStoreName", pack.at("packStoreName")},
            {"probabilities", probabilities},
            {"product", product ? *product : nlohmann::json{{"id", productId}, {"priceType", "IAP"}, {"iapPackage", nullptr}}}};
}

// The later of two waits counts: with stickersFreePackAt at 1,000 and the product's next purchase
// at 5,000, the pack is due at 5,000. A missing or non-numeric product time is ignored.
std::int64_t StandInStickers::FreePackDueAt(const Player& player, std::int64_t now) const {
    std::int64_t due = player.stickersFreePackAt;
    if (const auto product = storeProduct ? storeProduct(player, freePack_.at("productId").get<std::int32_t>(), now) : std::nullopt;
        product && product->value("nextPurchaseAvailableAt", nlohmann::json()).is_number())
        due = std::max(due, (*product)["nextPurchaseAvailableAt"].get<std::int64_t>());
    return due;
}

// The pack is available from the very millisecond it falls due, and the ad pack follows the same
// time.
nlohmann::json StandInStickers::PackList(const Player& player, std::int64_t now) const {
    const std::int64_t freeAt = FreePackDueAt(player, now);
    nlohmann::json forSale = nlohmann::json::array();
    for (const auto& pack : packs_) forSale.push_back(Pack(player, pack, false, now));
    return {{"freePack",
             {{"freePackAvailable", freeAt <= now},
              {"adPackAvailable", freeAt <= now},
              {"freePackAvailableAt", freeAt},
              {"adAvailableAt", freeAt},
              {"freePackData", Pack(player, freePack_, true, now)}}},
            {"purchasablePacks", forSale}};
}

StickersReply StandInStickers::Packs(const Player& player, std::int64_t now) const {
    // This test has to come before PackList(), which reads the free pack's fields without asking
    // whether there is one.
    if (freePack_.is_null()) return Refuse(404, "there are no sticker packs");
    return {200, PackList(player, now).dump()};
}

// Draws the pack's stickers from one active season, pays coins for duplicates and uses up one
// owned pack. The player must already own the pack; TutorialResults() adds one to its copy before
// calling.
StickersReply StandInStickers::Open(Player& player, std::int64_t packId, std::int64_t seasonId, std::int64_t now) {
    const auto* pack = FindPack(packId);
    if (!pack) return Refuse(404, "there is no sticker pack " + std::to_string(packId));
    const auto owned = player.stickerPacks.find(packId);
    if (owned == player.stickerPacks.end() || owned->second <= 0)
        return Refuse(400, "the player owns no sticker pack " + std::to_string(packId));
    const auto* season = Find(seasonId);
    if (!season || season->at("state") != "active")
        return Refuse(400, "the sticker season " + std::to_string(seasonId) + " is not running");
    // Holds pointers into the season's JSON, grouped by rarity; all is the pool to fall back on
    // when a drawn rarity has no sticker.
    std::map<std::string, std::vector<const nlohmann::json*>> byRarity;
    std::vector<const nlohmann::json*> all;
    for (const auto& collection : season->at("collections"))
        for (const auto& sticker : collection.at("stickers")) {
            byRarity[sticker.at(1).get<std::string>()].push_back(&sticker);
            all.push_back(&sticker);
        }
    if (all.empty()) return Refuse(400, "the sticker season " + std::to_string(seasonId) + " has no stickers");

    std::vector<std::string> rarities;
    std::vector<double> weights;
    for (const auto& p : pack->at("probabilities")) {
        rarities.push_back(p.at(0).get<std::string>());
        weights.push_back(p.at(1).get<double>());
    }
    // Yields an index into rarities with a chance in proportion to its weight: 70, 25 and 5 draw
    // index 0 in 70 of 100 cases on average.
    std::discrete_distribution<std::size_t> rarity(weights.begin(), weights.end());
    // The draw can still be refused halfway, so the counts grow on this copy.
    Player granted = player;
    nlohmann::json opened = nlohmann::json::array();
    std::int64_t duplicateTotal = 0;
    const auto count = pack->at("stickersInPack").get<std::int64_t>();
    for (std::int64_t k = 0; k < count; ++k) {
        // Looking up a rarity that the season lacks creates an empty pool, and the next line then
        // draws from the whole season instead.
        const auto& pool = byRarity[rarities[rarity(random_)]];
        const auto& from = pool.empty() ? all : pool;
        // Both bounds of the distribution are included, hence size() - 1; the pool cannot be empty
        // here, as all was tested above.
        const auto& sticker = *from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random_)];
        const auto id = sticker.at(0).get<std::int64_t>();
        // Starts at 0 for a new sticker. Since the copy is updated at each draw, a new sticker
        // drawn twice in one pack is first found with count 1 and then a duplicate with count 2,
        // which pays.
        auto& copies = granted.stickers[id];
        const bool duplicate = copies > 0;
        const std::int64_t coins = duplicate ? DuplicateCoins(sticker.at(1).get<std::string>()) : 0;
        if (copies == std::numeric_limits<std::int64_t>::max() || !CheckedAdd(duplicateTotal, coins))
            return Refuse(400, "the draw would overflow the player's counts");
        ++copies;
        opened.push_back({{"sticker",
                           {{"stickerId", id},
                            {"rarity", sticker.at(1)},
                            {"found", true},
                            {"foundCount", copies},
                            {"foundAt", now},
                            {"name", sticker.at(2)}}},
                          {"duplicate", duplicate},
                          {"duplicateCoinsReward", coins}});
    }
    // previousCoins changes only when the balance does, and must be taken before the coins are
    // added.
    if (duplicateTotal > 0) granted.previousCoins = granted.coins;
    if (!CheckedAdd(granted.coins, duplicateTotal)) return Refuse(400, "the duplicates' coins would overflow the balance");
    --granted.stickerPacks[packId];
    // Written back before the answer is built, because the profile, packs and season below must
    // show the new state. Iterators into the old player, such as owned, are not to be used from
    // here on.
    player = granted;
    const nlohmann::json answer = {{"packOpeningResult", {{"duplicateCoinsReward", duplicateTotal}, {"openedStickers", opened}}},
                                   {"userProfileUpdate", Profile(player)},
                                   {"packs", PackList(player, now)},
                                   {"season", Details(player, *season)}};
    return {200, answer.dump()};
}

// Pays a completed collection or season once. With 10,000 coins and a reward of 1,000 plus a bonus
// of 500, the player ends with 11,500 and previousCoins at 10,000.
StickersReply StandInStickers::CollectReward(Player& player, std::int64_t rewardId, std::int64_t seasonId) const {
    const auto* season = Find(seasonId);
    if (!season) return Refuse(400, "there is no sticker season " + std::to_string(seasonId));
    // The reward as the player's season shows it now: only a redeemable one is granted.
    const auto details = Details(player, *season);
    // Points into details, which therefore has to outlive it; the amounts paid are the ones
    // computed there.
    const nlohmann::json* reward = nullptr;
    if (details["seasonReward"]["rewardId"] == rewardId) reward = &details["seasonReward"];
    for (const auto& collection : details["collections"])
        if (collection["collectionReward"]["rewardId"] == rewardId) reward = &collection["collectionReward"];
    if (!reward) return Refuse(400, "the sticker season " + std::to_string(seasonId) + " has no reward " + std::to_string(rewardId));
    if (!(*reward)["redeemable"].get<bool>())
        return Refuse(400, "the sticker reward " + std::to_string(rewardId) + " cannot be collected");
    Player granted = player;
    granted.previousCoins = granted.coins;
    for (const auto& part : (*reward)["rewardComponents"]) {
        if (!CheckedAdd(granted.coins, part["coinsReward"].get<std::int64_t>()))
            return Refuse(400, "the reward would overflow the balance");
        // A component without a skin carries null and is skipped.
        if (part["skinId"].is_number()) granted.rewardSkins.insert(part["skinId"].get<std::int32_t>());
    }
    // This entry makes Details() show the reward as redeemed, so a second call is refused.
    granted.stickerRewardsCollected.insert(rewardId);
    player = granted;
    const nlohmann::json answer = {{"userProfileUpdate", Profile(player)}, {"seasonUpdate", Details(player, *season)}};
    return {200, answer.dump()};
}

// Only a pack of tier 0, or one with no tier given, serves the tutorial; with another tier there
// is none, and the tutorial is not offered.
const nlohmann::json* StandInStickers::TutorialPack() const {
    return tutorialPack_.is_null() || tutorialPack_.value("tier", 0) != 0 ? nullptr : &tutorialPack_;
}

nlohmann::json StandInStickers::TutorialPackList(const Player& player, std::int64_t now, bool withPreparedPack) const {
    auto list = PackList(player, now);
    if (tutorialPack_.is_null()) return list;
    auto pack = Pack(player, tutorialPack_, false, now);
    // Raises the count in the answer only, for example from 0 to 1; the player's own packs stay as
    // they are until TutorialResults() opens one.
    if (withPreparedPack) pack["ownedPacks"] = pack.value("ownedPacks", 0) + 1;
    auto& forSale = list["purchasablePacks"];
    forSale.insert(forSale.begin(), pack);
    return list;
}

StickersReply StandInStickers::TutorialAvailability(const Player& player, std::int64_t now) const {
    const bool running = std::any_of(seasons_.begin(), seasons_.end(),
                                     [](const nlohmann::json& season) { return season.at("state") == "active"; });
    // All four must hold: the player's flag, a usable tutorial pack, a free pack, without which no
    // pack list can be built, and an active season.
    const bool due = player.stickersTutorialAvailable && TutorialPack() && !freePack_.is_null() && running;
    const nlohmann::json answer = {
        {"packs", freePack_.is_null() ? nlohmann::json::object() : TutorialPackList(player, now, due)},
        {"tutorialAvailable", due},
        {"reward", {{"components", {{{"type", "COINS"}, {"value", kTutorialRewardCoins}}}}}}};
    return {200, answer.dump()};
}

StickersReply StandInStickers::TutorialResults(Player& player, std::int64_t now) {
    // Comes before the flag's test because a success clears the flag: a repeated call gets the
    // saved answer again, with no second draw or reward.
    if (!player.stickersTutorialResults.empty()) return {200, player.stickersTutorialResults};
    if (!player.stickersTutorialAvailable) return Refuse(400, "the player is not due for the stickers tutorial");
    const auto* pack = TutorialPack();
    const nlohmann::json* running = nullptr;
    // With several active seasons the first in the file's order is used.
    for (const auto& season : seasons_)
        if (season.at("state") == "active") {
            running = &season;
            break;
        }
    if (!pack || !running) return Refuse(400, "there is no sticker pack or season for the tutorial");
    const auto packId = pack->at("packId").get<std::int64_t>();
    // The prepared pack is the server's own: opened as an owned pack would be, then the reward.
    Player granted = player;
    granted.stickerPacks[packId] += 1;
    // Open() takes the added pack away again, so the owned count ends where it began. On a refusal
    // the copy is dropped and the tutorial stays due.
    const auto opened = Open(granted, packId, running->at("id").get<std::int64_t>(), now);
    if (opened.status != 200) return opened;
    if (!CheckedAdd(granted.coins, kTutorialRewardCoins)) return Refuse(400, "the reward would overflow the balance");
    // Cleared before the user is written out below, so that updatedUser shows the reward's coins
    // and the finished tutorial.
    granted.stickersTutorialAvailable = false;
    // Only the drawn stickers and the season are taken from this answer; its profile was built
    // before the tutorial's reward was added.
    const auto draw = nlohmann::json::parse(opened.body);
    const nlohmann::json claim = {
        {"claimedReward", {{"components", {{{"type", "COINS"}, {"value", kTutorialRewardCoins}}}}}},
        {"updatedUser", nlohmann::json::parse(userJson ? userJson(granted) : std::string("{}"))},
        {"levelUpdate", nullptr}};
    const nlohmann::json answer = {{"packOpeningResult", draw.at("packOpeningResult")},
                                   // The prepared pack is gone from the row after its opening.
                                   {"packs", PackList(granted, now)},
                                   {"season", draw.at("season")},
                                   {"claimRewardResponse", claim}};
    // The answer is stored in the copy before that replaces the player, so the saved text arrives
    // together with the coins and stickers it describes.
    granted.stickersTutorialResults = answer.dump();
    player = granted;
    return {200, player.stickersTutorialResults};
}

// Adds one copy per listed id at each call, so it is meant to run once per player.
void StandInStickers::GrantStarterStickers(Player& player) const {
    for (const auto id : starter_) player.stickers[id] += 1;
}

}  // namespace gameserver

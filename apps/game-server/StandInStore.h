// The stand-in server's store: a sample catalogue (data/store/catalogue.json: a special offer for
// tokens until midnight UTC, a one-time pack for coins that goes once taken, coin packages for
// tokens, token packages, an ad coupon and the premium quest pass for money, loot boxes (LOOT_BOX rewards,
// which add to the owned boxes), sticker packs (STICKERS_PACK rewards, which add to the owned packs;
// the album's free pack among them, free with a cooldown), daily deals with an advert product and a free
// one) and the sandbox phone store that the desktop client pays through. Coin and token orders are
// paid from the balance; an in-app order is granted only for a receipt the sandbox issued (signed
// with its development key, data/store/sandbox_store_key.json), for the order's package, with a
// transaction no other order used; a repeated completion of a completed order answers the same
// result and grants nothing more. Deals taken wait their product's cooldown; the daily reset (for an
// advert, or an ad coupon spent) makes them available again and raises the advert streak. Each
// player has a coin safe (data/store/catalogue.json "safe"): every paid spin puts a share of its price
// into it, up to its capacity, and its in-app product pays out what it holds and empties it.
// Every limit (a one-time pack taken, a cooldown, the safe's content, the premium quest pass held) is
// checked when an order is placed and again when it is granted, since orders placed together are
// completed one after the other: a completion the limit now refuses is a 400 and grants nothing. For
// an in-app order the sandbox then takes the payment back: the order ends CANCELED holding its
// transaction, which no order can use again, and a repeated completion answers the same refusal (the
// server saves a refusal's change as it saves an answer's). Not thread-safe: the server calls it
// under its lock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gameserver {

struct Player;

struct StoreReply {
    int status = 200;
    std::string body;
};

class StandInStore {
public:
    // An empty store: no products, no sandbox.
    StandInStore() = default;
    // Reads the catalogue and the sandbox key from the data folder. Throws ServerSetupError.
    static StandInStore FromDataDir(const std::filesystem::path& dataDir);

    // The package list (no token) and the sandbox store.
    std::string PackageList() const;
    std::string SandboxProducts() const;
    StoreReply SandboxPurchase(const std::string& body);

    // The player's calls; `others` are every player, for the transaction check.
    std::string State(const Player& player, std::int64_t now) const;
    std::string IapProducts(const Player& player, std::int64_t now) const;
    StoreReply CreateOrder(Player& player, const std::string& body, std::int64_t now);
    StoreReply CompleteOrder(Player& player, const std::string& orderId, std::int64_t now);
    StoreReply CompleteIapOrder(Player& player, const std::string& orderId, const std::string& body,
                                const std::vector<std::unique_ptr<Player>>& everyone, std::int64_t now);
    StoreReply CancelOrder(Player& player, const std::string& orderId);
    // An in-app order of a feature's offer: the catalogue's product (of the "randomReward" group,
    // which cannot be ordered directly) for the feature's own reward, kept with the order and granted
    // once by its completion with the receipt; the answer is the placed order with that reward.
    StoreReply PlaceOfferOrder(Player& player, std::int32_t productId, const nlohmann::json& reward);
    std::string IapPackageOf(std::int32_t productId) const;
    StoreReply ResetDailyOffer(Player& player, bool useAdCoupon);
    // The claim of an advert product after the advert, or with an ad coupon spent in its place
    // (refused without one); a product taken waits its cooldown.
    StoreReply PurchaseAdProduct(Player& player, std::int32_t productId, bool useAdCoupon, std::int64_t now);

    // The first-bankruptcy offer, made once to a player whose coins are below the smallest bet:
    // free coins and the largest token package for money; 400 with enough coins to bet and once made.
    // Its free gift, credited once (400 before the offer and after the gift), answers the player's
    // profile.
    StoreReply BankruptcyOffer(Player& player, std::int64_t smallestBet) const;
    StoreReply ClaimBankruptcyReward(Player& player) const;
    // A streak's reward (the purchase streak's or the advert streak's) at 5, which resets the streak;
    // 400 below 5.
    StoreReply ClaimStreakReward(Player& player, bool purchaseStreak) const;
    // The free rewards by kind: STORE_COINS_PRIZE hourly, STORE_COINS_PRIZE_AD while advert skips
    // remain, USER_EXP_BOOST (the experience multiplier for a while) every 3 hours; the answer is the
    // whole player. 400 when not due, 404 for another kind.
    StoreReply FreeUserReward(Player& player, const std::string& type, bool useAdCoupon, std::int64_t now) const;

    static constexpr std::int64_t kBankruptcyFreeCoins = 50'000;
    static constexpr std::int64_t kShopFreeCoins = 10'000;
    static constexpr std::int64_t kAdStreakCoins = 250'000;
    static constexpr std::int64_t kPurchaseStreakTokens = 50;
    static constexpr std::int64_t kShopFreeCoinsIntervalMillis = 60 * 60 * 1000;
    static constexpr std::int64_t kExpBoostIntervalMillis = 3 * 60 * 60 * 1000;
    static constexpr std::int64_t kExpBoostDurationMillis = 60 * 60 * 1000;
    static constexpr double kExpBoostMultiplier = 2;
    // An open safe order holds the safe this long: a second one is refused meanwhile. Past it the
    // payment is taken to have been given up (the client does not cancel an order whose payment
    // failed), and a new order may be placed; the safe's content is checked again at completion.
    static constexpr std::int64_t kSafeOrderHoldMillis = 15 * 60 * 1000;
    // The player's coin safe as SafeProductResponse JSON, and a paid spin's share put into it.
    std::string Safe(const Player& player) const;
    void FillSafe(Player& player, std::int64_t spinPrice) const;

    // The player's JSON for answers; set by the server.
    std::function<std::string(const Player&)> userJson;
    // The product of the loot-box group that sells the box, as the store state shows it; none when no
    // product sells it.
    std::optional<nlohmann::json> LootBoxProduct(const Player& player, std::int64_t boxId, std::int64_t now) const;
    // The product of that id of the sticker-pack group ("stickerPacks": STICKERS_PACK rewards, which
    // add to the owned packs), as the store state shows it; none when the group lacks it.
    std::optional<nlohmann::json> StickerPackProduct(const Player& player, std::int32_t productId, std::int64_t now) const;
    // The treasure map's compass products ("compassPacks": COMPASS and COMPASS_PREMIUM rewards, which
    // add to the player's free and bought compasses), as the map offers them.
    nlohmann::json CompassProducts(const Player& player, std::int64_t now) const;

private:
    const nlohmann::json* FindProduct(std::int32_t id) const;
    bool IsSafeProduct(const nlohmann::json& product) const;
    // Why the product cannot be granted to the player now (taken and waiting, one-time and taken, a
    // safe with too little in it, a quest pass the player has); none when it can.
    std::optional<std::string> Unavailable(const Player& player, const nlohmann::json& product, std::int64_t now) const;
    nlohmann::json SafeRecord(const Player& player, std::int64_t now) const;
    nlohmann::json Wire(const nlohmann::json& product, const Player& player, std::int64_t now) const;
    // orderReward: the order's own reward (JSON) in place of the product's, when not empty.
    StoreReply Grant(Player& player, const nlohmann::json& product, std::int32_t quantity, std::int64_t now,
                     const std::string& orderReward = {}) const;

    nlohmann::json catalogue_ = nlohmann::json::object();
    std::string privateKeyPem_;
    std::string publicKeyPem_;
    std::string bundleId_;
    std::int64_t transactions_ = 0;
    // When each safe order was placed, by order id. In memory only: after a restart no open order
    // holds the safe, and the completion's check still keeps it from paying out twice.
    std::map<std::string, std::int64_t> safeOrdersPlaced_;
};

}  // namespace gameserver

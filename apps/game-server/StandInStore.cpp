/*
 * Answers the store's requests from a catalogue read once at the start, with the player's own
 * state (cooldowns, safe balance, orders, streaks) laid over it. A purchase takes two steps: an
 * order is first placed as NEW, without payment, and is later completed either from the player's
 * tokens or coins or with a signed receipt that the sandbox purchase issued. Both completions and
 * the advert claims end in one grant, which checks availability again and credits the reward.
 * Methods that charge and credit together work on a copy of the player and assign it back last, so
 * a refusal on the way leaves the balances as they were. Orders live in the player and keep the
 * answer they were completed with, so a repeated completion gets that answer and no second reward.
 */
#include "apps/game-server/StandInStore.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>

#include "apps/game-server/StandInLootBoxes.h"
#include "apps/game-server/StandInServer.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "platform/crypto/Signature.h"
#include "platform/services/ReceiptValidator.h"
#include "server/rest/StoreWS.h"

namespace gameserver {

namespace {

// The catalogue's arrays of products, in the order a lookup by id searches them: for an id found
// in two groups the earlier group wins. A group left out here is neither validated at the start
// nor found when ordered. The safe is not listed because it is an object with a single product,
// and the code handles it separately.
constexpr const char* kGroups[] = {"special", "oneTime", "coins", "tokens", "daily", "adCoupons", "questPass", "lootBoxes",
                                   "stickerPacks", "compassPacks", "randomReward"};
// Dividing a time by this counts whole UTC days since the epoch, which gives the special offer's
// end: 90000000 / 86400000 is 1, plus 1 is 2, so the offer ends at 172800000. At midnight exactly
// the offer has a full day to run.
constexpr std::int64_t kDayMillis = 24LL * 60 * 60 * 1000;

// A group the catalogue lacks reads as an empty array, so the answer is then false. The loop runs
// over a copy made by value(), which is enough for a yes or no but not for handing out a pointer;
// FindProduct does that.
bool InGroup(const nlohmann::json& catalogue, const char* group, std::int32_t id) {
    for (const auto& product : catalogue.value(group, nlohmann::json::array()))
        if (product.value("id", -1) == id) return true;
    return false;
}

// The message may quote text the client sent. With the replace handler, bytes that are not valid
// UTF-8 become replacement characters; the default handler would make dump() throw while the
// refusal is being written.
StoreReply Refuse(int status, const std::string& message) {
    return {status, nlohmann::json{{"message", message}, {"hash", "stand-in"}}.dump(
                        -1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

// Parsing runs with exceptions off, so broken JSON comes back as a discarded value and ends in the
// same setup error as a file whose top level is not an object.
nlohmann::json ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw ServerSetupError("cannot read " + file.string());
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw ServerSetupError(file.string() + " is not a JSON object");
    return json;
}

// Subtracts from the maximum instead of adding first, so the test itself cannot overflow. On false
// the total is unchanged: with a total 5 below the maximum and an amount of 10, the total is above
// the maximum minus 10 and the sum is refused.
bool CheckedAdd(std::int64_t& total, std::int64_t amount) {
    if (amount > 0 && total > std::numeric_limits<std::int64_t>::max() - amount) return false;
    total += amount;
    return true;
}

// The pointer leads into this player's own list. Do not keep it across a change to that list or an
// assignment to the player, and look the order up again in a copy of the player, since the copy
// has its own orders.
StandInOrder* FindOrder(Player& player, const std::string& id) {
    for (auto& order : player.orders)
        if (order.id == id) return &order;
    return nullptr;
}

}  // namespace

// Tries everything the requests will need later, so bad data stops the server's start with a
// ServerSetupError instead of failing inside a player's purchase.
StandInStore StandInStore::FromDataDir(const std::filesystem::path& dataDir) {
    StandInStore store;
    store.catalogue_ = ReadFile(dataDir / "store" / "catalogue.json");
    const auto key = ReadFile(dataDir / "store" / "sandbox_store_key.json");
    // The files are read before this block so that their errors keep the file name. Inside it, a
    // missing key field, an unusable key and a product the client's record cannot hold all become
    // one setup error.
    try {
        store.privateKeyPem_ = key.at("privateKey").get<std::string>();
        store.publicKeyPem_ = key.at("publicKey").get<std::string>();
        store.bundleId_ = key.at("bundleId").get<std::string>();
        // The results of these two calls are dropped. They are made so that an exception from
        // either, for a key it cannot use, surfaces here and not at the first sale.
        platform::Signature::Verify(store.publicKeyPem_, "", "");
        platform::Signature::Sign(store.privateKeyPem_, "");
        // Each product is read once through the record the answers use later; the value is thrown
        // away and only a failure matters.
        for (const char* group : kGroups)
            for (const auto& product : store.catalogue_.value(group, nlohmann::json::array()))
                (void)game::JsonSettings::Deserialize<game::StoreStateProduct>(product.dump());
        if (store.catalogue_.contains("safe"))
            (void)game::JsonSettings::Deserialize<game::SafeProductResponse>(store.catalogue_["safe"].dump());
    } catch (const std::exception& e) {
        throw ServerSetupError(std::string("the store data is not valid: ") + e.what());
    }
    return store;
}

// Returns a pointer into the catalogue itself, or null. It goes through operator[] because value()
// returns a copy, and a pointer into that would dangle. IsSafeProduct also depends on getting the
// catalogue's own element.
const nlohmann::json* StandInStore::FindProduct(std::int32_t id) const {
    for (const char* group : kGroups)
        if (catalogue_.contains(group))
            for (const auto& product : catalogue_[group])
                if (product.value("id", -1) == id) return &product;
    // The safe's product is tried last, so a group product with the same id would hide it.
    if (const auto safe = catalogue_.find("safe"); safe != catalogue_.end() && safe->contains("product") &&
                                                   (*safe)["product"].value("id", -1) == id)
        return &(*safe)["product"];
    return nullptr;
}

// Compares addresses, not ids: only a reference to the element inside the catalogue counts as the
// safe's product. A copy of it, even with equal content, is treated as an ordinary product.
bool StandInStore::IsSafeProduct(const nlohmann::json& product) const {
    const auto safe = catalogue_.find("safe");
    return safe != catalogue_.end() && safe->contains("product") && &(*safe)["product"] == &product;
}

// Gives the reason the player cannot take the product now, or nothing when it can be taken. It is
// asked when an order is placed and again in Grant, because a cooldown, the safe or the pass can
// change between the two.
std::optional<std::string> StandInStore::Unavailable(const Player& player, const nlohmann::json& product,
                                                    std::int64_t now) const {
    // A product taken waits its cooldown; a one-time pack waits for ever.
    if (const auto next = player.productNextPurchase.find(product.value("id", 0));
        next != player.productNextPurchase.end() && next->second > now)
        return "the product cannot be taken again yet";
    // Both tests are needed: with a minimum of 0, an empty safe would pass the second one and be
    // sold for nothing inside it.
    if (IsSafeProduct(product) &&
        (player.safeBalance <= 0 || player.safeBalance < catalogue_.at("safe").value("coinsMinimum", std::int64_t{0})))
        return "the safe holds too few coins to be bought out";
    // A pass bought twice in a season would be paid for and deliver nothing the second time.
    if (player.questPass.premium)
        for (const auto& component : product.value("reward", nlohmann::json::object()).value("components", nlohmann::json::array()))
            if (component.value("type", "") == "QUEST_PASS_PREMIUM") return "the player has the premium quest pass already";
    return std::nullopt;
}

// A catalogue without a safe gives limits of 0 and a null product, so the record keeps its shape
// in that case too.
nlohmann::json StandInStore::SafeRecord(const Player& player, std::int64_t now) const {
    const auto safe = catalogue_.value("safe", nlohmann::json::object());
    nlohmann::json record = {{"balance", player.safeBalance},
                             {"limits",
                              {{"coinsMaximum", safe.value("coinsMaximum", std::int64_t{0})},
                               {"coinsMinimum", safe.value("coinsMinimum", std::int64_t{0})}}},
                             {"product", nullptr}};
    // Passes the catalogue's element and not the one in the local copy. Wire recognises the safe
    // by address, and with the copy it would show the catalogue's reward instead of the player's
    // balance.
    if (safe.contains("product")) record["product"] = Wire(catalogue_["safe"]["product"], player, now);
    return record;
}

// Reads the wall clock itself, in milliseconds since the epoch, the same unit as the times other
// methods receive from their caller.
std::string StandInStore::Safe(const Player& player) const {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    return SafeRecord(player, now).dump();
}

// Puts a share of a spin's price into the safe. For a price of 250 at 10 percent, 250 / 100 * 10
// is 20 and 50 * 10 / 100 is 5, so 25 coins go in; a price of 5 gives 0 and is raised to 1.
void StandInStore::FillSafe(Player& player, std::int64_t spinPrice) const {
    const auto safe = catalogue_.value("safe", nlohmann::json::object());
    const std::int64_t capacity = safe.value("coinsMaximum", std::int64_t{0});
    // Clamped so that a percentage outside 0 to 100 in the data can neither drain the safe nor add
    // more than the price.
    const std::int64_t percent = std::clamp<std::int64_t>(safe.value("spinSharePercent", std::int64_t{0}), 0, 100);
    // A full safe stops here, which also keeps the remaining room used below above zero.
    if (spinPrice <= 0 || capacity <= 0 || percent == 0 || player.safeBalance >= capacity) return;
    // The share, rounded down and at least one coin, computed without overflow for any price.
    const std::int64_t share = std::max<std::int64_t>(1, spinPrice / 100 * percent + spinPrice % 100 * percent / 100);
    // The last share is cut to the room left: with 990 of 1000 coins in the safe, a share of 25
    // adds only 10.
    player.safeBalance += std::min(share, capacity - player.safeBalance);
}

// Lists the store package of each in-app product, so that the client can ask the platform's store
// for them. Products paid in coins, in tokens or by advert have no place in it.
std::string StandInStore::PackageList() const {
    nlohmann::json ids = nlohmann::json::array();
    for (const char* group : kGroups)
        for (const auto& product : catalogue_.value(group, nlohmann::json::array()))
            if (product.value("priceType", "") == "IAP") ids.push_back(product.value("iapPackage", ""));
    // The safe stands outside the groups, so the loop above does not reach its package and it is
    // added here.
    if (const auto* safe = FindProduct(catalogue_.value("safe", nlohmann::json::object())
                                           .value("product", nlohmann::json::object())
                                           .value("id", -1)))
        ids.push_back(safe->value("iapPackage", ""));
    return ids.dump();
}

std::string StandInStore::SandboxProducts() const {
    nlohmann::json list = nlohmann::json::array();
    // Held in a local because items() only refers to the object it is called on; a temporary would
    // not be certain to outlive the loop over it.
    const auto prices = catalogue_.value("sandboxPrices", nlohmann::json::object());
    for (const auto& [id, price] : prices.items())
        list.push_back({{"id", id},
                        {"available", true},
                        {"localizedPriceString", price.value("text", "")},
                        {"isoCurrencyCode", price.value("currency", "USD")},
                        {"localizedPrice", price.value("price", 0.0)}});
    return list.dump();
}

// Plays the platform store's part: it checks that the package has a sandbox price and returns a
// signed receipt. No player is touched here; the reward comes when CompleteIapOrder is given the
// receipt.
StoreReply StandInStore::SandboxPurchase(const std::string& body) {
    // A body that is not JSON parses to a discarded value, which is not an object, so it gets the
    // same 400 as a missing product id.
    const auto request = nlohmann::json::parse(body, nullptr, false);
    if (!request.is_object() || !request.contains("productId") || !request["productId"].is_string())
        return Refuse(400, "the purchase names no product");
    const auto productId = request["productId"].get<std::string>();
    if (!catalogue_.value("sandboxPrices", nlohmann::json::object()).contains(productId))
        return Refuse(400, "the sandbox store sells no " + productId);
    // Answered with 503 and not 400, since the request is in order and it is the store that cannot
    // sign.
    if (privateKeyPem_.empty()) return Refuse(503, "the sandbox store has no key");
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // The counter separates purchases made in the same millisecond. Transaction ids must differ,
    // because CompleteIapOrder refuses one that another order has already used.
    const std::string transaction = "sandbox-" + std::to_string(now) + "-" + std::to_string(++transactions_);
    // The package, the transaction and the bundle id go into the receipt because the completion
    // holds the first two against the order and gives the third to the validator.
    const auto receipt = platform::SignedReceipt::Issue(privateKeyPem_, bundleId_, {productId, now, transaction});
    return {200, nlohmann::json{{"transactionId", transaction}, {"receipt", receipt}}.dump()};
}

// Turns a catalogue product into what the client sees: fields meant for the server are removed and
// the player's cooldown is added. Pass the catalogue's own element for the safe, or its reward
// will not follow the balance.
nlohmann::json StandInStore::Wire(const nlohmann::json& product, const Player& player, std::int64_t now) const {
    nlohmann::json wire = product;
    wire.erase("cooldownSeconds");
    wire.erase("albumOnly");
    const auto next = player.productNextPurchase.find(product.value("id", 0));
    // A time already past is sent as null, the same as no cooldown at all. State relies on this
    // and takes null to mean available.
    wire["nextPurchaseAvailableAt"] =
        next != player.productNextPurchase.end() && next->second > now ? nlohmann::json(next->second) : nlohmann::json();
    // Tests the parameter and not the copy made above, whose address would not match.
    if (IsSafeProduct(product)) {
        // The safe's product pays out what the safe holds now.
        const nlohmann::json coins = {{"components", {{{"type", "COINS"}, {"value", player.safeBalance}}}}};
        wire["reward"] = coins;
        wire["baseReward"] = coins;
    }
    return wire;
}

// Builds the whole store screen for one player. Sections that have nothing to show are left out
// instead of being sent empty, while the daily, coupon, token and coin sections are always there.
std::string StandInStore::State(const Player& player, std::int64_t now) const {
    auto list = [&](const char* group) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& product : catalogue_.value(group, nlohmann::json::array())) out.push_back(Wire(product, player, now));
        return out;
    };
    nlohmann::json daily = nlohmann::json::array();
    // Becomes true once at least one daily product is cooling down, as only then is there
    // something for an advert to reset.
    bool anyTaken = false;
    for (const auto& product : list("daily")) {
        const bool available = product["nextPurchaseAvailableAt"].is_null();
        anyTaken = anyTaken || !available;
        daily.push_back({{"product", product}, {"available", available}});
    }
    nlohmann::json state = {
        {"storeLevel", catalogue_.value("storeLevel", nlohmann::json::object())},
        {"dailyOffer", {{"nextReset", 0}, {"adResetAvailable", anyTaken}, {"offers", daily}}},
        {"adCouponsOffer", {{"couponsCount", player.adCoupons}, {"timeCouponsEndTime", 0}, {"products", list("adCoupons")}}},
        {"tokens", {{"products", list("tokens")}}},
        {"coins", {{"products", list("coins")}}}};
    // The special offer runs to the next midnight UTC; the one-time pack goes once it was taken.
    if (const auto special = list("special"); !special.empty())
        state["specialOffers"] = {{"expirationTime", (now / kDayMillis + 1) * kDayMillis},
                                  {"isPremiumOffer", catalogue_.value("specialPremium", false)},
                                  {"product", special.front()}};
    // Only the first one-time product is considered. Grant marks a taken one with the largest
    // possible time, so its next purchase is not null again and the offer stays away.
    if (const auto oneTime = list("oneTime"); !oneTime.empty() && oneTime.front()["nextPurchaseAvailableAt"].is_null())
        state["oneTimeOffer"] = {{"product", oneTime.front()}};
    if (catalogue_.contains("safe")) state["safeOffer"] = {{"safeResponse", SafeRecord(player, now)}};
    // The section also appears when nothing is for sale but the player has boxes, so that those
    // can still be shown and opened.
    if (const auto boxes = list("lootBoxes"); !boxes.empty() || !player.lootBoxes.empty())
        state["lootBoxesOffer"] = {{"products", boxes}, {"userLootBoxes", UserLootBoxesJson(player)}};
    // The store sells the packs for sale; the free pack is taken in the album.
    nlohmann::json packs = nlohmann::json::array();
    // Walks the catalogue instead of using the list helper, because Wire removes albumOnly and the
    // flag has to be read before that.
    for (const auto& product : catalogue_.value("stickerPacks", nlohmann::json::array()))
        if (!product.value("albumOnly", false)) packs.push_back(Wire(product, player, now));
    nlohmann::json userPacks = nlohmann::json::array();
    for (const auto& [packId, count] : player.stickerPacks) userPacks.push_back({{"packId", packId}, {"count", count}});
    // As with the boxes, packs the player already has keep the section even when none are sold.
    if (!packs.empty() || !player.stickerPacks.empty())
        state["stickersPackOffer"] = {{"products", packs}, {"userPacks", userPacks}};
    // The premium pass is offered until the player has it: the first product of the group is the
    // premium pass, the second the ultimate one.
    if (const auto offer = list("questPass"); !player.questPass.premium && offer.size() >= 2)
        state["questPassOffer"] = {{"questPassPremiumProduct", offer[0]}, {"questPassUltimateProduct", offer[1]}};
    // Read back through the client's record, so the answer has the client's shape.
    return game::JsonSettings::Serialize(game::JsonSettings::Deserialize<game::StoreStateResponse>(state.dump()));
}

// Unlike State, this is a flat list across the groups and it leaves out no product for being taken
// or album-only; a running cooldown shows in each product's next purchase time.
std::string StandInStore::IapProducts(const Player& player, std::int64_t now) const {
    nlohmann::json out = nlohmann::json::array();
    for (const char* group : kGroups)
        for (const auto& product : catalogue_.value(group, nlohmann::json::array()))
            if (product.value("priceType", "") == "IAP") out.push_back(Wire(product, player, now));
    // Read straight from the catalogue so that Wire recognises the safe and shows its current
    // balance as the reward.
    if (catalogue_.contains("safe") && catalogue_["safe"].contains("product"))
        out.push_back(Wire(catalogue_["safe"]["product"], player, now));
    return out.dump();
}

// Places an order and describes it, without charging or granting anything. The checks here spare
// the player a payment that would be refused, but the binding ones run again at completion.
StoreReply StandInStore::CreateOrder(Player& player, const std::string& body, std::int64_t now) {
    game::StoreOrderRequest request;
    try {
        request = game::JsonSettings::Deserialize<game::StoreOrderRequest>(body);
    } catch (const game::JsonException& e) {
        return Refuse(400, std::string("the order is not valid: ") + e.what());
    }
    // The clamp comes before the narrowing cast: 4294967297 would otherwise wrap to 1 and order
    // product 1. Clamped, it becomes 2147483647 and is looked up as that id.
    const auto* product = FindProduct(static_cast<std::int32_t>(
        std::clamp<std::int64_t>(request.variantId, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max())));
    if (!product) return Refuse(400, "there is no product " + std::to_string(request.variantId));
    if (product->value("priceType", "") == "AD") return Refuse(400, "an advert product is claimed, not ordered");
    // These products get their reward from an event, so their orders go through PlaceOfferOrder,
    // which stores that reward with the order.
    if (InGroup(catalogue_, "randomReward", product->value("id", 0)))
        return Refuse(400, "the product is sold only with its event's offer");
    const bool multiple = product->value("multipleProductOrdersSupported", false);
    // Exactly 1 for an ordinary product, 1 to 1000 for one that supports several; zero and
    // negative quantities are refused in both cases.
    if (request.quantity < 1 || request.quantity > (multiple ? 1000 : 1))
        return Refuse(400, "the quantity " + std::to_string(request.quantity) + " cannot be ordered");
    if (const auto why = Unavailable(player, *product, now)) return Refuse(400, *why);
    const bool safe = IsSafeProduct(*product);
    // One open order at a time for the safe, since each would pay out the same balance. The hold
    // ends after kSafeOrderHoldMillis, so an order the player abandoned does not block the safe
    // for good.
    if (safe) {
        // Drops expired holds first, so any id still in the map is a live one and the test below
        // needs no time comparison.
        std::erase_if(safeOrdersPlaced_, [&](const auto& placed) { return now - placed.second >= kSafeOrderHoldMillis; });
        for (const auto& open : player.orders)
            if (open.status == "NEW" && open.productId == product->value("id", 0) && safeOrdersPlaced_.count(open.id))
                return Refuse(400, "the safe has an order open already");
    }
    // For the safe this fixes the coins listed in the answer at the balance of this moment. Grant
    // reads the balance anew at completion, so spins in between raise what is paid out.
    const auto wire = Wire(*product, player, now);

    StandInOrder order;
    // The player's id keeps order ids apart between players and the counter within one player:
    // player 7's first order is ord-7-1. The map of safe holds is shared by all players and relies
    // on this.
    order.id = "ord-" + std::to_string(player.id) + "-" + std::to_string(++player.ordersPlaced);
    order.productId = wire.value("id", 0);
    order.quantity = request.quantity;
    player.orders.push_back(order);
    if (safe) safeOrdersPlaced_[order.id] = now;

    const bool iap = wire.value("priceType", "") == "IAP";
    nlohmann::json items = nlohmann::json::array();
    std::int64_t itemId = 0;
    // Numbers the reward's components from 1 as the order's items; a component without a modifier
    // gets an explicit null.
    for (const auto& component : wire["reward"].value("components", nlohmann::json::array()))
        items.push_back({{"id", ++itemId},
                         {"value", component.value("value", std::int64_t{0})},
                         {"modifier", component.contains("modifier") ? component["modifier"] : nlohmann::json()},
                         {"type", component.value("type", "COINS")}});
    // An in-app order shows a unit price of 0, as its real price is the platform store's. The
    // product must have an iapPackage key, even if null, because operator[] on a constant object
    // does not add a missing one.
    const nlohmann::json answer = {{"id", order.id},
                                   {"quantity", order.quantity},
                                   {"unitPrice", iap ? 0 : wire.value("priceValue", std::int64_t{0})},
                                   {"unitPriceType", wire.value("priceType", "COINS")},
                                   {"isIapPurchase", iap},
                                   {"iapPackage", wire["iapPackage"]},
                                   {"items", items}};
    return {200, answer.dump()};
}

// Credits a product's reward to the player passed in and starts its cooldown. Callers that charge
// first pass their own charged copy, so payment and reward become the player's together or not at
// all. A non-empty orderReward replaces the catalogue's reward.
StoreReply StandInStore::Grant(Player& player, const nlohmann::json& product, std::int32_t quantity,
                               std::int64_t now, const std::string& orderReward) const {
    // Orders placed before a grant took the product were checked before it was taken.
    if (const auto why = Unavailable(player, product, now)) return Refuse(400, *why);
    // Decided from the catalogue's element before anything changes; the safe is emptied near the
    // end.
    const bool safe = IsSafeProduct(product);
    game::Reward reward;
    // Wire is used even without a client to show it to, because it puts the safe's current balance
    // into the reward. Anything thrown while the reward is read or multiplied becomes a refusal
    // with nothing credited.
    try {
        reward = game::JsonSettings::Deserialize<game::Reward>(
                     orderReward.empty() ? Wire(product, player, now)["reward"].dump() : orderReward)
                     .Multiply(quantity);
    } catch (const std::exception& e) {
        return Refuse(400, std::string("the reward cannot be granted: ") + e.what());
    }
    // Components are credited one by one to this copy. If the third does not fit, the first two
    // vanish with the copy.
    Player granted = player;
    bool boxes = false;
    for (const auto& component : reward.components) {
        bool fits = true;
        if (component.type == game::RewardType::COINS) {
            // Keeps the balance from before the credit next to the new one, as the other places
            // that change coins do.
            granted.previousCoins = granted.coins;
            fits = CheckedAdd(granted.coins, component.value);
        } else if (component.type == game::RewardType::TOKENS) {
            fits = CheckedAdd(granted.tokens, component.value);
        } else if (component.type == game::RewardType::QUEST_PASS_PREMIUM) {
            granted.questPass.premium = true;
        } else if (component.type == game::RewardType::QUEST_PASS_RP) {
            fits = CheckedAdd(granted.questPass.rp, component.value);
        } else if (component.type == game::RewardType::AD_COUPON) {
            // Added in 64 bits and narrowed only after the check: 2147483647 coupons plus 1 is
            // 2147483648, which fits the wide type but not the player's field, and is refused.
            std::int64_t coupons = granted.adCoupons;
            fits = CheckedAdd(coupons, component.value) && coupons <= std::numeric_limits<std::int32_t>::max();
            if (fits) granted.adCoupons = static_cast<std::int32_t>(coupons);
        } else if (component.type == game::RewardType::LOOT_BOX) {
            // The modifier names the box and the value says how many. Testing the modifier first
            // keeps an absent one from being dereferenced and makes it a refusal.
            fits = component.modifier && AddLootBoxes(granted, *component.modifier, component.value);
            boxes = true;
        } else if (component.type == game::RewardType::STICKERS_PACK) {
            // The index operator adds a zero entry for a pack the player has not had before. That
            // happens in the copy, so a refused grant leaves no trace of it.
            std::int64_t packs = component.modifier ? granted.stickerPacks[*component.modifier] : 0;
            fits = component.modifier && component.value > 0 && CheckedAdd(packs, component.value) &&
                   packs <= std::numeric_limits<std::int32_t>::max();
            if (fits) granted.stickerPacks[*component.modifier] = static_cast<std::int32_t>(packs);
        } else if (component.type == game::RewardType::COMPASS || component.type == game::RewardType::COMPASS_PREMIUM) {
            // A reference to whichever counter the type means, so both kinds of compass share the
            // same range check and write.
            auto& compasses = component.type == game::RewardType::COMPASS ? granted.treasureMap.compasses
                                                                           : granted.treasureMap.compassesPremium;
            std::int64_t count = compasses;
            fits = component.value > 0 && CheckedAdd(count, component.value) && count <= std::numeric_limits<std::int32_t>::max();
            if (fits) compasses = static_cast<std::int32_t>(count);
        }
        if (!fits) return Refuse(400, "the reward would overflow the balance");
    }
    // The data gives seconds and the player keeps milliseconds: a cooldown of 14400 seconds ends
    // at now + 14400000. Zero or a missing value writes nothing, so the product can be taken again
    // at once.
    if (const auto cooldown = product.value("cooldownSeconds", std::int64_t{0}); cooldown > 0)
        granted.productNextPurchase[product.value("id", 0)] = now + cooldown * 1000;
    // Comes after the cooldown so that it overrides one. No time is later than this value, so
    // Unavailable refuses the product from then on.
    if (InGroup(catalogue_, "oneTime", product.value("id", 0)))
        granted.productNextPurchase[product.value("id", 0)] = std::numeric_limits<std::int64_t>::max();
    // Counts one step per grant, whatever the quantity, and stops at 5, the length
    // ClaimStreakReward asks for.
    if (product.value("priceType", "") == "IAP") granted.purchasesStreak = std::min(granted.purchasesStreak + 1, 5);
    // Emptied only here, after the reward was read from the balance; done earlier, the buyout
    // would pay nothing.
    if (safe) granted.safeBalance = 0;
    // Must come before the answer is built, because the updated user in it is read from this
    // player.
    player = granted;
    game::CollectRewardResponse response;
    response.claimedReward = reward;
    response.updatedUser = game::JsonSettings::Deserialize<game::User>(userJson(player));
    auto answer = nlohmann::json::parse(game::JsonSettings::Serialize(response));
    // A box bought says how many of every box the player owns now.
    if (boxes) answer["updatedUserLootBoxes"] = UserLootBoxesJson(player);
    return {200, answer.dump()};
}

// Each product goes through the client's record and back, so it has the same shape here as in the
// store state.
nlohmann::json StandInStore::CompassProducts(const Player& player, std::int64_t now) const {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& product : catalogue_.value("compassPacks", nlohmann::json::array()))
        out.push_back(nlohmann::json::parse(game::JsonSettings::Serialize(
            game::JsonSettings::Deserialize<game::StoreStateProduct>(Wire(product, player, now).dump()))));
    return out;
}

// Answers nothing for a product outside the sticker group. Since the id is then known to be in the
// catalogue, FindProduct's result is used without a null check. The album-only pack is included
// here, though State hides it.
std::optional<nlohmann::json> StandInStore::StickerPackProduct(const Player& player, std::int32_t productId,
                                                               std::int64_t now) const {
    if (!InGroup(catalogue_, "stickerPacks", productId)) return std::nullopt;
    return nlohmann::json::parse(game::JsonSettings::Serialize(
        game::JsonSettings::Deserialize<game::StoreStateProduct>(Wire(*FindProduct(productId), player, now).dump())));
}

// Finds the product that sells a given box by looking at the first reward component only. With
// several products for one box, the first in the catalogue is returned.
std::optional<nlohmann::json> StandInStore::LootBoxProduct(const Player& player, std::int64_t boxId,
                                                           std::int64_t now) const {
    for (const auto& product : catalogue_.value("lootBoxes", nlohmann::json::array())) {
        const auto components = product.value("reward", nlohmann::json::object()).value("components", nlohmann::json::array());
        if (!components.empty() && components[0].value("type", "") == "LOOT_BOX" &&
            components[0].value("modifier", std::int64_t{-1}) == boxId)
            return nlohmann::json::parse(
                game::JsonSettings::Serialize(game::JsonSettings::Deserialize<game::StoreStateProduct>(Wire(product, player, now).dump())));
    }
    return std::nullopt;
}

// Places an in-app order whose reward comes from the caller and not from the catalogue; the
// product only supplies the package to pay for. Availability is not tested here but by Grant at
// completion.
StoreReply StandInStore::PlaceOfferOrder(Player& player, std::int32_t productId, const nlohmann::json& reward) {
    const auto* product = FindProduct(productId);
    if (!product || product->value("priceType", "") != "IAP") return Refuse(400, "the offer has no in-app product");
    StandInOrder order;
    order.id = "ord-" + std::to_string(player.id) + "-" + std::to_string(++player.ordersPlaced);
    order.productId = productId;
    // Stored as text with the order, so CompleteIapOrder grants what was offered even if the offer
    // has changed since.
    order.reward = reward.dump();
    player.orders.push_back(order);
    nlohmann::json items = nlohmann::json::array();
    std::int64_t itemId = 0;
    for (const auto& component : reward.value("components", nlohmann::json::array()))
        items.push_back({{"id", ++itemId},
                         {"value", component.value("value", std::int64_t{0})},
                         {"modifier", component.contains("modifier") ? component["modifier"] : nlohmann::json()},
                         {"type", component.value("type", "COINS")}});
    return {200, nlohmann::json{{"id", order.id},
                                {"quantity", 1},
                                {"unitPrice", 0},
                                {"unitPriceType", "IAP"},
                                {"isIapPurchase", true},
                                {"iapPackage", product->value("iapPackage", "")},
                                {"items", items},
                                {"reward", reward}}
                     .dump()};
}

// An unknown product gives an empty string, the same as a product without a package.
std::string StandInStore::IapPackageOf(std::int32_t productId) const {
    const auto* product = FindProduct(productId);
    return product ? product->value("iapPackage", std::string()) : std::string();
}

// Completes an order paid from the player's balance. Price and reward are read from the catalogue
// at this point, not from what the order's answer showed.
StoreReply StandInStore::CompleteOrder(Player& player, const std::string& orderId, std::int64_t now) {
    auto* order = FindOrder(player, orderId);
    if (!order) return Refuse(404, "there is no order " + orderId);
    // A repeated request gets the stored answer and is not charged again.
    if (order->status == "COMPLETED") return {200, order->result};
    if (order->status != "NEW") return Refuse(400, "the order " + orderId + " is " + order->status);
    const auto* product = FindProduct(order->productId);
    if (!product) return Refuse(400, "the order's product is no longer sold");
    const auto type = product->value("priceType", "");
    if (type == "IAP") return Refuse(400, "an in-app order is completed with its receipt");
    const std::int64_t unit = product->value("priceValue", std::int64_t{0});
    // Divides instead of multiplying, so the check cannot overflow; the test for a positive unit
    // also keeps a free product from dividing by zero. With a unit of 4000000000000000000 the
    // limit is 2, and a quantity of 3 is refused.
    if (unit < 0 || (unit > 0 && order->quantity > std::numeric_limits<std::int64_t>::max() / unit))
        return Refuse(400, "the price is out of range");
    const std::int64_t price = unit * order->quantity;
    // The price is taken from this copy. If Grant then refuses, the copy is dropped, the balance
    // is intact and the order is still NEW, so it can be tried again.
    Player paid = player;
    if (type == "TOKENS") {
        if (paid.tokens < price) return Refuse(400, "not enough tokens");
        paid.tokens -= price;
    } else if (type == "COINS") {
        if (paid.coins < price) return Refuse(400, "not enough coins");
        paid.previousCoins = paid.coins;
        paid.coins -= price;
    }
    // Granted after the charge, so the user in the answer already shows the balance with the price
    // taken off.
    auto reply = Grant(paid, *product, order->quantity, now);
    if (reply.status != 200) return reply;
    // The order lives in the copy too; it is the copy that becomes the player.
    auto* booked = FindOrder(paid, orderId);
    // Marked only after Grant, which assigns a whole player to the copy; a pointer into its orders
    // taken before that call might no longer be valid.
    booked->status = "COMPLETED";
    booked->result = reply.body;
    player = paid;
    return reply;
}

// Completes an order paid through the store. The receipt must carry a good signature, name the
// order's package and the transaction in the request, and that transaction must not appear on any
// order of any player in everyone.
StoreReply StandInStore::CompleteIapOrder(Player& player, const std::string& orderId, const std::string& body,
                                          const std::vector<std::unique_ptr<Player>>& everyone, std::int64_t now) {
    game::CompleteIapOrderRequest request;
    try {
        request = game::JsonSettings::Deserialize<game::CompleteIapOrderRequest>(body);
    } catch (const game::JsonException& e) {
        return Refuse(400, std::string("the completion is not valid: ") + e.what());
    }
    auto* order = FindOrder(player, orderId);
    if (!order) return Refuse(404, "there is no order " + orderId);
    // The same transaction again is a repeat and gets the stored answer; a different one would be
    // a second payment for one order and is refused.
    if (order->status == "COMPLETED") {
        if (order->transactionId == request.transactionId) return {200, order->result};
        return Refuse(400, "the order " + orderId + " was completed with another transaction");
    }
    // Repeats the answer of a refunded order. An order the player cancelled while it was NEW has
    // no transaction, so it falls through to the status refusal below.
    if (order->status == "CANCELED" && !order->transactionId.empty() && order->transactionId == request.transactionId)
        return {400, order->result};
    if (order->status != "NEW") return Refuse(400, "the order " + orderId + " is " + order->status);
    const auto* product = FindProduct(order->productId);
    if (!product || product->value("priceType", "") != "IAP") return Refuse(400, "the order is not an in-app order");
    std::vector<platform::PurchaseReceipt> receipts;
    try {
        receipts = platform::SignedReceiptValidator(publicKeyPem_, "", bundleId_).Validate(request.transactionToken);
    } catch (const std::exception&) {
        return Refuse(400, "the receipt was not issued by the store");
    }
    const std::string package = product->value("iapPackage", "");
    // Package and transaction must match on the same receipt entry; a match of each on different
    // entries is not enough.
    const bool matches = std::any_of(receipts.begin(), receipts.end(), [&](const platform::PurchaseReceipt& r) {
        return r.productID == package && r.transactionID == request.transactionId;
    });
    if (!matches || request.iapPackage != package)
        return Refuse(400, "the receipt is not for the order's package " + package);
    // A transaction is spent by the order it granted or by the order whose payment was taken back.
    for (const auto& other : everyone)
        for (const auto& used : other->orders)
            if (!used.transactionId.empty() && used.transactionId == request.transactionId)
                return Refuse(400, "the transaction was used by another order");
    // This order did not trip the search above: while NEW it has no transaction id, and ids are
    // written only when an order is completed or refunded.
    Player paid = player;
    // The order's own reward is empty for orders from CreateOrder, and Grant then uses the
    // catalogue's reward.
    auto reply = Grant(paid, *product, order->quantity, now, order->reward);
    // Unlike CompleteOrder, a refused grant does change the real player: the cancelled order keeps
    // the transaction id, so the same receipt cannot be used for another order.
    if (reply.status != 200) {
        // Paid for and not granted: the sandbox takes the payment back, and the receipt is spent.
        const auto refusal = nlohmann::json::parse(reply.body, nullptr, false);
        const std::string why =
            refusal.is_object() ? refusal.value("message", std::string("it cannot be granted")) : "it cannot be granted";
        order->status = "CANCELED";
        order->transactionId = request.transactionId;
        // Stored as well as returned, so a repeat of this request gets the same refusal with its
        // reason.
        order->result = Refuse(400, why + "; the payment was refunded").body;
        return {400, order->result};
    }
    auto* booked = FindOrder(paid, orderId);
    booked->status = "COMPLETED";
    booked->transactionId = request.transactionId;
    booked->result = reply.body;
    player = paid;
    return reply;
}

// Refuses only a completed order. Cancelling one that is already cancelled succeeds again, and a
// refunded order keeps its transaction id, so its receipt stays spent.
StoreReply StandInStore::CancelOrder(Player& player, const std::string& orderId) {
    auto* order = FindOrder(player, orderId);
    if (!order) return Refuse(404, "there is no order " + orderId);
    if (order->status == "COMPLETED") return Refuse(400, "the order " + orderId + " is completed");
    order->status = "CANCELED";
    return {200, "{}"};
}

// Makes the daily products available again, after an advert or for one coupon. A missing coupon is
// refused before anything changes, so no copy of the player is needed.
StoreReply StandInStore::ResetDailyOffer(Player& player, bool useAdCoupon) {
    if (useAdCoupon) {
        if (player.adCoupons <= 0) return Refuse(400, "the player has no ad coupon");
        --player.adCoupons;
    }
    // Without an entry Unavailable sees no cooldown, so each daily product can be taken at once.
    for (const auto& product : catalogue_.value("daily", nlohmann::json::array()))
        player.productNextPurchase.erase(product.value("id", 0));
    player.adStreak = std::min(player.adStreak + 1, 5);
    return {200, "{}"};
}

// Claims an advert product in one step, without an order. Coupon, streak and reward change in one
// copy, so a refused grant costs no coupon.
StoreReply StandInStore::PurchaseAdProduct(Player& player, std::int32_t productId, bool useAdCoupon,
                                           std::int64_t now) {
    const auto* product = FindProduct(productId);
    if (!product || product->value("priceType", "") != "AD")
        return Refuse(404, "there is no advert product " + std::to_string(productId));
    if (const auto due = player.productNextPurchase.find(productId);
        due != player.productNextPurchase.end() && due->second > now)
        return Refuse(400, "the advert product is not available yet");
    Player claimed = player;
    if (useAdCoupon) {
        if (claimed.adCoupons <= 0) return Refuse(400, "the player has no ad coupon");
        --claimed.adCoupons;
    }
    // Raised before Grant and not after, so that the user in its answer already has the new streak
    // and coupon count.
    claimed.adStreak = std::min(claimed.adStreak + 1, 5);
    const auto reply = Grant(claimed, *product, 1, now);
    if (reply.status != 200) return reply;
    player = claimed;
    nlohmann::json answer = {{"claimRewardResponse", nlohmann::json::parse(reply.body)}, {"nextPurchaseAvailableAt", nullptr}};
    // Read after the assignment above, when the player has the cooldown Grant has just written. A
    // product without a cooldown leaves the null.
    if (const auto due = player.productNextPurchase.find(productId); due != player.productNextPurchase.end())
        answer["nextPurchaseAvailableAt"] = due->second;
    return {200, answer.dump()};
}

// Makes the offer once per player, and only when the coins do not cover the smallest bet: with
// exactly that bet in hand the player is refused. No coins are credited here;
// ClaimBankruptcyReward does that.
StoreReply StandInStore::BankruptcyOffer(Player& player, std::int64_t smallestBet) const {
    if (player.wasBankrupt) return Refuse(400, "the first-bankruptcy offer was made already");
    if (player.coins >= smallestBet) return Refuse(400, "the player has coins enough to bet");
    // The token package worth most.
    std::int64_t offered = 0;
    // Starts below zero so that even a package worth 0 tokens is chosen over none. Of two equal
    // packages the first stays, and with no match the offered id is 0.
    std::int64_t most = -1;
    const auto tokens = catalogue_.value("tokens", nlohmann::json::array());
    for (const auto& product : tokens) {
        if (product.value("priceType", "") != "IAP") continue;
        const auto components = product.value("reward", nlohmann::json::object()).value("components", nlohmann::json::array());
        if (components.empty() || components.front().value("type", "") != "TOKENS") continue;
        if (const auto value = components.front().value("value", std::int64_t{0}); value > most) {
            offered = product.value("id", std::int64_t{0});
            most = value;
        }
    }
    // Both blocks a second offer and opens the claim of the free gift.
    player.wasBankrupt = true;
    return {200, nlohmann::json{{"freeCoinsReward", kBankruptcyFreeCoins}, {"premiumOfferStoreProductId", offered}}.dump()};
}

// Needs the offer to have been made and pays once. The answer is only the profile part of the
// user's JSON.
StoreReply StandInStore::ClaimBankruptcyReward(Player& player) const {
    if (!player.wasBankrupt) return Refuse(400, "no first-bankruptcy offer was made");
    if (player.claimedBankruptcyBonus) return Refuse(400, "the free gift was taken already");
    Player claimed = player;
    claimed.previousCoins = claimed.coins;
    if (!CheckedAdd(claimed.coins, kBankruptcyFreeCoins)) return Refuse(400, "the reward would overflow the balance");
    claimed.claimedBankruptcyBonus = true;
    player = claimed;
    return {200, nlohmann::json::parse(userJson(player)).at("profile").dump()};
}

// Pays for a streak of five purchases or five adverts and starts that streak over; the other
// streak is untouched.
StoreReply StandInStore::ClaimStreakReward(Player& player, bool purchaseStreak) const {
    // Refers to the real player and is only read; the reset goes to the copy, so a reward that
    // would overflow leaves the streak complete and claimable later.
    auto& streak = purchaseStreak ? player.purchasesStreak : player.adStreak;
    if (streak < 5) return Refuse(400, "the streak is not complete");
    Player claimed = player;
    game::Reward reward;
    if (purchaseStreak) {
        reward.components.emplace_back(game::RewardType::TOKENS, kPurchaseStreakTokens);
        if (!CheckedAdd(claimed.tokens, kPurchaseStreakTokens)) return Refuse(400, "the reward would overflow the balance");
        claimed.purchasesStreak = 0;
    } else {
        reward.components.emplace_back(game::RewardType::COINS, kAdStreakCoins);
        claimed.previousCoins = claimed.coins;
        if (!CheckedAdd(claimed.coins, kAdStreakCoins)) return Refuse(400, "the reward would overflow the balance");
        claimed.adStreak = 0;
    }
    player = claimed;
    game::CollectRewardResponse response;
    response.claimedReward = reward;
    response.updatedUser = game::JsonSettings::Deserialize<game::User>(userJson(player));
    return {200, game::JsonSettings::Serialize(response)};
}

// Handles the free rewards by their type. Everything is spent on a copy, so a reward that is not
// due or an unknown type costs neither a coupon nor a skip.
StoreReply StandInStore::FreeUserReward(Player& player, const std::string& type, bool useAdCoupon,
                                        std::int64_t now) const {
    Player claimed = player;
    // Only these two types count as adverts. For the plain free coins the coupon flag is ignored
    // and the streak does not move.
    const bool advert = type == "STORE_COINS_PRIZE_AD" || type == "USER_EXP_BOOST";
    if (advert && useAdCoupon) {
        if (claimed.adCoupons <= 0) return Refuse(400, "the player has no ad coupon");
        --claimed.adCoupons;
    }
    if (type == "STORE_COINS_PRIZE" || type == "STORE_COINS_PRIZE_AD") {
        if (type == "STORE_COINS_PRIZE") {
            // Due again from exactly one interval after the last claim. The advert variant does
            // not look at this time or change it.
            if (now < claimed.lastTimeShopFreeCoins + kShopFreeCoinsIntervalMillis)
                return Refuse(400, "the free coins are not due yet");
            claimed.lastTimeShopFreeCoins = now;
        } else {
            // The advert variant is limited by a number of skips instead of a waiting time.
            if (claimed.freeCoinsSkipsLeft <= 0) return Refuse(400, "no advert skips are left");
            --claimed.freeCoinsSkipsLeft;
        }
        claimed.previousCoins = claimed.coins;
        if (!CheckedAdd(claimed.coins, kShopFreeCoins)) return Refuse(400, "the reward would overflow the balance");
    } else if (type == "USER_EXP_BOOST") {
        // The wait is counted from the start of the last boost, not from its end.
        if (now < claimed.lastExperienceBonusTime + kExpBoostIntervalMillis)
            return Refuse(400, "the experience boost is not due yet");
        claimed.lastExperienceBonusTime = now;
        claimed.expMultiplier = kExpBoostMultiplier;
        claimed.expMultiplierExpirationTime = now + kExpBoostDurationMillis;
    } else {
        return Refuse(404, "there is no free reward " + type);
    }
    // Reached only when the reward was granted, and capped at 5 like the other streak steps.
    if (advert) claimed.adStreak = std::min(claimed.adStreak + 1, 5);
    player = claimed;
    return {200, userJson(player)};
}

}  // namespace gameserver

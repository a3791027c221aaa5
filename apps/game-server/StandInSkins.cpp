/*
 * Holds a skin catalogue, lists it for a player and applies that player's profile updates.
 * FromFile builds the catalogue or throws, so a bad file stops the load instead of giving a
 * shorter list. State and UpdateProfile both ask Available, so what the list marks as available is
 * what an update lets the player wear at that same time. The caller passes in the player and the
 * current time, and UpdateProfile is the one method that changes the player.
 */
#include "apps/game-server/StandInSkins.h"

#include <cctype>
#include <climits>
#include <fstream>
#include <tuple>

#include <nlohmann/json.hpp>

#include "apps/game-server/StandInServer.h"
#include "foundation/model/NicknameRule.h"

namespace gameserver {

namespace {

// The kinds FromFile accepts. State sorts whatever is not one of the first three under titles, so
// a kind added here needs its own branch there.
const char* const kKinds[] = {"AVATAR", "FRAME", "BACKGROUND", "PLAYER_TITLE"};

template <class T>
nlohmann::json OrNull(const std::optional<T>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

// Builds the JSON form of a skin. The four requirement keys are written even when unset, with null
// for a requirement the skin does not have.
nlohmann::json Record(const StandInSkins::Skin& skin, bool available) {
    return {{"id", skin.id},
            {"name", skin.name},
            {"obtainingType", skin.obtainingType},
            {"skinType", skin.skinType},
            {"rarity", skin.rarity},
            {"requirements",
             {{"minLevel", OrNull(skin.minLevel)},
              {"startTime", OrNull(skin.startTime)},
              {"endTime", OrNull(skin.endTime)},
              {"clubMember", OrNull(skin.clubMember)}}},
            {"available", available}};
}

SkinsReply Refused(std::string message) { return {400, std::move(message)}; }

}  // namespace

StandInSkins StandInSkins::FromFile(const std::filesystem::path& file) {
    StandInSkins skins;
    std::ifstream in(file);
    if (!in) throw ServerSetupError("cannot read the skin catalogue " + file.string());
    // Covers parsing and field access alike: a missing id or skinType, or a field of the wrong
    // type, throws a JSON exception that leaves here as a setup error naming the file.
    try {
        const auto json = nlohmann::json::parse(in);
        for (const auto& s : json.at("skins")) {
            Skin skin;
            skin.id = s.at("id").get<std::int32_t>();
            skin.name = s.value("name", std::string());
            skin.skinType = s.at("skinType").get<std::string>();
            skin.rarity = s.value("rarity", std::string("COMMON"));
            skin.obtainingType = s.value("obtainingType", std::string("NORMAL"));
            // A requirement left out stays an empty optional and restricts nothing. One written as
            // null is different: the key is present, get throws on it and the load fails.
            const auto requirements = s.value("requirements", nlohmann::json::object());
            if (requirements.contains("minLevel")) skin.minLevel = requirements.at("minLevel").get<std::int32_t>();
            if (requirements.contains("startTime")) skin.startTime = requirements.at("startTime").get<std::int64_t>();
            if (requirements.contains("endTime")) skin.endTime = requirements.at("endTime").get<std::int64_t>();
            if (requirements.contains("clubMember")) skin.clubMember = requirements.at("clubMember").get<bool>();
            bool known = false;
            for (const char* kind : kKinds) known = known || skin.skinType == kind;
            if (!known) throw ServerSetupError("the skin catalogue names an unknown kind " + skin.skinType);
            skins.skins_.push_back(std::move(skin));
        }
    } catch (const nlohmann::json::exception& e) {
        throw ServerSetupError("the skin catalogue " + file.string() + " is not valid: " + e.what());
    }
    return skins;
}

// Decides whether the player may wear the skin at the given time. Reward skins are settled first,
// so level, time and club requirements have no effect on them. For the others every requirement
// that is set must hold, and now must be in the same unit as the catalogue's times.
bool StandInSkins::Available(const Skin& skin, const Player& player, std::int64_t now) const {
    // A reward skin only once a reward (a sticker collection's) gave it.
    if (skin.obtainingType == "OBTAINABLE") return player.rewardSkins.contains(skin.id);
    if (skin.minLevel && player.level < *skin.minLevel) return false;
    if (skin.startTime && now < *skin.startTime) return false;
    // Both ends of the period are inclusive: with startTime 100 and endTime 200, the skin is
    // available at 100 and at 200 but not at 201.
    if (skin.endTime && now > *skin.endTime) return false;
    if (skin.clubMember.value_or(false)) return false;  // no clubs here
    return true;
}

// Matches kind and id together, so a frame's id is not found as an avatar. If the catalogue
// repeats a pair, the first one wins. The pointer refers into skins_ and is null when nothing
// matches.
const StandInSkins::Skin* StandInSkins::Find(const std::string& skinType, std::int32_t id) const {
    for (const auto& skin : skins_)
        if (skin.skinType == skinType && skin.id == id) return &skin;
    return nullptr;
}

std::string StandInSkins::State(const Player& player, std::int64_t now) const {
    nlohmann::json avatars = nlohmann::json::array(), frames = nlohmann::json::array(),
                   backgrounds = nlohmann::json::array(), titles = nlohmann::json::array();
    // The account picture goes in front of the catalogue's avatars. Its id is null because it is
    // no catalogue skin; UpdateProfile takes -1 to select it.
    if (!player.avatarUrl.empty())
        avatars.push_back({{"userSkin",
                            {{"id", nullptr},
                             {"name", "Account picture"},
                             {"obtainingType", "NORMAL"},
                             {"skinType", "AVATAR"},
                             {"rarity", "COMMON"},
                             {"requirements", nlohmann::json::object()},
                             {"available", true}}},
                           {"avatarUrl", player.avatarUrl},
                           {"authProvider", player.provider.empty() ? nlohmann::json(nullptr) : nlohmann::json(player.provider)}});
    for (const auto& skin : skins_) {
        // Skins the player cannot wear yet are listed too, with available set to false.
        auto record = Record(skin, Available(skin, player, now));
        if (skin.skinType == "AVATAR")
            avatars.push_back({{"userSkin", record}, {"avatarUrl", ""}, {"authProvider", nullptr}});
        else if (skin.skinType == "FRAME")
            frames.push_back(record);
        else if (skin.skinType == "BACKGROUND")
            backgrounds.push_back(record);
        else
            titles.push_back(record);
    }
    // The replace handler substitutes invalid UTF-8 in names or URLs; the default handler would
    // throw instead.
    return nlohmann::json{{"avatars", avatars}, {"frames", frames}, {"backgrounds", backgrounds}, {"playerTitles", titles}}
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Checks the whole body into local variables and writes to the player only at the end, so a
// refused update leaves the player unchanged. The nickname is required in each update.
SkinsReply StandInSkins::UpdateProfile(Player& player, const std::string& body, std::int64_t now) const {
    const auto json = nlohmann::json::parse(body, nullptr, false);
    // Also catches a body that does not parse, since a discarded value is not an object.
    if (!json.is_object()) return Refused("The profile update is not a JSON object");
    // The nickname first, by the client's rule (its length before its pattern).
    const auto nick = json.find("nickname");
    if (nick == json.end() || !nick->is_string() ||
        !game::NicknameRule::IsValid(nick->get_ref<const std::string&>(), game::NicknameRule::kDefaultSignsLimit))
        return Refused("The nickname may hold only the letters A to Z, digits and hyphens, in words joined by single "
                       "spaces, at most 24 characters");
    // Stays empty when the code is absent or null, and is still written below, so leaving it out
    // clears the stored country. Gender works the same way, unlike the worn parts.
    std::string country;
    if (const auto c = json.find("countryCode"); c != json.end() && !c->is_null()) {
        // The length is tested before the two characters are read. Only the form counts: "DE"
        // passes, "de" and "D1" do not. The casts keep isupper defined for bytes above 127.
        const bool code = c->is_string() && c->get_ref<const std::string&>().size() == 2 &&
                          std::isupper(static_cast<unsigned char>(c->get_ref<const std::string&>()[0])) &&
                          std::isupper(static_cast<unsigned char>(c->get_ref<const std::string&>()[1]));
        if (!code) return Refused("The country is not a two-letter code");
        country = c->get<std::string>();
    }
    std::optional<bool> gender;
    if (const auto g = json.find("gender"); g != json.end() && !g->is_null()) {
        if (!g->is_boolean()) return Refused("The gender is not true, false or null");
        gender = g->get<bool>();
    }
    // Each worn part: null keeps what the player wears.
    auto part = [&](const char* key, const char* field) -> std::optional<nlohmann::json> {
        const auto p = json.find(key);
        // No value at all means keep the part. A part that is not an object, or lacks the field,
        // gives a JSON null instead, which skinId refuses because it is not an integer.
        if (p == json.end() || p->is_null()) return std::nullopt;
        if (!p->is_object()) return nlohmann::json();
        const auto value = p->find(field);
        return value == p->end() ? nlohmann::json() : *value;
    };
    // Returns the reason for a refusal, or nothing. Nothing covers two cases, told apart by out:
    // still empty when the part is kept, filled when a new id was accepted.
    auto skinId = [&](const char* key, const char* kind, std::optional<std::int32_t>& out) -> std::optional<std::string> {
        const auto value = part(key, key == std::string("avatarSkin") ? "id" : "skinId");
        if (!value) return std::nullopt;
        if (!value->is_number_integer()) return std::string("The ") + key + " names no skin id";
        // Read as 64 bits so that the range is checked before narrowing; 4294967297 would
        // otherwise be cut down to 1 and could match a real skin.
        const auto id = value->get<std::int64_t>();
        if (id == -1 && key == std::string("avatarSkin")) {
            if (player.avatarUrl.empty()) return std::string("The player has no account picture to wear");
            out = -1;
            return std::nullopt;
        }
        const Skin* skin = id >= 0 && id <= INT32_MAX ? Find(kind, static_cast<std::int32_t>(id)) : nullptr;
        // Id 0 is accepted without a catalogue entry and stored as 0. For parts other than the
        // avatar, -1 ends here as an unknown skin.
        if (id != 0 && !skin) return "The skin " + std::to_string(id) + " is not a skin of its kind";
        if (skin && !Available(*skin, player, now)) return "The skin " + std::to_string(id) + " cannot be worn yet";
        out = static_cast<std::int32_t>(id);
        return std::nullopt;
    };
    std::optional<std::int32_t> avatar, frame, background, title;
    // The parts are checked in this order and the first refusal is the one reported. Each tuple
    // points to the variable that takes its result.
    for (auto [key, kind, out] : {std::tuple{"avatarSkin", "AVATAR", &avatar}, std::tuple{"frameSkin", "FRAME", &frame},
                                  std::tuple{"backgroundSkin", "BACKGROUND", &background},
                                  std::tuple{"playerTitleSkin", "PLAYER_TITLE", &title}})
        if (auto why = skinId(key, kind, *out)) return Refused(*why);
    // Every check has passed by this point, and nothing below can refuse.
    player.nick = nick->get<std::string>();
    player.countryCode = country;
    player.gender = gender;
    // An empty optional means the update did not name the part, so the player keeps the current
    // one.
    if (avatar) player.avatarId = *avatar;
    if (frame) player.frameId = *frame;
    if (background) player.backgroundId = *background;
    if (title) player.playerTitleId = *title;
    return {};
}

}  // namespace gameserver

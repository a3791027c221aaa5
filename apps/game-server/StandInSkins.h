// The stand-in server's skins: a sample catalogue (data/skins/catalogue.json: each skin's kind,
// rarity, way of obtaining and requirements) from which it answers the player's skin state, and the
// profile update that checks the nickname by the client's own rule and every skin worn by its
// availability. A skin is available when the player's level reaches its minimum, the clock lies in
// its time window and it asks no club (the stand-in has no clubs); a reward skin (OBTAINABLE) once
// a sticker reward gave it. The account picture is offered when the player has its address. Not
// thread-safe: the server calls it under its lock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gameserver {

struct Player;

struct SkinsReply {
    int status = 200;
    // The refusal's message on a 4xx; empty on success.
    std::string message;
};

class StandInSkins {
public:
    struct Skin {
        std::int32_t id = 0;
        std::string name;
        std::string skinType;
        std::string rarity;
        std::string obtainingType;
        std::optional<std::int32_t> minLevel;
        std::optional<std::int64_t> startTime;
        std::optional<std::int64_t> endTime;
        std::optional<bool> clubMember;
    };

    // An empty catalogue: only the defaults (id 0) can be worn.
    StandInSkins() = default;
    // Reads the catalogue file. Throws ServerSetupError.
    static StandInSkins FromFile(const std::filesystem::path& file);

    // The answer of GET "/rest/skins" for the player.
    std::string State(const Player& player, std::int64_t now) const;
    // Checks the body of POST "/rest/user/profile" and, when every part passes, writes the nickname,
    // country, gender and the skins named into the player; a refusal (400) changes nothing.
    SkinsReply UpdateProfile(Player& player, const std::string& body, std::int64_t now) const;

    bool Available(const Skin& skin, const Player& player, std::int64_t now) const;

private:
    const Skin* Find(const std::string& skinType, std::int32_t id) const;

    std::vector<Skin> skins_;
};

}  // namespace gameserver

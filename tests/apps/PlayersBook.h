// What a stand-in game server's players database holds, read as the players JSON files of earlier
// servers were laid out: {"players": [record, ...] in id order, "nextId": n}; null when there is no
// such file.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>

#include "platform/services/SqliteDatabase.h"

namespace standin {

inline nlohmann::json ReadPlayersBook(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return nullptr;
    platform::SqliteDatabase db(file);
    nlohmann::json players = nlohmann::json::array();
    for (const auto& row : db.Query("SELECT record FROM players ORDER BY id"))
        players.push_back(nlohmann::json::parse(platform::TextOf(row.at(0))));
    nlohmann::json book = {{"players", players}};
    for (const auto& row : db.Query("SELECT value FROM meta WHERE name = 'nextPlayerId'"))
        book["nextId"] = platform::IntegerOf(row.at(0));
    return book;
}

}  // namespace standin

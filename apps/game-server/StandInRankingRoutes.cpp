// The slot tournaments' and the global ranking's calls of the stand-in server, each with the signed-in player.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>

#include "apps/game-server/StandInServer.h"

namespace gameserver {

namespace {

// Wall-clock milliseconds since the Unix epoch, the unit in which StandInRankings counts its
// periods.
std::int64_t EventsNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Messages quote text from the request, which may hold bytes that are not UTF-8. The replace
// handler substitutes those, where a plain dump would throw.
StandInServer::Reply EventsRefusal(const std::string& message) {
    return {400, nlohmann::json{{"message", message}, {"hash", "stand-in"}}.dump(-1, ' ', false,
                                                                                nlohmann::json::error_handler_t::replace)};
}

// Wraps a route's function so that its Reply becomes the HTTP answer, and a std::exception thrown
// inside it becomes a 500 with the same fields as a refusal. The handler is captured by copy
// because httplib calls the returned lambda long after RouteRankings has returned.
template <class Handler>
auto EventsGuarded(Handler handler) {
    return [handler](const httplib::Request& req, httplib::Response& res) {
        StandInServer::Reply reply;
        try {
            reply = handler(req);
        } catch (const std::exception& e) {
            reply = {500, nlohmann::json{{"message", std::string("internal error: ") + e.what()}, {"hash", "stand-in"}}.dump()};
        }
        res.status = reply.status;
        res.set_content(reply.body, "application/json");
    };
}

// Takes the text only if all of it is a decimal number that fits 64 bits: "12" and "-5" pass,
// while "", "12x", "+5" and a number too large give none. Negative values get through, so callers
// check the range.
std::optional<std::int64_t> WholeNumber(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The entrant with the club (as the client's Club JSON) they wear, if any.
StandInRankings::Entrant WithClub(StandInRankings::Entrant e, const std::optional<nlohmann::json>& club) {
    // Without a club both fields stay empty and the ranking rows carry null; a club lacking the id
    // or name key gives 0 or an empty text.
    if (club) {
        e.clubId = club->value("id", std::int64_t{0});
        e.clubName = club->value("name", std::string());
    }
    return e;
}

StandInRankings::Entrant EntrantOf(const Player& p, const std::optional<nlohmann::json>& club) {
    StandInRankings::Entrant e;
    e.id = p.id;
    e.nick = p.nick;
    e.level = p.level;
    e.points = p.points;
    e.avatarId = p.avatarId;
    e.avatarUrl = p.avatarUrl;
    e.frameId = p.frameId;
    e.backgroundId = p.backgroundId;
    e.playerTitleId = p.playerTitleId;
    e.countryCode = p.countryCode;
    return WithClub(e, club);
}

StandInRankings::Entrant EntrantOf(const StandInSlotRooms::Invented& p, const std::optional<nlohmann::json>& club) {
    StandInRankings::Entrant e;
    e.id = p.id;
    e.nick = p.nick;
    // As the profile calls show them.
    e.level = static_cast<std::int32_t>(10 + p.id % 40);
    // Level and points follow from the id alone and so stay the same between requests: id 85 gives
    // level 10 + 85 % 40 = 15, with a third of RequiredPoints(15).
    e.points = RequiredPoints(e.level) / 3;
    e.avatarId = p.avatarId;
    e.avatarUrl = p.avatarUrl;
    e.frameId = p.frameId;
    e.playerTitleId = p.playerTitleId;
    e.countryCode = p.countryCode;
    return WithClub(e, club);
}

}  // namespace

// Both routes check path or query before looking up the player, then gather the entrants afresh
// and leave order, places and JSON to StandInRankings.
void StandInServer::RouteRankings() {
    auto& http = *http_;
    http.Get(R"(/rest/slot-tournaments/([^/]+)/ranking/slots/([^/]+))", EventsGuarded([this](const httplib::Request& req) {
                 const auto type = StandInRankings::TypeOf(req.matches[1].str());
                 if (!type) return EventsRefusal("there is no slot tournament " + req.matches[1].str());
                 const auto slot = WholeNumber(req.matches[2].str());
                 // Only ids listed in options_.slotIds go on, so the narrowing cast below never
                 // meets an arbitrary number from the path.
                 if (!slot || std::find(options_.slotIds.begin(), options_.slotIds.end(), *slot) == options_.slotIds.end())
                     return EventsRefusal("there is no machine " + req.matches[2].str());
                 const auto slotId = static_cast<std::int32_t>(*slot);
                 return WithPlayer(req.get_header_value("Authorization"), [&](Player& self) {
                     // Read once, so that all entrants are measured in the same period even if the
                     // hour turns during the loops.
                     const auto now = EventsNow();
                     std::vector<StandInRankings::Entrant> entrants;
                     for (const auto& p : players_) {
                         auto e = EntrantOf(*p, clubs_.ClubOf(*p));
                         e.coinsWon = p->tournamentWins.Won(slotId, *type, now);
                         // The asking player stays in without a win too, because SlotTournament
                         // takes their own row from this list.
                         if (e.coinsWon > 0 || p->id == self.id) entrants.push_back(std::move(e));
                     }
                     // The machine's room's invented players (there once a player has been there).
                     for (const auto& p : rooms_.InventedPlayers()) {
                         // The index within this machine's pool, counted from its first invented
                         // id. Ids outside 0 to kPoolSize - 1 do not belong to this machine and
                         // are skipped.
                         const auto k = p.id - StandInSlotRooms::InventedPlayerId(slotId, 0);
                         if (k < 0 || k >= StandInSlotRooms::kPoolSize) continue;
                         auto e = EntrantOf(p, clubs_.ClubOfInvented(static_cast<int>(k)));
                         e.coinsWon = StandInRankings::InventedWinnings(p.id, *type, now);
                         entrants.push_back(std::move(e));
                     }
                     const auto reply = StandInRankings::SlotTournament(self.id, *type, slotId, std::move(entrants));
                     return Reply{reply.status, reply.body};
                 });
             }));
    http.Get("/rest/ranking/users", EventsGuarded([this](const httplib::Request& req) {
                 const auto page = WholeNumber(req.get_param_value("page"));
                 // A missing page reads as an empty text and is refused here. The upper limit
                 // keeps the 32-bit cast below from changing the number.
                 if (!page || *page < 0 || *page > std::numeric_limits<std::int32_t>::max())
                     return EventsRefusal("the page '" + req.get_param_value("page") + "' is not a page number");
                 return WithPlayer(req.get_header_value("Authorization"), [&](Player& self) {
                     std::vector<StandInRankings::Entrant> everyone;
                     for (const auto& p : players_) everyone.push_back(EntrantOf(*p, clubs_.ClubOf(*p)));
                     for (const auto& p : rooms_.InventedPlayers())
                         everyone.push_back(EntrantOf(p, clubs_.ClubOfInvented(static_cast<int>(p.id % 100))));
                     // These members come as JSON, so a missing key falls back to a default;
                     // fields not read here, such as the country, keep Entrant's own.
                     for (const auto& m : clubs_.InventedMembers()) {
                         StandInRankings::Entrant e;
                         e.id = m.value("id", std::int64_t{0});
                         e.nick = m.value("nick", std::string());
                         e.level = m.value("level", 1);
                         e.points = RequiredPoints(e.level) / 4;
                         e.avatarId = m.value("avatarId", 0);
                         e.frameId = m.value("frameId", 0);
                         e.clubId = m.value("clubId", std::int64_t{0});
                         e.clubName = m.value("clubName", std::string());
                         everyone.push_back(std::move(e));
                     }
                     const auto reply = StandInRankings::Users(self.id, std::move(everyone), static_cast<std::int32_t>(*page));
                     return Reply{reply.status, reply.body};
                 });
             }));
}

}  // namespace gameserver

/*
 * Keeps one room per slot machine in memory and turns joins, leaves, reactions and booked spins
 * into answers and messages for the real players seated there. A room is made at the first join,
 * and its invented players follow from the slot id, their index and the spin count with no random
 * source, so the same calls give the same room. The methods that change a room append to the
 * caller's pushes and send nothing themselves. Join() has to come first: Leave(), React() and
 * OnSpin() do nothing for a player who sits in no room.
 */
#include "apps/game-server/StandInSlotRooms.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "foundation/json/JsonSettings.h"
#include "server/rest/SlotRoomsWS.h"

namespace gameserver {

namespace {

constexpr const char* kNames[StandInSlotRooms::kPoolSize] = {"Lucky Lou", "Reel Rita", "Spin Sam", "Jackpot Jo", "Wild Wes"};
constexpr const char* kCountries[StandInSlotRooms::kPoolSize] = {"PL", "US", "DE", "BR", "FR"};

}  // namespace

// Ids stay distinct across machines because k is below 100: slot 12 with k = 3 gives
// 1,000,001,203, and slot 13 starts at 1,000,001,300. React() recomputes them to recognise a
// recipient, so RoomJson() must use the same formula.
std::int64_t StandInSlotRooms::InventedPlayerId(std::int64_t slotId, int k) {
    return 1'000'000'000 + slotId * 100 + k;
}

// Starting coins differ by seat and machine: slot 100 leaves the remainder 3, so k = 0 starts with
// 253,000 and k = 4 with 1,253,000. The reference stays valid when other rooms are added, as a
// std::map does not move its entries.
StandInSlotRooms::Room& StandInSlotRooms::RoomFor(std::int64_t slotId) {
    auto [it, made] = rooms_.try_emplace(slotId);
    if (made) {
        it->second.slotId = slotId;
        for (int k = 0; k < kPoolSize; ++k) {
            it->second.present.push_back(k < kSeatedAtFirst);
            it->second.coins.push_back(250'000 * (k + 1) + (slotId % 97) * 1'000);
        }
    }
    return it->second;
}

// Worked out afresh at each call; of the room's changing state only the coins are read. k = 1
// gives avatar 2, frame 101 and title 201, while k = 3 gives avatar -1 with picture 4.png, frame
// 103 and title 203.
StandInSlotRooms::Invented StandInSlotRooms::InventedOf(const Room& room, int k) const {
    Invented p;
    p.id = InventedPlayerId(room.slotId, k);
    p.nick = kNames[k];
    p.coins = room.coins[static_cast<std::size_t>(k)];
    p.countryCode = kCountries[k];
    // Skins of the shipped sample set (data/skins/): frames 101-104, titles 201-204, 0 the defaults.
    p.frameId = k == 0 ? 0 : 100 + k;
    p.playerTitleId = k == 0 ? 0 : 200 + k;
    if (k == 0 || k == 3) {
        p.avatarId = -1;
        p.avatarUrl = pictureBase_ + "/avatars/" + std::to_string(k + 1) + ".png";
    } else {
        p.avatarId = k + 1;
    }
    return p;
}

std::vector<StandInSlotRooms::Invented> StandInSlotRooms::InventedPlayers() const {
    std::vector<Invented> players;
    for (const auto& [id, room] : rooms_)
        for (int k = 0; k < kPoolSize; ++k) players.push_back(InventedOf(room, k));
    return players;
}

// Looks only at real players, so an invented id finds no room. One match is enough, since Join()
// takes a player out of the old room before seating them in a new one.
StandInSlotRooms::Room* StandInSlotRooms::RoomWith(std::int64_t playerId) {
    for (auto& [id, room] : rooms_)
        for (const auto& p : room.players)
            if (p.id == playerId) return &room;
    return nullptr;
}

std::optional<std::int64_t> StandInSlotRooms::RoomOf(std::int64_t playerId) const {
    for (const auto& [id, room] : rooms_)
        for (const auto& p : room.players)
            if (p.id == playerId) return id;
    return std::nullopt;
}

std::string StandInSlotRooms::RoomJson(const Room& room) const {
    game::SlotRoom record;
    record.slotId = room.slotId;
    record.hash = std::to_string(room.slotId) + "-" + std::to_string(room.spins);
    for (int k = 0; k < kPoolSize; ++k) {
        if (!room.present[static_cast<std::size_t>(k)]) continue;
        const auto invented = InventedOf(room, k);
        game::SlotRoomMember member;
        member.userId = invented.id;
        member.username = invented.nick;
        member.coins = invented.coins;
        member.countryCode = invented.countryCode;
        member.userDressedSkins.avatarUrl = invented.avatarUrl;
        member.userDressedSkins.avatarId = invented.avatarId;
        member.userDressedSkins.frameId = invented.frameId;
        member.userDressedSkins.playerTitleId = invented.playerTitleId;
        record.members.push_back(member);
    }
    for (const auto& p : room.players) {
        game::SlotRoomMember member;
        member.userId = p.id;
        member.username = p.nick;
        member.coins = p.coins;
        record.members.push_back(member);
    }
    return game::JsonSettings::Serialize(record);
}

void StandInSlotRooms::Tell(const Room& room, const std::string& type, const std::string& payload, std::int64_t now,
                            std::vector<Push>& pushes, std::optional<std::int64_t> except) const {
    // The payload is JSON text stored as a string, and the notification is dumped to a string
    // again inside data, so a reader parses three times. An empty except differs from each id, so
    // then every real player in the room gets the message.
    const nlohmann::ordered_json notification = {{"type", type}, {"payload", payload}, {"sendTime", now}};
    const nlohmann::ordered_json envelope = {{"event", "SLOT_ROOM"}, {"data", notification.dump()}};
    for (const auto& p : room.players)
        if (p.id != except) pushes.push_back({p.id, envelope.dump()});
}

void StandInSlotRooms::TellUserUpdate(const Room& room, std::int64_t userId, std::int32_t winTier, std::int64_t coins,
                                      std::int64_t now, std::vector<Push>& pushes) const {
    game::SlotRoomUserUpdateWSPayload update;
    update.userId = userId;
    update.winTier = winTier;
    update.coins = coins;
    // The user's own id is the exception: a real player does not hear of their own update, while
    // an invented id matches no receiver and so reaches the whole room.
    Tell(room, "USER_UPDATE", game::JsonSettings::Serialize(update), now, pushes, userId);
}

std::string StandInSlotRooms::Join(const Member& player, std::int64_t slotId, std::int64_t now, std::vector<Push>& pushes) {
    // Moving to another machine leaves the old room first, and its others are told. Joining the
    // same room again skips this and only refreshes the stored nickname and coins, with no push.
    if (auto* current = RoomWith(player.id); current && current->slotId != slotId) Leave(player.id, now, pushes);
    Room& room = RoomFor(slotId);
    auto seated = std::find_if(room.players.begin(), room.players.end(), [&](const Member& p) { return p.id == player.id; });
    if (seated == room.players.end()) {
        room.players.push_back(player);
        Tell(room, "ROOM_MEMBERS_UPDATE", RoomJson(room), now, pushes, player.id);
    } else {
        *seated = player;
    }
    game::GetOrJoinRoomResponse answer;
    answer.room = game::JsonSettings::Deserialize<game::SlotRoom>(RoomJson(room));
    answer.sendTime = now;
    return game::JsonSettings::Serialize(answer);
}

void StandInSlotRooms::Leave(std::int64_t playerId, std::int64_t now, std::vector<Push>& pushes) {
    Room* room = RoomWith(playerId);
    if (!room) return;
    // Removed before the push, so the leaver is neither in the list nor among its receivers. The
    // room keeps its coins and spin count even when its last real player is gone.
    std::erase_if(room->players, [playerId](const Member& p) { return p.id == playerId; });
    Tell(*room, "ROOM_MEMBERS_UPDATE", RoomJson(*room), now, pushes);
}

std::optional<std::string> StandInSlotRooms::React(std::int64_t senderId, std::int64_t recipientId, std::int64_t now,
                                                   std::vector<Push>& pushes) {
    Room* room = RoomWith(senderId);
    if (!room) return std::nullopt;
    int invented = -1;
    for (int k = 0; k < kPoolSize; ++k)
        if (room->present[static_cast<std::size_t>(k)] && InventedPlayerId(room->slotId, k) == recipientId) invented = k;
    const bool real = std::any_of(room->players.begin(), room->players.end(), [&](const Member& p) { return p.id == recipientId; });
    if (invented < 0 && !real) return std::nullopt;
    game::SlotRoomMemberReaction reaction;
    reaction.senderId = senderId;
    reaction.recipientId = recipientId;
    reaction.receiveTime = now;
    const std::string json = game::JsonSettings::Serialize(reaction);
    Tell(*room, "REACTION", json, now, pushes, senderId);
    if (invented >= 0) {
        game::SlotRoomMemberReaction back;
        back.senderId = recipientId;
        back.recipientId = senderId;
        back.receiveTime = now;
        // Sent with no exception, so the sender, who was left out of the first push, does get the
        // answering applause.
        Tell(*room, "REACTION", game::JsonSettings::Serialize(back), now, pushes);
    }
    return json;
}

void StandInSlotRooms::OnSpin(const Member& player, bool bigWin, std::int64_t now, std::vector<Push>& pushes) {
    Room* room = RoomWith(player.id);
    if (!room) return;
    for (auto& p : room->players)
        if (p.id == player.id) p = player;
    TellUserUpdate(*room, player.id, 0, player.coins, now, pushes);
    const std::int64_t step = ++room->spins;

    std::vector<int> present;
    for (int k = 0; k < kPoolSize; ++k)
        if (room->present[static_cast<std::size_t>(k)]) present.push_back(k);
    if (!present.empty()) {
        // One of them spins too: a few thousand up or down, never below zero.
        const int k = present[static_cast<std::size_t>(step % static_cast<std::int64_t>(present.size()))];
        auto& coins = room->coins[static_cast<std::size_t>(k)];
        // The remainder lies in 0 to 20,000, so the change runs from -100,000 to 100,000. At step
        // 1 with k = 0 to 2 seated, k is 1 and 112,648 leaves 12,643, which makes +26,430.
        const std::int64_t change = ((step * 7919 + k * 104729) % 20001 - 10000) * 10;
        std::int32_t tier = 0;
        if (step % 4 == 0) {
            // Tiers go round 1, 2, 3 and pay 500,000, 1,000,000 and 1,500,000.
            tier = 1 + room->bigWins++ % 3;
            coins += 500'000 * tier;
        } else {
            coins = std::max<std::int64_t>(0, coins + change);
        }
        TellUserUpdate(*room, InventedPlayerId(room->slotId, k), tier, coins, now, pushes);
    }
    // From three seated, spin 7 seats k = 3, spins 14 and 21 send k = 0 and then k = 1 away, and
    // spins 28 and 35 bring them back. A full room has a departure even in an arriving turn.
    if (step % 7 == 0) {
        // Arrivals while seats are free, then departures down to one, and so on.
        const bool arrive = static_cast<int>(present.size()) < kPoolSize && (step / 7) % 4 < 2;
        if (arrive) {
            for (int k = 0; k < kPoolSize; ++k)
                if (!room->present[static_cast<std::size_t>(k)]) {
                    room->present[static_cast<std::size_t>(k)] = true;
                    break;
                }
        } else if (present.size() > 1) {
            room->present[static_cast<std::size_t>(present.front())] = false;
        }
        Tell(*room, "ROOM_MEMBERS_UPDATE", RoomJson(*room), now, pushes);
    }
    if (bigWin) {
        int applauding = 0;
        for (int k : present) {
            if (applauding++ == 2) break;
            game::SlotRoomMemberReaction reaction;
            reaction.senderId = InventedPlayerId(room->slotId, k);
            reaction.recipientId = player.id;
            reaction.receiveTime = now;
            Tell(*room, "REACTION", game::JsonSettings::Serialize(reaction), now, pushes);
        }
    }
}

}  // namespace gameserver

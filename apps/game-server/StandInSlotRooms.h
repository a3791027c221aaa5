// The stand-in server's slot rooms: each machine's room holds a few invented players (from a pool of
// five per machine, three seated at first) and the real players who joined it. The invented players'
// coins move with every spin booked in the room; every fourth spin one of them wins big, every
// seventh one arrives or leaves; a real player's big win is applauded by the first two of them, and
// an applause sent to one of them is applauded back. Everything that changes is pushed on the
// notifications socket to the room's real players as SLOT_ROOM messages. Not thread-safe: the server
// calls it under its own lock.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gameserver {

class StandInSlotRooms {
public:
    static constexpr int kPoolSize = 5;
    static constexpr int kSeatedAtFirst = 3;

    struct Push {
        std::int64_t playerId = 0;
        std::string envelope;
    };
    // A real player as the room shows them.
    struct Member {
        std::int64_t id = 0;
        std::string nick;
        std::int64_t coins = 0;
    };

    // The id of an invented player of the machine (k from 0 to kPoolSize - 1).
    static std::int64_t InventedPlayerId(std::int64_t slotId, int k);

    // Puts the player into the machine's room (out of any other) and answers the room as
    // GetOrJoinRoomResponse JSON; the room's others hear of an arrival.
    std::string Join(const Member& player, std::int64_t slotId, std::int64_t now, std::vector<Push>& pushes);
    // Takes the player out of their room; the others hear of it.
    void Leave(std::int64_t playerId, std::int64_t now, std::vector<Push>& pushes);
    // The reaction as SlotRoomMemberReaction JSON; none when the recipient is not in the sender's room.
    std::optional<std::string> React(std::int64_t senderId, std::int64_t recipientId, std::int64_t now,
                                     std::vector<Push>& pushes);
    // After a spin the player booked: their new balance and bigWin (a win of 15 bets or more).
    void OnSpin(const Member& player, bool bigWin, std::int64_t now, std::vector<Push>& pushes);

    // The machine of the player's room; none outside every room.
    std::optional<std::int64_t> RoomOf(std::int64_t playerId) const;

    // Where the invented players' account pictures live ("http://127.0.0.1:port"); the first and
    // fourth of each pool wear theirs (avatar -1 with "/avatars/{n}.png"), the others built-in avatars.
    void SetPictureBase(std::string base) { pictureBase_ = std::move(base); }
    // An invented player of a room made so far, as the profile calls show them.
    struct Invented {
        std::int64_t id = 0;
        std::string nick;
        std::int64_t coins = 0;
        std::string countryCode;
        std::string avatarUrl;
        std::int32_t avatarId = 0;
        std::int32_t frameId = 0;
        std::int32_t playerTitleId = 0;
    };
    std::vector<Invented> InventedPlayers() const;

private:
    struct Room {
        std::int64_t slotId = 0;
        std::vector<bool> present;
        std::vector<std::int64_t> coins;
        std::vector<Member> players;
        std::int64_t spins = 0;
        std::int32_t bigWins = 0;
    };

    Room& RoomFor(std::int64_t slotId);
    Room* RoomWith(std::int64_t playerId);
    std::string RoomJson(const Room& room) const;
    // The message to every real player of the room but `except`.
    void Tell(const Room& room, const std::string& type, const std::string& payload, std::int64_t now,
              std::vector<Push>& pushes, std::optional<std::int64_t> except = std::nullopt) const;
    void TellUserUpdate(const Room& room, std::int64_t userId, std::int32_t winTier, std::int64_t coins,
                        std::int64_t now, std::vector<Push>& pushes) const;

    Invented InventedOf(const Room& room, int k) const;

    std::map<std::int64_t, Room> rooms_;
    std::string pictureBase_;
};

}  // namespace gameserver

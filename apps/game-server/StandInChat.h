// The stand-in server's club chat: one channel per club ("club-{id}"), its messages kept in memory
// (the last 500), on the notifications socket. A member's NEW_MESSAGE ({"message","channelId"} as the
// envelope's data) is checked where it is granted (the sender's own club's channel, a text of 1 to
// 500 bytes that is not blank) and goes, with the server's id and time, to every real member of the
// club, the sender included (the echo), as a NEW_MESSAGE batch of one. Every third message a real
// player writes in a club is answered by one of its invented members. The server reports each club
// call's rosters before and after: joins, leaves, kicks and role changes add system messages (in
// English and Polish, as the server cannot know the reader's language), and a real player who left,
// was kicked or whose club closed gets REMOVED_FROM_CHANNEL. Not thread-safe: the server calls it
// under its lock.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/game-server/StandInSlotRooms.h"
#include "server/rest/ChatWS.h"

namespace gameserver {

class StandInChat {
public:
    using Push = StandInSlotRooms::Push;
    static constexpr std::size_t kHistoryLength = 100;
    static constexpr std::size_t kKeptMessages = 500;
    static constexpr std::size_t kMaxTextBytes = 500;
    static constexpr int kAnswerEvery = 3;

    // The writer as the client reads them.
    using Sender = game::ChatMessageSender;
    struct Member {
        std::string nick;
        std::string role;
        bool real = false;
    };
    // A club's members by id; the rosters of the clubs a call may change, by club id.
    using Roster = std::map<std::int64_t, Member>;
    using Rosters = std::map<std::int64_t, Roster>;

    static std::string ChannelId(std::int64_t clubId) { return "club-" + std::to_string(clubId); }

    // A text frame from a player of the club (0: none) on the notifications socket; anything but a
    // valid NEW_MESSAGE of the player's own channel is dropped.
    void OnText(const Sender& sender, std::int64_t clubId, const Roster& roster, const std::string& frame, std::int64_t now,
                std::vector<Push>& pushes);
    // What changed between the rosters: system messages to the clubs' real members, removals to the
    // real players gone. actorId is the player whose call it was (a leave, not a kick).
    void OnRosters(const Rosters& before, const Rosters& after, std::int64_t actorId, std::int64_t now, std::vector<Push>& pushes);
    // GET "/rest/chat/user/channel/all/messages": the club's channel with its last 100 messages; an
    // empty list without a club.
    std::string History(std::int64_t clubId, const std::string& clubName) const;

private:
    nlohmann::json& Add(std::int64_t clubId, nlohmann::json message, std::int64_t now);
    void SendToMembers(const Roster& roster, const nlohmann::json& message, std::vector<Push>& pushes) const;
    void System(std::int64_t clubId, const Roster& roster, const std::string& text, std::int64_t now, std::vector<Push>& pushes);

    std::map<std::int64_t, std::vector<nlohmann::json>> channels_;
    std::map<std::int64_t, int> written_;
    std::int64_t nextId_ = 1;
};

}  // namespace gameserver

// The slot rooms, the players at the same machine: joining the machine's room, leaving it, and
// sending another player a reaction. None of them retries or logs. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonEnum.h"
#include "foundation/json/JsonFwd.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "server/rest/BaseWS.h"
#include "server/skins/SkinModel.h"

namespace game {

enum class SlotRoomMemberReactionType { APPLAUSE = 0 };
JSON_ENUM(SlotRoomMemberReactionType, APPLAUSE)

struct SlotRoomSendReactionRequest {
    SlotRoomMemberReactionType reactionType = SlotRoomMemberReactionType::APPLAUSE;
};
JSON_DECLARE(SlotRoomSendReactionRequest);

// The room's records, as the server writes them.

struct SlotRoomMemberReaction {
    std::int64_t senderId = 0;
    std::int64_t recipientId = 0;
    std::optional<std::int64_t> receiveTime;
    SlotRoomMemberReactionType type = SlotRoomMemberReactionType::APPLAUSE;
};
JSON_DECLARE(SlotRoomMemberReaction);

struct SlotRoomMemberReceivedReaction {
    std::int64_t userId = 0;
    std::vector<SlotRoomMemberReaction> receivedReactions;
};
JSON_DECLARE(SlotRoomMemberReceivedReaction);

struct SlotRoomMember {
    std::int64_t userId = 0;
    std::string username;
    std::int64_t coins = 0;
    std::int64_t sessionExpirationTime = 0;
    std::optional<std::int64_t> lastBigWinTime;
    std::optional<std::string> countryCode;
    UserDressedSkins userDressedSkins;
    std::vector<SlotRoomMemberReceivedReaction> receivedReactions;
};
JSON_DECLARE(SlotRoomMember);

struct SlotRoom {
    std::int64_t slotId = 0;
    std::string hash;
    // In the server's order; the signed-in player among them.
    std::vector<SlotRoomMember> members;
};
JSON_DECLARE(SlotRoom);

struct GetOrJoinRoomResponse {
    SlotRoom room;
    // The server's time of the answer, ms since 1970-01-01 UTC.
    std::int64_t sendTime = 0;
};
JSON_DECLARE(GetOrJoinRoomResponse);

// What the notifications socket's SLOT_ROOM messages carry: the kind, and its record as JSON text in
// payload (a SlotRoom, a SlotRoomMemberReaction or a SlotRoomUserUpdateWSPayload).
enum class SlotRoomWSNotificationType { ROOM_MEMBERS_UPDATE = 0, REACTION = 1, USER_UPDATE = 2 };
JSON_ENUM(SlotRoomWSNotificationType, ROOM_MEMBERS_UPDATE, REACTION, USER_UPDATE)

struct SlotRoomWSNotification {
    SlotRoomWSNotificationType type = SlotRoomWSNotificationType::ROOM_MEMBERS_UPDATE;
    std::string payload;
    std::int64_t sendTime = 0;
};
JSON_DECLARE(SlotRoomWSNotification);

struct SlotRoomUserUpdateWSPayload {
    std::int64_t userId = 0;
    // 0 no big win, 1 big, 2 massive, 3 legendary.
    std::int32_t winTier = 0;
    std::int64_t coins = 0;
};
JSON_DECLARE(SlotRoomUserUpdateWSPayload);

class SlotRoomsWS : public BaseWS {
public:
    // GET "/slot-rooms/slots/{slotId}", no policy: the server joins the player to that machine's room.
    platform::Observable<GetOrJoinRoomResponse> GetOrJoinToSlotRoom(std::int64_t slotId);
    // POST "/slot-rooms/leave", no policy; the reply's body is ignored.
    platform::Observable<platform::Unit> LeaveRoom();
    // POST "/slot-rooms/recipients/{recipientId}/reactions/send" of the request, no policy.
    platform::Observable<SlotRoomMemberReaction> SendReactionToUser(std::int64_t recipientId,
                                                                    const SlotRoomSendReactionRequest& reactionRequest);
};

}  // namespace game

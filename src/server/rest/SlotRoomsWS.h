// The slot rooms, the players at the same machine: joining the machine's room, leaving it, and
// sending another player a reaction. None of them retries or logs. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/json/JsonEnum.h"
#include "foundation/json/JsonFwd.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "server/rest/BaseWS.h"

namespace game {

enum class SlotRoomMemberReactionType { APPLAUSE = 0 };
JSON_ENUM(SlotRoomMemberReactionType, APPLAUSE)

struct SlotRoomSendReactionRequest {
    SlotRoomMemberReactionType reactionType = SlotRoomMemberReactionType::APPLAUSE;
};
JSON_DECLARE(SlotRoomSendReactionRequest);

// The room's records. Their members are the slot-room feature's; until it adds them an answer is
// only checked to be a JSON object.
struct GetOrJoinRoomResponse {};
JSON_DECLARE(GetOrJoinRoomResponse);
struct SlotRoomMemberReaction {};
JSON_DECLARE(SlotRoomMemberReaction);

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

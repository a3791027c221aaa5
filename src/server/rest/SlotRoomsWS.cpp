#include "server/rest/SlotRoomsWS.h"

#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

JSON_RECORD(SlotRoomSendReactionRequest, reactionType)
JSON_RECORD(GetOrJoinRoomResponse)
JSON_RECORD(SlotRoomMemberReaction)

platform::Observable<GetOrJoinRoomResponse> SlotRoomsWS::GetOrJoinToSlotRoom(std::int64_t slotId) {
    return rest::Get<GetOrJoinRoomResponse>(RestUrl() + "/slot-rooms/slots/" + rest::PathValue(slotId),
                                            rest::Token::Yes, RetryPolicy::None());
}

platform::Observable<platform::Unit> SlotRoomsWS::LeaveRoom() {
    return rest::Post<platform::Unit>(RestUrl() + "/slot-rooms/leave", std::string(), rest::Token::Yes,
                                      RetryPolicy::None());
}

platform::Observable<SlotRoomMemberReaction> SlotRoomsWS::SendReactionToUser(
    std::int64_t recipientId, const SlotRoomSendReactionRequest& reactionRequest) {
    return rest::Post<SlotRoomMemberReaction>(
        RestUrl() + "/slot-rooms/recipients/" + rest::PathValue(recipientId) + "/reactions/send", reactionRequest,
        rest::Token::Yes, RetryPolicy::None());
}

}  // namespace game

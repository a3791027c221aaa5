/*
 * Gives the slot room records their JSON field lists and builds the three room requests. Each
 * request carries the access token and is sent once, and its failure goes straight to the caller,
 * who decides whether to ask again.
 */
#include "server/rest/SlotRoomsWS.h"

#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

// The lists name the structs' members, so a renamed member must change here too. The last two
// records are not used by the requests below; they describe the socket's messages.
JSON_RECORD(SlotRoomSendReactionRequest, reactionType)
JSON_RECORD(SlotRoomMemberReaction, senderId, recipientId, receiveTime, type)
JSON_RECORD(SlotRoomMemberReceivedReaction, userId, receivedReactions)
JSON_RECORD(SlotRoomMember, userId, username, coins, sessionExpirationTime, lastBigWinTime, countryCode, userDressedSkins,
            receivedReactions)
JSON_RECORD(SlotRoom, slotId, hash, members)
JSON_RECORD(GetOrJoinRoomResponse, room, sendTime)
JSON_RECORD(SlotRoomWSNotification, type, payload, sendTime)
JSON_RECORD(SlotRoomUserUpdateWSPayload, userId, winTier, coins)

platform::Observable<GetOrJoinRoomResponse> SlotRoomsWS::GetOrJoinToSlotRoom(std::int64_t slotId) {
    // Although a GET, this changes the player's room on the server, so it is no harmless way to
    // look into a room.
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

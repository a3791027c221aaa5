// The slot room of a machine's screen: joins the server's room of the machine when the screen starts
// (only after a proper start-up), fetches it again 15 s after each answer, follows the notifications
// socket's SLOT_ROOM messages while joined (members, reactions, big wins and balances), and leaves
// after inactivePlayerDisconnectTime seconds without a spin, which empties the seats; the next spin
// joins again. Joining and leaving retry every 3 s until they succeed or are cancelled; an applause is
// tried 3 times 1 s apart. Applause addressed to the player during a big-win spin waits for the end
// of that spin, one cloud per sender. Closing the screen sends one leave. A malformed message is
// logged and dropped. A scene component; main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/rx/Disposable.h"
#include "server/rest/SlotRoomsWS.h"
#include "server/socket/UniversalSocketMessage.h"
#include "slots/presentation/ui/BaseSlotUI.h"
#include "slots/room/SlotPlayersTable.h"

namespace game {

class SlotPlayersTableController : public platform::Component {
public:
    static constexpr double kRefreshSeconds = 15;
    static constexpr double kRetrySeconds = 3;
    static constexpr int kReactionAttempts = 3;
    static constexpr double kReactionRetrySeconds = 1;

    platform::Ref<SlotPlayersTable> playersTable;
    float inactivePlayerDisconnectTime = 30;
    // The machine's UI and slot id, set by the scene before the first frame.
    platform::Ref<BaseSlotUI> slotUi;
    std::int64_t slotId = 0;

    bool JoinedToRoom() const { return _joinedToRoom; }
    bool JoiningToRoom() const { return _joiningToRoom; }
    std::size_t QueuedReactions() const { return _reactionsQueue.size(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void JoinRoom(std::int64_t id);
    void OnJoinedToRoom(const GetOrJoinRoomResponse& answer);
    void OnMembersListUpdated(const std::vector<SlotRoomMember>& members, std::int64_t dataTime);
    void OnMessageReceived(const UniversalSocketMessage& message);
    void OnRoomMemberUpdated(const SlotRoomUserUpdateWSPayload& update, std::int64_t dataTime);
    void OnReaction(const SlotRoomMemberReaction& reaction);
    void OnSpinStarted(const SlotFullResult& result);
    void OnRoundCompleted();
    void StartInactivityTimer();
    void Disconnect();
    void OnApplauseButtonClick(std::int64_t playerId);
    void OnPlayerAvatarClick(std::int64_t playerId);

    bool _started = false;
    bool _joinedToRoom = false;
    bool _joiningToRoom = false;
    std::optional<bool> _isBigWinInCurrentSpin;
    platform::Disposable _dataRefreshTimer;
    platform::Disposable _roomJoinRequestDisposable;
    platform::Disposable _autoDisconnectTimerDisposable;
    platform::Disposable _roomLeaveRequest;
    std::vector<SlotRoomMemberReaction> _reactionsQueue;
};

}  // namespace game

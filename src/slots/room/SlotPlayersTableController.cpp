/*
 * Connects the table to the slot room on the server: it joins the room, feeds member lists and
 * socket messages to the seats, and sends the player's applause. Each successful join sets a timer
 * for the next one, so the list is refreshed in a loop. A finished round starts an inactivity
 * timer that leaves the room; the next spin cancels that timer and joins again if needed. The
 * running join, refresh, inactivity and leave work each have a handle, which is cancelled before
 * it is replaced.
 */
#include "slots/room/SlotPlayersTableController.h"

#include <algorithm>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/rx/Scheduling.h"
#include "platform/services/Log.h"
#include "server/rest/RestClient.h"
#include "server/socket/UniversalWebSocketManager.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::Unit;

namespace {

// The field is emptied before Dispose runs, so code called by the disposal does not find the old
// handle there.
void Cancel(platform::Disposable& handle) {
    auto running = handle;
    handle = {};
    running.Dispose();
}

std::optional<std::int64_t> SignedInPlayerId() {
    const auto& user = GameData::User();
    if (!user) return std::nullopt;
    return user->id;
}

}  // namespace

void SlotPlayersTableController::Start() {
    if (!GameData::WasProperlyLaunched() || !playersTable) return;
    _started = true;
    // Creates the seats, so it must precede JoinRoom, whose answer fills them.
    playersTable->Init();
    playersTable->OnApplauseButtonClick().Subscribe([this](std::int64_t id) { OnApplauseButtonClick(id); }).AddTo(*this);
    playersTable->OnPlayerAvatarClick().Subscribe([this](std::int64_t id) { OnPlayerAvatarClick(id); }).AddTo(*this);
    JoinRoom(slotId);
    if (UniversalWebSocketManager::instanceExists())
        if (auto messages = UniversalWebSocketManager::OnMessageReceived())
            messages->Subscribe([this](const UniversalSocketMessage& message) { OnMessageReceived(message); }).AddTo(*this);
    if (slotUi) {
        const auto& events = slotUi->UiEvents();
        events.OnSpinStarted.AsObservable().Subscribe([this](const SlotFullResult& result) { OnSpinStarted(result); }).AddTo(*this);
        events.OnRoundCompleted.AsObservable()
            .Subscribe([this](const BaseSlotUI::RoundCompletedEvent&) { OnRoundCompleted(); })
            .AddTo(*this);
    }
}

void SlotPlayersTableController::JoinRoom(std::int64_t id) {
    // Must come before _joiningToRoom is set, because disposing the old join clears that flag.
    Cancel(_roomJoinRequestDisposable);
    auto attempts = platform::RetryWithDelay(RestClient::SlotRooms().GetOrJoinToSlotRoom(id), platform::kRetryForever, kRetrySeconds, [](std::exception_ptr error) {
        platform::Log::Warning("Joining the slot room failed: " + platform::Log::Describe(error));
    });
    // Set before subscribing: an answer delivered at once clears the flag, and setting it
    // afterwards would leave it stuck at true.
    _joiningToRoom = true;
    auto subscription = attempts.Subscribe(
        [this](const GetOrJoinRoomResponse& answer) {
            _joiningToRoom = false;
            OnJoinedToRoom(answer);
        },
        [this](std::exception_ptr) { _joiningToRoom = false; }, [this] { _joiningToRoom = false; });
    // Unsubscribing calls none of the three handlers above, so the flag is cleared here by hand.
    _roomJoinRequestDisposable = platform::Disposable([this, subscription] {
        subscription.Dispose();
        _joiningToRoom = false;
    });
}

void SlotPlayersTableController::OnJoinedToRoom(const GetOrJoinRoomResponse& answer) {
    OnMembersListUpdated(answer.room.members, answer.sendTime);
    _joinedToRoom = true;
    Cancel(_dataRefreshTimer);
    // Started anew by each answer, so a slow join delays the next refresh instead of overlapping
    // it.
    _dataRefreshTimer = platform::Timer(kRefreshSeconds).Subscribe([this](std::int64_t) { JoinRoom(slotId); });
}

void SlotPlayersTableController::OnMembersListUpdated(const std::vector<SlotRoomMember>& members, std::int64_t dataTime) {
    const auto self = SignedInPlayerId();
    std::vector<SlotRoomMember> others;
    // The signed-in player gets no seat at the table; with nobody signed in, all members are kept.
    for (const auto& member : members)
        if (!self || member.userId != *self) others.push_back(member);
    playersTable->UpdatePlayers(others, dataTime);
}

void SlotPlayersTableController::OnMessageReceived(const UniversalSocketMessage& message) {
    if (!_joinedToRoom || message.Type != UniversalSocketMessageType::SLOT_ROOM) return;
    // A message that cannot be read, or a handler that throws, costs only that message; the error
    // does not reach the socket stream.
    try {
        const auto notification = JsonSettings::Deserialize<std::optional<SlotRoomWSNotification>>(message.MessageString);
        if (!notification) return;
        switch (notification->type) {
            case SlotRoomWSNotificationType::ROOM_MEMBERS_UPDATE:
                OnMembersListUpdated(JsonSettings::Deserialize<SlotRoom>(notification->payload).members,
                                     notification->sendTime);
                break;
            case SlotRoomWSNotificationType::REACTION:
                OnReaction(JsonSettings::Deserialize<SlotRoomMemberReaction>(notification->payload));
                break;
            case SlotRoomWSNotificationType::USER_UPDATE:
                OnRoomMemberUpdated(JsonSettings::Deserialize<SlotRoomUserUpdateWSPayload>(notification->payload),
                                    notification->sendTime);
                break;
        }
    } catch (...) {
        platform::Log::Error("A slot room message was dropped: " + platform::Log::Describe(std::current_exception()));
    }
}

void SlotPlayersTableController::OnRoomMemberUpdated(const SlotRoomUserUpdateWSPayload& update, std::int64_t dataTime) {
    // Tiers 1 to 3 have a cloud. A higher tier, such as 4, shows only the applause button, and
    // tier 0 changes only the coins.
    if (update.winTier > 0) {
        switch (update.winTier) {
            case 1: playersTable->ShowActionCloud(update.userId, ActionCloudAction::BIG_WIN); break;
            case 2: playersTable->ShowActionCloud(update.userId, ActionCloudAction::MASSIVE_WIN); break;
            case 3: playersTable->ShowActionCloud(update.userId, ActionCloudAction::LEGENDARY_WIN); break;
            default: break;
        }
        playersTable->ShowApplauseButton(update.userId);
    }
    playersTable->SetCoinsValue(update.userId, update.coins, dataTime);
}

void SlotPlayersTableController::OnReaction(const SlotRoomMemberReaction& reaction) {
    const auto self = SignedInPlayerId();
    // Applause between others flies from seat to seat. One sent by the signed-in player shows
    // nothing here, as that player has no seat.
    if (!self || reaction.recipientId != *self) {
        playersTable->SendApplause(reaction.senderId, reaction.recipientId);
        return;
    }
    if (_isBigWinInCurrentSpin.value_or(false)) {
        // Held back until OnRoundCompleted, so applause does not appear while a big-win spin is
        // still running.
        _reactionsQueue.push_back(reaction);
        return;
    }
    playersTable->ShowActionCloud(reaction.senderId, ActionCloudAction::APPLAUSE);
}

void SlotPlayersTableController::OnSpinStarted(const SlotFullResult& result) {
    _isBigWinInCurrentSpin = result.BigWinIndex > 0;
    Cancel(_autoDisconnectTimerDisposable);
    // A leave still being retried could otherwise take the player out again after the new join.
    Cancel(_roomLeaveRequest);
    // A join already under way is left alone; calling JoinRoom would cancel it and start over.
    if (!_joinedToRoom && !_joiningToRoom) {
        Cancel(_dataRefreshTimer);
        JoinRoom(slotId);
    }
}

void SlotPlayersTableController::OnRoundCompleted() {
    if (_isBigWinInCurrentSpin.value_or(false)) {
        std::vector<std::int64_t> senders;
        // One cloud per sender, in order of first arrival: senders 7, 9, 7 give 7, 9.
        for (const auto& reaction : _reactionsQueue)
            if (std::find(senders.begin(), senders.end(), reaction.senderId) == senders.end())
                senders.push_back(reaction.senderId);
        for (auto sender : senders) playersTable->ShowActionCloud(sender, ActionCloudAction::APPLAUSE);
    }
    _isBigWinInCurrentSpin.reset();
    _reactionsQueue.clear();
    StartInactivityTimer();
}

void SlotPlayersTableController::StartInactivityTimer() {
    Cancel(_autoDisconnectTimerDisposable);
    _autoDisconnectTimerDisposable = platform::Timer(inactivePlayerDisconnectTime).Subscribe([this](std::int64_t) { Disconnect(); });
}

void SlotPlayersTableController::Disconnect() {
    Cancel(_dataRefreshTimer);
    Cancel(_roomJoinRequestDisposable);
    Cancel(_roomLeaveRequest);
    // From here socket messages are ignored, though the seats stay filled until the leave request
    // succeeds.
    _joinedToRoom = false;
    auto leave = platform::RetryWithDelay(RestClient::SlotRooms().LeaveRoom(), platform::kRetryForever, kRetrySeconds);
    _roomLeaveRequest = leave.Subscribe([this](Unit) {
        // An empty list frees every seat without comparing times, so the local clock cannot make
        // this update look outdated.
        OnMembersListUpdated({}, AbsoluteTime::GetUTCTimeMillis());
    });
}

void SlotPlayersTableController::OnApplauseButtonClick(std::int64_t playerId) {
    // The tap is answered at once; if the request fails after its attempts, only a warning is
    // logged and the button is not brought back.
    playersTable->ShowApplauseParticles(playerId);
    playersTable->HideApplauseButton(playerId);
    SlotRoomSendReactionRequest request;
    request.reactionType = SlotRoomMemberReactionType::APPLAUSE;
    platform::RetryWithDelay(RestClient::SlotRooms().SendReactionToUser(playerId, request), kReactionAttempts,
                             kReactionRetrySeconds)
        .Subscribe([](const SlotRoomMemberReaction&) {},
                   [playerId](std::exception_ptr error) {
                       platform::Log::Warning("The applause to player " + std::to_string(playerId) +
                                              " was not sent: " + platform::Log::Describe(error));
                   })
        .AddTo(*this);
}

void SlotPlayersTableController::OnPlayerAvatarClick(std::int64_t playerId) {
    if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->PlayerProfile(playerId);
}

void SlotPlayersTableController::OnDestroy() {
    Cancel(_roomJoinRequestDisposable);
    Cancel(_dataRefreshTimer);
    Cancel(_autoDisconnectTimerDisposable);
    Cancel(_roomLeaveRequest);
    // A Start that stopped at its first check joined no room, so there is none to leave. The
    // request below is not added to this component, so its destruction does not cancel it.
    if (!_started) return;
    // One attempt; nobody is left to hear how it went.
    RestClient::SlotRooms().LeaveRoom().Subscribe([](Unit) {}, [](std::exception_ptr) {});
}

}  // namespace game

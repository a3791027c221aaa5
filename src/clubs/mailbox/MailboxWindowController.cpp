/*
 * Runs the mailbox page: loads the mails, tracks the selected one, sends the player's actions to
 * the server and presents what comes back. Start fills _mailById and the thumbnails panel, which
 * must hold the same ids; RemoveMail and OnAllMessagesRead take mails out of both. Actions go
 * through Request, which raises the loading state, and they do nothing while it is up, so one
 * request runs at a time. The user's new record waits in _pendingUserUpdate until the rewards
 * window has closed, or until the page is destroyed.
 */
#include "clubs/mailbox/MailboxWindowController.h"

#include "clubs/chatmailbox/ChatAndMailbox.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "server/rest/RestClient.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

namespace {

void SetActive(const platform::Ref<platform::GameObject>& o, bool active) {
    if (o) o->SetActive(active);
}

}  // namespace

void MailboxWindowController::Start() {
    auto& engine = platform::Engine::Current();
    // With several matches the last window found is kept, but the first button controller.
    for (const auto& window : engine.FindObjectsOfType<ChatAndMailboxWindow>(true)) _window = window;
    for (const auto& button : engine.FindObjectsOfType<ChatAndMailboxButtonController>(true))
        if (!_chatAndMailboxButtonController) _chatAndMailboxButtonController = button;
    // Set directly and not through SetLoadingState, which would also lock the window: the list is
    // retried without end, and the player can still close the window meanwhile.
    _loading = true;
    SetActive(loadingIndicator, true);
    SetActive(noMessagesText, false);
    if (mainPanel) mainPanel->gameObject().SetActive(false);
    if (thumbnailsPanel) thumbnailsPanel->gameObject().SetActive(false);
    auto self = RefAs<MailboxWindowController>();
    _subscriptions.Add(MailboxDataSource::GetMails().Subscribe(
        [self](const std::vector<MailboxMessage>& mails) {
            if (self) self->OnMailsListLoaded(mails);
        },
        [self](std::exception_ptr error) {
            if (self) self->OnMailsListFailed(error);
        }));
}

void MailboxWindowController::OnDestroy() {
    // Comes first, so that no answer or expiry reaches the page while it is taken down.
    _subscriptions.Dispose();
    // A page destroyed in the middle of a request would otherwise leave the window locked.
    if (_window) _window->UnlockWindowClosing();
    // Closed with the rewards window (all windows at once): the player still gets the answer's record.
    auto& user = GameData::User();
    // PresentReward clears the pending record once it has applied it, so the same record is not
    // applied again here.
    if (user && _pendingUserUpdate) user->UpdateAll(*_pendingUserUpdate);
}

void MailboxWindowController::OnMailsListLoaded(const std::vector<MailboxMessage>& mails) {
    // Keeps the server's order for the thumbnails. For the ids 7, 9, 7 it holds 7 and 9: the first
    // message with an id stays and the repeat is only logged.
    std::vector<MailboxMessage> listed;
    for (const auto& mail : mails) {
        // One thumbnail per id: a repeated id would leave a thumbnail the map no longer knows.
        if (!_mailById.emplace(mail.id, mail).second) {
            platform::Log::Error("The mail list repeats the message " + std::to_string(mail.id));
            continue;
        }
        listed.push_back(mail);
    }
    UpdateVisibility();
    SetLoadingState(false);
    if (!thumbnailsPanel) return;
    // Needs _mailById filled: Init selects the first mail, and ShowMessageContent looks it up
    // there.
    thumbnailsPanel->Init(listed);
    auto self = RefAs<MailboxWindowController>();
    _subscriptions.Add(thumbnailsPanel->OnMailExpired().Subscribe([self](std::int64_t mailId) {
        if (self) self->TryToRemoveExpiredMessage(mailId);
    }));
}

void MailboxWindowController::OnMailsListFailed(std::exception_ptr error) {
    // The list retries without end on the transport; what fails here is a list that cannot be read.
    ExceptionExtensions::LogException(error);
    // UpdateVisibility is not called, so the notice for an empty list stays hidden: a failed load
    // is not shown as an empty mailbox.
    SetLoadingState(false);
    DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
}

void MailboxWindowController::UpdateVisibility() {
    const bool empty = _mailById.empty();
    SetActive(noMessagesText, empty);
    if (mainPanel) mainPanel->gameObject().SetActive(!empty);
    if (thumbnailsPanel) thumbnailsPanel->gameObject().SetActive(!empty);
}

// Keeps three things in step: the window's lock, the flag that the actions check, and the
// indicator.
void MailboxWindowController::SetLoadingState(bool loading) {
    if (_window) {
        if (loading)
            _window->LockWindowClosing();
        else
            _window->UnlockWindowClosing();
    }
    _loading = loading;
    SetActive(loadingIndicator, loading);
}

// Only records the id for the actions below; the content is shown by ShowMessageContent, a
// separate listener of the same selection.
void MailboxWindowController::SelectMail(std::int64_t mailId) { _selectedMailId = mailId; }

void MailboxWindowController::ShowMessageContent(std::int64_t mailId) {
    const auto found = _mailById.find(mailId);
    if (found != _mailById.end() && mainPanel) mainPanel->ShowMessage(found->second);
}

// Common path of the server actions. The caller must have checked _loading, as this does not.
// Finally lowers the loading state after success and failure alike, so neither handler has to.
// onNext is given the page as a parameter once self has been checked, so callers' lambdas need not
// capture it.
template <class T, class OnNext>
void MailboxWindowController::Request(const platform::Observable<T>& call, OnNext onNext) {
    SetLoadingState(true);
    auto self = RefAs<MailboxWindowController>();
    _subscriptions.Add(call.Finally([self] {
                               if (self) self->SetLoadingState(false);
                           })
                           .Subscribe(
                               [self, onNext](const T& answer) {
                                   if (self) onNext(*self, answer);
                               },
                               [self](std::exception_ptr error) {
                                   if (self) self->OnMessageReadFail(error);
                               }));
}

void MailboxWindowController::TryToReadMessage() {
    // The read, redeem and reject buttons all arrive here; what differs is the server's answer.
    if (!_selectedMailId || _loading) return;
    Request(MailboxDataSource::ReadMessage(*_selectedMailId),
            [](MailboxWindowController& page, const MailboxMessageReadResponse& answer) { page.OnMessageRead(answer); });
}

void MailboxWindowController::TryToReadAllMessages() {
    if (!_selectedMailId || _loading || _mailById.empty()) return;
    Request(MailboxDataSource::ReadAllMessages(),
            [](MailboxWindowController& page, const CollectRewardResponse& answer) { page.OnAllMessagesRead(answer); });
}

void MailboxWindowController::TryToAcceptClubInvitation() {
    if (!_selectedMailId || _loading) return;
    const auto found = _mailById.find(*_selectedMailId);
    if (found == _mailById.end()) return;
    if (!found->second.clubInvitation) {
        platform::Log::Error("Club invitation is null!");
        return;
    }
    // Copied for the answer's handler: the profile that comes back is passed on without a mail id,
    // and by then the player may have selected another message.
    const auto mailId = found->first;
    Request(RestClient::Clubs().AcceptInvitation(found->second.clubInvitation->clubId),
            [mailId](MailboxWindowController& page, const UserProfile& profile) {
                page.OnInvitationAcceptedSuccessfully(profile, mailId);
            });
}

void MailboxWindowController::RemoveMail(std::int64_t mailId) {
    // Leaves the choice of the next mail to the callers. The erase below must come before
    // UpdateVisibility and ShowMailboxDot, which both go by whether _mailById is empty.
    if (thumbnailsPanel) thumbnailsPanel->RemoveThumbnail(mailId);
    _mailById.erase(mailId);
    UpdateVisibility();
    ShowMailboxDot();
}

void MailboxWindowController::ShowMailboxDot() {
    // Goes by the mails left on this page, without asking the server.
    if (_chatAndMailboxButtonController) _chatAndMailboxButtonController->ShowMailboxNotificationDot(!_mailById.empty());
}

void MailboxWindowController::StopAutoPlay() {
    for (const auto& machine : platform::Engine::Current().FindObjectsOfType<SlotMachineScene>(true))
        machine->Controller().StopAutoSpins();
}

void MailboxWindowController::OnMessageRead(const MailboxMessageReadResponse& response) {
    // Stored before anything else, so that OnDestroy can still apply it if the page goes away
    // while the reward is shown.
    _pendingUserUpdate = response.Reward.updatedUser;
    // Selecting stays possible during a request. If message 5 was sent and the player has moved on
    // to 8, then 8 stays selected; the first mail is chosen only when the one just read was still
    // selected.
    const bool wasSelected = _selectedMailId == response.MailId;
    RemoveMail(response.MailId);
    if (response.Reward.HasClaimedReward()) {
        StopAutoPlay();
        SoundsExtensions::PlaySound(singleRewardCollectionSound);
    }
    if (wasSelected && thumbnailsPanel) thumbnailsPanel->TryToSelectFirstMail();
    StartRoutine(PresentReward(response.Reward));
}

void MailboxWindowController::OnAllMessagesRead(const CollectRewardResponse& response) {
    _pendingUserUpdate = response.updatedUser;
    // Clears both collections at once instead of calling RemoveMail for each mail, and selects
    // nothing, since no mail is left.
    if (thumbnailsPanel) thumbnailsPanel->RemoveAllThumbnails();
    _mailById.clear();
    UpdateVisibility();
    if (response.HasClaimedReward()) StopAutoPlay();
    if (_chatAndMailboxButtonController) _chatAndMailboxButtonController->ShowMailboxNotificationDot(false);
    StartRoutine(PresentReward(response));
}

// The response is taken by value because the routine goes on after its caller has returned, when a
// reference to the answer could be dangling.
platform::Routine MailboxWindowController::PresentReward(CollectRewardResponse response) {
    // With no claimed reward there is no window to wait for: the routine ends here and the record
    // stays pending. The check also guards the dereference of claimedReward below.
    if (!response.HasClaimedReward() || !WindowsSpawner::instanceExists()) co_return;
    auto rewardsWindow = WindowsSpawner::instance()->RewardsWindow();
    if (rewardsWindow) rewardsWindow->ShowRewardsWindow(*response.claimedReward, "");
    // Also true when no window could be opened, so the record is applied and the routine does not
    // hang.
    platform::WaitUntil closed{[rewardsWindow] { return !rewardsWindow || rewardsWindow->IsDestroyRequested(); }};
    co_await closed;
    auto& user = GameData::User();
    // Applied only now, so the user's data changes after the player has closed the rewards window.
    // The user is fetched after the wait, as it may have changed or gone during it.
    if (user && _pendingUserUpdate) user->UpdateAll(*_pendingUserUpdate);
    _pendingUserUpdate.reset();
    if (!response.levelUpdate || !levelUpEffectTemplate || !levelUpEffectContainer) co_return;
    _levelUpEffectInstance = levelUpEffectTemplate.Instantiate(levelUpEffectContainer);
    if (!_levelUpEffectInstance) co_return;
    // Read after UpdateAll, so the level comes from the updated user; without a user or profile it
    // is 0.
    _levelUpEffectInstance->Init(user && user->profile ? user->profile->level.Value() : 0);
    auto effect = _levelUpEffectInstance;
    platform::WaitUntil gone{[effect] { return !effect || effect->IsDestroyRequested(); }};
    co_await gone;
}

void MailboxWindowController::OnInvitationAcceptedSuccessfully(const UserProfile& profile, std::int64_t mailId) {
    if (auto& user = GameData::User()) {
        user->UpdateUserProfile(profile, false);
        // The role is set here and not taken from the answer: a plain member with all four flags
        // off.
        user->ClubMemberRole = ClubMemberRoleResponse{ClubMemberRole::MEMBER, false, false, false, false};
    }
    RemoveMail(mailId);
    if (thumbnailsPanel) thumbnailsPanel->TryToSelectFirstMail();
}

void MailboxWindowController::OnMessageReadFail(std::exception_ptr error) {
    // The mail stays in the list and the map, so the player can try again once Request has lowered
    // the loading state.
    ExceptionExtensions::LogException(error);
    DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
}

void MailboxWindowController::TryToShowClubCard() {
    // _loading is not checked, so the club can be looked at while a request runs.
    if (!_selectedMailId) return;
    const auto found = _mailById.find(*_selectedMailId);
    // The id can outlive its mail, since removal does not clear _selectedMailId; the lookup
    // catches that. The invitation is tested apart from the type because it is optional and
    // dereferenced below.
    if (found == _mailById.end() || found->second.type != MailboxMessage::Type::CLUB_INVITATION ||
        !found->second.clubInvitation)
        return;
    WindowsSpawner::ClubCard(found->second.clubInvitation->clubId);
}

void MailboxWindowController::ShowAllRewardsDialog() {
    if (!_selectedMailId || !WindowsSpawner::instanceExists()) return;
    const auto found = _mailById.find(*_selectedMailId);
    if (found == _mailById.end()) return;
    // A message without a reward opens the dialog with an empty Reward.
    WindowsSpawner::instance()->AllRewardsDialog(found->second.reward.value_or(Reward{}));
}

void MailboxWindowController::TryToRemoveExpiredMessage(std::int64_t mailId) {
    // Expiry is handled on the page alone, with no server call. When another message is selected,
    // it stays on show.
    const bool wasSelected = _selectedMailId == mailId;
    RemoveMail(mailId);
    if (wasSelected && thumbnailsPanel) thumbnailsPanel->TryToSelectFirstMail();
}

}  // namespace game

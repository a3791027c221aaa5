// The mailbox page of the chat and mailbox window: at its start it loads the list (the indicator up
// and both panels hidden until it arrives), then shows the thumbnails in the server's order with the
// first one selected. Reading a message or all of them, and accepting an invitation, is one request
// at a time, the window's closing locked meanwhile; a failure shows the information dialog and leaves
// the list as it was. A read that granted something stops auto play on the machine of the scene,
// shows the rewards window and, once it has closed, merges the answer's player and shows the level-up
// celebration when the answer has one. Every removal updates the opening button's mail badge. A list
// that cannot be read is logged and shown as the connection error. Main thread only.
#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <vector>

#include "clubs/mailbox/MailboxDataSource.h"
#include "clubs/mailbox/MailboxViews.h"
#include "foundation/model/User.h"
#include "platform/services/Audio.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Text.h"
#include "ui/levelup/LevelUpEffect.h"
#include "ui/widgets/tabs/TabMenu.h"

namespace game {

class BaseWindowScript;
class ChatAndMailboxButtonController;

class MailboxWindowController : public TabMenuItemPage {
public:
    // Editor values.
    platform::Ref<MailboxMainPanel> mainPanel;
    platform::Ref<MailboxThumbnailsPanel> thumbnailsPanel;
    platform::Ref<platform::GameObject> levelUpEffectContainer;
    platform::Ref<platform::GameObject> loadingIndicator;
    platform::Ref<platform::GameObject> noMessagesText;
    platform::Template<LevelUpEffect> levelUpEffectTemplate;
    platform::AudioClipPtr singleRewardCollectionSound;

    void SelectMail(std::int64_t mailId);
    void ShowMessageContent(std::int64_t mailId);
    void TryToReadMessage();
    void TryToReadAllMessages();
    void TryToAcceptClubInvitation();
    void TryToShowClubCard();
    void ShowAllRewardsDialog();

    bool Loading() const { return _loading; }
    std::optional<std::int64_t> SelectedMailId() const { return _selectedMailId; }
    std::size_t MailCount() const { return _mailById.size(); }
    const platform::Ref<LevelUpEffect>& LevelUpEffectInstance() const { return _levelUpEffectInstance; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnMailsListLoaded(const std::vector<MailboxMessage>& mails);
    void OnMailsListFailed(std::exception_ptr error);
    void UpdateVisibility();
    void SetLoadingState(bool loading);
    void OnMessageRead(const MailboxMessageReadResponse& response);
    void OnAllMessagesRead(const CollectRewardResponse& response);
    void OnInvitationAcceptedSuccessfully(const UserProfile& profile, std::int64_t mailId);
    void OnMessageReadFail(std::exception_ptr error);
    void TryToRemoveExpiredMessage(std::int64_t mailId);
    // The thumbnail and the entry go; the button's badge follows what is left.
    void RemoveMail(std::int64_t mailId);
    void ShowMailboxDot();
    static void StopAutoPlay();
    platform::Routine PresentReward(CollectRewardResponse response);
    // Runs the call with the loading state set until it ends in any way.
    template <class T, class OnNext>
    void Request(const platform::Observable<T>& call, OnNext onNext);

    platform::Ref<BaseWindowScript> _window;
    platform::Ref<ChatAndMailboxButtonController> _chatAndMailboxButtonController;
    std::map<std::int64_t, MailboxMessage> _mailById;
    std::optional<std::int64_t> _selectedMailId;
    bool _loading = false;
    platform::Ref<LevelUpEffect> _levelUpEffectInstance;
    std::optional<User> _pendingUserUpdate;
    platform::CompositeDisposable _subscriptions;
};

// The page in code, its controls bound, under the parent.
platform::Ref<MailboxWindowController> BuildMailboxPage(const platform::Ref<platform::GameObject>& parent);

}  // namespace game

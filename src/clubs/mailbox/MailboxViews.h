// The mailbox page's views: a message's thumbnail in the list (title, sender, the time left until it
// expires on the device's own UTC clock), the list of thumbnails with its selection and its expiry
// check once a second, and the main panel that shows the selected message with the buttons its kind
// offers. Texts from the server are shown as written (their rich-text tags escaped). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Text.h"
#include "server/rest/MailboxWS.h"
#include "ui/layout/DisplayHelpers.h"
#include "ui/rewards/RewardsSpawner.h"

namespace game {

class MailboxMessageThumbnail : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::Button> button;
    platform::Ref<ListRowBackground> background;
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> senderText;
    platform::Ref<platform::Text> timeText;

    void Init(const MailboxMessage& mail, std::size_t index);
    // Shows the time left on the device's clock; true when the message has expired.
    bool UpdateExpirationTime();
    void UpdateBackground(std::size_t index, bool highlight);
    void Select();
    void Unselect();
    platform::Observable<platform::Unit> OnSelect() const;

protected:
    void Awake() override;

private:
    std::int64_t _myExpirationTime = 0;
};

class MailboxThumbnailsPanel : public platform::Component {
public:
    // Editor values: the thumbnail template, the list's container, the read-all button and the
    // listeners of a selection.
    platform::Template<MailboxMessageThumbnail> thumbnailTemplate;
    platform::Ref<platform::GameObject> container;
    platform::Ref<platform::Button> redeemAllButton;
    std::vector<std::function<void(std::int64_t)>> onMailSelected;
    double _mailThumbnailsUpdateRate = 1;
    // The distance between two rows from the container's top; 0 leaves the rows where they are made.
    float rowHeight = 0;

    void Init(const std::vector<MailboxMessage>& mails);
    platform::Observable<std::int64_t> OnMailExpired() const { return _onMailExpired.AsObservable(); }
    void TryToSelectMail(std::int64_t mailId);
    void TryToSelectFirstMail();
    void RemoveThumbnail(std::int64_t mailId);
    void RemoveAllThumbnails();
    void UpdateThumbnailsBackground();

    std::optional<std::int64_t> SelectedMailId() const { return _selectedMailId; }
    // The thumbnails in list order.
    std::vector<platform::Ref<MailboxMessageThumbnail>> Thumbnails() const;

protected:
    void Update() override;

private:
    // In insertion order: the list's own.
    std::vector<std::pair<std::int64_t, platform::Ref<MailboxMessageThumbnail>>> _thumbnailsByMailId;
    platform::Ref<MailboxMessageThumbnail> _lastSelectedThumbnail;
    std::optional<std::int64_t> _selectedMailId;
    platform::Subject<std::int64_t> _onMailExpired;
    double _sinceExpiryCheck = 0;

    void ShowWhileThumbnailsRemain();
    void Place(const platform::Ref<MailboxMessageThumbnail>& thumbnail, std::size_t index) const;
};

class MailboxMainPanel : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> senderText;
    platform::Ref<platform::Text> contentText;
    platform::Ref<RewardsSpawner> rewardsSpawner;
    platform::Ref<platform::Button> readMessageButton;
    platform::Ref<platform::Button> redeemRewardButton;
    platform::Ref<platform::Button> acceptInvitationButton;
    platform::Ref<platform::Button> rejectInvitationButton;
    platform::Ref<platform::Button> clubPreviewButton;

    void ShowMessage(const MailboxMessage& mail);
};

}  // namespace game

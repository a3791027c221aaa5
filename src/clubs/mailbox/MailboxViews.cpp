/*
 * Draws the mailbox's rows and the selected message, and reports selections and expiries to
 * whoever listens. A click on a row goes from the thumbnail to the list panel, which moves the
 * highlight and calls its onMailSelected listeners; these decide what the main panel shows. The
 * list panel keeps rows and ids in one vector, whose order gives each row its position and
 * background index, so both are set again after a removal. It does not drop expired mails itself:
 * it announces them and waits for RemoveThumbnail.
 */
#include "clubs/mailbox/MailboxViews.h"

#include <algorithm>
#include <chrono>

#include "foundation/extensions/TransformExtensions.h"
#include "foundation/time/TimeSpanExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Device.h"
#include "platform/services/Log.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

namespace {

// Every server text goes through here, so a title such as <b>Hi</b> appears with its tags as
// letters. An unset text is skipped.
void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (text) text->SetText(platform::EscapeRichText(value));
}

void Show(const platform::Ref<platform::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

// ---- MailboxMessageThumbnail ----

void MailboxMessageThumbnail::Awake() {
    // Without a button the row cannot be clicked, and OnSelect gives a stream that never fires.
    if (!button) return;
    auto self = RefAs<MailboxMessageThumbnail>();
    button->onClick()
        .Subscribe([self](platform::Unit) {
            if (self) self->Select();
        })
        .AddTo(*this);
}

void MailboxMessageThumbnail::Init(const MailboxMessage& mail, std::size_t index) {
    SetText(titleText, mail.title);
    SetText(senderText, mail.sender);
    // Must be set before UpdateExpirationTime reads it. The result is ignored here: a mail that is
    // already expired still gets its row and is reported by the panel's next check.
    _myExpirationTime = mail.expirationTime;
    UpdateExpirationTime();
    UpdateBackground(index, false);
}

bool MailboxMessageThumbnail::UpdateExpirationTime() {
    const auto now = platform::Engine::Current().Service<platform::Device>().UtcNowMillis();
    // Clamped so that the text never shows a negative time. With an expiry of 10000, a clock at
    // 7500 leaves 2500 and returns false; at 10000 or 12000 it leaves 0 and returns true.
    const auto left = std::max<std::int64_t>(0, _myExpirationTime - now);
    if (timeText) timeText->SetText(TimeSpanExtensions::StandardFormat(std::chrono::milliseconds(left)));
    return _myExpirationTime <= now;
}

void MailboxMessageThumbnail::UpdateBackground(std::size_t index, bool highlight) {
    if (background) background->Init(highlight, static_cast<std::int64_t>(index));
}

void MailboxMessageThumbnail::Select() {
    if (background) background->Highlight(true);
}

void MailboxMessageThumbnail::Unselect() {
    if (background) background->Highlight(false);
}

platform::Observable<platform::Unit> MailboxMessageThumbnail::OnSelect() const {
    // A stream that never fires lets the panel subscribe without a check of its own.
    return button ? button->onClick() : platform::Observable<platform::Unit>::Never();
}

// ---- MailboxThumbnailsPanel ----

void MailboxThumbnailsPanel::Init(const std::vector<MailboxMessage>& mails) {
    auto self = RefAs<MailboxThumbnailsPanel>();
    // Appends to the rows already there. Ids must be unique, since the lookups by id stop at the
    // first match.
    for (const auto& mail : mails) {
        if (!thumbnailTemplate || !container) break;
        auto thumbnail = thumbnailTemplate.Instantiate(container);
        // A row that could not be made takes no index: the vector's size counts only the rows
        // added, so the next one closes the gap.
        if (!thumbnail) continue;
        thumbnail->gameObject().SetName("Mail_" + std::to_string(mail.id));
        thumbnail->Init(mail, _thumbnailsByMailId.size());
        Place(thumbnail, _thumbnailsByMailId.size());
        const auto id = mail.id;
        thumbnail->OnSelect()
            .Subscribe([self, id](platform::Unit) {
                if (self) self->TryToSelectMail(id);
            })
            .AddTo(*thumbnail);
        _thumbnailsByMailId.emplace_back(id, thumbnail);
    }
    // Calls the selection listeners before Init returns, so whatever they look the mail up in must
    // already be filled.
    TryToSelectFirstMail();
    ShowWhileThumbnailsRemain();
}

void MailboxThumbnailsPanel::ShowWhileThumbnailsRemain() {
    const bool any = !_thumbnailsByMailId.empty();
    if (redeemAllButton) redeemAllButton->gameObject().SetActive(any);
    gameObject().SetActive(any);
}

std::vector<platform::Ref<MailboxMessageThumbnail>> MailboxThumbnailsPanel::Thumbnails() const {
    std::vector<platform::Ref<MailboxMessageThumbnail>> all;
    for (const auto& [id, thumbnail] : _thumbnailsByMailId) all.push_back(thumbnail);
    return all;
}

void MailboxThumbnailsPanel::Update() {
    // Unscaled time keeps the check running at the same pace when the game's time is slowed or
    // paused.
    _sinceExpiryCheck += platform::Time::unscaledDeltaTime();
    if (_sinceExpiryCheck < _mailThumbnailsUpdateRate) return;
    // Expired ids are gathered first and announced afterwards, because a listener may call
    // RemoveThumbnail, which changes the vector this loop walks.
    std::vector<std::int64_t> expired;
    for (const auto& [id, thumbnail] : _thumbnailsByMailId)
        if (thumbnail && thumbnail->UpdateExpirationTime()) expired.push_back(id);
    for (const auto id : expired) _onMailExpired.OnNext(id);
    // Starts again from zero and drops the excess: with frames of 0.4 s the check comes at 1.2 s,
    // then 1.2 s later.
    _sinceExpiryCheck = 0;
}

void MailboxThumbnailsPanel::TryToSelectMail(std::int64_t mailId) {
    if (_selectedMailId == mailId) return;
    const auto found = std::find_if(_thumbnailsByMailId.begin(), _thumbnailsByMailId.end(),
                                    [&](const auto& entry) { return entry.first == mailId; });
    // An unknown id leaves the current selection and highlight as they were.
    if (found == _thumbnailsByMailId.end()) {
        platform::Log::Error("Trying to select not existing mail!");
        return;
    }
    // The old and the new row can be the same one, after a removal has cleared _selectedMailId.
    // Unselecting first leaves that row highlighted.
    if (_lastSelectedThumbnail) _lastSelectedThumbnail->Unselect();
    if (found->second) found->second->Select();
    _lastSelectedThumbnail = found->second;
    // The listeners may remove thumbnails: call copies.
    const auto listeners = onMailSelected;
    for (const auto& listener : listeners)
        if (listener) listener(mailId);
    // Uses the id passed in and not found, which a listener that removed rows may have made
    // invalid.
    _selectedMailId = mailId;
}

void MailboxThumbnailsPanel::TryToSelectFirstMail() {
    if (!_thumbnailsByMailId.empty()) TryToSelectMail(_thumbnailsByMailId.front().first);
}

void MailboxThumbnailsPanel::RemoveThumbnail(std::int64_t mailId) {
    const auto found = std::find_if(_thumbnailsByMailId.begin(), _thumbnailsByMailId.end(),
                                    [&](const auto& entry) { return entry.first == mailId; });
    if (found != _thumbnailsByMailId.end()) {
        // The object is destroyed before the erase, which ends the use of found.
        if (found->second) platform::GameObject::Destroy(found->second->gameObject().ref());
        _thumbnailsByMailId.erase(found);
    }
    UpdateThumbnailsBackground();
    ShowWhileThumbnailsRemain();
    // Forgotten whichever row was removed, so the next TryToSelectMail on a listed id notifies the
    // listeners, even for the row selected before.
    _selectedMailId.reset();
}

void MailboxThumbnailsPanel::RemoveAllThumbnails() {
    if (container) TransformExtensions::Clear(*container);
    _thumbnailsByMailId.clear();
    ShowWhileThumbnailsRemain();
    _selectedMailId.reset();
}

void MailboxThumbnailsPanel::UpdateThumbnailsBackground() {
    for (std::size_t i = 0; i < _thumbnailsByMailId.size(); ++i) {
        const auto& [id, thumbnail] = _thumbnailsByMailId[i];
        // The index picks the row's background, so rows after a removed one need it anew; the
        // highlight is passed again with it and must match the last selected row.
        if (thumbnail) thumbnail->UpdateBackground(i, thumbnail == _lastSelectedThumbnail);
        Place(thumbnail, i);
    }
}

void MailboxThumbnailsPanel::Place(const platform::Ref<MailboxMessageThumbnail>& thumbnail, std::size_t index) const {
    if (rowHeight <= 0 || !thumbnail) return;
    auto rect = thumbnail->gameObject().GetComponent<platform::RectTransform>();
    // Gives the row's centre, half a row below its upper edge. With a height of 110, index 0 lies
    // at -55, index 1 at -165 and index 2 at -275; when index 1 is removed, the last row moves up
    // to -165.
    if (rect) rect->SetAnchoredPosition({0, -rowHeight * (static_cast<float>(index) + 0.5f)});
}

// ---- MailboxMainPanel ----

void MailboxMainPanel::ShowMessage(const MailboxMessage& mail) {
    SetText(titleText, mail.title);
    SetText(senderText, mail.sender);
    SetText(contentText, mail.messageContent);
    const bool invitation = mail.type == MailboxMessage::Type::CLUB_INVITATION;
    // Each button is set on every call, shown or hidden, so none stays from the message shown
    // before.
    Show(acceptInvitationButton, invitation);
    Show(rejectInvitationButton, invitation);
    Show(clubPreviewButton, invitation);
    Show(redeemRewardButton, mail.type == MailboxMessage::Type::REWARD);
    Show(readMessageButton, mail.type == MailboxMessage::Type::SIMPLE);
    if (!rewardsSpawner) return;
    // Depends on the reward alone and not on the type, so a message of any type shows the reward
    // it carries. The area is hidden without one, which keeps the previous message's reward out of
    // sight.
    rewardsSpawner->gameObject().SetActive(mail.reward.has_value());
    if (mail.reward) rewardsSpawner->Init(*mail.reward);
}

}  // namespace game

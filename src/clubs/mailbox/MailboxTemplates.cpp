/*
 * Builds the mailbox page in code: the message rows on the left, the selected message on the
 * right, and the notices for loading and for an empty list. BuildMailboxPage creates the objects,
 * hands them to the fields of the controller and its panels, then connects selections and clicks
 * to the controller's methods. The page is inactive during all of this and activated last, so its
 * components start with their fields set. The mails themselves come later, when the controller
 * loads them.
 */
#include "clubs/mailbox/MailboxWindowController.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/rewards/RewardsTemplates.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;

namespace {

constexpr Vector2 kThumbnail{480, 100};

Template<MailboxMessageThumbnail> ThumbnailTemplate() {
    return Template<MailboxMessageThumbnail>::Of<MailboxMessageThumbnail>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("Mail", parent);
        // Inactive until wired: the thumbnail's Awake subscribes to button and would find none if
        // it ran before the assignment below.
        o->SetActive(false);
        auto rect = ui::Centred(o, kThumbnail);
        // Anchored to the container's top edge, because MailboxThumbnailsPanel::Place measures
        // each row downwards from there.
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        auto image = o->AddComponent<Image>();
        auto thumbnail = o->AddComponent<MailboxMessageThumbnail>();
        thumbnail->button = o->AddComponent<Button>();
        auto background = o->AddComponent<ListRowBackground>();
        background->backgroundType = ListRowBackground::BackgroundType::NORMAL;
        background->differentColorForEvenAndOddPosition = true;
        background->backgroundImage = image;
        background->standardBackgroundColor = {0.15f, 0.1f, 0.3f, 1};
        background->secondStandardBackgroundColor = {0.2f, 0.15f, 0.35f, 1};
        background->highlightedStandardBackgroundColor = {0.55f, 0.4f, 0.1f, 1};
        thumbnail->background = background;
        thumbnail->titleText = ui::Label("Title", o, {300, 40}, {-80, 22});
        thumbnail->senderText = ui::Label("Sender", o, {300, 36}, {-80, -24});
        // Sender and time share a line: the sender spans -230 to 70 and the time 80 to 230, inside
        // the row's half width of 240.
        thumbnail->timeText = ui::Label("Time", o, {150, 36}, {155, -24});
        o->SetActive(true);
        return thumbnail;
    });
}

}  // namespace

Ref<MailboxWindowController> BuildMailboxPage(const Ref<GameObject>& parent) {
    auto o = GameObject::Create("MailboxPage", parent);
    o->SetActive(false);
    ui::Stretch(o);
    auto page = o->AddComponent<MailboxWindowController>();
    page->canvasGroup = o->AddComponent<CanvasGroup>();
    page->levelUpEffectContainer = o;
    page->levelUpEffectTemplate = MachineLevelUpEffectTemplate();
    page->singleRewardCollectionSound = MakeClip("mailbox_reward");

    auto list = GameObject::Create("Messages", o);
    // The list spans -770 to -270 across and the message panel below -230 to 730, which leaves a
    // gap of 40; a change to one width or offset needs a look at the other.
    ui::Centred(list, {500, 760}, {-520, 0});
    auto thumbnails = list->AddComponent<MailboxThumbnailsPanel>();
    thumbnails->thumbnailTemplate = ThumbnailTemplate();
    auto container = GameObject::Create("List", list);
    ui::Centred(container, {500, 640}, {0, 60});
    thumbnails->container = container;
    // Rows are 100 high with 10 between them, so a row takes 110.
    thumbnails->rowHeight = kThumbnail.y + 10;
    thumbnails->redeemAllButton = ui::MakeButton("RedeemAllButton", list, {360, 90}, {0, -330}, ui::Key("MAIL_REDEEM_ALL"));
    page->thumbnailsPanel = thumbnails;

    auto main = GameObject::Create("Message", o);
    ui::Centred(main, {960, 760}, {250, 0});
    main->AddComponent<Image>();
    auto panel = main->AddComponent<MailboxMainPanel>();
    panel->titleText = ui::Label("Title", main, {900, 60}, {0, 330});
    panel->senderText = ui::Label("Sender", main, {900, 44}, {0, 270});
    panel->contentText = ui::Label("Content", main, {900, 200}, {0, 120});
    auto rewards = GameObject::Create("Rewards", main);
    ui::Centred(rewards, {700, 260}, {0, -100});
    auto spawner = rewards->AddComponent<RewardsSpawner>();
    spawner->rewardsContainer = rewards->GetComponent<RectTransform>();
    spawner->rewardView = RewardViewTemplate();
    panel->rewardsSpawner = spawner;
    // The read, redeem and reject buttons share the centre place. ShowMessage shows one of them at
    // most, by the message's type, so a new type that needs two of them needs another place too.
    panel->readMessageButton = ui::MakeButton("ReadButton", main, {300, 90}, {0, -320}, ui::Key("MAIL_READ"));
    panel->redeemRewardButton = ui::MakeButton("RedeemButton", main, {300, 90}, {0, -320}, ui::Key("MAIL_REDEEM"));
    panel->acceptInvitationButton = ui::MakeButton("AcceptButton", main, {260, 90}, {-300, -320}, ui::Key("MAIL_ACCEPT"));
    panel->rejectInvitationButton = ui::MakeButton("RejectButton", main, {260, 90}, {0, -320}, ui::Key("REJECT"));
    panel->clubPreviewButton = ui::MakeButton("ClubPreviewButton", main, {260, 90}, {300, -320}, ui::Key("CLUB_PREVIEW"));
    page->mainPanel = panel;

    page->noMessagesText = ui::Label("NoMessages", o, {900, 80}, {}, ui::Key("NO_MESSAGES"))->gameObject().ref();
    auto loading = GameObject::Create("Loading", o);
    ui::Centred(loading, {120, 120});
    // The indicator lies over the page but lets clicks through; the controller's own loading flag
    // is what holds back a second request.
    loading->AddComponent<Image>()->SetRaycastTarget(false);
    page->loadingIndicator = loading;

    // What the controls do: configuration of the page. Rejecting an invitation reads it.
    Ref<MailboxWindowController> self = page;
    // Listeners run in the order they are added: the controller first records the id, then shows
    // the content. Both must be in place before the panel's Init, which selects the first mail at
    // once.
    thumbnails->onMailSelected.push_back([self](std::int64_t id) {
        if (self) self->SelectMail(id);
    });
    thumbnails->onMailSelected.push_back([self](std::int64_t id) {
        if (self) self->ShowMessageContent(id);
    });
    // Ties a button to a controller method; the subscription ends with the page, and the check of
    // self covers a click that comes after it.
    auto bind = [self](const Ref<Button>& button, void (MailboxWindowController::*action)()) {
        button->onClick()
            .Subscribe([self, action](Unit) {
                if (self) ((*self).*action)();
            })
            .AddTo(*self);
    };
    bind(thumbnails->redeemAllButton, &MailboxWindowController::TryToReadAllMessages);
    bind(panel->readMessageButton, &MailboxWindowController::TryToReadMessage);
    // Redeeming is a read as well: the answer to the read carries the claimed reward.
    bind(panel->redeemRewardButton, &MailboxWindowController::TryToReadMessage);
    bind(panel->acceptInvitationButton, &MailboxWindowController::TryToAcceptClubInvitation);
    bind(panel->rejectInvitationButton, &MailboxWindowController::TryToReadMessage);
    bind(panel->clubPreviewButton, &MailboxWindowController::TryToShowClubCard);
    o->SetActive(true);
    return page;
}

}  // namespace game

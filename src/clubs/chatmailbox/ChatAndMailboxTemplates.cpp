/*
 * Builds the window and its opening button in code, filling the fields that the two classes treat
 * as editor values. The window's factory makes the panel, the two tab buttons and their pages,
 * then pairs each tab with its page in a provider that the tab menu reads. Clicks on the chat tab
 * and the close button reach the window through subscriptions tied to it. In both builders,
 * activation comes last, when the references are in place.
 */
#include "clubs/chatmailbox/ChatAndMailbox.h"
#include "clubs/mailbox/MailboxWindowController.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

namespace {

// Badges start inactive, so whoever owns one must show it. The image takes no raycasts, so it does
// not catch clicks meant for the button beneath.
Ref<GameObject> Dot(const std::string& name, const Ref<GameObject>& on, Vector2 offset) {
    auto dot = GameObject::Create(name, on);
    ui::Centred(dot, {24, 24}, offset);
    dot->AddComponent<Image>()->SetRaycastTarget(false);
    ui::Label("Text", dot, {24, 24}, {}, "!");
    dot->SetActive(false);
    return dot;
}

// The type parameter lets the chat tab use the variant with an avatar place while both tabs share
// one look. Tab must offer the button, titleText and styles fields set here.
template <class Tab>
Ref<Tab> TabButton(const std::string& name, const Ref<GameObject>& row, Vector2 offset, const std::string& key) {
    Ref<Text> label;
    auto button = ui::MakeButton(name, row, {380, 80}, offset, ui::Key(key), &label);
    auto tab = button->gameObject().template AddComponent<Tab>();
    tab->button = button;
    tab->titleText = label;
    TabMenuButton::MenuButtonStyle style;
    style.buttonImages = {button->template GetComponent<Image>()};
    style.unselectedColor = {0.35f, 0.3f, 0.5f, 1};
    style.selectedColor = {0.9f, 0.7f, 0.2f, 1};
    tab->styles.push_back(style);
    return tab;
}

Template<ChatAndMailboxWindow> WindowTemplate() {
    return Template<ChatAndMailboxWindow>::Of<ChatAndMailboxWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("ChatAndMailboxWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {1640, 940});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<ChatAndMailboxWindow>();
        window->contentWindow = panelRect;
        auto close = ui::MakeButton("CloseButton", panel, {90, 90}, {760, 420}, "X");
        Ref<ChatAndMailboxWindow> self = window;
        close->onClick()
            .Subscribe([self](Unit) {
                if (self) self->CloseWindow();
            })
            .AddTo(*window);

        auto tabs = GameObject::Create("Tabs", panel);
        // The two 380 wide buttons sit at -200 and 200 in this 800 wide row, so they span -390 to
        // -10 and 10 to 390, which leaves a gap of 20 between them.
        ui::Centred(tabs, {800, 80}, {-300, 420});
        auto chatTab = TabButton<TabMenuButtonWithClubAvatarPlace>("ChatTab", tabs, {-200, 0}, "CHAT");
        chatTab->iconImage = GameObject::Create("Icon", chatTab->gameObject().ref())->AddComponent<Image>();
        ui::Centred(chatTab->iconImage->gameObject().ref(), {50, 50}, {-150, 0});
        chatTab->iconImage->SetRaycastTarget(false);
        auto avatarPlace = GameObject::Create("ClubAvatar", chatTab->gameObject().ref());
        ui::Centred(avatarPlace, {60, 60}, {-150, 0});
        chatTab->clubAvatarView = ClubAvatarView::Build("ClubAvatarView", avatarPlace, {60, 60}, {});
        // The avatar place is centred on the same point as the icon, so it starts hidden; the
        // window's UpdateChatButtonIcon calls ShowAvatar before it fills in the club's picture.
        avatarPlace->SetActive(false);
        chatTab->avatarContainer = avatarPlace;
        window->chatButton = chatTab;
        window->chatButtonNotificationDot = Dot("ChatDot", chatTab->gameObject().ref(), {170, 30});
        auto mailTab = TabButton<TabMenuButton>("MailboxTab", tabs, {200, 0}, "MAILBOX");
        chatTab->OnClickAsObservable()
            .Subscribe([self](Unit) {
                if (self) self->SetChatMessagesAsRead();
            })
            .AddTo(*window);

        auto pages = GameObject::Create("Pages", panel);
        // In panel coordinates the pages reach from -450 to 350 in height, and the tab row starts
        // at 380, so a taller page area would run into the tabs after 30 units.
        ui::Centred(pages, {1600, 800}, {0, -50});
        auto chatPage = BuildChatPage(pages)->gameObject().ref();
        auto chat = chatPage->AddComponent<TabMenuItemPage>();
        chat->canvasGroup = chatPage->AddComponent<CanvasGroup>();
        auto mailbox = BuildMailboxPage(pages);

        // Each entry ties a tab to the page it opens, so a new tab needs its button, its page and
        // an entry here.
        auto provider = tabs->AddComponent<SerializedTabMenuItemsProvider>();
        provider->menuItems.emplace_back(chatTab, chat);
        provider->menuItems.emplace_back(mailTab, mailbox);
        auto menu = tabs->AddComponent<TabMenuController>();
        menu->menuItemsProvider = provider;
        menu->pageTransitionType = TabMenuPageTransitionAnimator::Type::INSTANT;
        menu->pageContainer = pages->GetComponent<RectTransform>();
        root->SetActive(true);
        return window;
    });
}

}  // namespace

void InstallChatAndMailboxWindows(WindowsSpawner& spawner) {
    // The spawner's field is typed on the base window, so this wraps the concrete template in a
    // factory that returns the window as a BaseWindowScript.
    spawner.chatAndMailboxWindow = Template<BaseWindowScript>::Of<ChatAndMailboxWindow>(
        [](const Ref<GameObject>& parent) { return WindowTemplate().Instantiate(parent); });
}

Ref<ChatAndMailboxButtonController> AddChatAndMailboxButton(const Ref<GameObject>& parent, Vector2 size, Vector2 offset) {
    auto button = ui::MakeButton("ChatButton", parent, size, offset, ui::Key("CHAT_AND_MAIL"));
    auto o = button->gameObject().ref();
    // Kept inactive while the controller is wired: its Awake hides chatNotificationObject and its
    // Start subscribes to button, and both skip a reference that is still empty.
    o->SetActive(false);
    auto controller = o->AddComponent<ChatAndMailboxButtonController>();
    controller->button = button;
    // Half the dot's 24 units is taken off each side, so it sits inside the corner. For a 200 by
    // 100 button the mail dot is centred at (88, 38), top right, and the chat dot at (-88, 38),
    // top left.
    controller->mailboxNotificationDot = Dot("MailDot", o, {size.x / 2 - 12, size.y / 2 - 12});
    controller->chatNotificationObject = Dot("ChatDot", o, {-size.x / 2 + 12, size.y / 2 - 12});
    o->SetActive(true);
    return controller;
}

}  // namespace game

/*
 * Builds the partner event's interface in code: the quest row, the event window with its quests
 * panel, lock overlay and connect sub-window, and the lobby button. The builders create objects,
 * add components and fill the components' public refs, which is where the controllers later find
 * their widgets. The window template gives the quests controller the row template, so rows are
 * made when a list needs them and not with the window. Positions are offsets from the parent's
 * centre, with y pointing up.
 */
#include "events/partner/VarnholdTemplates.h"

#include "events/partner/VarnholdQrCodeScanner.h"
#include "events/partner/VarnholdQuestsController.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/Effects.h"
#include "ui/rewards/RewardsTemplates.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

namespace {

Ref<GameObject> Mark(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset,
                     const Sprite& sprite = {}) {
    auto o = GameObject::Create(name, parent);
    ui::Centred(o, size, offset);
    auto image = o->AddComponent<Image>();
    image->SetSprite(sprite);
    // Marks are decoration: taps go through them to whatever lies beneath.
    image->SetRaycastTarget(false);
    return o;
}

// A column of quest rows under its heading.
Ref<GameObject> QuestColumn(const std::string& name, const Ref<GameObject>& parent, Vector2 offset, const std::string& heading) {
    // The offset is the middle of the column's top edge. For {-410, 180} the heading sits at y
    // 220, and the column, 600 high, is centred at -120 and reaches from 180 down to -420.
    ui::Label(name + "Heading", parent, {780, 50}, {offset.x, offset.y + 40}, ui::Key(heading));
    auto column = GameObject::Create(name, parent);
    ui::Centred(column, {780, 600}, {offset.x, offset.y - 300});
    return column;
}

// The connect sub-window: the scan button and the scanner's camera view, hidden until shown.
Ref<BaseWindowScript> IntegrationSubWindow(const Ref<GameObject>& root) {
    auto object = ui::WindowObject("VarnholdIntegrationWindow", root);
    ui::Shade(object, {0, 0, 0, 0.5f});
    auto panel = GameObject::Create("Panel", object);
    auto panelRect = ui::Centred(panel, {900, 820});
    panel->AddComponent<Image>();
    auto window = object->AddComponent<BaseWindowScript>();
    window->contentWindow = panelRect;
    ui::Label("Title", panel, {800, 70}, {0, 350}, ui::Key("VARNHOLD_ZRV_CONNECT"));
    ui::Label("Hint", panel, {800, 90}, {0, 270}, ui::Key("VARNHOLD_ZRV_SCAN_HINT"));
    auto close = ui::MakeButton("CloseButton", panel, {90, 90}, {400, 360}, "X");
    // The callback keeps a ref to the window and tests it, while the subscription itself is tied
    // to the close button.
    close->onClick().Subscribe([window](Unit) {
        if (window) window->CloseSubWindow();
    }).AddTo(*close);

    auto scannerObject = GameObject::Create("QrCodeScanner", panel);
    // This rect also sets the picture size: the scanner reads it in OnEnable and asks the camera
    // for 500 by 400.
    ui::Centred(scannerObject, {500, 400}, {0, -10});
    auto view = scannerObject->AddComponent<Image>();
    view->SetSprite("camera_view");
    view->SetRaycastTarget(false);
    auto scanner = scannerObject->AddComponent<VarnholdQrCodeScanner>();
    scanner->cameraView = view;
    // Points at the sub-window, so an accepted code leaves the event window behind it open.
    scanner->windowToClose = window;
    // Left inactive because OnEnable starts the camera; the scanning controller's SetActive(true)
    // is what begins a scan, after the permission is given.
    scannerObject->SetActive(false);

    // Sits on the panel and not on the scanner's object, which is off until a scan begins; the
    // scan button has to work before that.
    auto controller = panel->AddComponent<VarnholdQrCodeScanningController>();
    controller->startScanButton = ui::MakeButton("ScanButton", panel, {480, 100}, {0, -320}, ui::Key("VARNHOLD_ZRV_SCAN_QR"));
    controller->scanner = scanner;
    return window;
}

}  // namespace

Template<VarnholdQuestView> VarnholdQuestViewTemplate() {
    // The function runs for each instance, so rows share no objects and may be bound to different
    // quests.
    return Template<VarnholdQuestView>::Of<VarnholdQuestView>([](const Ref<GameObject>& parent) {
        auto row = GameObject::Create("VarnholdQuest", parent);
        ui::Centred(row, {780, 110});
        row->AddComponent<Image>()->SetRaycastTarget(false);
        auto view = row->AddComponent<VarnholdQuestView>();
        // Created first among the row's children, so the icon, texts and button are drawn over it.
        auto highlightObject = Mark("Highlight", row, {780, 110}, {});
        view->highlight = highlightObject->GetComponent<Image>();
        // Alpha 0 hides the highlight until a claimable quest is bound. The pulse changes alpha
        // alone and keeps this tint.
        view->highlight->SetColor({1, 1, 0.6f, 0});
        view->icon = Mark("Icon", row, {80, 80}, {-340, 0})->GetComponent<Image>();
        // Overlaps the lower right corner of the icon, which is why it is created after it.
        view->checkMark = Mark("CheckMark", row, {40, 40}, {-310, -30}, "check_mark");
        view->descriptionText = ui::Label("Description", row, {380, 60}, {-90, 20});
        auto bar = Mark("ProgressBar", row, {380, 24}, {-90, -30}, "varnhold_bar");
        view->progressBar = bar->GetComponent<Image>();
        // The fill amount set by UpdateProgressBar shortens the picture only when the image is of
        // the Filled type.
        view->progressBar->SetType(ImageType::Filled);
        view->progressBarSprite = "varnhold_bar";
        view->completedBarSprite = "varnhold_bar_completed";
        view->progressBarGreyscale = bar->AddComponent<UiColorEffect>();
        view->progressBarGreyscale->mode = UiColorEffect::Mode::Grayscale;
        // Stands in the same place as the reward view created next, at {175, 0}; the Bind
        // overloads show one of the two and hide the other.
        view->zrvRewardContainer = Mark("PartnerReward", row, {110, 90}, {175, 0}, "varnhold_reward");
        auto rewardObject = GameObject::Create("Reward", row);
        ui::Centred(rewardObject, {110, 90}, {175, 0});
        view->varnholdRewardView = RewardViewTemplate().Instantiate(rewardObject);
        Ref<Text> label;
        // The button's own label becomes the progress text, so "3 / 12", COMPLETED and COLLECT
        // appear on the button, not on the bar.
        view->collectButton = ui::MakeButton("CollectButton", row, {200, 80}, {280, 0}, "", &label);
        view->progressText = label;
        view->varnholdIcon = "varnhold_icon";
        view->defaultZrvIcon = "zrv_quest_icon";
        // A quest type without an entry here gets defaultZrvIcon in Bind.
        view->zrvQuestIcons = {{VarnholdZrvQuest::Type::ACCOUNT_INTEGRATION, "zrv_quest_link"},
                               {VarnholdZrvQuest::Type::USER_LEVEL, "zrv_quest_level"},
                               {VarnholdZrvQuest::Type::SPIN, "zrv_quest_spin"},
                               {VarnholdZrvQuest::Type::GAME_LOGIN, "zrv_quest_login"},
                               {VarnholdZrvQuest::Type::COMPLETE_QUEST_PASS_QUEST, "zrv_quest_pass"}};
        return view;
    });
}

Template<VarnholdEventWindow> VarnholdEventWindowTemplate() {
    return Template<VarnholdEventWindow>::Of<VarnholdEventWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("VarnholdEventWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {1700, 980});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<VarnholdEventWindow>();
        window->contentWindow = panelRect;
        window->closeButton = ui::MakeButton("CloseButton", panel, {90, 90}, {800, 440}, "X");
        ui::Label("Title", panel, {700, 80}, {0, 440}, ui::Key("VARNHOLD_ZRV_EVENT_TITLE"));
        window->partnerLogoButton = ui::MakeButton("VarnholdLogo", panel, {220, 90}, {-720, 440}, ui::Key("VARNHOLD_PARTNER"));

        auto quests = GameObject::Create("Quests", panel);
        ui::Stretch(quests);
        auto controller = quests->AddComponent<VarnholdQuestsController>();
        controller->tabSprite = "tab";
        controller->selectedTabSprite = "tab_selected";
        controller->varnholdQuestsTabButton =
            ui::MakeButton("VarnholdQuestsTab", quests, {360, 80}, {-400, 330}, ui::Key("VARNHOLD_ZRV_TAB_VARNHOLD"));
        controller->zrvQuestsTabButton = ui::MakeButton("ZrvQuestsTab", quests, {360, 80}, {0, 330}, ui::Key("VARNHOLD_ZRV_TAB_ZRV"));
        controller->connectedStatus = Mark("Connected", quests, {360, 60}, {560, 330});
        ui::Label("Text", controller->connectedStatus, {360, 60}, {}, ui::Key("VARNHOLD_ZRV_CONNECTED"));
        controller->disconnectedStatus = Mark("Disconnected", quests, {360, 60}, {560, 330});
        ui::Label("Text", controller->disconnectedStatus, {360, 60}, {}, ui::Key("VARNHOLD_ZRV_DISCONNECTED"));
        // Both marks start hidden, since the link's status is unknown until the first state;
        // OnStateUpdated then shows exactly one of them.
        controller->disconnectedStatus->SetActive(false);
        controller->connectedStatus->SetActive(false);
        ui::Label("ResetLabel", quests, {420, 50}, {-200, 260}, ui::Key("VARNHOLD_ZRV_RESET_IN"));
        auto countdownObject = GameObject::Create("ResetCountdown", quests);
        ui::Centred(countdownObject, {300, 50}, {180, 260});
        auto countdown = countdownObject->AddComponent<VarnholdQuestResetCountdown>();
        countdown->countdownText = ui::Label("Text", countdownObject, {300, 50}, {});
        // Lets SetQuestType switch the countdown together with the tab.
        controller->resetCountdown = countdown;
        // The columns are 780 wide and centred at -410 and 410, so they run from -800 to -20 and
        // from 20 to 800, leaving a gap of 40 between them.
        controller->dailyQuestsContainer = QuestColumn("DailyQuests", quests, {-410, 180}, "VARNHOLD_ZRV_DAILY_QUESTS");
        controller->oneTimeQuestsContainer = QuestColumn("OneTimeQuests", quests, {410, 180}, "VARNHOLD_ZRV_ONE_TIME_QUESTS");
        controller->questViewTemplate = VarnholdQuestViewTemplate();

        // Over the quests until the account is linked: it takes the taps meant for them.
        auto overlay = GameObject::Create("LockedQuests", panel);
        // Reaches from y 220 down to -480, which covers both columns of rows. The tabs at 330 and
        // the countdown at 260 lie above it and stay visible and in reach.
        ui::Centred(overlay, {1700, 700}, {0, -130});
        overlay->AddComponent<Image>()->SetColor({0, 0, 0, 0.85f});
        ui::Label("Text", overlay, {1200, 120}, {0, 120}, ui::Key("VARNHOLD_ZRV_LOCKED_QUESTS"));
        window->lockedQuestsOverlay = overlay;
        // A child of the overlay, so the connect button disappears together with it.
        window->connectButton = ui::MakeButton("ConnectButton", overlay, {420, 110}, {0, -60}, ui::Key("VARNHOLD_ZRV_CONNECT"));

        // Placed under the root after the panel, so that when shown it lies over the whole event
        // window.
        auto sub = IntegrationSubWindow(root);
        window->integrationSubWindow = sub;
        root->SetActive(true);
        // The sub-window is switched off on its own, because activating the root would otherwise
        // leave it showing from the start.
        sub->gameObject().SetActive(false);
        return window;
    });
}

void InstallVarnholdWindows(WindowsSpawner& spawner) {
    // The spawner's slot holds a BaseWindowScript template, so the typed window template is
    // wrapped in one. It is instantiated inside the function, which means nothing is built until
    // the spawner opens the window.
    spawner.varnholdEventWindow = Template<BaseWindowScript>::Of<VarnholdEventWindow>(
        [](const Ref<GameObject>& parent) { return VarnholdEventWindowTemplate().Instantiate(parent); });
}

Ref<VarnholdButton> AddVarnholdButton(const Ref<GameObject>& parent, Vector2 offset) {
    auto button = ui::MakeButton("VarnholdButton", parent, {220, 90}, offset, ui::Key("VARNHOLD_ZRV_EVENT_TITLE"));
    auto lobbyButton = button->gameObject().AddComponent<VarnholdButton>();
    lobbyButton->button = button;
    // On a button of 220 by 90 this puts the dot at the upper right corner, covering x from 80 to
    // 110.
    auto dot = Mark("ActivityIndicator", button->gameObject().ref(), {30, 30}, {95, 35}, "info_dot");
    // Hidden at first; the lobby button receives the ref below and can show it later.
    dot->SetActive(false);
    lobbyButton->activityIndicator = dot;
    return lobbyButton;
}

}  // namespace game

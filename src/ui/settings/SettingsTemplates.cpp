/*
 * Builds the settings window and three sub-windows in code, each as a template whose function
 * creates the objects under a given parent. The builders share one path: Frame makes the shaded
 * root and the panel, Finish ties the window component to that panel, then the controls are placed
 * and stored in the component's fields, and the root is activated last. Apart from the X buttons,
 * no click gets its action here; the windows' Start methods work on the fields filled in here.
 */
#include "ui/settings/SettingsTemplates.h"

#include <functional>
#include <string>

#include "foundation/i18n/I18n.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;
using ui::Centred;
using ui::Label;
using ui::MakeButton;
using ui::Stretch;

namespace {

// A window's object with its shade and its panel.
struct WindowFrame {
    Ref<GameObject> root;
    Ref<GameObject> panel;
    Ref<RectTransform> panelRect;
};

WindowFrame Frame(const std::string& name, const Ref<GameObject>& parent, Vector2 panelSize) {
    WindowFrame frame;
    frame.root = ui::WindowObject(name, parent);
    ui::Shade(frame.root, {0, 0, 0, 0.6f});
    frame.panel = GameObject::Create("Panel", frame.root);
    frame.panelRect = Centred(frame.panel, panelSize);
    frame.panel->AddComponent<Image>();
    return frame;
}

template <class W>
Ref<W> Finish(const WindowFrame& frame, const Ref<W>& window) {
    // The panel, not the root with its shade, is named as the content window. W has to offer the
    // two BaseWindowScript fields set here, and the window comes back typed as W so that callers
    // can fill its own fields.
    window->windowAnimationType = BaseWindowScript::WindowAnimationType::ANCHORED;
    window->contentWindow = frame.panelRect;
    return window;
}

Ref<ToggleButton> Toggle(const std::string& name, const Ref<GameObject>& panel, Vector2 offset,
                         const std::string& onKey, const std::string& offKey) {
    // MakeButton hands its text object back through this reference. The caption is passed empty
    // because the text depends on the state: the ToggleButton receives the label and one key per
    // state.
    Ref<Text> label;
    auto button = MakeButton(name, panel, {360, 90}, offset, "", &label);
    auto toggle = button->gameObject().AddComponent<ToggleButton>();
    toggle->button = button;
    toggle->buttonText = label;
    toggle->buttonOnTextTranslationKey = onKey;
    toggle->buttonOffTextTranslationKey = offKey;
    return toggle;
}

// A sub-window's switch: a caption and its on/off button beside it.
Ref<ToggleButton> Switch(const std::string& name, const Ref<GameObject>& panel, float y, const std::string& captionKey) {
    // Caption and button share y, which puts them on one row. Their x offsets are 530 apart; from
    // centre to centre, half of each width takes 300 + 180 = 480, which leaves 50 between them.
    Label(name + "Caption", panel, {600, 90}, {-200, y}, ui::Key(captionKey));
    return Toggle(name, panel, {330, y}, "ON", "OFF");
}

void Close(const Ref<GameObject>& panel, Vector2 offset, std::function<void()> action, Component& owner) {
    // The subscription is bound to owner, so the action stops being called once that component is
    // gone; callers pass the window itself.
    MakeButton("CloseButton", panel, {80, 80}, offset, "X")
        ->onClick()
        .Subscribe([action = std::move(action)](Unit) { action(); })
        .AddTo(owner);
}

}  // namespace

Template<SettingsWindowScript> SettingsWindowTemplate() {
    return Template<SettingsWindowScript>::Of<SettingsWindowScript>([](const Ref<GameObject>& parent) {
        auto frame = Frame("SettingsWindow", parent, {1500, 900});
        const auto& panel = frame.panel;
        auto window = Finish(frame, frame.root->AddComponent<SettingsWindowScript>());
        Label("Title", panel, {800, 80}, {0, 400}, ui::Key("SETTINGS"));
        // The upper rows form a grid: x offsets -480, -80 and 320 are 400 apart, so buttons 360
        // wide leave gaps of 40. Rows 130 apart with a height of 90 leave the same 40.
        window->toggleSoundBtn = Toggle("SoundButton", panel, {-480, 260}, "SOUND_ON", "SOUND_OFF");
        window->toggleMusicBtn = Toggle("MusicButton", panel, {-80, 260}, "MUSIC_ON", "MUSIC_OFF");
        window->changeLanguageBtn = MakeButton("LanguageButton", panel, {360, 90}, {320, 260}, ui::Key("LANGUAGE"));
        window->changeLanguageBtnFlag = MakeButton("LanguageFlag", panel, {90, 90}, {560, 260});
        window->gameSettingsButton =
            MakeButton("GameSettingsButton", panel, {360, 90}, {-480, 130}, ui::Key("GAME_SETTINGS"));
        window->notificationsSettingsButton =
            MakeButton("NotificationsSettingsButton", panel, {360, 90}, {-80, 130}, ui::Key("NOTIFICATIONS_SETTINGS"));
        window->deleteAccountButton =
            MakeButton("DeleteAccountButton", panel, {360, 90}, {320, 130}, ui::Key("DELETE_ACCOUNT"));
        window->privacyPolicyBtn = MakeButton("PrivacyPolicyButton", panel, {360, 90}, {-480, 0}, ui::Key("PRIVACY_POLICY"));
        window->regulationsButton = MakeButton("TermsButton", panel, {360, 90}, {-80, 0}, ui::Key("TERMS_OF_SERVICE"));
        window->supportBtn = MakeButton("SupportButton", panel, {360, 90}, {320, 0}, ui::Key("SUPPORT"));
        // Four narrower buttons fit this row: 300 apart at a width of 260, again a gap of 40.
        // Three captions are proper names and go in as plain text instead of through ui::Key.
        window->fbButton = MakeButton("FacebookButton", panel, {260, 90}, {-540, -130}, "Facebook");
        window->instagramButton = MakeButton("InstagramButton", panel, {260, 90}, {-240, -130}, "Instagram");
        window->discordButton = MakeButton("DiscordButton", panel, {260, 90}, {60, -130}, "Discord");
        window->studioButton = MakeButton("StudioButton", panel, {260, 90}, {360, -130}, ui::Key("STUDIO_PAGE"));
        window->logoutBtn = MakeButton("LogoutButton", panel, {360, 90}, {0, -270}, ui::Key("LOGOUT"));
        // Created without text; Start fills it with the version line.
        window->codeVersionTxt = Label("Version", panel, {1000, 60}, {0, -390});
        Close(panel, {700, 400}, [w = window] { if (w) w->CloseWindow(); }, *window);
        // Activation follows the last field assignment: Start skips fields that are null, so a
        // button stored later would get no handler.
        frame.root->SetActive(true);
        return window;
    });
}

Template<GameSettingsWindow> GameSettingsWindowTemplate() {
    return Template<GameSettingsWindow>::Of<GameSettingsWindow>([](const Ref<GameObject>& parent) {
        auto frame = Frame("GameSettingsWindow", parent, {1100, 600});
        const auto& panel = frame.panel;
        auto window = Finish(frame, frame.root->AddComponent<GameSettingsWindow>());
        Label("Title", panel, {800, 80}, {0, 250}, ui::Key("GAME_SETTINGS"));
        window->playingWithTheScreenToggleButton = Switch("PlayingWithTheScreen", panel, 90, "PLAYING_WITH_THE_SCREEN");
        window->blockClubInvitationsToggleButton = Switch("BlockClubInvitations", panel, -60, "BLOCK_CLUB_INVITATIONS");
        window->progressBar = GameObject::Create("ProgressBar", panel);
        Centred(window->progressBar, {400, 40}, {0, -230});
        // Hidden until a save is sent; CloseWindowAndSaveSettings shows it and hides it again when
        // the answer arrives.
        window->progressBar->SetActive(false);
        // The X also saves: the window closes at once if nothing changed, otherwise after the
        // server accepts the update.
        Close(panel, {500, 250}, [w = window] { if (w) w->CloseWindowAndSaveSettings(); }, *window);
        frame.root->SetActive(true);
        return window;
    });
}

Template<NotificationsSettingsWindow> NotificationsSettingsWindowTemplate() {
    return Template<NotificationsSettingsWindow>::Of<NotificationsSettingsWindow>([](const Ref<GameObject>& parent) {
        auto frame = Frame("NotificationsSettingsWindow", parent, {1100, 700});
        const auto& panel = frame.panel;
        auto window = Finish(frame, frame.root->AddComponent<NotificationsSettingsWindow>());
        Label("Title", panel, {800, 80}, {0, 300}, ui::Key("NOTIFICATIONS_SETTINGS"));
        window->clubRewardsToggleButton = Switch("ClubRewards", panel, 150, "CLUB_REWARDS_NOTIFICATIONS");
        window->missedDayStreakToggleButton = Switch("MissedDayStreak", panel, 20, "MISSED_DAY_STREAK_NOTIFICATIONS");
        window->bronzeWheelToggleButton = Switch("BronzeWheel", panel, -110, "BRONZE_WHEEL_NOTIFICATIONS");
        window->notificationsProgressBar = GameObject::Create("ProgressBar", panel);
        Centred(window->notificationsProgressBar, {400, 40}, {0, -280});
        window->notificationsProgressBar->SetActive(false);
        Close(panel, {500, 300}, [w = window] { if (w) w->CloseWindowAndSaveSettings(); }, *window);
        frame.root->SetActive(true);
        return window;
    });
}

Template<DeleteAccountWindow> DeleteAccountWindowTemplate() {
    return Template<DeleteAccountWindow>::Of<DeleteAccountWindow>([](const Ref<GameObject>& parent) {
        auto frame = Frame("DeleteAccountWindow", parent, {1100, 650});
        const auto& panel = frame.panel;
        auto window = Finish(frame, frame.root->AddComponent<DeleteAccountWindow>());
        Label("Title", panel, {800, 80}, {0, 270}, ui::Key("DELETE_ACCOUNT"));
        // Left empty here, since the code to retype is generated in Start.
        window->retypeText = Label("Retype", panel, {1000, 160}, {0, 130});
        auto input = GameObject::Create("CodeInput", panel);
        Centred(input, {600, 90}, {0, -20});
        input->AddComponent<Image>();
        window->inputField = input->AddComponent<InputField>();
        window->deleteButton = MakeButton("DeleteButton", panel, {360, 90}, {-220, -200}, ui::Key("DELETE_ACCOUNT_CONFIRM"));
        // Deletion starts locked. CheckString unlocks the button when the typed text equals the
        // generated code, but it runs only on a change of the input, so the initial state has to
        // be set here.
        window->deleteButton->SetInteractable(false);
        // This window gets no X; cancelling is its way out, wired up in Start.
        window->cancelButton = MakeButton("CancelButton", panel, {360, 90}, {220, -200}, ui::Key("CANCEL"));
        frame.root->SetActive(true);
        return window;
    });
}

}  // namespace game

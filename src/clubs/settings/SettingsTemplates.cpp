/*
 * Builds the club settings window in code: the main panel with its picture, name and status
 * controls, and two sub-windows laid over it. The outer template makes the frame, fills the
 * window's references from top to bottom, then attaches the sub-windows to the same root and
 * switches the root on last. Both sub-windows come from one helper that returns a hidden root and
 * hands back the panel's rectangle. Only the objects and the links between them are made here; no
 * click handlers are attached.
 */
#include <string>

#include "clubs/ClubWidgets.h"

#include "clubs/settings/ClubSettingsWindow.h"
#include "platform/toolkit/Controls.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Template;
using platform::Text;
using platform::Vector2;

namespace {

// A sub-window over the settings: its own shade and panel, hidden until shown.
Ref<GameObject> SubWindowPanel(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Ref<platform::RectTransform>& panelRect) {
    auto root = GameObject::Create(name, parent);
    ui::Stretch(root);
    // Hidden before anything is put inside, so the half-built sub-window never covers the
    // settings.
    root->SetActive(false);
    ui::Shade(root, {0, 0, 0, 0.6f});
    auto panel = GameObject::Create("Panel", root);
    // The caller receives the rectangle through the reference parameter and reaches the panel's
    // game object from it, while the return value is the root that carries shade and panel
    // together.
    panelRect = ui::Centred(panel, size);
    panel->AddComponent<Image>();
    return root;
}

// Makes one caption and button row at height y, measured from the panel's centre. The caption ends
// at x = -180 + 280 = 100 and the button starts at 300 - 120 = 180, which leaves 80 between them.
Ref<ToggleButton> Switch(const std::string& name, const Ref<GameObject>& panel, float y, const std::string& captionKey) {
    ui::Label(name + "Caption", panel, {560, 80}, {-180, y}, ui::Key(captionKey));
    Ref<Text> label;
    // MakeButton fills the label through the pointer, so the toggle can take it only after this
    // call.
    auto button = ui::MakeButton(name, panel, {240, 80}, {300, y}, "", &label);
    auto toggle = button->gameObject().AddComponent<ToggleButton>();
    toggle->button = button;
    toggle->buttonText = label;
    // These are translation keys, not finished texts.
    toggle->buttonOnTextTranslationKey = "ON";
    toggle->buttonOffTextTranslationKey = "OFF";
    return toggle;
}

// The window component sits on the root, not on the panel, so hiding its object takes the shade
// away as well.
Ref<DeputyLeaderPermissionsWindow> PermissionsWindow(const Ref<GameObject>& parent) {
    Ref<platform::RectTransform> panelRect;
    auto root = SubWindowPanel("DeputyPermissionsWindow", parent, {900, 700}, panelRect);
    auto panel = panelRect->gameObject().ref();
    auto window = root->AddComponent<DeputyLeaderPermissionsWindow>();
    window->contentWindow = panelRect;
    ui::Label("Title", panel, {800, 70}, {0, 280}, ui::Key("DEPUTY_LEADER_PERMISSIONS"));
    // The rows stand 100 apart and are 80 high, which leaves 20 between neighbours. The lowest
    // ends at -130 - 40 = -170, above the confirm button's top at -270 + 45 = -225.
    window->applicationsManagementSwitch = Switch("ApplicationsSwitch", panel, 170, "PERMISSION_APPLICATIONS");
    window->invitingPlayersSwitch = Switch("InvitationsSwitch", panel, 70, "PERMISSION_INVITATIONS");
    window->kickingMembersSwitch = Switch("KickingSwitch", panel, -30, "PERMISSION_KICKING");
    window->upgradingSkillsSwitch = Switch("SkillsSwitch", panel, -130, "PERMISSION_SKILLS");
    window->confirmButton = ui::MakeButton("ConfirmPermissionsButton", panel, {320, 90}, {0, -270}, ui::Key("OK"));
    window->closeButton = ui::MakeButton("ClosePermissionsButton", panel, {80, 80}, {400, 300}, "X");
    return window;
}

// Leaves the picture grid without entries: the window gets the container and the template for one
// picture.
Ref<SelectClubAvatarWindow> AvatarWindow(const Ref<GameObject>& parent) {
    Ref<platform::RectTransform> panelRect;
    auto root = SubWindowPanel("SelectClubAvatarWindow", parent, {1000, 700}, panelRect);
    auto panel = panelRect->gameObject().ref();
    auto window = root->AddComponent<SelectClubAvatarWindow>();
    window->contentWindow = panelRect;
    ui::Label("Title", panel, {800, 70}, {0, 280}, ui::Key("CLUB_PICTURE"));
    auto grid = GameObject::Create("ClubPictures", panel);
    // The grid covers heights -160 to 240, between the title, which starts at 245, and the confirm
    // button, which ends at -225.
    ui::Centred(grid, {900, 400}, {0, 40});
    window->avatarsContainer = grid;
    window->selectableClubAvatar = SelectableClubAvatarTemplate();
    window->saveButton = ui::MakeButton("ConfirmPictureButton", panel, {320, 90}, {0, -270}, ui::Key("OK"));
    window->closeButton = ui::MakeButton("ClosePictureButton", panel, {80, 80}, {450, 300}, "X");
    return window;
}

}  // namespace

Template<ClubSettingsWindow> ClubSettingsWindowTemplate() {
    return Template<ClubSettingsWindow>::Of<ClubSettingsWindow>([](const Ref<GameObject>& parent) {
        auto [root, panel, window] = clubui::MakeWindowFrame<ClubSettingsWindow>("ClubSettingsWindow", parent, {1100, 900});
        // Close buttons sit 50 in from the panel's right and top edges: 1100 / 2 - 50 = 500 and
        // 900 / 2 - 50 = 400. Move them when the panel size changes.
        window->closeButton = ui::MakeButton("CloseButton", panel, {80, 80}, {500, 400}, "X");
        ui::Label("Title", panel, {800, 70}, {0, 380}, ui::Key("CLUB_SETTINGS"));
        window->currentClubAvatarView = ClubAvatarView::Build("ClubPicture", panel, {160, 160}, {-300, 220});
        window->changeAvatarButton = ui::MakeButton("ChangePictureButton", panel, {340, 80}, {150, 220}, ui::Key("CHANGE_CLUB_PICTURE"));
        ui::Label("NameLabel", panel, {300, 60}, {-350, 70}, ui::Key("CLUB_NAME"));
        auto input = GameObject::Create("ClubNameInput", panel);
        ui::Centred(input, {560, 70}, {150, 70});
        input->AddComponent<Image>();
        window->clubNameInputField = input->AddComponent<platform::InputField>();
        // The name field covers heights 35 to 105 and this line -15 to 35, so the message appears
        // directly beneath the field.
        window->clubNameErrorText = ui::Label("NameError", panel, {800, 50}, {0, 10});
        window->clubNameErrorText->gameObject().SetActive(false);
        ui::Label("StatusLabel", panel, {300, 60}, {-350, -60}, ui::Key("CLUB_STATUS"));
        auto list = GameObject::Create("StatusDropdown", panel);
        ui::Centred(list, {560, 70}, {150, -60});
        list->AddComponent<Image>();
        window->statusDropdown = list->AddComponent<platform::Dropdown>();
        window->deputyLeaderPermissionsButton =
            ui::MakeButton("DeputyPermissionsButton", panel, {560, 80}, {0, -180}, ui::Key("DEPUTY_LEADER_PERMISSIONS"));
        window->saveButton = ui::MakeButton("SaveSettingsButton", panel, {320, 90}, {0, -340}, ui::Key("SAVE"));
        window->progressBar = clubui::Busy("SettingsSaving", panel);
        // The sub-windows hang on the root rather than the panel, so their shade is not bound to
        // the panel's 1100 by 900.
        window->deputyLeaderPermissionsWindow = PermissionsWindow(root);
        window->clubAvatarWindow = AvatarWindow(root);
        // Activation waits until the references above are assigned, so whatever reacts to it finds
        // them set.
        root->SetActive(true);
        return window;
    });
}

}  // namespace game

/*
 * Runs the club settings window and its two sub-windows. Init fills the controls from a club and
 * keeps the id and league key that later steps use, while Start subscribes to the controls and to
 * the sub-windows. The sub-windows send nothing to the server: the chosen avatar and the confirmed
 * permissions come back through their observables and wait in _currentAvatarId and
 * _permissionsUpdate. Saving goes through SaveChanges, ValidateEdits and EditClub, and a
 * successful answer updates the user's club in the game data before the window closes.
 */
#include "clubs/settings/ClubSettingsWindow.h"

#include <algorithm>

#include "clubs/ClubWidgets.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"
#include "server/rest/RestClient.h"
#include "startup/profile/DefaultAvatarsManager.h"
#include "ui/dialogs/DialogBuilder.h"

namespace game {

using clubui::SetActive;
using clubui::SetText;

namespace {

// The subscription lives until the given composite is disposed; a button that isn't set is
// skipped.
void OnClick(const platform::Ref<platform::Button>& button, platform::CompositeDisposable& into, std::function<void()> action) {
    if (button) into.Add(button->onClick().Subscribe([action = std::move(action)](platform::Unit) { action(); }));
}

}  // namespace

// Deputy permissions.

void DeputyLeaderPermissionsWindow::Start() {
    BaseWindowScript::Start();
    SetupSwitches();
    // Handlers capture a Ref and test it at each click, so none of them works on a window that is
    // gone.
    auto self = RefAs<DeputyLeaderPermissionsWindow>();
    if (confirmButton)
        confirmButton->onClick()
            .Subscribe([self](platform::Unit) {
                if (self) self->CloseWindowAndSaveSettings();
            })
            .AddTo(*this);
    if (closeButton)
        closeButton->onClick()
            .Subscribe([self](platform::Unit) {
                if (self) self->CloseSubWindow();
            })
            .AddTo(*this);
}

void DeputyLeaderPermissionsWindow::SetupSwitches() {
    const auto club = clubui::OwnClub();
    // Without a club, or with a club that has no permissions stored, the switches show the
    // defaults of ClubDeputyLeaderPermissions.
    const auto permissions = club && club->deputyLeaderPermissions ? *club->deputyLeaderPermissions : ClubDeputyLeaderPermissions{};
    if (applicationsManagementSwitch) applicationsManagementSwitch->SetIsActive(permissions.applicationsManagement);
    if (invitingPlayersSwitch) invitingPlayersSwitch->SetIsActive(permissions.clubInvitations);
    if (kickingMembersSwitch) kickingMembersSwitch->SetIsActive(permissions.kickingMembers);
    if (upgradingSkillsSwitch) upgradingSkillsSwitch->SetIsActive(permissions.skillUpgrading);
}

void DeputyLeaderPermissionsWindow::CloseWindowAndSaveSettings() {
    // A switch that isn't set counts as off.
    auto on = [](const platform::Ref<ToggleButton>& toggle) { return toggle && toggle->IsActive(); };
    // The four values are all bool and matched by position, so their order must follow the fields
    // of ClubDeputyLeaderPermissions; a swap would compile and grant the wrong right.
    _onConfirmed.OnNext(ClubDeputyLeaderPermissions{on(applicationsManagementSwitch), on(invitingPlayersSwitch),
                                                    on(kickingMembersSwitch), on(upgradingSkillsSwitch)});
    CloseSubWindow();
}

// Avatar chooser.

void SelectClubAvatarWindow::Start() {
    BaseWindowScript::Start();
    SpawnAvatars();
    SetupOkButton();
    if (closeButton)
        closeButton->onClick()
            .Subscribe([self = RefAs<SelectClubAvatarWindow>()](platform::Unit) {
                if (self) self->CloseSubWindow();
            })
            .AddTo(*this);
}

void SelectClubAvatarWindow::SpawnAvatars() {
    if (!avatarsContainer || !selectableClubAvatar) return;
    const auto club = clubui::OwnClub();
    auto avatars = DefaultAvatarsManager::GetAllDefaultClubAvatars();
    // Highest id first: ids 1, 2, 3 give tiles 3, 2, 1. Equal ids keep the order they came in.
    std::stable_sort(avatars.begin(), avatars.end(), [](const ClubAvatar& a, const ClubAvatar& b) { return a.id > b.id; });
    auto self = RefAs<SelectClubAvatarWindow>();
    for (std::size_t i = 0; i < avatars.size(); ++i) {
        auto tile = selectableClubAvatar.Instantiate(avatarsContainer);
        if (!tile) continue;
        tile->Init(avatars[i], club ? club->LeagueKey() : std::nullopt);
        tile->gameObject().SetName("ClubPicture" + std::to_string(avatars[i].id));
        // The value grows by 0.05 a tile: 0 for the first, 0.5 for the eleventh.
        tile->ShowSpawnAnimation(static_cast<float>(i) / 20.0f);
        // The club's present avatar starts out checked and remembered, so the save button works
        // without a tap on a tile. If no tile matches, nothing is selected until the first tap.
        if (club && avatars[i].id == club->avatarId) {
            tile->Check();
            _lastSelectedAvatar = tile;
        }
        tile->OnClickAsObservable()
            .Subscribe([self, tile](platform::Unit) {
                if (!self || !tile) return;
                // Unchecking comes first because the tapped tile may be the one already selected;
                // the other order would leave it unchecked.
                if (self->_lastSelectedAvatar) self->_lastSelectedAvatar->Uncheck();
                self->_lastSelectedAvatar = tile;
                tile->Check();
            })
            .AddTo(*this);
    }
}

void SelectClubAvatarWindow::SetupOkButton() {
    if (!saveButton) return;
    saveButton->onClick()
        .Subscribe([self = RefAs<SelectClubAvatarWindow>()](platform::Unit) {
            // Only publishes the id; ClubSettingsWindow closes this sub-window when it receives
            // it. With nothing selected the click does nothing.
            if (self && self->_lastSelectedAvatar) self->_onNewAvatarSelected.OnNext(self->_lastSelectedAvatar->AvatarId());
        })
        .AddTo(*this);
}

// Settings window.

void ClubSettingsWindow::Awake() {
    BaseWindowScript::Awake();
    // The service is made here and not at construction, which is why the member is optional and
    // EditClub tests it.
    _manageClubService.emplace(RestClient::Clubs());
}

void ClubSettingsWindow::Init(const Club& club) {
    _clubId = club.id;
    // Kept so that SetCurrentAvatar can draw a newly chosen avatar with the same league key.
    _clubLeagueKey = club.LeagueKey();
    if (currentClubAvatarView) currentClubAvatarView->Initialize(club.avatarId, _clubLeagueKey);
    // Set without notifying, so that filling in the name doesn't run the check meant for typing.
    if (clubNameInputField) clubNameInputField->SetTextWithoutNotify(club.name);
    SetupDropdown(club);
}

void ClubSettingsWindow::SetupDropdown(const Club& club) {
    // Cleared first, so a repeated call doesn't double the entries.
    _optionList.clear();
    // The policies' names as the club card shows them ("OPEN" alone reads as a verb in some languages).
    for (const auto status : kStatusOptions) _optionList.push_back(clubui::StatusText(status));
    if (!statusDropdown) return;
    statusDropdown->ClearOptions();
    statusDropdown->AddOptions(_optionList);
    // Searched by the same StatusText that built the list. When the text isn't found the index is
    // negative and the dropdown keeps its value.
    const int index = statusDropdown->IndexOf(clubui::StatusText(club.status));
    if (index >= 0) statusDropdown->SetValueWithoutNotify(index);
}

void ClubSettingsWindow::Start() {
    BaseWindowScript::Start();
    const auto club = clubui::OwnClub();
    _currentAvatarId = club ? club->avatarId : 0;
    auto self = RefAs<ClubSettingsWindow>();
    if (clubNameInputField)
        _subscriptions.Add(clubNameInputField->onValueChanged().Subscribe([self](const std::string& name) {
            if (self) self->OnClubNameChanged(name);
        }));
    OnClick(changeAvatarButton, _subscriptions, [self] {
        if (self) self->OnChangeAvatarButtonClick();
    });
    OnClick(deputyLeaderPermissionsButton, _subscriptions, [self] {
        if (self) self->OnDeputyPermissionsButtonClick();
    });
    OnClick(saveButton, _subscriptions, [self] {
        if (self) self->SaveChanges();
    });
    OnClick(closeButton, _subscriptions, [self] {
        if (self) self->CloseWindow();
    });
    // This subscription and the next are tied to the sub-window's life and not to _subscriptions,
    // so self is tested in case this window goes first.
    if (deputyLeaderPermissionsWindow)
        deputyLeaderPermissionsWindow->OnPermissionsChanged()
            .Subscribe([self](const ClubDeputyLeaderPermissions& permissions) {
                if (self) self->OnDeputyPermissionsChanged(permissions);
            })
            .AddTo(*deputyLeaderPermissionsWindow);
    if (clubAvatarWindow)
        clubAvatarWindow->OnNewAvatarSelected()
            .Subscribe([self](std::int32_t id) {
                if (self) self->OnNewAvatarSelected(id);
            })
            .AddTo(*clubAvatarWindow);
}

void ClubSettingsWindow::OnDestroy() {
    // This also drops an edit still waiting for its answer, so neither of its handlers runs on a
    // destroyed window.
    _subscriptions.Dispose();
    BaseWindowScript::OnDestroy();
}

void ClubSettingsWindow::SetCurrentAvatar(std::int32_t avatarId) {
    _currentAvatarId = avatarId;
    if (currentClubAvatarView) currentClubAvatarView->Initialize(avatarId, _clubLeagueKey);
}

void ClubSettingsWindow::OnChangeAvatarButtonClick() {
    if (clubAvatarWindow) clubAvatarWindow->ShowWindow();
}

void ClubSettingsWindow::OnDeputyPermissionsButtonClick() {
    if (deputyLeaderPermissionsWindow) deputyLeaderPermissionsWindow->ShowWindow();
}

void ClubSettingsWindow::OnDeputyPermissionsChanged(const ClubDeputyLeaderPermissions& permissions) {
    // Empty until the permissions window is confirmed, which keeps "not touched" apart from "all
    // switched off". A later confirmation replaces an earlier one.
    _permissionsUpdate = permissions;
    // The permissions window hides itself as a sub-window.
}

void ClubSettingsWindow::OnNewAvatarSelected(std::int32_t avatarId) {
    SetCurrentAvatar(avatarId);
    if (clubAvatarWindow) clubAvatarWindow->CloseSubWindow();
}

bool ClubSettingsWindow::IsClubNameCorrect(const std::string& name) {
    const auto check = CheckClubName(name);
    // Sets the text on every check but not its visibility: OnClubNameChanged shows or hides it,
    // while ValidateEdits only shows it.
    SetText(clubNameErrorText, I18n::Get(check.errorKey));
    return check.valid;
}

void ClubSettingsWindow::OnClubNameChanged(const std::string& name) {
    const bool correct = IsClubNameCorrect(name);
    if (clubNameErrorText) clubNameErrorText->gameObject().SetActive(!correct);
}

bool ClubSettingsWindow::ValidateEdits() {
    if (IsClubNameCorrect(clubNameInputField ? clubNameInputField->text() : std::string())) return true;
    if (clubNameErrorText) clubNameErrorText->gameObject().SetActive(true);
    return false;
}

ClubStatus ClubSettingsWindow::GetSelectedStatus() const {
    const int index = statusDropdown ? statusDropdown->value() : -1;
    // The dropdown was filled in the order of kStatusOptions, so its value is an index into it: 1
    // gives CLOSED. A missing dropdown gives -1 and, like any value outside 0 to 2, ends as OPEN.
    // The 3 must follow the array's length.
    return index >= 0 && index < 3 ? kStatusOptions[index] : ClubStatus::OPEN;
}

void ClubSettingsWindow::SaveChanges() {
    if (!ValidateEdits()) return;
    EditClub();
}

void ClubSettingsWindow::EditClub() {
    const ClubEditRequest request{clubNameInputField ? clubNameInputField->text() : std::string(), _currentAvatarId,
                                  GetSelectedStatus(), _permissionsUpdate};
    const auto club = clubui::OwnClub();
    // With no club in the game data there is nothing to compare with, and the request is sent.
    if (club && request.Equals(*club)) {
        CloseWindow();
        return;
    }
    if (!_manageClubService) return;
    // Shown before subscribing: if the answer came during Subscribe, showing the bar afterwards
    // would leave it on for good.
    SetActive(progressBar, true);
    auto self = RefAs<ClubSettingsWindow>();
    _subscriptions.Add(_manageClubService->EditClub(request, _clubId)
                           .Subscribe(
                               [self](const Club& edited) {
                                   if (self) self->OnClubEditSuccessful(edited);
                               },
                               [self](std::exception_ptr error) {
                                   if (self) self->OnClubEditFailed(error);
                               }));
}

void ClubSettingsWindow::OnClubEditSuccessful(const Club& club) {
    // Taken by reference, so the update reaches the shared user and not a copy; without a user it
    // is skipped.
    if (auto& user = GameData::User()) user->UpdateUserClub(club, true, false);
    SetActive(progressBar, false);
    CloseWindow();
}

void ClubSettingsWindow::OnClubEditFailed(std::exception_ptr error) {
    // Only unreadable replies are logged, but every failure gets the dialog.
    if (ExceptionExtensions::IsUnreadableReply(error)) ExceptionExtensions::LogException(error);
    DialogBuilder(I18n::Get("INFORMATION"), ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message)
        .Simple([] {}, "")
        .Show();
    // The window stays open, so the leader can correct the edits and save again.
    SetActive(progressBar, false);
}

}  // namespace game

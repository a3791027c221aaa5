// The club leader's settings window: the club's picture (chosen in the avatar chooser), its name
// (checked by the club name rule while typed and on saving), its joining policy and what deputy
// leaders may do (the permissions window, four switches). The two sub-windows are built with it and
// shown and hidden in place, keeping their state. Nothing is sent until the leader saves, and an edit
// that changes nothing closes the window without a request; a refusal keeps the edits. Scene
// components; main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "clubs/pages/CreateClubPage.h"
#include "clubs/services/ClubServices.h"
#include "foundation/model/Club.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Controls.h"
#include "platform/toolkit/Text.h"
#include "ui/buttons/ToggleButton.h"
#include "ui/clubs/ClubAvatarView.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class DeputyLeaderPermissionsWindow : public BaseWindowScript {
public:
    platform::Ref<ToggleButton> applicationsManagementSwitch;
    platform::Ref<ToggleButton> invitingPlayersSwitch;
    platform::Ref<ToggleButton> kickingMembersSwitch;
    platform::Ref<ToggleButton> upgradingSkillsSwitch;
    platform::Ref<platform::Button> confirmButton;
    platform::Ref<platform::Button> closeButton;

    platform::Observable<ClubDeputyLeaderPermissions> OnPermissionsChanged() const { return _onConfirmed.AsObservable(); }
    // The switches take the player's club's deputy permissions.
    void SetupSwitches();
    // Publishes the switches' permissions and hides the sub-window.
    void CloseWindowAndSaveSettings();

protected:
    void Start() override;

private:
    platform::Subject<ClubDeputyLeaderPermissions> _onConfirmed;
};

class SelectClubAvatarWindow : public BaseWindowScript {
public:
    platform::Template<SelectableClubAvatar> selectableClubAvatar;
    platform::Ref<platform::GameObject> avatarsContainer;
    platform::Ref<platform::Button> saveButton;
    platform::Ref<platform::Button> closeButton;

    platform::Observable<std::int32_t> OnNewAvatarSelected() const { return _onNewAvatarSelected.AsObservable(); }
    const platform::Ref<SelectableClubAvatar>& LastSelectedAvatar() const { return _lastSelectedAvatar; }

protected:
    void Start() override;

private:
    void SpawnAvatars();
    void SetupOkButton();

    platform::Ref<SelectableClubAvatar> _lastSelectedAvatar;
    platform::Subject<std::int32_t> _onNewAvatarSelected;
};

class ClubSettingsWindow : public BaseWindowScript {
public:
    platform::Ref<ClubAvatarView> currentClubAvatarView;
    platform::Ref<platform::Button> changeAvatarButton;
    platform::Ref<platform::InputField> clubNameInputField;
    platform::Ref<platform::Text> clubNameErrorText;
    platform::Ref<platform::Dropdown> statusDropdown;
    platform::Ref<platform::Button> deputyLeaderPermissionsButton;
    platform::Ref<platform::GameObject> progressBar;
    platform::Ref<platform::Button> saveButton;
    platform::Ref<platform::Button> closeButton;
    platform::Ref<DeputyLeaderPermissionsWindow> deputyLeaderPermissionsWindow;
    platform::Ref<SelectClubAvatarWindow> clubAvatarWindow;

    static constexpr ClubStatus kStatusOptions[] = {ClubStatus::OPEN, ClubStatus::CLOSED, ClubStatus::APPLICATION};

    void Init(const Club& club);
    void SetupDropdown(const Club& club);
    void SetCurrentAvatar(std::int32_t avatarId);
    void OnChangeAvatarButtonClick();
    void OnDeputyPermissionsButtonClick();
    void OnDeputyPermissionsChanged(const ClubDeputyLeaderPermissions& permissions);
    void OnNewAvatarSelected(std::int32_t avatarId);
    void OnClubNameChanged(const std::string& name);
    bool IsClubNameCorrect(const std::string& name);
    void SaveChanges();
    bool ValidateEdits();
    void EditClub();
    ClubStatus GetSelectedStatus() const;
    std::int32_t CurrentAvatarId() const { return _currentAvatarId; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnClubEditSuccessful(const Club& club);
    void OnClubEditFailed(std::exception_ptr error);

    std::optional<ClubDeputyLeaderPermissions> _permissionsUpdate;
    std::optional<ManageClubService> _manageClubService;
    std::vector<std::string> _optionList;
    std::int32_t _currentAvatarId = 0;
    std::int64_t _clubId = 0;
    std::optional<ClubLeagueKey> _clubLeagueKey;
    platform::CompositeDisposable _subscriptions;
};

platform::Template<ClubSettingsWindow> ClubSettingsWindowTemplate();

}  // namespace game

// The edit-profile window of the signed-in player: the main page (nickname, country, gender) and the
// four skin pages behind tabs. After its entry it loads the player's skin state (input blocked, tabs
// invisible); each skin page builds itself from its list when its tab is first chosen. A save sends
// one profile update with every page's part (an invalid nickname shows "INVALID_NICKNAME" and sends
// nothing); the answer is merged into the signed-in player (whose ProfileDataChangedEvent redraws
// every profile view), OnSaved fires and the window closes. A failed load or save shows the failure's
// text and keeps the window open. Opened through WindowsSpawner::EditProfile. Main thread only.
#pragma once

#include <vector>

#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/toolkit/CanvasGroup.h"
#include "profile/edit/EditProfileMainPage.h"
#include "profile/skins/EditProfilePage.h"
#include "ui/buttons/KvButton.h"
#include "ui/widgets/tabs/TabMenu.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class PlayerProfileEditProfileWindow : public BaseWindowScript {
public:
    platform::Ref<EditProfileMainPage> mainPage;
    platform::Ref<EditProfileAvatarPage> avatarPage;
    platform::Ref<EditProfileTitlePage> titlePage;
    platform::Ref<EditProfileFramePage> framePage;
    platform::Ref<EditProfileBackgroundPage> backgroundPage;
    platform::Ref<platform::GameObject> centeredSaveButtonCotnainer;
    std::vector<platform::Ref<KvButton>> saveButtons;
    platform::Ref<platform::GameObject> avatarPreviewContainer;
    platform::Ref<platform::GameObject> progressBar;
    platform::Ref<platform::CanvasGroup> tabContainerCanvasGroup;
    platform::Ref<TabMenuButton> avatarTabButton;
    platform::Ref<TabMenuButton> mainTabButton;
    platform::Ref<TabMenuController> tabMenuController;

    // The edit window of the spawner, or none.
    static platform::Ref<PlayerProfileEditProfileWindow> Open();

    platform::Observable<platform::Unit> OnDataLoaded() const { return _onDataLoaded.AsObservable(); }
    platform::Observable<platform::Unit> OnSaved() const { return _onSaved.AsObservable(); }

    void ShowMainPage();
    void ShowAvatarPage();
    void InitializeAvatarPage();
    void InitializeFramePage();
    void InitializePlayerTitlePage();
    void InitializeBackgroundPage();
    void SwitchAvatarPreview(bool visible);

    void OnSaveButtonClick();
    bool IsLoading() const { return _loading; }

protected:
    void Awake() override;
    void OnWindowShowAnimationCompleted() override;

private:
    void LoadData();
    void SetLoadingState(bool state);
    void OnSkinsLodaded(const SkinsUserSkinStateResponse& state);
    void OnSkinLoadingFail(std::exception_ptr error);
    void OnProfileUpdated(const User& user);
    void OnProfileUpdateError(std::exception_ptr error);

    platform::Signal _onDataLoaded;
    platform::Signal _onSaved;
    std::vector<SkinsUserSkinResponse> _frameSkinsList;
    std::vector<SkinsUserSkinResponse> _backgroundSkinsList;
    std::vector<SkinsUserSkinResponse> _playerTitleSkinsList;
    std::vector<SkinsUserAvatarSkinResponse> _avatarSkinsList;
    bool _loading = false;
    bool _saving = false;
};

}  // namespace game

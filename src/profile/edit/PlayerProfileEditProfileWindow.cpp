/*
 * Runs the edit window as two asynchronous round trips, one that loads the skin lists and one that
 * saves the profile. The load keeps the four lists in the window, wires the save buttons and the
 * gender link between pages, then announces that the data is there. The Initialize...Page methods
 * hand those lists to the pages, so they are of use only after the load. Both trips block input
 * through SetLoadingState, and each success or failure handler has to release it again.
 */
#include "profile/edit/PlayerProfileEditProfileWindow.h"

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "platform/tween/UiTweens.h"
#include "profile/edit/PlayerProfileDataSource.h"
#include "profile/skins/PlayerProfileSkinsDataSource.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

// The result is an empty reference both when no spawner exists and when the spawner yields no
// window, so callers must test it before use.
platform::Ref<PlayerProfileEditProfileWindow> PlayerProfileEditProfileWindow::Open() {
    if (!WindowsSpawner::instanceExists()) return {};
    auto window = WindowsSpawner::instance()->EditProfile();
    return window ? window->RefAs<PlayerProfileEditProfileWindow>() : platform::Ref<PlayerProfileEditProfileWindow>();
}

void PlayerProfileEditProfileWindow::Awake() {
    BaseWindowScript::Awake();
    // Alpha 0 only makes the tabs invisible; OnSkinsLodaded fades them to 1 over 0.5 once the
    // lists have arrived.
    if (tabContainerCanvasGroup) tabContainerCanvasGroup->SetAlpha(0);
}

void PlayerProfileEditProfileWindow::OnWindowShowAnimationCompleted() { LoadData(); }

void PlayerProfileEditProfileWindow::LoadData() {
    SetLoadingState(true);
    // The callbacks hold this reference and test it before each call, because the answer may
    // arrive when the window no longer exists.
    auto self = RefAs<PlayerProfileEditProfileWindow>();
    PlayerProfileSkinsDataSource::LoadUserSkins()
        .Subscribe(
            [self](const SkinsUserSkinStateResponse& state) {
                if (self) self->OnSkinsLodaded(state);
            },
            [self](std::exception_ptr error) {
                if (self) self->OnSkinLoadingFail(error);
            })
        .AddTo(*this);
}

void PlayerProfileEditProfileWindow::SetLoadingState(bool state) {
    _loading = state;
    if (progressBar) progressBar->SetActive(state);
    auto& group = CanvasGroup();
    // Raycasts stay blocked in both states, so touches do not pass through to whatever lies behind
    // the window; only the interactable flag follows the loading state.
    group.SetBlocksRaycasts(true);
    group.SetInteractable(!state);
}

void PlayerProfileEditProfileWindow::OnSkinsLodaded(const SkinsUserSkinStateResponse& state) {
    _avatarSkinsList = state.avatars;
    _frameSkinsList = state.frames;
    _backgroundSkinsList = state.backgrounds;
    _playerTitleSkinsList = state.playerTitles;
    auto self = RefAs<PlayerProfileEditProfileWindow>();
    // Subscribed before InitializePage runs below, so a gender emitted during that call also
    // reaches the title page.
    if (mainPage)
        mainPage->OnGenderSwitched()
            .Subscribe([self](std::optional<bool> gender) {
                if (self && self->titlePage) self->titlePage->OnGenderSwitched(gender);
            })
            .AddTo(*this);
    for (const auto& button : saveButtons)
        if (button)
            button->onClick()
                .Subscribe([self](platform::Unit) {
                    if (self) self->OnSaveButtonClick();
                })
                .AddTo(*this);
    // Input is released and the main page filled before _onDataLoaded fires, so its subscribers
    // find IsLoading() false and the main page initialized.
    SetLoadingState(false);
    if (mainPage) mainPage->InitializePage();
    _onDataLoaded.OnNext(platform::Unit{});
    if (tabContainerCanvasGroup) platform::FadeTo(*tabContainerCanvasGroup, 1, 0.5);
}

void PlayerProfileEditProfileWindow::OnSkinLoadingFail(std::exception_ptr error) {
    // The endpoint logs the server's failures, not an answer that could not be read.
    if (ExceptionExtensions::IsUnreadableReply(error)) ExceptionExtensions::LogException(error);
    SetLoadingState(false);
    DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
}

void PlayerProfileEditProfileWindow::InitializeAvatarPage() {
    if (avatarPage) avatarPage->InitializePage(_avatarSkinsList);
}
void PlayerProfileEditProfileWindow::InitializeFramePage() {
    if (framePage) framePage->InitializePage(_frameSkinsList);
}
void PlayerProfileEditProfileWindow::InitializePlayerTitlePage() {
    if (titlePage) titlePage->InitializePage(_playerTitleSkinsList);
}
void PlayerProfileEditProfileWindow::InitializeBackgroundPage() {
    if (backgroundPage) backgroundPage->InitializePage(_backgroundSkinsList);
}

void PlayerProfileEditProfileWindow::ShowMainPage() {
    if (tabMenuController && mainTabButton && mainPage) tabMenuController->SelectPage(TabMenuItem(mainTabButton, mainPage), 0);
}

void PlayerProfileEditProfileWindow::ShowAvatarPage() {
    if (tabMenuController && avatarTabButton && avatarPage)
        tabMenuController->SelectPage(TabMenuItem(avatarTabButton, avatarPage), 1);
}

// The preview and the centered save button exclude each other: with visible true the preview shows
// and the centered button hides, with false the reverse.
void PlayerProfileEditProfileWindow::SwitchAvatarPreview(bool visible) {
    if (avatarPreviewContainer) avatarPreviewContainer->SetActive(visible);
    if (centeredSaveButtonCotnainer) centeredSaveButtonCotnainer->SetActive(!visible);
}

void PlayerProfileEditProfileWindow::OnSaveButtonClick() {
    // One update at a time: the input is blocked while it runs, and a second click is ignored.
    if (_loading || _saving || !mainPage) return;
    // The main page goes first because it alone can refuse the save. An empty result ends the
    // method before input is blocked or _saving is set, so the player can correct the nickname and
    // press save again.
    auto request = mainPage->Save();
    if (!request) {
        DialogBuilder::ShowSimpleInformationDialog(I18n::Get("INVALID_NICKNAME"));
        return;
    }
    // A skin page that is not set contributes nullopt, which leaves its field in the request
    // without a value.
    const auto background = backgroundPage ? backgroundPage->Save() : std::nullopt;
    const auto frame = framePage ? framePage->Save() : std::nullopt;
    const auto title = titlePage ? titlePage->Save() : std::nullopt;
    const auto avatar = avatarPage ? avatarPage->Save() : std::nullopt;
    request->avatarSkin = avatar;
    request->backgroundSkin = background;
    request->playerTitleSkin = title;
    request->frameSkin = frame;
    SetLoadingState(true);
    // Both flags are set before the request is subscribed, so a callback that runs at once still
    // finds the state it has to reset. The success and the failure handler each clear both; a path
    // that left one set would make every later click return early.
    _saving = true;
    auto self = RefAs<PlayerProfileEditProfileWindow>();
    PlayerProfileDataSource::UpdateUserProfile(*request)
        .Subscribe(
            [self](const User& user) {
                if (self) self->OnProfileUpdated(user);
            },
            [self](std::exception_ptr error) {
                if (self) self->OnProfileUpdateError(error);
            })
        .AddTo(*this);
}

void PlayerProfileEditProfileWindow::OnProfileUpdated(const User& user) {
    _saving = false;
    const auto& live = GameData::User();
    // Without a signed-in player, or with an answer that carries no profile, the merge is skipped,
    // yet the save still counts as done: OnSaved fires and the window closes.
    if (live && user.profile) live->UpdateUserProfile(*user.profile, true);
    SetLoadingState(false);
    // OnSaved fires while the window is still open and already out of its loading state; closing
    // comes last.
    _onSaved.OnNext(platform::Unit{});
    CloseWindow();
}

void PlayerProfileEditProfileWindow::OnProfileUpdateError(std::exception_ptr error) {
    _saving = false;
    SetLoadingState(false);
    DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
}

}  // namespace game

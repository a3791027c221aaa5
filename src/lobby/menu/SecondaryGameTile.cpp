/*
 * Turns a game's state into what its tile shows. Initialize sets the picture, the name and the
 * first state; after that the controller drives UpdateUi and UpdateDownloadingProgress.
 */
#include "lobby/menu/SecondaryGameTile.h"

#include "foundation/i18n/I18n.h"
#include "lobby/menu/MainMenuSecondaryGamesController.h"

namespace game {

void SecondaryGameTile::Initialize(const SecondaryGameData& game) {
    if (thumbnail) thumbnail->SetSprite(game.spriteThumbnail);
    _nameKey = game.gameName;
    // Needs the key stored just above, since an empty key leaves the name untouched.
    ReloadTranslations();
    if (sceneLoaderUI) sceneLoaderUI->Init(game.spriteThumbnail);
    UpdateUi(!game.isAddressableContent, game.isAddressableContent, true, false);
}

void SecondaryGameTile::UpdateUi(bool upToDate, bool downloadable, bool showLoading, bool downloading) {
    if (sceneLoaderUI) {
        // The download view shows only for a downloadable game that is not up to date, so a
        // built-in game never shows it.
        sceneLoaderUI->gameObject().SetActive(!upToDate && downloadable);
        sceneLoaderUI->UpdateUi(showLoading, downloading);
    }
    if (sceneUpdateAvailableImage) sceneUpdateAvailableImage->SetActive(!upToDate && !downloading);
}

void SecondaryGameTile::UpdateDownloadingProgress(double downloadedMegabytes, double totalMegabytes, float fraction) {
    if (!sceneLoaderUI) return;
    // Progress that arrives while the view is hidden brings it up in its downloading form first.
    if (!sceneLoaderUI->gameObject().activeSelf()) {
        sceneLoaderUI->gameObject().SetActive(true);
        sceneLoaderUI->UpdateUi(false, true);
    }
    sceneLoaderUI->UpdateProgress(downloadedMegabytes, totalMegabytes, fraction);
}

void SecondaryGameTile::ReloadTranslations() {
    if (nameText && !_nameKey.empty()) nameText->SetText(I18n::Get(_nameKey));
}

platform::Observable<platform::Unit> SecondaryGameTile::OnClick() const {
    return button ? button->onClick() : platform::Observable<platform::Unit>::Never();
}

}  // namespace game

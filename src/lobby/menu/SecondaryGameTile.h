// One secondary game's tile in the lobby: its thumbnail and name, and for a downloadable game the
// download view (a loading overlay until its status is known, a progress panel while it downloads)
// and an update badge while the game needs a download.
#pragma once

#include <string>

#include "foundation/i18n/ITranslationsReloader.h"
#include "lobby/slots/SceneLoaderUI.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"

namespace game {

struct SecondaryGameData;

class SecondaryGameTile : public platform::Component, public ITranslationsReloader {
public:
    // Set by the tile's builder.
    platform::Ref<platform::Image> thumbnail;
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::GameObject> sceneUpdateAvailableImage;
    platform::Ref<SceneLoaderUI> sceneLoaderUI;

    void Initialize(const SecondaryGameData& game);
    void UpdateUi(bool upToDate, bool downloadable, bool showLoading, bool downloading);
    void UpdateDownloadingProgress(double downloadedMegabytes, double totalMegabytes, float fraction);
    platform::Observable<platform::Unit> OnClick() const;
    // The name follows a change of language.
    void ReloadTranslations() override;

private:
    std::string _nameKey;
};

}  // namespace game

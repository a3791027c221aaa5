// A button of the lobby's bottom bar: an icon, a subtitle (a translation key, or plain text) and a
// notification dot that the feature behind it may light.
#pragma once

#include <string>

#include "foundation/i18n/ITranslationsReloader.h"
#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"

namespace game {

class MainMenuBottomBarButton : public platform::Component, public ITranslationsReloader {
public:
    // Set by the lobby's builder.
    platform::Ref<platform::Image> iconImage;
    platform::Ref<platform::GameObject> infoDot;
    platform::Ref<platform::Text> subtitleText;
    platform::Ref<platform::Button> button;
    platform::Sprite iconSprite;
    bool subtitleIsLocalizedString = true;
    std::string subtitle;

    platform::Observable<platform::Unit> OnClickObservable() const;
    void SetInfoDotActive(bool active);
    void UpdateTextAndIcon();
    void ReloadTranslations() override { UpdateTextAndIcon(); }

protected:
    void Start() override { UpdateTextAndIcon(); }
};

}  // namespace game

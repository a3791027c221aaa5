// One skin of the skins gallery: its picture (or, for titles, the title drawn by gender), a check mark
// when the viewer owns it too, and a button whose every tap explains how the skin is obtained in a
// small "REQUIREMENTS" dialog. A view's object takes its skin's name, and the text view shows its
// picture and whether the viewer owns it. One kind of view per skin kind. Scene components; main thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/rewards/SkinCatalog.h"
#include "platform/engine/Component.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/TextView.h"
#include "profile/views/PlayerProfilePlayerIdentityView.h"
#include "server/skins/SkinModel.h"
#include "startup/profile/SkinRequirementsApplier.h"
#include "ui/buttons/KvButton.h"

namespace game {

class SkinGallerySkinView : public platform::Component, public platform::TextViewContent {
public:
    platform::Ref<platform::GameObject> checkMark;
    platform::Ref<platform::Image> skinImage;
    platform::Ref<KvButton> button;
    std::optional<SkinRequirementsApplier> requirementsApplier;

    // The asset is of the view's own kind; another kind draws nothing but keeps the mark and the tap.
    virtual void Initialize(const SkinsUserSkinResponse& skin, bool ownedByCurrentUser, std::optional<bool> gender,
                            const SkinAssetData& asset);
    // The asset's description when it has a key, else the requirements' own; the tap then shows it.
    void GetRequirements(const std::string& descriptionKey, const SkinRequirements& requirements,
                         std::optional<SkinObtainingType> obtainingType);
    // What the requirements dialog says.
    const std::string& RequirementsText() const { return _requirementsText; }

    std::vector<std::string> TextViewLines() const override;

protected:
    void OnDestroy() override { _click.Dispose(); }

    // The picture the view draws; none for a title, whose view describes itself.
    virtual bool DrawsPicture() const { return true; }

private:
    std::string _requirementsText;
    platform::Disposable _click;
    std::string _templateName;
};

class SkinGalleryAvatarView : public SkinGallerySkinView {
public:
    void Initialize(const SkinsUserSkinResponse& skin, bool ownedByCurrentUser, std::optional<bool> gender,
                    const SkinAssetData& asset) override;
};

class SkinGalleryFrameView : public SkinGallerySkinView {
public:
    void Initialize(const SkinsUserSkinResponse& skin, bool ownedByCurrentUser, std::optional<bool> gender,
                    const SkinAssetData& asset) override;
};

class SkinGalleryBackgroundView : public SkinGallerySkinView {
public:
    void Initialize(const SkinsUserSkinResponse& skin, bool ownedByCurrentUser, std::optional<bool> gender,
                    const SkinAssetData& asset) override;
};

class SkinGalleryTitleView : public SkinGallerySkinView {
public:
    platform::Ref<PlayerTitleView> titleView;

    void Initialize(const SkinsUserSkinResponse& skin, bool ownedByCurrentUser, std::optional<bool> gender,
                    const SkinAssetData& asset) override;

protected:
    bool DrawsPicture() const override { return false; }
};

}  // namespace game

// The entries of the edit-profile skin pages: one skin of the player's state, drawn grey when the
// player may not wear it. A tap on an available entry that is not selected selects it and sends its
// record on the entry's selection stream; any other tap, and a long press on an available entry,
// opens the "REQUIREMENTS" dialog that says how the skin is obtained. The four kinds draw an avatar,
// a frame, a background thumbnail or a title. An entry's object takes its skin's name, and the text
// view shows its picture and whether it is the selected one. Scene components; main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/TextView.h"
#include "profile/skins/SkinRaritySection.h"
#include "profile/views/PlayerProfilePlayerIdentityView.h"
#include "server/skins/SkinModel.h"
#include "startup/profile/SkinRequirementsApplier.h"
#include "ui/buttons/ButtonLongPressListener.h"
#include "ui/buttons/KvButton.h"

namespace game {

class EditProfileSelectable : public platform::Component, public platform::TextViewContent {
public:
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::GameObject> checkIcon;
    platform::Ref<KvButton> button;
    std::vector<platform::Ref<platform::UiEffect>> greyscaleEffectSkinElements;
    platform::Ref<ButtonLongPressListener> longPressListener;

    const std::optional<SkinsUserSkinResponse>& BoundSkin() const { return Skin; }
    bool IsSelected = false;

    virtual std::string GetRequirementsDescription() const;
    // Select, then the record on the selection stream.
    virtual void SelectSkin();
    virtual void Select();
    virtual void Unselect();

    // Unbound entries count as available.
    bool IsAvailable() const { return !Skin || Skin->available; }
    void OnSkinClick();
    void OnSkinLongPress();

    std::vector<std::string> TextViewLines() const override;

protected:
    void Awake() override;
    // Names the object after the bound skin.
    void NameAfterSkin();
    // The picture the entry draws; none for a title, whose view describes itself.
    virtual platform::Ref<platform::Image> DrawnPicture() const { return {}; }
    // Long press on and grey effects off exactly when available.
    void ApplyAvailability();
    virtual void PublishSelection() = 0;
    std::string DescriptionOr(const std::string& key) const;

    std::optional<SkinsUserSkinResponse> Skin;
    SkinRequirementsApplier _skinRequirementsApplier;

private:
    void ShowRequirementsDialog() const;

    std::string _templateName;
};

class SelectablePlayerAvatar : public EditProfileSelectable {
public:
    platform::Ref<platform::Image> avatarImage;

    void Init(const SkinsUserAvatarSkinResponse& avatar, const platform::Sprite& picture, std::string descriptionKey);
    void LoadUserSkin(const platform::Sprite& picture);
    const std::optional<SkinsUserAvatarSkinResponse>& BoundAvatar() const { return _avatar; }
    platform::Observable<SkinsUserAvatarSkinResponse> OnAvatarSelected() const { return _onAvatarSelected.AsObservable(); }
    std::string GetRequirementsDescription() const override;

protected:
    void PublishSelection() override;
    platform::Ref<platform::Image> DrawnPicture() const override { return avatarImage; }

private:
    std::optional<SkinsUserAvatarSkinResponse> _avatar;
    platform::Subject<SkinsUserAvatarSkinResponse> _onAvatarSelected;
    std::string _descriptionKey;
};

// An entry of one skin record (frames, backgrounds, titles), described by its asset's key when set.
class SelectableSkinEntry : public EditProfileSelectable {
public:
    platform::Observable<SkinsUserSkinResponse> OnSkinSelected() const { return _onSkinSelected.AsObservable(); }
    std::string GetRequirementsDescription() const override { return DescriptionOr(_descriptionKey); }

protected:
    void Bind(const SkinsUserSkinResponse& skin, std::string descriptionKey) {
        Skin = skin;
        _descriptionKey = std::move(descriptionKey);
        NameAfterSkin();
    }
    void PublishSelection() override {
        if (Skin) _onSkinSelected.OnNext(*Skin);
    }

private:
    platform::Subject<SkinsUserSkinResponse> _onSkinSelected;
    std::string _descriptionKey;
};

// A frame or background entry: one picture of the skin.
class SelectablePictureEntry : public SelectableSkinEntry {
public:
    void Init(const SkinsUserSkinResponse& skin, const platform::Sprite& picture, std::string descriptionKey);
    void LoadUserSkin(const platform::Sprite& picture);

protected:
    virtual platform::Ref<platform::Image> Picture() const = 0;
    platform::Ref<platform::Image> DrawnPicture() const override { return Picture(); }
};

class SelectablePlayerFrame : public SelectablePictureEntry {
public:
    platform::Ref<platform::Image> avatarFrame;

protected:
    platform::Ref<platform::Image> Picture() const override { return avatarFrame; }
};

class SelectablePlayerBackground : public SelectablePictureEntry {
public:
    platform::Ref<platform::Image> skinImage;
    platform::Ref<platform::GameObject> selectedFrameImage;

    void Select() override;
    void Unselect() override;

protected:
    platform::Ref<platform::Image> Picture() const override { return skinImage; }
};

class SelectablePlayerTitle : public SelectableSkinEntry {
public:
    platform::Ref<PlayerTitleView> playerTitleView;
    platform::Ref<platform::GameObject> padlockImage;

    void Init(const SkinsUserSkinResponse& skin, const TitleSkinAssetData& asset, std::optional<bool> gender,
              std::string descriptionKey);
    // Draws the title's text for the gender.
    void UpdateTitle(std::optional<bool> gender);

private:
    std::optional<TitleSkinAssetData> _titleSkinAssetData;
};

}  // namespace game

/*
 * Turns taps and long presses on a skin entry into a selection or a dialog, and draws the entry's
 * picture and availability. Each kind's Init stores the skin record first, since naming, drawing
 * and the availability test read it. Awake wires the gestures once. A tap then runs through
 * virtual methods, so each kind adds its own marks in Select and sends its own record in
 * PublishSelection. Selecting one entry does not unselect the others.
 */
#include "profile/skins/EditProfileSelectable.h"

#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonEnum.h"
#include "platform/rx/Unit.h"
#include "startup/common/Placeholders.h"
#include "ui/dialogs/DialogBuilder.h"

namespace game {

void EditProfileSelectable::Awake() {
    auto self = RefAs<EditProfileSelectable>();
    if (button)
        button->onClick()
            .Subscribe([self](platform::Unit) {
                if (self) self->OnSkinClick();
            })
            .AddTo(*this);
    if (longPressListener)
        longPressListener->OnLongPress()
            .Subscribe([self](platform::Unit) {
                if (self) self->OnSkinLongPress();
            })
            .AddTo(*this);
}

void EditProfileSelectable::NameAfterSkin() {
    if (!Skin) return;
    // The template's name is kept before the first rename, because a later Init finds the object
    // already renamed. With template "Entry" and nameless skins 7 and then 8, the names are
    // "Entry_7" and "Entry_8"; without the kept name the second would be "Entry_7_8".
    if (_templateName.empty()) _templateName = gameObject().name();
    gameObject().SetName(SkinObjectName(*Skin, _templateName));
}

std::vector<std::string> EditProfileSelectable::TextViewLines() const {
    std::string line;
    // A missing picture or an empty sprite adds nothing, so the result is one line such as "frame,
    // selected", just "selected", or no line at all.
    if (const auto picture = DrawnPicture(); picture && !picture->sprite().empty()) line = picture->sprite();
    if (IsSelected) line += line.empty() ? "selected" : ", selected";
    if (line.empty()) return {};
    return {line};
}

void EditProfileSelectable::ApplyAvailability() {
    const bool available = IsAvailable();
    if (longPressListener) longPressListener->SetEnabled(available);
    for (const auto& effect : greyscaleEffectSkinElements)
        if (effect) effect->SetEnabled(!available);
}

void EditProfileSelectable::OnSkinClick() {
    // A tap on the entry already selected goes to the dialog, so repeated taps do not publish the
    // same record again.
    if (IsAvailable() && !IsSelected)
        SelectSkin();
    else
        ShowRequirementsDialog();
}

void EditProfileSelectable::OnSkinLongPress() {
    // Tested here as well as through the disabled listener, so a direct call on an unavailable
    // entry does nothing.
    if (IsAvailable()) ShowRequirementsDialog();
}

void EditProfileSelectable::ShowRequirementsDialog() const {
    DialogBuilder(I18n::Get("REQUIREMENTS"), GetRequirementsDescription(), true)
        .Simple([] {}, "")
        .ShowCloseButton(true)
        .Show();
}

std::string EditProfileSelectable::GetRequirementsDescription() const {
    if (!Skin) return {};
    return _skinRequirementsApplier.GetRequirementsDescription(Skin->requirements, Skin->obtainingType);
}

std::string EditProfileSelectable::DescriptionOr(const std::string& key) const {
    // The base method is named explicitly because the overrides of GetRequirementsDescription call
    // this one; a virtual call would come back here without end when the key is empty.
    return key.empty() ? EditProfileSelectable::GetRequirementsDescription() : I18n::Get(key);
}

void EditProfileSelectable::SelectSkin() {
    // Marked before publishing, so that subscribers already find IsSelected true.
    Select();
    PublishSelection();
}

void EditProfileSelectable::Select() {
    IsSelected = true;
    if (checkIcon) checkIcon->SetActive(true);
}

void EditProfileSelectable::Unselect() {
    IsSelected = false;
    if (checkIcon) checkIcon->SetActive(false);
}

// ---- Avatar ----

void SelectablePlayerAvatar::Init(const SkinsUserAvatarSkinResponse& avatar, const platform::Sprite& picture,
                                  std::string descriptionKey) {
    // Must come before NameAfterSkin and ApplyAvailability: without Skin the first does nothing
    // and the second treats the entry as available.
    Skin = avatar.userSkin;
    _avatar = avatar;
    _descriptionKey = std::move(descriptionKey);
    NameAfterSkin();
    LoadUserSkin(picture);
    ApplyAvailability();
}

void SelectablePlayerAvatar::LoadUserSkin(const platform::Sprite& picture) {
    if (avatarImage) avatarImage->SetSprite(picture);
}

std::string SelectablePlayerAvatar::GetRequirementsDescription() const {
    // An avatar with a URL is described by its provider, ahead of any description key. A provider
    // that is absent or has no enum name fills the placeholder with an empty text.
    if (_avatar && !_avatar->avatarUrl.empty()) {
        std::string provider;
        if (_avatar->authProvider)
            if (const auto name = EnumToName(*_avatar->authProvider)) provider = std::string(*name);
        return FormatPlaceholders(I18n::Get("SKIN_REQUIREMENTS_PROVIDER"), {provider});
    }
    return DescriptionOr(_descriptionKey);
}

void SelectablePlayerAvatar::PublishSelection() {
    if (_avatar) _onAvatarSelected.OnNext(*_avatar);
}

// ---- Frame and background ----

void SelectablePictureEntry::Init(const SkinsUserSkinResponse& skin, const platform::Sprite& picture,
                                  std::string descriptionKey) {
    Bind(skin, std::move(descriptionKey));
    LoadUserSkin(picture);
    ApplyAvailability();
}

void SelectablePictureEntry::LoadUserSkin(const platform::Sprite& picture) {
    if (auto image = Picture()) image->SetSprite(picture);
}

void SelectablePlayerBackground::Select() {
    EditProfileSelectable::Select();
    if (selectedFrameImage) selectedFrameImage->SetActive(true);
}

void SelectablePlayerBackground::Unselect() {
    EditProfileSelectable::Unselect();
    if (selectedFrameImage) selectedFrameImage->SetActive(false);
}

// ---- Title ----

void SelectablePlayerTitle::Init(const SkinsUserSkinResponse& skin, const TitleSkinAssetData& asset,
                                 std::optional<bool> gender, std::string descriptionKey) {
    Bind(skin, std::move(descriptionKey));
    _titleSkinAssetData = asset;
    // Titles do not use ApplyAvailability: the padlock and the darkened text take the place of the
    // grey effects.
    const bool available = IsAvailable();
    if (longPressListener) longPressListener->SetEnabled(available);
    if (padlockImage) padlockImage->SetActive(!available);
    if (!available && checkIcon) checkIcon->SetActive(false);
    UpdateTitle(gender);
}

void SelectablePlayerTitle::UpdateTitle(std::optional<bool> gender) {
    // Does nothing before Init has stored the asset. Afterwards it can be called again with
    // another gender, as the asset is kept.
    if (!playerTitleView || !_titleSkinAssetData) return;
    playerTitleView->Init(*_titleSkinAssetData, gender);
    // Drawn first, then darkened: drawing sets the title's own colours.
    if (!IsAvailable()) playerTitleView->DarkenTitleSkin();
}

}  // namespace game

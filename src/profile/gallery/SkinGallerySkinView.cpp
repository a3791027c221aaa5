/*
 * Fills one gallery cell: the base view sets the object name, the owned mark and the requirements
 * dialog, and each derived view then adds the picture or title of its kind. The derived Initialize
 * methods call the base first and cast the asset to their own type; an asset of another type
 * leaves the picture or title untouched.
 */
#include "profile/gallery/SkinGallerySkinView.h"

#include "foundation/i18n/I18n.h"
#include "profile/skins/SkinRaritySection.h"
#include "ui/dialogs/DialogBuilder.h"

namespace game {

void SkinGallerySkinView::Initialize(const SkinsUserSkinResponse& skin, bool ownedByCurrentUser,
                                     std::optional<bool>, const SkinAssetData& asset) {
    // The name is remembered on the first call only. A second Initialize then builds on the
    // template's name, not on the one SetName gave the object before.
    if (_templateName.empty()) _templateName = gameObject().name();
    gameObject().SetName(SkinObjectName(skin, _templateName));
    if (checkMark) checkMark->SetActive(ownedByCurrentUser);
    requirementsApplier.emplace();
    GetRequirements(asset.DescriptionI18NKey(), skin.requirements, skin.obtainingType);
}

// Joins the sprite name and the owned mark into one line: sprite "a" with the mark active gives
// "a, owned", the mark alone gives "owned", and neither gives no line at all.
std::vector<std::string> SkinGallerySkinView::TextViewLines() const {
    std::string line;
    if (DrawsPicture() && skinImage && !skinImage->sprite().empty()) line = skinImage->sprite();
    if (checkMark && checkMark->activeSelf()) line += line.empty() ? "owned" : ", owned";
    if (line.empty()) return {};
    return {line};
}

void SkinGallerySkinView::GetRequirements(const std::string& descriptionKey, const SkinRequirements& requirements,
                                          std::optional<SkinObtainingType> obtainingType) {
    if (!requirementsApplier) requirementsApplier.emplace();
    // The asset's own description key takes precedence; the text is derived from the requirements
    // and the obtaining type only when that key is empty.
    _requirementsText = descriptionKey.empty()
                            ? requirementsApplier->GetRequirementsDescription(requirements, obtainingType)
                            : I18n::Get(descriptionKey);
    // The old subscription is dropped before a new one is made, so a cell initialized twice opens
    // one dialog per click, not two.
    _click.Dispose();
    if (!button) return;
    _click = button->onClick().Subscribe([this](platform::Unit) {
        // The text is read from the member at the time of the click, so the dialog shows what the
        // latest GetRequirements call stored.
        DialogBuilder(I18n::Get("REQUIREMENTS"), _requirementsText, true).Simple([] {}, "").Show();
    });
}

void SkinGalleryAvatarView::Initialize(const SkinsUserSkinResponse& skin, bool owned, std::optional<bool> gender,
                                       const SkinAssetData& asset) {
    SkinGallerySkinView::Initialize(skin, owned, gender, asset);
    if (const auto* avatar = dynamic_cast<const AvatarAssetData*>(&asset); avatar && skinImage)
        skinImage->SetSprite(avatar->Avatar());
}

void SkinGalleryFrameView::Initialize(const SkinsUserSkinResponse& skin, bool owned, std::optional<bool> gender,
                                      const SkinAssetData& asset) {
    SkinGallerySkinView::Initialize(skin, owned, gender, asset);
    if (const auto* frame = dynamic_cast<const FrameSkinAssetData*>(&asset); frame && skinImage)
        skinImage->SetSprite(frame->Frame());
}

void SkinGalleryBackgroundView::Initialize(const SkinsUserSkinResponse& skin, bool owned, std::optional<bool> gender,
                                           const SkinAssetData& asset) {
    SkinGallerySkinView::Initialize(skin, owned, gender, asset);
    if (const auto* background = dynamic_cast<const BackgroundSkinAssetData*>(&asset); background && skinImage)
        skinImage->SetSprite(background->Thumbnail());
}

// The one view here that uses the gender: it passes it on to the title view, while the base class
// ignores it.
void SkinGalleryTitleView::Initialize(const SkinsUserSkinResponse& skin, bool owned, std::optional<bool> gender,
                                      const SkinAssetData& asset) {
    SkinGallerySkinView::Initialize(skin, owned, gender, asset);
    if (const auto* title = dynamic_cast<const TitleSkinAssetData*>(&asset); title && titleView)
        titleView->Init(*title, gender);
}

}  // namespace game

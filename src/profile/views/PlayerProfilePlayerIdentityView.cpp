/*
 * Shows the displayed player's avatar, id, nickname and title. PlayerProfilePlayerIdentityView
 * spreads the profile over the pages and looks up the title skin, which it hands to
 * PlayerTitleView together with the gender. PlayerTitleView draws the text and passes the same
 * skin to its frame.
 */
#include "profile/views/PlayerProfilePlayerIdentityView.h"

#include "foundation/i18n/I18n.h"
#include "startup/profile/SkinsManager.h"

namespace game {

void PlayerTitleView::Init(const TitleSkinAssetData& asset, std::optional<bool> gender) {
    if (titleSkinText) {
        // An unknown gender uses the male key; only an explicit false picks the female one.
        titleSkinText->SetText(I18n::Get(gender == false ? asset.I18nKeyFemale() : asset.I18NKeyMale()));
        titleSkinText->SetColorGradient(
            platform::VertexGradient{asset.MainColor(), asset.MainColor(), asset.AccentColor(), asset.AccentColor()});
    }
    if (playerTitleFrame) playerTitleFrame->Init(asset);
}

void PlayerTitleView::DarkenTitleSkin() {
    if (playerTitleFrame) playerTitleFrame->DarkenFrame();
    if (!titleSkinText) return;
    // Starts from the current colour, so each further call halves the text again: 1 becomes 0.5,
    // then 0.25.
    const auto c = titleSkinText->color();
    titleSkinText->SetColor({c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 1});
}

void PlayerProfilePlayerIdentityView::UpdateView(const UserProfile& profile) {
    for (const auto& view : {playerAvatarView, playerAvatarViewStats, playerAvatarViewSkinsGallery})
        if (view) view->Bind(profile.id, profile.defaultProfilePictureId.Value(), profile.frameId.Value(), profile.avatar);
    if (playerIdText) playerIdText->SetText("#" + std::to_string(profile.id));
    const auto nickname = platform::EscapeRichText(profile.nick.Value());
    for (const auto& text : {playerNicknameText, playerNicknameTextStats, playerNicknameTextSkinsGallery})
        if (text) text->SetText(nickname);
    auto titles = titleSkinAssetsRepository;
    // The manager's repository is used only when none was set on the view. With neither, the title
    // keeps what it last showed, while the avatars and names above are already updated.
    if (!titles && SkinsManager::instanceExists()) titles = SkinsManager::instance()->titlesRepo;
    if (titles && playerTitle) playerTitle->Init(titles->GetSkinAssetById(profile.playerTitleId.Value()), profile.gender);
}

}  // namespace game

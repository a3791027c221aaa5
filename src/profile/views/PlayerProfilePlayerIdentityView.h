// Who the displayed player is: their avatar in its frame, "#id", nickname (escaped: players type it)
// and title on every page of the window, and the title view that the edit-profile and gallery pages
// use too (its text by gender in the title's colours over its frame and badge). Scene components;
// main thread.
#pragma once

#include <memory>
#include <optional>

#include "foundation/model/User.h"
#include "foundation/skins/SkinAssetsRepository.h"
#include "platform/engine/Component.h"
#include "platform/toolkit/Text.h"
#include "startup/profile/PlayerAvatarView.h"
#include "ui/decorations/PlayerDecorations.h"

namespace game {

class PlayerTitleView : public platform::Component {
public:
    platform::Ref<PlayerTitleFrame> playerTitleFrame;
    platform::Ref<platform::Text> titleSkinText;

    void Init(const TitleSkinAssetData& asset, std::optional<bool> gender);
    // Frame and badge at half brightness, the text's colour halved and opaque.
    void DarkenTitleSkin();
};

class PlayerProfilePlayerIdentityView : public platform::Component {
public:
    platform::Ref<platform::Text> playerNicknameText;
    platform::Ref<platform::Text> playerIdText;
    platform::Ref<PlayerTitleView> playerTitle;
    platform::Ref<PlayerAvatarView> playerAvatarView;
    platform::Ref<PlayerAvatarView> playerAvatarViewStats;
    platform::Ref<platform::Text> playerNicknameTextStats;
    platform::Ref<PlayerAvatarView> playerAvatarViewSkinsGallery;
    platform::Ref<platform::Text> playerNicknameTextSkinsGallery;
    // None: SkinsManager's.
    std::shared_ptr<const TitleSkinAssetsRepository> titleSkinAssetsRepository;

    void UpdateView(const UserProfile& profile);
};

}  // namespace game

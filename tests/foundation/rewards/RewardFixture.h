// The reward tests' world: the shipped language files with English selected in the English culture,
// and a skin catalogue of one skin of each kind, a title, and a title-kind skin without title keys.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "platform/services/Culture.h"
#include "platform/services/Resources.h"
#include "support/FrameDriver.h"
#include "foundation/rewards/SkinCatalog.h"

namespace rewardtest {

struct PlainSkin : game::SkinAssetData {
    explicit PlainSkin(game::SkinType kind, std::int32_t skinId, std::int32_t skinOrder) : kind(kind) {
        id = skinId;
        order = skinOrder;
    }
    game::SkinType SkinType() const override { return kind; }
    game::SkinType kind;
};

// Skin ids of the catalogue.
inline constexpr std::int32_t kAvatar = 21, kFrame = 22, kBackground = 23, kTitle = 24, kBareTitle = 25;
inline constexpr std::int32_t kAvatarLate = 26, kAvatarEarly = 27;

class RewardTest : public ::testing::Test {
protected:
    RewardTest() : previousCulture_(platform::CultureInfo::CurrentCulture()) {
        frames.engine().Service<platform::Resources>().SetRoot(KV_DATA_DIR);
        platform::GameObject::Create("I18n")->AddComponent<game::I18n>();
        platform::CultureInfo::SetCurrentCulture(platform::CultureInfo::GetCultureInfo("en"));
        auto title = std::make_shared<game::TitleSkinAssetData>();
        title->id = kTitle;
        title->i18nKeyMale = "INFORMATION";     // any shipped keys: the test needs two known texts
        title->i18nKeyFemale = "COMING_SOON";
        skins_ = {{kAvatar, std::make_shared<PlainSkin>(game::SkinType::AVATAR, kAvatar, 0)},
                  {kFrame, std::make_shared<PlainSkin>(game::SkinType::FRAME, kFrame, 0)},
                  {kBackground, std::make_shared<PlainSkin>(game::SkinType::BACKGROUND, kBackground, 0)},
                  {kTitle, title},
                  {kBareTitle, std::make_shared<PlainSkin>(game::SkinType::PLAYER_TITLE, kBareTitle, 0)},
                  {kAvatarLate, std::make_shared<PlainSkin>(game::SkinType::AVATAR, kAvatarLate, 5)},
                  {kAvatarEarly, std::make_shared<PlainSkin>(game::SkinType::AVATAR, kAvatarEarly, 1)}};
        game::SkinCatalog::Current().SetLookup([this](std::int32_t id) -> std::shared_ptr<const game::SkinAssetData> {
            auto it = skins_.find(id);
            return it == skins_.end() ? nullptr : it->second;
        });
    }
    ~RewardTest() override {
        platform::CultureInfo::SetCurrentCulture(previousCulture_);
        game::GameData::Reset();
    }

    // The signed-in player's gender, as the skin texts read it.
    void SignInWithGender(std::optional<bool> gender) {
        auto user = std::make_shared<game::User>();
        user->profile.emplace();
        user->profile->gender = gender;
        game::GameData::User() = user;
    }

    testsupport::FrameDriver frames;

private:
    platform::CultureInfo previousCulture_;
    std::map<std::int32_t, std::shared_ptr<const game::SkinAssetData>> skins_;
};

}  // namespace rewardtest

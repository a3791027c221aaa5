// Skin assets by id with their default and placeholder, the generic lookup across kinds, the shipped
// configuration and its checks, and the built-in avatars.
#include <gtest/gtest.h>

#include <fstream>

#include "ProfileFixture.h"
#include "foundation/content/AddressableAssetsManager.h"
#include "foundation/rewards/SkinCatalog.h"
#include "platform/services/OnDemandContent.h"
#include "startup/profile/DefaultAvatarsManager.h"
#include "startup/profile/SkinAssetsLoader.h"
#include "startup/profile/SkinsManager.h"
#include "support/TempDir.h"

using namespace game;
using platform::GameObject;
using platform::LogLevel;

namespace {

class SkinAssets : public profiletest::ProfileTest {};

// A frame repository with distinct default and placeholder pictures and the one skin 103, so each
// outcome of a lookup can be told apart by name.
FrameAssetsRepository Frames() {
    FrameAssetsRepository frames;
    frames.defaultAsset.frame = "frame_default";
    frames.placeholderAsset.frame = "frame_placeholder";
    FrameSkinAssetData gold(103);
    gold.frame = "frame_gold";
    frames.skinAssets = {gold};
    return frames;
}

}  // namespace

// Catches 0 read as an ordinary id, and an unknown id coming back as none instead of the placeholder.
TEST_F(SkinAssets, ZeroIsTheDefaultAndAnythingUnknownThePlaceholder) {
    const auto frames = Frames();
    struct Case {
        std::optional<std::int32_t> id;
        const char* frame;
    } cases[] = {{0, "frame_default"}, {103, "frame_gold"}, {std::nullopt, "frame_placeholder"},
                 {77, "frame_placeholder"}, {-1, "frame_placeholder"}};
    // The -999 merely labels the case without an id in a failure message; it is none of the ids
    // looked up.
    for (const auto& c : cases) EXPECT_EQ(frames.GetSkinAssetById(c.id).Frame(), c.frame) << c.id.value_or(-999);
    // The lookup without fallback searches the skins alone, so 0 gives null even though a default
    // asset is set.
    EXPECT_EQ(frames.GetSkinAssetByIdNoFallback(0), nullptr);
    EXPECT_EQ(frames.GetSkinAssetByIdNoFallback(std::nullopt), nullptr);
    ASSERT_NE(frames.GetSkinAssetByIdNoFallback(103), nullptr);
}

// Catches the kinds asked in another order, a fallback used by the generic lookup, and the reward
// catalogue left without the manager's lookup.
TEST_F(SkinAssets, TheGenericLookupAsksAvatarsFramesBackgroundsThenTitles) {
    auto frames = std::make_shared<FrameAssetsRepository>(Frames());
    auto backgrounds = std::make_shared<BackgroundAssetsRepository>();
    // Id 103 is in the frames as well, so it shows which kind is asked first, while 54 exists as a
    // background alone and shows that the search goes on past the frames.
    backgrounds->skinAssets = {BackgroundSkinAssetData(103), BackgroundSkinAssetData(54)};
    auto object = GameObject::Create("Skins");
    // The manager is kept inactive until its four repositories are set, so that it does not start
    // up without them.
    object->SetActive(false);
    auto manager = object->AddComponent<SkinsManager>();
    manager->avatarsRepo = std::make_shared<AvatarAssetsRepository>();
    manager->framesRepo = frames;
    manager->backgroundsRepo = backgrounds;
    manager->titlesRepo = std::make_shared<TitleSkinAssetsRepository>();
    object->SetActive(true);

    ASSERT_TRUE(manager->GetGenericSkinAssetDataById(103));
    // Both repositories know 103 and the frame is returned, because frames come before
    // backgrounds.
    EXPECT_EQ(manager->GetGenericSkinAssetDataById(103)->SkinType(), SkinType::FRAME);
    EXPECT_EQ(manager->GetGenericSkinAssetDataById(54)->SkinType(), SkinType::BACKGROUND);
    // The default does not count as a hit here: 0 gives null just as the unknown 999 does.
    EXPECT_EQ(manager->GetGenericSkinAssetDataById(0), nullptr);
    EXPECT_EQ(manager->GetGenericSkinAssetDataById(999), nullptr);
    // The catalogue is not filled by the test; its lookup works because the manager became active.
    // A frame's thumbnail is the frame picture itself.
    ASSERT_TRUE(SkinCatalog::Find(103));
    EXPECT_EQ(SkinCatalog::Find(103)->Thumbnail(), "frame_gold");
}

// Catches a background without a picture reference failing instead of showing the default.
TEST_F(SkinAssets, ABackgroundWithoutAPictureLogsAndLoadsTheDefault) {
    GameObject::Create("Content")->AddComponent<AddressableAssetsManager>();
    BackgroundAssetsRepository backgrounds;
    backgrounds.defaultAsset.background = "background_default";
    // Skin 7 is present but has no picture reference, which is handled and logged like a skin that
    // was not found.
    backgrounds.skinAssets = {BackgroundSkinAssetData(7)};
    std::optional<platform::Sprite> picture;
    auto load = backgrounds.LoadBackground(7).Subscribe([&](const platform::Sprite& p) { picture = p; });
    // The warning is due on subscribing, while the picture is given three frames to arrive.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Background skin #7 not found. Returned default skin"));
    frames.Tick(3);
    EXPECT_EQ(picture, "background_default");
}

// Catches broken sample data: every kind must load with its default, placeholder and skins of each
// rarity, without a logged error.
TEST_F(SkinAssets, TheShippedSkinsLoadCleanly) {
    // The files come from the shipped data folder that the fixture set as the resource root, so
    // the ids and names below have to change along with that data.
    const auto shipped = SkinAssetsLoader::LoadRepositories();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(shipped.avatars->GetSkinAssetById(0).Avatar(), "avatar_default");
    EXPECT_EQ(shipped.avatars->GetSkinAssetById(-1).Avatar(), "avatar_placeholder");
    EXPECT_GE(shipped.frames->Skins().size(), 4u);
    EXPECT_FALSE(shipped.backgrounds->GetSkinAssetById(41).BackgroundAssetReference().empty());
    EXPECT_EQ(shipped.titles->GetSkinAssetById(203).TitleFrameBadge(), "title_badge_gold");
    // A title has a badge but gives an empty thumbnail, so code that draws thumbnails has to cope
    // with an empty name.
    EXPECT_EQ(shipped.titles->GetSkinAssetById(203).Thumbnail(), "");
    const auto avatars = SkinAssetsLoader::LoadDefaultAvatars();
    // The log is not cleared in between, so this count covers the repositories and the built-in
    // avatars together.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_FALSE(avatars.playerAvatars->Skins().empty());
    EXPECT_FALSE(avatars.clubAvatars.clubAvatars.empty());
}

// Catches a repeated id or a missing default failing a later lookup instead of being reported when read.
TEST_F(SkinAssets, ARepeatedIdIsDroppedAndAMissingPlaceholderReportedWhenRead) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.path() / "skins");
    // Just the frames file is written, so the same load also shows what happens to a kind whose
    // file is missing. Its three skins are an id, the same id again, and an id that is no number.
    std::ofstream(dir.path() / "skins" / "frames.json")
        << R"({"default":{"id":0,"frame":"d"},"skins":[{"id":5,"frame":"first"},{"id":5,"frame":"second"},{"id":"x"}]})";
    // This replaces the root set by the fixture and has to come before the load, which reads from
    // the root in force at that time.
    frames.engine().Service<platform::Resources>().SetRoot(dir.path());
    const auto loaded = SkinAssetsLoader::LoadRepositories();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Skin file skins/frames: repeated id 5 dropped"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Skin file skins/frames has no placeholder asset"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Skin file skins/avatars is missing"));
    // Of the three entries one is left: the second 5 is dropped as a repeat and the entry with a
    // text id is not kept either. The first of two equal ids wins.
    EXPECT_EQ(loaded.frames->Skins().size(), 1u);
    EXPECT_EQ(loaded.frames->GetSkinAssetById(5).Frame(), "first");
    // With no placeholder in the file an unknown id still gets an asset, one with an empty picture
    // name, so the caller has no null to handle.
    EXPECT_EQ(loaded.frames->GetSkinAssetById(6).Frame(), "");
    // A missing file likewise leaves a usable, empty repository behind instead of a null pointer.
    EXPECT_EQ(loaded.avatars->GetSkinAssetById(3).Avatar(), "");
}

// Covers the four kinds the factory can make; a new kind has to be added both there and in this
// list to be tested.
TEST_F(SkinAssets, TheFactoryMakesEachKindWithWhiteColoursAndRefusesAnyOther) {
    for (auto kind : {SkinType::AVATAR, SkinType::FRAME, SkinType::BACKGROUND, SkinType::PLAYER_TITLE}) {
        auto asset = SkinAssetDataFactory::CreateAssetDataByType(kind, 9);
        EXPECT_EQ(asset->SkinType(), kind);
        EXPECT_EQ(asset->Id(), 9);
    }
    auto title = std::dynamic_pointer_cast<TitleSkinAssetData>(SkinAssetDataFactory::CreateAssetDataByType(SkinType::PLAYER_TITLE, 1));
    EXPECT_EQ(title->AccentColor(), (platform::Color{1, 1, 1, 1}));
    // The cast makes a value outside the four kinds, which has to throw instead of giving back a
    // null asset.
    EXPECT_THROW(SkinAssetDataFactory::CreateAssetDataByType(static_cast<SkinType>(7), 1), std::out_of_range);
}

TEST_F(SkinAssets, UnknownBuiltInAvatarsGiveTheDefaultPictures) {
    // The lookups below are static, so the component is added first to have the built-in avatars
    // loaded for them.
    GameObject::Create("Avatars")->AddComponent<DefaultAvatarsManager>();
    EXPECT_EQ(DefaultAvatarsManager::GetDefaultPlayerAvatarById(3), "avatar_3");
    EXPECT_EQ(DefaultAvatarsManager::GetDefaultPlayerAvatarById(4242), "avatar_default");
    EXPECT_EQ(DefaultAvatarsManager::GetDefaultClubAvatarById(2), "club_avatar_2");
    // Club avatars fall back to a default of their own, separate from the players', and a negative
    // id is treated like any unknown one.
    EXPECT_EQ(DefaultAvatarsManager::GetDefaultClubAvatarById(-8), "club_avatar_default");
    // The count is tied to the shipped club avatars and changes when that file gains or loses one.
    EXPECT_EQ(DefaultAvatarsManager::GetAllDefaultClubAvatars().size(), 3u);
}

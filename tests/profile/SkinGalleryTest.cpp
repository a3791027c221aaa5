// The skins gallery page of the profile window as its layout builds it: the count rows against the
// viewer's, the rarity sections, the order and marks of the skins, the placeholder of unknown ids and
// the requirements dialog of every tap.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/i18n/I18n.h"
#include "profile/gallery/SkinGalleryPage.h"
#include "profile/support/ProfileWindowFixture.h"

using namespace game;
using platform::Ref;

namespace {

class SkinGallery : public profiletest::ProfileWindowTest {
protected:
    SkinGallery() {
        window = WindowsSpawner::instance()->OpenWindow(PlayerProfileWindowTemplate());
        page = window->RefAs<PlayerProfileManager>()->skinGalleryPage;
        auto avatars = std::make_shared<AvatarAssetsRepository>();
        avatars->defaultAsset = AvatarAssetData(0, "avatar_default");
        avatars->placeholderAsset = AvatarAssetData(-1, "avatar_placeholder");
        for (int id : {1, 2, 3}) {
            AvatarAssetData asset(id, "avatar_" + std::to_string(id));
            asset.order = 4 - id;  // the repository lists 3, 2, 1
            avatars->skinAssets.push_back(asset);
        }
        avatars->skinAssets[1].descriptionI18nKey = "GUEST";
        page->avatarsRepository = avatars;
        frames.Tick(2);
    }

    static SkinsShowcaseUserSkinResponse Skin(std::int32_t id, std::optional<SkinRarity> rarity, bool owned,
                                              bool available = true) {
        SkinsShowcaseUserSkinResponse entry;
        entry.skin.id = id;
        entry.skin.rarity = rarity;
        entry.skin.available = available;
        entry.skin.requirements.minLevel = 20;
        entry.ownedByCurrentUser = owned;
        return entry;
    }

    // The skin views of a section, in their order.
    static std::vector<Ref<SkinGallerySkinView>> Views(const Ref<SkinRaritySection>& section) {
        std::vector<Ref<SkinGallerySkinView>> views;
        for (const auto& child : section->skinsContainer->children())
            views.push_back(child->GetComponent<SkinGallerySkinView>());
        return views;
    }

    Ref<IPlayerProfileWindow> window;
    Ref<SkinGalleryPage> page;
};

}  // namespace

// Catches the comparison read the wrong way round (the viewer's count against the shown player's),
// and a comparison shown on the own profile.
TEST_F(SkinGallery, CountRowsCompareTheViewerWithTheShownPlayer) {
    struct Case {
        std::int32_t shown, viewer;
        ComparisonResult expected;
    } cases[] = {{12, 7, ComparisonResult::SMALLER}, {7, 12, ComparisonResult::GREATER}, {9, 9, ComparisonResult::EQUAL}};
    for (const auto& c : cases)
        EXPECT_EQ(SkinGallerySubPage::Compare(c.viewer, c.shown), c.expected) << c.shown << " against " << c.viewer;

    SkinsShowcaseResponse showcase;
    showcase.frames.showcaseUserSkinCount = 12;
    showcase.frames.currentUserSkinCount = 7;
    page->Initialize(showcase, PlayerProfileVisibilityMode::STRANGER, true);
    const auto& row = page->framesPage->skinStatsRow;
    EXPECT_EQ(row->statNameText->text(), I18n::Get("GALLERY_FRAMES"));
    EXPECT_EQ(row->statValueText->text(), "12");
    EXPECT_TRUE(row->localUserStatsContainer->activeSelf());
    EXPECT_TRUE(row->localUserDownValueText->gameObject().parent()->activeSelf()) << "the viewer has fewer";
    EXPECT_NE(row->localUserDownValueText->text().find(" 7"), std::string::npos);

    auto own = WindowsSpawner::instance()->OpenWindow(PlayerProfileWindowTemplate())->RefAs<PlayerProfileManager>();
    own->skinGalleryPage->Initialize(showcase, PlayerProfileVisibilityMode::SELF, true);
    EXPECT_EQ(own->skinGalleryPage->framesPage->skinStatsRow->statValueText->text(), "12");
    EXPECT_FALSE(own->skinGalleryPage->framesPage->skinStatsRow->localUserStatsContainer->activeSelf());
}

// Catches skins in the wrong section or order, a missing or stray check mark, an unknown id drawn with
// nothing, and sections left showing without a skin.
TEST_F(SkinGallery, SkinsGoToTheirRaritySectionsInListOrderWithMarks) {
    SkinsShowcaseResponse showcase;
    showcase.avatars.showcaseUserSkins = {Skin(1, SkinRarity::EPIC, false), Skin(3, SkinRarity::EPIC, true),
                                         Skin(2, SkinRarity::EPIC, true, false), Skin(99, std::nullopt, false)};
    page->Initialize(showcase, PlayerProfileVisibilityMode::STRANGER, std::nullopt);
    const auto& sections = page->avatarsPage->raritySectionsList;
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_TRUE(sections[0]->gameObject().activeSelf()) << "no rarity is COMMON";
    EXPECT_FALSE(sections[1]->gameObject().activeSelf()) << "an empty section hides";
    EXPECT_TRUE(sections[2]->gameObject().activeSelf());
    EXPECT_FALSE(sections[3]->gameObject().activeSelf());

    const auto epic = Views(sections[2]);
    ASSERT_EQ(epic.size(), 3u);
    // Available ones first in the repository's order (3 before 1), the unavailable one last.
    EXPECT_EQ(epic[0]->skinImage->sprite(), "avatar_3");
    EXPECT_EQ(epic[1]->skinImage->sprite(), "avatar_1");
    EXPECT_EQ(epic[2]->skinImage->sprite(), "avatar_2");
    EXPECT_TRUE(epic[0]->checkMark->activeSelf());
    EXPECT_FALSE(epic[1]->checkMark->activeSelf());
    EXPECT_TRUE(epic[2]->checkMark->activeSelf());
    const auto common = Views(sections[0]);
    ASSERT_EQ(common.size(), 1u);
    EXPECT_EQ(common[0]->skinImage->sprite(), "avatar_placeholder");

    for (const auto& kind : {page->framesPage, page->backgroundsPage, page->playerTitlesPage})
        for (const auto& section : kind->raritySectionsList) EXPECT_FALSE(section->gameObject().activeSelf());
}

// Catches a tap that opens nothing (owned or not), and the asset's own description not used.
TEST_F(SkinGallery, EveryTapOpensTheRequirementsDialog) {
    SkinsShowcaseResponse showcase;
    showcase.avatars.showcaseUserSkins = {Skin(3, SkinRarity::RARE, true), Skin(2, SkinRarity::RARE, false)};
    page->Initialize(showcase, PlayerProfileVisibilityMode::SELF, std::nullopt);
    SelectTab(window, "SkinsGalleryTab");
    const auto views = Views(page->avatarsPage->raritySectionsList[1]);
    ASSERT_EQ(views.size(), 2u);
    const std::string generated = SkinRequirementsApplier().GetRequirementsDescription(showcase.avatars.showcaseUserSkins[0].skin.requirements, std::nullopt);
    ASSERT_FALSE(generated.empty());
    const std::string texts[] = {generated, I18n::Get("GUEST")};
    for (int i = 0; i < 2; ++i) {
        Click(views[static_cast<std::size_t>(i)]->button);
        frames.Tick(2);
        const auto dialogs = Dialogs();
        ASSERT_EQ(dialogs.size(), static_cast<std::size_t>(i + 1));
        EXPECT_EQ(dialogs.back()->titleText->text(), I18n::Get("REQUIREMENTS"));
        EXPECT_EQ(dialogs.back()->messageText->text(), texts[i]);
    }
}

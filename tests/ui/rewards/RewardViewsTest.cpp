// Reward views, their icons and plugins, and the duplicate morph, ticked on the test clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/i18n/I18n.h"
#include "foundation/rewards/SkinCatalog.h"
#include "platform/engine/GameObject.h"
#include "support/UiTestScene.h"
#include "ui/animations/CurrencyAcquisitionAnimation.h"
#include "ui/rewards/RewardsTemplates.h"
#include "ui/support/UiFixture.h"

using namespace game;
using platform::Ref;

namespace {

// Counts what a view tells its plugins.
class CountingPlugin : public RewardViewPlugin {
public:
    // Whole rewards and single components are tallied apart, so a test can tell which of the two
    // callbacks a bind reached.
    int rewards = 0;
    std::vector<RewardComponent> components;
    void OnRewardBound(const Reward&) override { ++rewards; }
    void OnRewardComponentBound(const RewardComponent& component) override { components.push_back(component); }
};


class RewardViews : public uitest::UiFixture {
protected:
    // Instantiates the template under the fixture's windows, adds the counter to the plugins the
    // view already has, and lets one frame pass before the caller binds anything.
    Ref<RewardView> View(std::shared_ptr<const RewardTypeIconResources> icons = DefaultRewardIcons()) {
        auto view = RewardViewTemplate(std::move(icons)).Instantiate(ui.windows);
        // Each call replaces counting, so a test that makes a second view can no longer read the
        // first view's counts through it.
        counting = view->gameObject().AddComponent<CountingPlugin>();
        // auto takes a copy of the list, so the additions reach the view through SetPlugins below.
        auto plugins = view->plugins();
        plugins.push_back(counting);
        plugins.push_back(counting);  // repeats are dropped
        view->SetPlugins(plugins);
        frames.Tick();
        return view;
    }
    static bool Shown(const Ref<platform::Button>& button) { return button->gameObject().activeSelf(); }
    // The plugin is dereferenced without a check, so the view must carry it; views built by
    // RewardViewTemplate are expected to.
    static Ref<platform::Button> PreviewButton(const RewardView& view) {
        return view.GetComponent<RewardPreviewRewardViewPlugin>()->rewardPreviewButton;
    }
    static Ref<platform::Button> ProbabilitiesButton(const RewardView& view) {
        return view.GetComponent<LootboxPropabilitiesPreviewRewardViewPlugin>()->propabilitiesWindowButton;
    }

    // Counter of the view made last by View(); empty until that has run.
    Ref<CountingPlugin> counting;
};

// The tests here depend on the components alone, so the two leading fields stay zero.
Reward Of(std::vector<RewardComponent> components) { return Reward{0, 0, std::move(components)}; }

}  // namespace

// Catches a whole reward shown with the wrong chest or text, or the wrong plugin buttons.
TEST_F(RewardViews, ARewardOfSeveralComponentsShowsItsChestAndCount) {
    auto view = View();
    // The counter was pushed twice but counts once, beside the two plugins the view already had.
    ASSERT_EQ(view->plugins().size(), 3u);
    const auto reward = Of({{RewardType::COINS, 5}, {RewardType::TOKENS, 2}, {RewardType::AD_COUPON, 1}});
    view->BindReward(reward);
    // The text counts components and not their amounts: 5, 2 and 1 give 3 items, not 8.
    EXPECT_EQ(view->Text()->text(), "3 items");
    EXPECT_EQ(view->iconImage->sprite(), "reward_chest_3");
    EXPECT_TRUE(Shown(PreviewButton(*view)));
    EXPECT_FALSE(Shown(ProbabilitiesButton(*view)));
    EXPECT_EQ(counting->rewards, 1);
    EXPECT_EQ(view->ComponentData(), "Not a single component reward");

    // A chest list shorter than the count gives its last chest.
    auto icons = std::make_shared<RewardTypeIconResources>(*DefaultRewardIcons());
    // The last index is 2, so a reward of three components asks for more than the list holds and
    // gets chest_2.
    icons->chestsByNumberOfRewards = {"", "", "chest_2"};
    auto shortList = View(icons);
    shortList->BindReward(reward);
    EXPECT_EQ(shortList->iconImage->sprite(), "chest_2");
}

// Catches an empty reward shown as a chest, or plugins told of a reward of nothing.
TEST_F(RewardViews, AnEmptyRewardShowsTheMissAndTellsNoPlugin) {
    auto view = View();
    view->BindReward(Of({}));
    EXPECT_EQ(view->iconImage->sprite(), "reward_empty");
    // The expected text is built through I18n, so the check does not depend on the wording of the
    // translation.
    EXPECT_EQ(view->Text()->text(), I18n::Get("MISHIT") + "!");
    EXPECT_EQ(counting->rewards, 0);
    EXPECT_TRUE(counting->components.empty());
}

// Catches the replacement shown at once, the morph started twice, or no currency flight.
TEST_F(RewardViews, ADuplicateShowsFirstThenMorphsIntoItsReplacementWithAFlight) {
    // The scene's own flight, with this test's icons.
    ASSERT_TRUE(CurrencyAcquisitionAnimation::instanceExists());
    auto* flights = CurrencyAcquisitionAnimation::instance();
    flights->currencyTokenSprite = "token";
    flights->currencyView = platform::Template<platform::Image>::Of<platform::Image>(
        [](const Ref<platform::GameObject>& parent) { return uitest::ImageAt("Icon", parent, {0, 0, 40, 40}); });
    auto view = View();
    // The outer component is what the player ends up with, 100 tokens; its duplicate, 3 of
    // COMPASS, is what the view shows first.
    RewardComponent replacement{RewardType::TOKENS, 100};
    replacement.duplicate = std::make_shared<RewardComponent>(RewardType::COMPASS, 3);
    view->BindWithSingleComponent(replacement);
    EXPECT_EQ(view->Text()->text(), "3");
    EXPECT_EQ(view->iconImage->sprite(), "reward_compass");
    // Plugins hear of the component on display, so the first bind reports COMPASS and not the
    // tokens.
    ASSERT_EQ(counting->components.size(), 1u);
    EXPECT_EQ(counting->components[0].type, RewardType::COMPASS);
    EXPECT_TRUE(view->IsMorphing());

    // Bound again during the morph: the replacement itself, no second morph.
    view->BindWithSingleComponent(replacement);
    // The second bind swaps the text at once, without waiting for the clock to reach the morph's
    // own swap.
    EXPECT_EQ(view->Text()->text(), "100");
    view->BindWithSingleComponent(replacement);

    // The flight must start between 1.2 and 1.3 seconds: no icon exists at the first mark, and at
    // least one does at the second.
    frames.Advance(1.2);
    EXPECT_TRUE(flights->itemsContainer->gameObject().GetComponentsInChildren<platform::Image>(true).empty());
    frames.Advance(0.1);
    EXPECT_EQ(view->Text()->text(), "100");
    EXPECT_EQ(view->iconImage->sprite(), "reward_tokens");
    auto icons = flights->itemsContainer->gameObject().GetComponentsInChildren<platform::Image>();
    ASSERT_FALSE(icons.empty());
    EXPECT_EQ(icons.front()->sprite(), "token");
    // 1.6 seconds in total. The morph has ended by then and must leave the view opaque and at full
    // size, or it would stay faded or shrunk.
    frames.Advance(0.3);
    EXPECT_FALSE(view->IsMorphing());
    EXPECT_FLOAT_EQ(view->canvasGroup->alpha(), 1);
    EXPECT_FLOAT_EQ(view->rewardContainer->localScale().x, 1);
}

// Catches thumbnails looked up by the wrong id or kind, and out-of-range reads of the icon lists.
TEST_F(RewardViews, IconsOfLootBoxesStickerPacksAndChestsFallBackSafely) {
    auto icons = std::make_shared<RewardTypeIconResources>(*DefaultRewardIcons());
    icons->lootBoxesThumbnails = {{7, "box_7"}};
    // Builds one loot box with the given id; a null metaData leaves the component's metadata at
    // its default.
    const auto box = [](std::int64_t id, const char* metaData) {
        RewardComponent c{RewardType::LOOT_BOX, 1, id};
        if (metaData) c.metaData = OpaqueJson(Json::parse(metaData));
        return c;
    };
    // Id 42 has no thumbnail in the map, so the lootBoxType in the metadata picks the icon.
    EXPECT_EQ(icons->GetIconForRewardComponent(box(42, R"({"lootBoxType":"SLOT_BOX"})")), "reward_slot_box");
    // Here the metadata is a JSON string that itself holds JSON, so the type is found only after
    // the inner text is parsed too.
    EXPECT_EQ(icons->GetIconForRewardComponent(box(42, R"("{\"lootBoxType\":\"SLOT_BOX\"}")")), "reward_slot_box");
    EXPECT_EQ(icons->GetIconForRewardComponent(box(42, nullptr)), "reward_loot_box");
    EXPECT_EQ(icons->GetIconForRewardComponent(box(42, R"({"lootBoxType":"NO_SUCH_BOX"})")), "reward_loot_box");
    // The outer JSON is valid but its inner text is not; the lookup must settle for the general
    // loot box icon and not throw.
    EXPECT_EQ(icons->GetIconForRewardComponent(box(42, R"("not json")")), "reward_loot_box");
    // A thumbnail listed for the id wins over the type in the metadata: box 7 gives box_7, not the
    // slot box icon.
    EXPECT_EQ(icons->GetIconForRewardComponent(box(7, R"({"lootBoxType":"SLOT_BOX"})")), "box_7");

    EXPECT_EQ(icons->GetIconForRewardComponent({RewardType::STICKERS_PACK, 1, 3}), "reward_stickers_3");
    // One id below the range and two above it; each must give an empty name and log one error.
    for (const std::int64_t pack : {-1, 5, 1000}) {
        // Cleared on each pass, so the count of 1 belongs to this id and does not add up over the
        // loop.
        log.Clear();
        EXPECT_EQ(icons->GetIconForRewardComponent({RewardType::STICKERS_PACK, 1, pack}), "") << pack;
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u) << pack;
    }
    // With no chests left there is no last one to fall back to, so a reward of two components
    // gives an empty name and one error.
    icons->chestsByNumberOfRewards.clear();
    log.Clear();
    EXPECT_EQ(icons->GetIconForReward(Of({{RewardType::COINS, 1}, {RewardType::COINS, 2}})), "");
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    // The cast passes a raw value; this lookup throws, unlike the list lookups above, which log
    // and return an empty name.
    EXPECT_THROW(icons->GetIconForType(static_cast<RewardType>(8)), std::out_of_range);
}

// Catches avatar skins shown without their frame, or other skins shown in it.
TEST_F(RewardViews, AvatarSkinsShowTheirFrameAndOtherSkinsTheirThumbnail) {
    // The explicit return type lets the avatar pointer, the frame pointer and nullptr convert to
    // one type. The lambda captures nothing, so it holds no reference into this test.
    SkinCatalog::Current().SetLookup([](std::int32_t id) -> std::shared_ptr<const SkinAssetData> {
        if (id == 1) {
            auto avatar = std::make_shared<AvatarAssetData>();
            avatar->id = 1;
            avatar->avatar = "avatar_1";
            return avatar;
        }
        if (id == 2) {
            auto frame = std::make_shared<FrameSkinAssetData>();
            frame->id = 2;
            frame->frame = "frame_2";
            return frame;
        }
        return nullptr;
    });
    auto view = View();
    // For a skin the second field, the amount in other components, carries the skin id, here 1.
    view->BindWithSingleComponent({RewardType::SKIN, 1});
    EXPECT_TRUE(view->avatarView->activeSelf());
    EXPECT_FALSE(view->iconImage->gameObject().activeSelf());
    EXPECT_EQ(view->avatarIconImage->sprite(), "avatar_1");
    // The same view is bound again, so the avatar part switched on by the previous bind has to be
    // switched off.
    view->BindWithSingleComponent({RewardType::SKIN, 2});
    EXPECT_FALSE(view->avatarView->activeSelf());
    EXPECT_EQ(view->iconImage->sprite(), "frame_2");
    // The lookup returns null for 99, which leaves the general skin icon.
    view->BindWithSingleComponent({RewardType::SKIN, 99});
    EXPECT_EQ(view->iconImage->sprite(), "reward_skin");
    // A loot box shows its probabilities button; the preview button is for whole rewards.
    view->BindWithSingleComponent({RewardType::LOOT_BOX, 1, 3});
    EXPECT_TRUE(Shown(ProbabilitiesButton(*view)));
    EXPECT_FALSE(Shown(PreviewButton(*view)));
    // The text is the type, the amount and then the id: 1 box with id 3.
    EXPECT_EQ(view->ComponentData(), "LOOT_BOX: 1, 3");
}

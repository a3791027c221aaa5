// The level-up celebration: its digits and rows from the stored prize, the machine's bets and the
// lobby's machines (through the hooks those layers install), and its fades, ticked on the test clock.
#include <gtest/gtest.h>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"
#include "support/UiTestScene.h"
#include "ui/levelup/LevelUpEffect.h"
#include "ui/standins/NeighbourServices.h"
#include "ui/support/UiFixture.h"

using namespace game;
using platform::Ref;

namespace {

// Builds a level-up effect out of bare panels, runs it for a chosen level and clip length, and
// reads the drawn digits and reward rows back from its containers. The tests first set the player,
// the stored prize and the lobby and bet hooks, and only then create the effect, because its setup
// ends in Init. The reward list is also checked directly through LevelUpRewardsUtil. Fades and the
// automatic end move only as the tests tick frames.
SlotData Machine(std::int32_t id, std::int64_t requiredLevel, bool enabled = true) {
    SlotData slot;
    slot.id = id;
    slot.icon = "slot_" + std::to_string(id);
    slot.SlotInfo.emplace();
    slot.SlotInfo->requiredLevel = requiredLevel;
    slot.SlotInfo->enabled = enabled;
    return slot;
}

class LevelUp : public uitest::UiFixture {
protected:
    LevelUp() {
        GameData::User() = std::make_shared<User>();
        GameData::User()->profile.emplace();
    }
    // The current machine is shared through GameData, so it is cleared here; left set, it could
    // add a largest-bet row to a later test.
    ~LevelUp() override { GameData::CurrentSlot().reset(); }

    Ref<LevelUpEffect> Effect(std::int32_t level, float clip = 3, int digitPictures = 10) {
        auto object = uitest::Panel("LevelUpEffect", ui.windows, {0, 0, 1920, 1080});
        // The object stays inactive until its references, digit pictures and row template are
        // filled in; it is activated just before Init.
        object->SetActive(false);
        auto effect = object->AddComponent<LevelUpEffect>();
        effect->canvasGroup = object->AddComponent<platform::CanvasGroup>();
        effect->levelDigitsContainer = uitest::Place(platform::GameObject::Create("Digits", object), {0, 800, 400, 160});
        effect->rewardsContainer = uitest::Place(platform::GameObject::Create("Rows", object), {0, 200, 700, 400});
        for (int d = 0; d < digitPictures; ++d) effect->leveLUpDigitsSprites.push_back("digit_" + std::to_string(d));
        effect->animationClip = platform::AnimationClip{"LevelUp", clip};
        effect->congratulationsButton = uitest::ButtonAt("CongratulationsButton", object, {800, 50, 300, 100}, "Ok");
        effect->rewardView = platform::Template<LevelUpRewardView>::Of<LevelUpRewardView>([](const Ref<platform::GameObject>& parent) {
            auto row = uitest::Panel("Row", parent, {0, 0, 700, 90})->AddComponent<LevelUpRewardView>();
            row->iconImage = uitest::ImageAt("Icon", row->gameObject().ref(), {0, 0, 80, 80});
            row->titleText = platform::GameObject::Create("Title", row->gameObject().ref())->AddComponent<platform::Text>();
            row->quantityText = platform::GameObject::Create("Quantity", row->gameObject().ref())->AddComponent<platform::Text>();
            // Each icon name differs, so a row's sprite tells which source was used: a machine row
            // must show its own "slot_2", not the default "slot".
            row->coinsIcon = "coins";
            row->tokensIcon = "tokens";
            row->maxBetIcon = "max_bet";
            row->defaultSlotIcon = "slot";
            return row;
        });
        object->SetActive(true);
        effect->Init(level);
        return effect;
    }
    // Sprites come back in child order, so comparing the whole list checks the order of the digits
    // as well as their values.
    static std::vector<std::string> Digits(const LevelUpEffect& effect) {
        std::vector<std::string> sprites;
        for (const auto& image : effect.levelDigitsContainer->gameObject().GetComponentsInChildren<platform::Image>())
            sprites.push_back(image->sprite());
        return sprites;
    }
    static std::vector<Ref<LevelUpRewardView>> Rows(const LevelUpEffect& effect) {
        return effect.rewardsContainer->gameObject().GetComponentsInChildren<LevelUpRewardView>();
    }
};

}  // namespace

// Catches digits drawn in the wrong order and prize rows for amounts of zero.
TEST_F(LevelUp, TheLevelsDigitsAndOneRowPerPositivePrize) {
    GameData::User()->LastLevelUpReward = PrizeResources{5000, 0};
    auto effect = Effect(12);
    EXPECT_EQ(Digits(*effect), (std::vector<std::string>{"digit_1", "digit_2"}));
    const auto rows = Rows(*effect);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->titleText->text(), "COINS");
    EXPECT_EQ(rows[0]->quantityText->text(), "5K");
    EXPECT_EQ(rows[0]->iconImage->sprite(), "coins");

    // No stored prize: no prize rows; a digit without its picture is skipped.
    GameData::User()->LastLevelUpReward.reset();
    // Four pictures cover digits 0 to 3, so level 304 draws 3 and 0 and leaves out the 4.
    auto noPrize = Effect(304, 3, 4);
    EXPECT_TRUE(Rows(*noPrize).empty());
    EXPECT_EQ(Digits(*noPrize), (std::vector<std::string>{"digit_3", "digit_0"}));
}

// Catches machines unlocked below the old level or above the new one, disabled ones, and a bet row
// outside a machine or read from an empty bet list.
TEST_F(LevelUp, RowsListTheMachinesTheRiseUnlockedAndTheNewLargestBetInAMachine) {
    // Rising from 9 to 11 unlocks levels above 9 up to and including 11. Machines 2 and 3 qualify;
    // 1 was already open, 4 needs 12, and 5 is disabled although its level fits.
    GameData::User()->profile->oldLevel = 9;
    NeighbourServices::current().allSlotsData = [] {
        return std::vector<SlotData>{Machine(1, 9), Machine(2, 10), Machine(3, 11), Machine(4, 12), Machine(5, 10, false)};
    };
    std::vector<LevelBet> bets{{100, 1}, {250000, 11}};
    // The hook captures the list by reference, so clearing it further down changes what the next
    // call reads.
    NeighbourServices::current().availableBets = [&](std::int32_t) { return bets; };

    auto rows = LevelUpRewardsUtil::GetRewardsForLevelUp(11);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (LevelUpReward{LevelUpRewardType::SLOT, "UNLOCKED", "slot_2"}));
    EXPECT_EQ(rows[1].Icon, "slot_3");

    // Being in a machine puts the bet row ahead of the two machine rows: 250000 becomes "250K".
    GameData::CurrentSlot() = Machine(7, 1);
    rows = LevelUpRewardsUtil::GetRewardsForLevelUp(11);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (LevelUpReward{LevelUpRewardType::MAX_BET, "250K"}));
    bets.clear();
    EXPECT_EQ(LevelUpRewardsUtil::GetRewardsForLevelUp(11).size(), 2u);

    auto effect = Effect(11);
    const auto views = Rows(*effect);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0]->titleText->text(), "NEW SLOT");
    EXPECT_EQ(views[0]->quantityText->text(), "UNLOCKED");
    EXPECT_EQ(views[0]->iconImage->sprite(), "slot_2");
}

// Catches presses taken during the fade-in, and an automatic end that still fires after a press.
TEST_F(LevelUp, APressAfterTheFadeInEndsTheEffectAtOnceAndTheAutomaticEndNeverFires) {
    auto effect = Effect(5, 3);
    frames.Tick();
    // At 0.2 s the fade-in is still running, so neither the tap nor Skip may count. Another 0.4 s
    // passes its end, and full alpha with no fade running shows both were ignored.
    frames.Advance(0.2);
    Tap(effect->congratulationsButton->gameObject());
    effect->Skip();
    frames.Advance(0.4);
    ASSERT_TRUE(effect);
    EXPECT_FLOAT_EQ(effect->canvasGroup->alpha(), 1);
    EXPECT_FALSE(effect->IsFading());

    // This press comes long before the automatic end at 2.5 s, so the fade that starts is the
    // press's own. The reference reads false once the effect is gone.
    Tap(effect->congratulationsButton->gameObject());
    EXPECT_TRUE(effect->IsFading());
    frames.Advance(0.6);
    EXPECT_FALSE(effect);
}

// Catches an automatic end timed from the clip alone, without the fade.
TEST_F(LevelUp, WithAThreeSecondClipTheEffectFadesOutByItselfAtTwoAndAHalfSeconds) {
    auto effect = Effect(5, 3);
    frames.Tick();
    const double started = Now();
    frames.Advance(0.6);
    EXPECT_FALSE(effect->IsFading());
    double fadeStarted = 0;
    // The effect is tested again after each tick because a tick may destroy it. If it vanished
    // without fading, the start would stay 0 and the check below would fail.
    while (effect && fadeStarted == 0) {
        frames.Tick();
        if (effect && effect->IsFading()) fadeStarted = Now();
    }
    // The 3 s clip less the half-second fade gives 2.5 s; two frames of slack allow for the start
    // being seen only at a tick.
    EXPECT_NEAR(fadeStarted - started, 2.5, 2 * kDt);
    frames.Advance(0.6);
    EXPECT_FALSE(effect);
}

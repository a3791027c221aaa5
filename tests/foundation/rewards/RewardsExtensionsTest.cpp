// What the game derives from reward components: which kinds multiply, their display order and
// their texts, skin names, and the currency picture by tier.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>

#include "support/LogCapture.h"
#include "foundation/rewards/RewardFixture.h"
#include "foundation/rewards/CurrencyByTierData.h"
#include "foundation/rewards/Reward.h"
#include "foundation/rewards/RewardsExtensions.h"

using namespace game;
using namespace rewardtest;
using platform::LogLevel;

namespace {

// The display order of an unknown kind: the largest 32-bit number, so such a component sorts
// behind the known kinds instead of failing the sort.
constexpr std::int32_t kLast = std::numeric_limits<std::int32_t>::max();

// Turns the refusal of an unknown kind into an empty optional, so that yes, no and refused fit in
// one table column. It also checks that the error names the rewardType argument.
std::optional<bool> Multipliable(RewardType type) {
    try {
        return RewardsExtensions::CanBeMultiplied(type);
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("rewardType"), std::string::npos) << e.what();
        return std::nullopt;
    }
}

// Does the same for texts. Only out_of_range becomes an empty result; another exception, such as
// the overflow_error of a huge duration, passes through and fails the test.
std::optional<std::string> Text(const RewardComponent& c) {
    try {
        return RewardsExtensions::GetComponentText(c);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace

// Every kind, and three values that are not kinds: multipliable, order, text, and the amount times 3.
TEST_F(RewardTest, EveryKindMultipliesSortsAndReadsAsTheGameShowsIt) {
    struct Case {
        RewardType type;
        std::int64_t value;
        std::optional<std::int64_t> modifier;
        std::optional<bool> multipliable;  // none: the kind is refused
        std::int32_t order;
        std::optional<std::string> text;  // none: the kind is refused
    };
    // Makes enum values that match no kind, the way a bad number could arrive in a RewardType
    // variable.
    const auto unknown = [](int v) { return static_cast<RewardType>(v); };
    // Some rows show the unit of the value: 90 is minutes and reads 1h 30min, 48 is hours and
    // reads 2d. Skin 7 isn't in the fixture's catalogue, so it gets the order of unknown skins,
    // 19, and its padded number as text.
    const Case cases[] = {
        {RewardType::COINS, 25000, {}, true, 40, "25K"},
        {RewardType::TOKENS, 1234567, {}, true, 60, "1,234,567"},
        {RewardType::SCALED_COINS, 40, {}, true, 50, "40 TOKENS EQUIVALENT"},
        {RewardType::SINGLE_EXP_BONUS, 15, {}, true, 150, "15%"},
        {RewardType::TIME_LIMITED_EXP_BONUS, 90, 2, true, 140, "x2 (1h 30min)"},
        {RewardType::AD_COUPON, 3, {}, true, 130, "3"},
        {RewardType::TIME_LIMITED_AD_COUPON, 48, {}, true, 120, "2d"},
        {RewardType::STICKERS_PACK, 2, 3, true, 70, "2"},
        {RewardType::QUEST_PASS_RP, 250, {}, true, 160, "250 RP"},
        {RewardType::QUEST_PASS_PREMIUM, 1, {}, false, 0, "QUEST PASS PREMIUM"},
        {RewardType::SKIN, 7, {}, false, 19, "SKIN #007"},
        {RewardType::LOOT_BOX, 1, 8, true, 20, "1"},
        {RewardType::COMPASS, 4, {}, true, 31, "4"},
        {RewardType::COMPASS_PREMIUM, 2, {}, true, 30, "2"},
        {unknown(8), 5, {}, std::nullopt, kLast, std::nullopt},
        {unknown(15), 5, {}, std::nullopt, kLast, std::nullopt},
        {unknown(-1), 5, {}, std::nullopt, kLast, std::nullopt},
    };
    for (const auto& c : cases) {
        // A component of an unknown kind can still be built, printed and ordered. Only its text
        // and its multiplication are refused.
        const RewardComponent component(c.type, c.value, c.modifier);
        SCOPED_TRACE(component.ToString());
        EXPECT_EQ(Multipliable(c.type), c.multipliable);
        EXPECT_EQ(component.GetRewardTypeOrder(), c.order);
        EXPECT_EQ(Text(component), c.text);

        const Reward reward{0, 0, {component}};
        // Tests whether the optional is empty, not whether the kind multiplies: a kind with false
        // goes on below. The continue also protects the later dereference of c.multipliable, which
        // has no value here.
        if (!c.multipliable) {
            EXPECT_THROW(reward.Multiply(3), std::out_of_range);
            continue;
        }
        const Reward tripled = reward.Multiply(3);
        ASSERT_EQ(tripled.components.size(), 1u);
        // A kind that can't be multiplied isn't an error; its component passes through unchanged.
        // COINS 25000 becomes 75000, SKIN 7 stays 7.
        EXPECT_EQ(tripled.components[0].value, *c.multipliable ? c.value * 3 : c.value);
        EXPECT_EQ(tripled.components[0].modifier, c.modifier);
    }
}

TEST_F(RewardTest, OrdersOfPacksBoxesAndSkinsFollowTheirIds) {
    struct Case {
        RewardType type;
        std::int64_t value;
        std::optional<std::int64_t> modifier;
        std::int32_t order;
    };
    // Packs follow a fixed ranking of their modifier: 3, 2, 1, 4, then 5 together with none. For
    // the boxes shown, the order is 28 minus the modifier, so 8 gives 20 and 1 gives 27, while 9,
    // 0 and none share 29. Skins go by kind from 10 to 13. The last row has kAvatar in its low 32
    // bits: cut to 32 bits it would find the avatar and give 10 instead of 19.
    const Case cases[] = {
        {RewardType::STICKERS_PACK, 1, 3, 70},        {RewardType::STICKERS_PACK, 1, 2, 80},
        {RewardType::STICKERS_PACK, 1, 1, 90},        {RewardType::STICKERS_PACK, 1, 4, 100},
        {RewardType::STICKERS_PACK, 1, 5, 110},       {RewardType::STICKERS_PACK, 1, {}, 110},
        {RewardType::LOOT_BOX, 1, 8, 20},             {RewardType::LOOT_BOX, 1, 5, 23},
        {RewardType::LOOT_BOX, 1, 1, 27},             {RewardType::LOOT_BOX, 1, 9, 29},
        {RewardType::LOOT_BOX, 1, 0, 29},             {RewardType::LOOT_BOX, 1, {}, 29},
        {RewardType::SKIN, kAvatar, {}, 10},          {RewardType::SKIN, kFrame, {}, 11},
        {RewardType::SKIN, kBackground, {}, 12},      {RewardType::SKIN, kTitle, {}, 13},
        {RewardType::SKIN, kBareTitle, {}, 13},       {RewardType::SKIN, 99, {}, 19},
        {RewardType::SKIN, std::int64_t{1} << 32 | kAvatar, {}, 19},  // no skin id beyond 32 bits
    };
    for (const auto& c : cases) {
        const RewardComponent component(c.type, c.value, c.modifier);
        SCOPED_TRACE(component.ToString());
        EXPECT_EQ(component.GetRewardTypeOrder(), c.order);
    }
}

TEST_F(RewardTest, TextsOfDurationsAndTokensFollowTheCultureAndRefuseToOverflow) {
    // Without a modifier the multiplier is shown as -1; the text is still built and nothing is
    // thrown.
    EXPECT_EQ(RewardsExtensions::GetComponentText({RewardType::TIME_LIMITED_EXP_BONUS, 90}), "x-1 (1h 30min)");
    // The culture is shared by the whole process. The fixture's destructor restores the previous
    // one, so this change doesn't reach the next test.
    platform::CultureInfo::SetCurrentCulture(platform::CultureInfo::GetCultureInfo("pl"));
    // Polish groups digits with no-break spaces where English has commas. The escape takes exactly
    // four hex digits, so the 234 and 567 after it remain ordinary text.
    EXPECT_EQ(RewardsExtensions::GetComponentText({RewardType::TOKENS, 1234567}), "1\u00A0234\u00A0567");

    // Fits in 64 bits as a plain amount, but not as a duration in small units: taken as hours, it
    // already leaves the range in seconds, at 3600 times the value. The negative amount checks the
    // lower end.
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max() / 1000;
    EXPECT_THROW(RewardsExtensions::GetComponentText({RewardType::TIME_LIMITED_EXP_BONUS, huge, 2}), std::overflow_error);
    EXPECT_THROW(RewardsExtensions::GetComponentText({RewardType::TIME_LIMITED_AD_COUPON, -huge}), std::overflow_error);
}

TEST_F(RewardTest, SkinNamesByKindTitleAndGender) {
    // Must exist before the names are read, because the missing translation is logged while the
    // table runs and is looked up in the log afterwards.
    testsupport::LogCapture log;
    struct Case {
        std::int64_t skinId;
        std::optional<bool> gender;
        std::string text;
    };
    // The number is padded to at least three digits and never cut, so 7 gives 007 and 1234 stays
    // whole. For the bare title, the kind and id form a key that has no translation; it comes back
    // in angle brackets and the miss is logged.
    const Case cases[] = {
        {kAvatar, {}, "Avatar"},
        {kFrame, {}, "Frame"},
        {kBackground, {}, "Background"},
        {kTitle, true, "Information"},     // the male key
        {kTitle, {}, "Information"},       // a hidden gender reads the male key too
        {kTitle, false, "Coming soon"},    // the female key
        {kBareTitle, false, "<PLAYER_TITLE #25>"},  // a title-kind asset without title keys
        {7, {}, "SKIN #007"},
        {1234, {}, "SKIN #1234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skinId);
        EXPECT_EQ(RewardsExtensions::GetSkinComponentText(c.skinId, c.gender), c.text);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "Translation for key PLAYER_TITLE #25 not found!"));

    // A component's text uses the signed-in player's gender.
    SignInWithGender(false);
    // GetComponentText takes no gender, so this result can only come from the signed-in user; the
    // table above passed the gender directly.
    EXPECT_EQ(RewardsExtensions::GetComponentText({RewardType::SKIN, kTitle}), "Coming soon");
    SignInWithGender(std::nullopt);
    EXPECT_EQ(RewardsExtensions::GetComponentText({RewardType::SKIN, kTitle}), "Information");
}

TEST_F(RewardTest, DisplayOrderPutsKindsThenSkinsByCatalogueOrderAndKeepsTies) {
    const std::vector<RewardComponent> mixed = {
        {RewardType::TOKENS, 10},         {RewardType::QUEST_PASS_PREMIUM, 1}, {RewardType::COINS, 7},
        {RewardType::LOOT_BOX, 1, 8},     {RewardType::STICKERS_PACK, 2, 3},
    };
    // The ordering functions ask for a pointer to an item's component. Here the item is the
    // component, so its own address is returned; taking the parameter by value would return the
    // address of a dead copy.
    const auto self = [](const RewardComponent& c) { return &c; };
    std::vector<RewardType> kinds;
    for (const auto& c : RewardsExtensions::OrderByComponent(mixed, self).ToList()) kinds.push_back(c.type);
    // The display orders behind this are 0, 20, 40, 60 and 70.
    EXPECT_EQ(kinds, (std::vector<RewardType>{RewardType::QUEST_PASS_PREMIUM, RewardType::LOOT_BOX, RewardType::COINS,
                                              RewardType::TOKENS, RewardType::STICKERS_PACK}));

    // Avatars by their catalogue order, unknown skins after every known kind, equal keys as given.
    const std::vector<RewardComponent> skins = {{RewardType::SKIN, kAvatarLate}, {RewardType::SKIN, 98},
                                                {RewardType::SKIN, kFrame},      {RewardType::SKIN, kAvatarEarly},
                                                {RewardType::SKIN, 97},          {RewardType::SKIN, kAvatar}};
    std::vector<std::int64_t> ids;
    for (const auto& c : RewardsExtensions::OrderByComponent(skins, self).ToList()) ids.push_back(c.value);
    // The avatars share order 10 and are split by their catalogue order: 0 for 21, 1 for 27 and 5
    // for 26. The frame follows with 11. Skins 98 and 97 tie at 19 and stay as given, so the sort
    // has to be stable and doesn't fall back to the id.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{kAvatar, kAvatarEarly, kAvatarLate, kFrame, 98, 97}));
}

// Features order their own items: by component alone (every item needs one), or by a key of their
// own first, with items that have no component last among their ties.
TEST_F(RewardTest, ItemsOrderByTheirComponentsAndThoseWithoutOneGoLast) {
    struct Product {
        int tier;
        std::optional<RewardComponent> reward;
    };
    // Points into the item itself, or is null when it has no component. The pointer is valid only
    // as long as that item is.
    const auto component = [](const Product& p) { return p.reward ? &*p.reward : nullptr; };
    const std::vector<Product> products = {{1, std::nullopt},
                                           {1, RewardComponent(RewardType::SKIN, kAvatarLate)},
                                           {0, RewardComponent(RewardType::TOKENS, 5)},
                                           {1, RewardComponent(RewardType::SKIN, kAvatarEarly)}};
    // Ordering by component alone has no place for an item without one, so a null pointer is
    // refused instead of being sorted somewhere.
    EXPECT_THROW(RewardsExtensions::OrderByComponent(products, component), std::invalid_argument);

    // The first key. ThenByComponent only settles ties within a tier and accepts items without a
    // component.
    auto byTier = OrderedList<Product>::By(products, [](const Product& p) { return p.tier; });
    std::vector<std::string> order;
    for (const auto& p : RewardsExtensions::ThenByComponent(byTier, component).ToList())
        order.push_back(p.reward ? p.reward->ToString() : "none");
    // TOKENS comes first because of tier 0, although by component alone it would follow the skins.
    // In tier 1, skin 27 has catalogue order 1 and precedes 26 with 5; the item without a
    // component goes last although it was given first.
    EXPECT_EQ(order, (std::vector<std::string>{"TOKENS: 5, ", "SKIN: 27, ", "SKIN: 26, ", "none"}));
}

TEST_F(RewardTest, CurrencyPicturesByTier) {
    // The token pictures come first and the coin pictures second, each indexed by tier. The lists
    // differ in length, so a mix-up of the two would show in the last-tier rows.
    const CurrencyByTierData data{{"tokens-0", "tokens-1"}, {"coins-0", "coins-1", "coins-2"}};
    struct Case {
        RewardType type;
        std::int32_t tier;
        std::optional<platform::Sprite> sprite;
    };
    // A tier past the end takes the last picture: 5 gives coins-2 from a list of three. A negative
    // tier isn't raised to 0 but gives none. SCALED_COINS shares the coin pictures, and kinds
    // without pictures, known or not, give none instead of an error.
    const Case cases[] = {
        {RewardType::COINS, 0, "coins-0"},        {RewardType::COINS, 5, "coins-2"},
        {RewardType::SCALED_COINS, 1, "coins-1"}, {RewardType::TOKENS, 1, "tokens-1"},
        {RewardType::TOKENS, 9, "tokens-1"},      {RewardType::TOKENS, -1, std::nullopt},
        {RewardType::SKIN, 0, std::nullopt},      {static_cast<RewardType>(8), 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " tier " << c.tier);
        EXPECT_EQ(data.GetCurrencySpriteByTier(c.type, c.tier), c.sprite);
    }
    // With empty lists there is no last picture to fall back to, so even tier 0 gives none.
    EXPECT_EQ(CurrencyByTierData{}.GetCurrencySpriteByTier(RewardType::COINS, 0), std::nullopt);
}

// The skin records on the wire: what a choice sends, what the catalogue's equality covers, and what a
// reply of the wrong shape does.
#include <gtest/gtest.h>

#include "foundation/json/JsonException.h"
#include "foundation/json/JsonSettings.h"
#include "server/rest/EndpointRecipe.h"
#include "server/skins/SkinModel.h"

using namespace game;

// Catches the account picture sent without its provider, or a built-in avatar sent with one.
TEST(SkinModel, AnAvatarChoiceSendsMinusOneWithItsProviderOrABuiltInIdWithNull) {
    // The comparison is on exact text: the provider is written by its name, and a missing one is
    // written as null instead of being left out.
    EXPECT_EQ(JsonSettings::Serialize(SkinsSetUserAvatarRequest(-1, AuthProviderType::GOOGLE_PLAY_GAMES)),
              R"({"id":-1,"authProviderAvatar":"GOOGLE_PLAY_GAMES"})");
    EXPECT_EQ(JsonSettings::Serialize(SkinsSetUserAvatarRequest(4, std::nullopt)), R"({"id":4,"authProviderAvatar":null})");
    EXPECT_EQ(JsonSettings::Serialize(SkinsSetUserSkinRequest(102)), R"({"skinId":102})");
}

// Catches isCyclical taking part in the catalogue's equality or hash, and Copy keeping it.
TEST(SkinModel, CatalogueRecordsThatDifferOnlyInCyclicalAreEqual) {
    SkinResponse a;
    a.id = 7;
    a.name = "Gold";
    a.rarity = SkinRarity::EPIC;
    a.requirements = data::SkinRequirements(30, 1000, std::nullopt, true);
    SkinResponse b = a;
    // Only the flag differs now, so equality and hash must both ignore it; records that compare
    // equal need equal hashes to work as keys.
    b.requirements.isCyclical = true;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), b.Hash());
    EXPECT_FALSE(b.Copy().requirements.isCyclical);
    // The counterpart of the check above: the other requirements still count, so 30 against 31
    // makes the records unequal.
    b.requirements.minLevel = 31;
    EXPECT_NE(a, b);
    EXPECT_EQ(a.GetRarityColor(), (platform::Color{0.92f, 0.46f, 1.0f, 1.0f}));
    // 9 stands for a rarity without a colour; the lookup must throw instead of returning some
    // default.
    a.rarity = static_cast<SkinRarity>(9);
    EXPECT_THROW(a.GetRarityColor(), std::out_of_range);
}

// Each requirement is an optional value. While it is absent, the getter returns a placeholder and
// the setter does nothing; SetRequire... creates or removes the value. The first SetMinLevel(5) is
// therefore lost, and the second, after SetRequireMinLevel(true), is kept.
TEST(SkinModel, TheEditingAccessorsWriteOnlyWhileTheRequirementIsPresent) {
    data::SkinRequirements r;
    EXPECT_EQ(r.MinLevel(), -1);
    r.SetMinLevel(5);
    EXPECT_FALSE(r.RequireMinLevel());
    r.SetRequireMinLevel(true);
    r.SetMinLevel(5);
    EXPECT_EQ(r.minLevel, 5);
    EXPECT_EQ(r.StartTime(), DateTime{});
    r.SetRequireStartTime(true);
    r.SetStartTime(DateTime{2024, 3, 1, 12, 0, 0});
    EXPECT_EQ(r.StartTime(), (DateTime{2024, 3, 1, 12, 0, 0}));
    r.SetRequireClubMember(true);
    // Switching the requirement on stores false, which is different from the empty value left
    // after switching it off.
    EXPECT_EQ(r.clubMember, false);
    r.SetRequireClubMember(false);
    EXPECT_FALSE(r.clubMember.has_value());
}

// An avatar wraps its skin in userSkin, while a frame holds the same members directly. The account
// avatar has no id, and that must read as empty, not as 0.
TEST(SkinModel, TheSkinStateReadsItsListsAndAWrongShapeIsRefusedNamingTheRecord) {
    const auto state = JsonSettings::Deserialize<SkinsUserSkinStateResponse>(
        R"({"avatars":[{"userSkin":{"name":"me","requirements":{},"available":true},"avatarUrl":"http://a/1.png",
            "authProvider":"FACEBOOK"}],"frames":[{"id":101,"name":"Bronze","rarity":"RARE","obtainingType":"OBTAINABLE",
            "skinType":"FRAME","requirements":{"minLevel":30},"available":false}],"backgrounds":[],"playerTitles":[]})");
    ASSERT_EQ(state.avatars.size(), 1u);
    EXPECT_FALSE(state.avatars[0].userSkin.id.has_value());
    EXPECT_EQ(state.avatars[0].authProvider, AuthProviderType::FACEBOOK);
    ASSERT_EQ(state.frames.size(), 1u);
    EXPECT_EQ(state.frames[0].requirements.minLevel, 30);
    EXPECT_EQ(state.frames[0].obtainingType, SkinObtainingType::OBTAINABLE);
    try {
        // Goes through ReadReply, not Deserialize, because the error text checked below names the
        // whole reply record.
        rest::ReadReply<SkinsUserSkinStateResponse>(R"({"frames":[{"id":"three"}]})");
        FAIL() << "a text avatar id was read";
    } catch (const JsonException& e) {
        EXPECT_NE(std::string(e.what()).find("The reply SkinsUserSkinStateResponse could not be read"), std::string::npos) << e.what();
    }
}

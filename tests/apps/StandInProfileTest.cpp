// The stand-in game server's skin state and profile update over loopback, read back with the
// client's own records.
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

#include "apps/StandInSession.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/model/User.h"
#include "server/rest/AuthWS.h"
#include "server/skins/SkinModel.h"
#include "support/TempDir.h"

namespace {

// Each test drives a server that the constructor has already started with the skin catalogue
// loaded. Updates go out as raw JSON, so malformed bodies can be sent too, while skin state and
// login answers are parsed into typed records. What an update stored is checked through a later
// login rather than through its own answer alone. The last test also starts the server a second
// time in mid-test.
class StandInProfile : public standin::StandInSessionTest {
protected:
    StandInProfile() { StartServer(); }

    // Hides the base class function of the same name, so the call inside has to be qualified: an
    // unqualified StartServer(options) would find only this version without parameters and not
    // compile.
    void StartServer() {
        auto options = BaseOptions();
        options.skinCatalogue = std::string(KV_DATA_DIR) + "/skins/catalogue.json";
        StandInSessionTest::StartServer(options);
    }

    httplib::Result Update(const std::string& body) { return Post("/rest/user/profile", body); }
    game::SkinsUserSkinStateResponse Skins() {
        auto res = Get("/rest/skins");
        EXPECT_EQ(res->status, 200);
        return game::JsonSettings::Deserialize<game::SkinsUserSkinStateResponse>(res->body);
    }
    // An id that is not listed gives nullopt, which equals neither true nor false. A check for
    // false therefore fails when the skin is missing, instead of passing as "not available".
    static std::optional<bool> AvailableOf(const std::vector<game::SkinsUserSkinResponse>& skins, int id) {
        for (const auto& s : skins)
            if (s.id == id) return s.available;
        return std::nullopt;
    }
};

// The nickname is pasted in as raw JSON, so the caller supplies its quotes, and rest must begin
// with a comma. Body(R"("Ann")", R"(,"frameSkin":null)") gives an object with four members.
std::string Body(const std::string& nickname, const std::string& rest = "") {
    return R"({"nickname":)" + nickname + R"(,"countryCode":"PL","gender":true)" + rest + "}";
}

}  // namespace

// Catches availability that ignores the level, the clock or the club, and an account picture offered
// to a player without one.
TEST_F(StandInProfile, SkinStateFollowsLevelClockAndClub) {
    auto state = Skins();
    EXPECT_EQ(AvailableOf(state.frames, 0), true);
    EXPECT_EQ(AvailableOf(state.frames, 101), true);
    EXPECT_EQ(AvailableOf(state.frames, 102), false) << "level 10";
    EXPECT_EQ(AvailableOf(state.frames, 104), false) << "a reward";
    EXPECT_EQ(AvailableOf(state.backgrounds, 54), true) << "inside its window";
    EXPECT_EQ(AvailableOf(state.backgrounds, 60), false) << "club members only";
    for (const auto& avatar : state.avatars) EXPECT_TRUE(avatar.avatarUrl.empty());
    // Calling back() on an empty vector is undefined, so the test stops here if no frames came.
    ASSERT_FALSE(state.frames.empty());
    EXPECT_EQ(state.frames.back().requirements.minLevel, 50);
    ASSERT_EQ(Post("/rest/user/add100lvls")->status, 200);
    // The earlier state is a snapshot from before the level change, so the skins are fetched
    // again. Frame 102 needs level 10 and opens at 101.
    EXPECT_EQ(AvailableOf(Skins().frames, 102), true) << "level 101";
}

// Catches a refused update that changes anything, a nickname checked after its pattern (a pasted text
// of any size), and skins worn that the player may not wear.
TEST_F(StandInProfile, UpdateRefusesWhatTheRulesForbid) {
    // The first four bodies break the nickname rules, the next two carry a bad country code and a
    // gender of the wrong type, four ask for skins or a picture this player cannot have, and the
    // last is valid JSON but not an object.
    const std::string cases[] = {
        Body(R"("a_b")"),
        Body(R"("")"),
        Body('"' + std::string(25, 'a') + '"'),
        Body('"' + std::string(200'000, 'a') + '"'),
        R"({"nickname":"Ann","countryCode":"POL"})",
        R"({"nickname":"Ann","gender":"yes"})",
        Body(R"("Ann")", R"(,"frameSkin":{"skinId":102})"),
        Body(R"("Ann")", R"(,"frameSkin":{"skinId":999})"),
        Body(R"("Ann")", R"(,"backgroundSkin":{"skinId":60})"),
        Body(R"("Ann")", R"(,"avatarSkin":{"id":-1,"authProviderAvatar":"GUEST"})"),
        R"([1])",
    };
    for (const auto& body : cases) {
        auto res = Update(body);
        ASSERT_TRUE(res);
        // Cutting the body to 80 characters keeps a failure message readable for the 200,000
        // character nickname.
        EXPECT_EQ(res->status, 400) << body.substr(0, 80);
        const auto json = game::JsonSettings::Parse(res->body);
        EXPECT_FALSE(json.at("message").get<std::string>().empty());
        EXPECT_TRUE(json.contains("hash"));
    }
    auto res = client->Post("/auth/login", R"({"authProvider":"GUEST","providerUserId":"device-1","authProviderToken":"device-1"})",
                            "application/json");
    const auto user = game::JsonSettings::Deserialize<game::UserLoginResponse>(res->body).user;
    // Several refused bodies pair the valid nickname "Ann" with one bad part, so an update applied
    // piece by piece would show up here as that name.
    EXPECT_NE(user.profile->nick.Value(), "Ann");
    EXPECT_EQ(user.profile->frameId.Value(), 0);
}

// Catches choices answered but not kept, or null parts that reset what the player wears.
TEST_F(StandInProfile, UpdateKeepsTheChoicesInThePlayersFile) {
    auto res = Update(Body(R"("Ann-Marie 2")", R"(,"avatarSkin":{"id":1,"authProviderAvatar":null},)"
                                               R"("frameSkin":{"skinId":101},"playerTitleSkin":{"skinId":201},)"
                                               R"("backgroundSkin":{"skinId":41})"));
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    auto answered = game::JsonSettings::Deserialize<game::User>(res->body);
    EXPECT_EQ(answered.profile->nick.Value(), "Ann-Marie 2");
    EXPECT_EQ(answered.profile->countryCode, "PL");
    EXPECT_EQ(answered.profile->gender, true);
    EXPECT_EQ(answered.profile->frameId.Value(), 101);
    // Null means different things by field: a null country or gender clears the stored value,
    // while a null skin leaves the worn one in place. The checks after the restart expect both.
    res = Update(R"({"nickname":"Ann-Marie 2","countryCode":null,"gender":null,"avatarSkin":null,"frameSkin":null,)"
                 R"("playerTitleSkin":null,"backgroundSkin":null})");
    ASSERT_EQ(res->status, 200) << res->body;
    StartServer();  // read back from the players file
    auto login = client->Post("/auth/login", R"({"authProvider":"GUEST","providerUserId":"device-1","authProviderToken":"device-1"})",
                              "application/json");
    const auto kept = game::JsonSettings::Deserialize<game::UserLoginResponse>(login->body).user;
    EXPECT_EQ(kept.profile->nick.Value(), "Ann-Marie 2");
    EXPECT_EQ(kept.profile->countryCode, "");
    EXPECT_EQ(kept.profile->gender, std::nullopt);
    EXPECT_EQ(kept.profile->defaultProfilePictureId.Value(), 1);
    EXPECT_EQ(kept.profile->frameId.Value(), 101);
    EXPECT_EQ(kept.profile->playerTitleId.Value(), 201);
    EXPECT_EQ(kept.profile->backgroundId.Value(), 41);
}

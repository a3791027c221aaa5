// The stand-in game server's partner-game link: the shipped quests read back with the client's own
// records, the app quests counted from the player's record, the partner quests it completes itself
// (one at linking, one each UTC day), the link's token rule and a claim that credits once, on a clock
// of the test's own; and the same calls over loopback.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "apps/StandInSession.h"
#include "apps/game-server/StandInPartner.h"
#include "foundation/json/JsonSettings.h"
#include "server/rest/InitialInfoWS.h"
#include "server/rest/VarnholdWS.h"

namespace {

constexpr std::int64_t kDay = 24LL * 3600 * 1000;
// 2027-01-15 15:00 UTC.
constexpr std::int64_t kNow = 1'799'971'200'000 + 15 * 3'600'000;

gameserver::StandInPartner Partner() {
    auto partner = gameserver::StandInPartner::FromDataDir(KV_DATA_DIR);
    partner.userJson = [](const gameserver::Player& p) {
        return nlohmann::json{{"id", p.id}, {"profile", {{"coins", p.coins}, {"tokens", p.tokens}}}}.dump();
    };
    return partner;
}

game::VarnholdEventStateModel Read(const gameserver::StandInPartner& partner, const gameserver::Player& p, std::int64_t now) {
    const auto reply = partner.State(p, now);
    EXPECT_EQ(reply.status, 200);
    return game::JsonSettings::Deserialize<game::VarnholdEventStateModel>(reply.body);
}

const game::VarnholdQuest* Quest(const game::VarnholdEventStateModel& state, std::int32_t id) {
    for (const auto& quest : state.varnholdQuests)
        if (quest.questId == id) return &quest;
    return nullptr;
}

}  // namespace

// Catches a state the client cannot read, app quests not counted from the record, partner quests
// completed before linking or more than the rule's one at linking and one a day, and a daily claim
// that outlives its day.
TEST(StandInPartnerRules, TheQuestsFollowTheRecordAndTheLink) {
    const auto partner = Partner();
    gameserver::Player p;
    p.level = 7;
    auto state = Read(partner, p, kNow);
    EXPECT_FALSE(state.isIntegrated);
    ASSERT_EQ(state.varnholdZrvQuests.size(), 5u);
    ASSERT_EQ(state.varnholdQuests.size(), 5u);
    for (const auto& quest : state.varnholdQuests) EXPECT_FALSE(quest.completedAt) << quest.questId;

    gameserver::StandInPartner::CountSignIn(p, kNow);
    for (int i = 0; i < 3; ++i) gameserver::StandInPartner::CountSpin(p, kNow);
    ASSERT_EQ(partner.Link(p, R"({"vToken":"demo-1"})", kNow).status, 200);
    state = Read(partner, p, kNow);
    EXPECT_TRUE(state.isIntegrated);
    using Type = game::VarnholdZrvQuest::Type;
    std::map<Type, std::int64_t> points;
    for (const auto& quest : state.varnholdZrvQuests) points[quest.type] = quest.points;
    EXPECT_EQ(points[Type::ACCOUNT_INTEGRATION], 1);
    EXPECT_EQ(points[Type::USER_LEVEL], 7);
    EXPECT_EQ(points[Type::SPIN], 3);
    EXPECT_EQ(points[Type::GAME_LOGIN], 1);
    EXPECT_EQ(points[Type::COMPLETE_QUEST_PASS_QUEST], 0);
    int completed = 0;
    for (const auto& quest : state.varnholdQuests) completed += quest.completedAt ? 1 : 0;
    EXPECT_EQ(completed, 2) << "the first one-time quest and the first daily one";
    EXPECT_TRUE(Quest(state, 1)->IsClaimable());
    EXPECT_TRUE(Quest(state, 3)->IsClaimable());

    // The next day: yesterday's spins and sign-in no longer count, the daily quest is new.
    ASSERT_EQ(partner.Claim(p, 3, kNow).status, 200);
    EXPECT_TRUE(Quest(Read(partner, p, kNow), 3)->rewardClaimed);
    state = Read(partner, p, kNow + kDay);
    for (const auto& quest : state.varnholdZrvQuests) {
        if (quest.type == Type::SPIN || quest.type == Type::GAME_LOGIN) {
            EXPECT_EQ(quest.points, 0);
        }
    }
    EXPECT_TRUE(Quest(state, 3)->IsClaimable()) << "a daily quest each UTC day";
}

// Catches a link taken without a token of the link's form, and a claim granted twice, for a quest
// not completed or unknown, or that does not credit its coins and loot box; a refusal changes nothing.
TEST(StandInPartnerRules, LinkingNeedsATokenAndAClaimCreditsOnce) {
    const auto partner = Partner();
    gameserver::Player p;
    p.coins = 1000;
    for (const auto* body : {R"({"vToken":null})", "{}", R"({"vToken":""})", R"({"vToken":"a b"})", "not json",
                             R"({"vToken":5})"}) {
        SCOPED_TRACE(body);
        const auto reply = partner.Link(p, body, kNow);
        EXPECT_EQ(reply.status, 400);
        EXPECT_TRUE(nlohmann::json::parse(reply.body).contains("hash"));
    }
    EXPECT_EQ(partner.Claim(p, 1, kNow).status, 400) << "nothing is completed before linking";
    EXPECT_EQ(p.partner.linkedAt, 0);

    ASSERT_EQ(partner.Link(p, R"({"vToken":"a%3D%3D=="})", kNow).status, 200);
    EXPECT_EQ(partner.Claim(p, 4, kNow).status, 400) << "not completed";
    EXPECT_EQ(partner.Claim(p, 99, kNow).status, 400) << "no such quest";
    EXPECT_EQ(p.coins, 1000);
    const auto reply = partner.Claim(p, 1, kNow);
    ASSERT_EQ(reply.status, 200) << reply.body;
    const auto answer = game::JsonSettings::Deserialize<game::CollectRewardResponse>(reply.body);
    ASSERT_TRUE(answer.updatedUserLootBoxes);
    EXPECT_EQ(answer.updatedUserLootBoxes->size(), 1u);
    EXPECT_EQ(p.coins, 51000);
    EXPECT_EQ(p.lootBoxes[55], 1);
    EXPECT_EQ(partner.Claim(p, 1, kNow).status, 400) << "claimed once";
    EXPECT_EQ(partner.Claim(p, 1, kNow + 3 * kDay).status, 400) << "a one-time quest stays claimed";
    EXPECT_EQ(p.coins, 51000);
}

class StandInPartnerServer : public standin::StandInSessionTest {};

// Catches the partner calls missing from the server, the switch of the start-up information ignored,
// a claim that reaches a stranger's token, and the link lost across a restart.
TEST_F(StandInPartnerServer, TheCallsAnswerOverLoopbackAndTheLinkIsKept) {
    auto options = BaseOptions();
    options.storeDataDir = KV_DATA_DIR;
    options.partnerFeature = false;
    StartServer(options);
    auto info = client->Get("/");
    ASSERT_TRUE(info);
    EXPECT_FALSE(game::JsonSettings::Deserialize<game::StartInfo>(info->body).varnholdIntegrationFeatureFlag);
    EXPECT_EQ(client->Get("/rest/varnhold-integration")->status, 401) << "no token";
    ASSERT_EQ(Post("/rest/varnhold-integration", R"({"vToken":"demo-1"})")->status, 200);
    auto claim = Post("/rest/varnhold-integration/quest/1/claim");
    ASSERT_EQ(claim->status, 200) << claim->body;
    EXPECT_EQ(Post("/rest/varnhold-integration/quest/1/claim")->status, 400);

    Launch(options);
    SignIn();
    const auto state = game::JsonSettings::Deserialize<game::VarnholdEventStateModel>(Get("/rest/varnhold-integration")->body);
    EXPECT_TRUE(state.isIntegrated);
    EXPECT_TRUE(Quest(state, 1)->rewardClaimed);
}

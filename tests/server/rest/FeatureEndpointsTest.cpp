// The feature endpoints (store and offers, clubs, the club tournament, chat and mail, the quest pass
// and tutorials, events and mini-games) against a real loopback server: each operation's verb,
// target, token, body, retry count and parsed reply; the retry kinds on the frame clock; the
// specials (the quest pass's root following the address override, the wheel spins' level-up prize,
// the treasure map's own download); replies of nothing; and replies that do not fit their record.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/AccessToken.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/config/ServerConfigManager.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/Engine.h"
#include "platform/net/TextDownload.h"
#include "server/rest/RestClient.h"
#include "support/LogCapture.h"
#include "support/game/GameServerFixture.h"
#include "support/game/Outcome.h"

using namespace game;
using platform::LogLevel;
using testsupport::Heard;
using testsupport::Is;
using testsupport::Op;
using testsupport::Operation;
using testsupport::Outcome;
using testsupport::Reply;
using testsupport::Watch;

namespace {

// The Retry entry "no limit": attempts go on while the caller keeps the subscription.
constexpr std::size_t kNoLimit = 0;

// Adds both levels because the level depends on the kind of failure: an endpoint's HTTP refusal is
// logged as Error, the treasure map's download failure as Exception. The tables below can then
// count failures without knowing which kind a row produces.
std::size_t Logged(const testsupport::LogCapture& log) {
    return log.Count(LogLevel::Error) + log.Count(LogLevel::Exception);
}

// An error body in the shape the game understands, a JSON object with a message and a hash. The
// tests send it with various statuses, so that what differs between cases is the status or the
// operation and not the body.
constexpr const char* kFailure = R"({"message":"no","hash":"h"})";

class FeatureEndpoints : public testsupport::GameServerTest {
protected:
    // GameData is global to the process, and some tests here put a player with a prize into it.
    // Clearing it on the way in and on the way out keeps a test from seeing an earlier player and
    // from leaving its own behind.
    FeatureEndpoints() { GameData::Reset(); }
    ~FeatureEndpoints() override { GameData::Reset(); }

    // The registry's quest pass fixed the root of whichever test first used the registry; this one is
    // created against this test's server.
    QuestPassWS questPass;

    // Each status answered to a reward call, and whether the call asks again 2 s later or ends with the
    // refusal, asking nothing more over two retry delays.
    struct RetryCase {
        int status;
        bool retried;
    };
    // Runs the call once for each listed status and tells the two outcomes apart by counting
    // requests. The path must be the one the call posts to; with another path the listed status
    // would not be the answer the call gets. The call is passed as a function so that each row
    // starts a new one.
    void ExpectRetriedOnlyAsListed(const char* path,
                                   const std::function<platform::Observable<CollectRewardResponse>()>& call,
                                   const std::vector<RetryCase>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.status);
            server.On("POST", path, Reply::Status(c.status, kFailure));
            // The server's count keeps growing from row to row, so each row measures from its own
            // start. With 3 requests already seen, a retried row waits for 5 and a refused row
            // must stay at 4.
            const auto before = server.RequestCount();
            Outcome<CollectRewardResponse> claim;
            auto sub = Watch(call(), claim);
            if (c.retried) {
                // A second request is the proof of a retry. The caller must not have heard of the
                // first failure by then, hence the check that the claim is still open.
                TickUntil([&] { return server.RequestCount() >= before + 2; }, "the call again 2 s later");
                EXPECT_FALSE(claim.Done());
            } else {
                TickUntil([&] { return claim.Done(); }, "the refusal");
                frames.Advance(4.5);  // two retry delays
                EXPECT_EQ(server.RequestCount(), before + 1);
                EXPECT_TRUE(Is<HttpErrorException>(claim.error));
            }
            // A row that is being retried still has a live call here. Left alone, it would go on
            // sending and add its requests to the next row's count.
            sub.Dispose();
        }
    }
};

}  // namespace

// One row per operation: against a failing server, what was sent, how often and what was logged;
// then a good reply, parsed into its record.
TEST_F(FeatureEndpoints, EachOperationSendsItsRowRetriesAsItsPolicySaysAndReadsItsReply) {
    // A row describes one operation from both sides: what must go out, and what must come back
    // under failure and under success. The loop below uses the same row for both halves.
    struct Case {
        const char* name;
        Operation call;
        const char* method;
        // The route is the path the server answers on, without a query; the target is what must
        // arrive, query included. PurchaseAdProduct, for example, is registered as
        // /rest/store/ad-products/17/purchase and must arrive with ?useAdCoupon=True added.
        const char* route;
        const char* target;
        // False means that the request must carry no token even though one is set. The list of
        // in-app packages is the one row like that.
        bool token;
        // An empty text is not the same as nullptr: it stands for a POST that must arrive with an
        // empty body.
        const char* body;      // nullptr: a GET, no body read
        std::size_t attempts;  // kNoLimit: attempts without end
        // Not always equal to the attempts. A single-attempt call may log its failure or leave it
        // to the caller: GetFirstBankruptcyOffer has 1 and 1, GetBoxData 1 and 0. Rows without a
        // limit hold 0 here, and the loop does not read it for them.
        std::size_t logged;
        const char* reply;  // a good reply's body
    };
    auto& store = RestClient::Store();
    auto& clubs = RestClient::Clubs();
    auto& tournament = RestClient::ClubTournamentWs();
    auto& wheels = RestClient::WheelOfFortune();
    // The order id belongs to the path. The inner request keeps its defaults, and the row's
    // expected body spells them out.
    CompleteIapOrderRequestModel iap;
    iap.orderId = "ord-9";
    const VarnholdIntegrationRequest link{"v-tok"};
    // Booleans in a query are written True and False with a capital, and texts are
    // percent-encoded: "Kings & Queens" becomes Kings%20%26%20Queens. Requests built as {} send
    // the defaults of their record, so changing a default, such as the quantity of 1 in
    // CreateOrder, changes the body expected here. A new operation needs its own row with its real
    // retry policy, since the attempt and log counts are compared exactly.
    const Case cases[] = {
        // Store and offers.
        {"GetStoreState", Op([&] { return store.GetStoreState(); }), "GET", "/rest/store/state", "/rest/store/state",
         true, nullptr, kNoLimit, 0, "{}"},
        {"GetIapStoreProducts", Op([&] { return store.GetIapStoreProducts(); }), "GET", "/rest/store/iap-products",
         "/rest/store/iap-products", true, nullptr, 2, 2, "[{},{}]"},
        {"CreateOrder", Op([&] { return store.CreateOrder({}); }), "POST", "/rest/store/orders", "/rest/store/orders",
         true, R"({"quantity":1,"variantId":0})", 2, 2, "{}"},
        {"PurchaseAdProduct", Op([&] { return store.PurchaseAdProduct(17, true); }), "POST",
         "/rest/store/ad-products/17/purchase", "/rest/store/ad-products/17/purchase?useAdCoupon=True", true, "", 1, 1,
         "{}"},
        {"CompleteOrder", Op([&] { return store.CompleteOrder("ord-9"); }), "POST", "/rest/store/orders/ord-9/complete",
         "/rest/store/orders/ord-9/complete", true, "", 3, 3, "{}"},
        {"CompleteIapOrder", Op([&] { return store.CompleteIapOrder(iap); }), "POST",
         "/rest/store/orders/ord-9/complete-iap", "/rest/store/orders/ord-9/complete-iap", true,
         R"({"iapPackage":"","transactionId":"","transactionToken":"","price":0.0,"transactionCurrency":"","appStore":"GOOGLE_PLAY"})",
         3, 3, "{}"},
        {"CancelOrder", Op([&] { return store.CancelOrder("ord-9"); }), "POST", "/rest/store/orders/ord-9/cancel",
         "/rest/store/orders/ord-9/cancel", true, "", 2, 2, ""},
        {"ResetDailyOffer", Op([&] { return store.ResetDailyOffer(false); }), "POST", "/rest/store/daily-offers/reset",
         "/rest/store/daily-offers/reset?useAdCoupon=False", true, "", 1, 1, ""},
        {"GetIapPackagesList", Op([&] { return store.GetIapPackagesList(); }), "GET",
         "/dict/store/iap-package/consumables", "/dict/store/iap-package/consumables", false, nullptr, kNoLimit, 0,
         R"(["pack.a","pack.b"])"},
        {"GetSafeResponse", Op([] { return RestClient::Safe().GetSafeResponse(); }), "GET", "/rest/safe", "/rest/safe",
         true, nullptr, 3, 3, "{}"},
        {"GetFirstBankruptcyOffer", Op([] { return RestClient::FirstBankruptcy().GetFirstBankruptcyOffer(); }), "GET",
         "/rest/bankruptcy/offer", "/rest/bankruptcy/offer", true, nullptr, 1, 1, "{}"},
        {"ClaimFreeReward", Op([] { return RestClient::FirstBankruptcy().ClaimFreeReward(); }), "POST",
         "/rest/bankruptcy/claim-free-reward", "/rest/bankruptcy/claim-free-reward", true, "", kNoLimit, 0,
         R"({"id":5,"coins":100})"},
        {"CollectAdReward", Op([] { return RestClient::StreakRewards().CollectAdReward(); }), "POST",
         "/rest/streak-rewards/ad-reward/claim", "/rest/streak-rewards/ad-reward/claim", true, "", 1, 1, "{}"},
        {"CollectPurchaseReward", Op([] { return RestClient::StreakRewards().CollectPurchaseReward(); }), "POST",
         "/rest/streak-rewards/purchase-reward/claim", "/rest/streak-rewards/purchase-reward/claim", true, "", 1, 1,
         "{}"},
        {"GetBoxData", Op([] { return RestClient::LootBoxes().GetBoxData(8); }), "GET", "/rest/loot-boxes/8",
         "/rest/loot-boxes/8", true, nullptr, 1, 0, "{}"},
        {"GetBoxesData", Op([] { return RestClient::LootBoxes().GetBoxesData(); }), "GET", "/rest/loot-boxes",
         "/rest/loot-boxes", true, nullptr, kNoLimit, 0, "[]"},
        {"OpenBox", Op([] { return RestClient::LootBoxes().OpenBox(8); }), "POST", "/rest/loot-boxes/8/open",
         "/rest/loot-boxes/8/open", true, "", 2, 2, "{}"},
        {"ObtainSpinBox", Op([] { return RestClient::LootBoxes().ObtainSpinBox(true); }), "POST",
         "/rest/loot-boxes/spinbox/obtain", "/rest/loot-boxes/spinbox/obtain?useAdCoupon=True", true, "", kNoLimit, 0,
         "{}"},
        // The sticker album.
        {"GetStickersData", Op([] { return RestClient::Stickers().GetStickersData(); }), "GET", "/rest/stickers/seasons/",
         "/rest/stickers/seasons/", true, nullptr, 3, 3, R"({"activeSeasons":[{"id":5,"active":true}]})"},
        {"GetSeasonDetails", Op([] { return RestClient::Stickers().GetSeasonDetails(5); }), "GET",
         "/rest/stickers/seasons/5", "/rest/stickers/seasons/5", true, nullptr, 3, 3, R"({"season":{"id":5}})"},
        {"GetPacksData", Op([] { return RestClient::Stickers().GetPacksData(); }), "GET", "/rest/stickers/packs",
         "/rest/stickers/packs", true, nullptr, 2, 2, R"({"freePack":{"freePackAvailableAt":1}})"},
        {"OpenPack", Op([] { return RestClient::Stickers().OpenPack(3, 5); }), "POST", "/rest/stickers/packs/3/open",
         "/rest/stickers/packs/3/open?seasonContextId=5", true, "", 1, 1, "{}"},
        {"OpenFreePack with a coupon", Op([] { return RestClient::Stickers().OpenFreePack(5, true); }), "POST",
         "/rest/stickers/packs/free/open", "/rest/stickers/packs/free/open?seasonContextId=5&useAdCoupon=True", true, "",
         1, 1, "{}"},
        {"OpenFreePack", Op([] { return RestClient::Stickers().OpenFreePack(5, false); }), "POST",
         "/rest/stickers/packs/free/open", "/rest/stickers/packs/free/open?seasonContextId=5&useAdCoupon=False", true, "",
         1, 1, "{}"},
        {"CollectReward", Op([] { return RestClient::Stickers().CollectReward(41, 5); }), "POST",
         "/rest/stickers/rewards/41/collect", "/rest/stickers/rewards/41/collect?seasonContextId=5", true, "", 1, 1,
         R"({"userProfileUpdate":{"coins":9},"seasonUpdate":{"season":{"id":5}}})"},
        {"GetFreeUserReward",
         Op([] { return RestClient::UserRewards().GetFreeUserReward(UserFreeRewardType::USER_EXP_BOOST, false); }), "GET",
         "/rest/user-rewards/free/USER_EXP_BOOST", "/rest/user-rewards/free/USER_EXP_BOOST?useAdCoupon=False", true,
         nullptr, 1, 0, R"({"id":5,"profile":{"coins":10}})"},

        // Clubs.
        {"GetClubById", Op([&] { return clubs.GetClubById(77); }), "GET", "/rest/clubs/get/77", "/rest/clubs/get/77",
         true, nullptr, 1, 1, R"({"name":"Kings"})"},
        {"GetUserClub", Op([&] { return clubs.GetUserClub(); }), "GET", "/rest/clubs/get-user-club",
         "/rest/clubs/get-user-club", true, nullptr, 1, 1, "{}"},
        {"GetClubsListPage", Op([&] { return clubs.GetClubsListPage(0, "Kings & Queens", "name", "asc"); }), "GET",
         "/rest/clubs/list", "/rest/clubs/list?filter=Kings%20%26%20Queens&sortBy=name&order=asc&page=0", true, nullptr,
         1, 0, R"({"content":[{"name":"Kings"}],"number":0,"last":true})"},
        {"CreateClub", Op([&] { return clubs.CreateClub({}); }), "POST", "/rest/clubs/create", "/rest/clubs/create",
         true, R"({"clubName":"","avatarId":0})", 1, 1, "{}"},
        {"EditClub", Op([&] { return clubs.EditClub({}, 77); }), "POST", "/rest/clubs/manage/update-settings/77",
         "/rest/clubs/manage/update-settings/77", true,
         R"({"name":"","avatarId":0,"clubStatus":"OPEN","deputyLeaderPermissions":null})", 1, 1, "{}"},
        {"DeleteClub", Op([&] { return clubs.DeleteClub(77); }), "POST", "/rest/clubs/manage/delete/77",
         "/rest/clubs/manage/delete/77", true, "", 1, 1, "{}"},
        {"JoinClub", Op([&] { return clubs.JoinClub(77); }), "POST", "/rest/clubs/join-club/77",
         "/rest/clubs/join-club/77", true, "", 1, 1, "{}"},
        {"LeaveClub", Op([&] { return clubs.LeaveClub(); }), "POST", "/rest/clubs/leave-club", "/rest/clubs/leave-club",
         true, "", 1, 0, "{}"},
        {"GetMembersList", Op([&] { return clubs.GetMembersList(77, "level", "desc"); }), "GET",
         "/rest/clubs/members-list/77", "/rest/clubs/members-list/77?sortBy=level&order=desc", true, nullptr, 1, 1,
         "[{}]"},
        {"KickPlayer", Op([&] { return clubs.KickPlayer(77, 42); }), "POST", "/rest/clubs/manage/users/kick/77/42",
         "/rest/clubs/manage/users/kick/77/42", true, "", 1, 1, R"([{"id":1},{"id":2}])"},
        {"ChangeClubLeader", Op([&] { return clubs.ChangeClubLeader(77, {}); }), "POST", "/rest/clubs/77/change-leader",
         "/rest/clubs/77/change-leader", true, R"({"leaderId":0})", 1, 1, "{}"},
        {"UpdateClubMemberRole", Op([&] { return clubs.UpdateClubMemberRole(77, {}); }), "POST",
         "/rest/clubs/member/update-role/77", "/rest/clubs/member/update-role/77", true, R"({"role":"MEMBER","userId":0})", 1, 1, "{}"},
        {"GetClubApplications", Op([&] { return clubs.GetClubApplications(2, 77); }), "GET",
         "/rest/clubs/manage/applications/77", "/rest/clubs/manage/applications/77?page=2", true, nullptr, 1, 0,
         R"({"content":[],"number":2})"},
        {"AcceptApplication", Op([&] { return clubs.AcceptApplication(77, 42); }), "POST",
         "/rest/clubs/manage/applications/accept/77/42", "/rest/clubs/manage/applications/accept/77/42", true, "", 1, 1,
         ""},
        {"RejectApplication", Op([&] { return clubs.RejectApplication(77, 42); }), "POST",
         "/rest/clubs/manage/applications/reject/77/42", "/rest/clubs/manage/applications/reject/77/42", true, "", 1, 1,
         ""},
        {"SearchForUser", Op([&] { return clubs.SearchForUser(1, "Zoë #1"); }), "GET", "/rest/user/find",
         "/rest/user/find?page=1&filter=Zo%C3%AB%20%231", true, nullptr, 1, 0, R"({"content":[{}]})"},
        {"InviteUser", Op([&] { return clubs.InviteUser(77, 42); }), "POST", "/rest/clubs/invite-user/77/42",
         "/rest/clubs/invite-user/77/42", true, "", 1, 1, ""},
        {"AcceptInvitation", Op([&] { return clubs.AcceptInvitation(77); }), "POST", "/rest/clubs/accept-invitation/77",
         "/rest/clubs/accept-invitation/77", true, "", 1, 1, "{}"},
        {"DonateCoins", Op([&] { return clubs.DonateCoins(77, {}); }), "POST", "/rest/clubs/treasury/donate/coins/77",
         "/rest/clubs/treasury/donate/coins/77", true, R"({"donation":0})", 1, 1, "{}"},
        {"DonateTokens", Op([&] { return clubs.DonateTokens(77, {}); }), "POST", "/rest/clubs/treasury/donate/tokens/77",
         "/rest/clubs/treasury/donate/tokens/77", true, R"({"donation":0})", 1, 1, "{}"},
        {"GetClubDevelopmentDetails", Op([&] { return clubs.GetClubDevelopmentDetails(77); }), "GET",
         "/rest/clubs/development/details/77", "/rest/clubs/development/details/77", true, nullptr, 1, 1, "{}"},
        {"UpgradeSkill", Op([&] { return clubs.UpgradeSkill(5, SkillId::EXP); }), "POST",
         "/rest/clubs/manage/upgrade-skill/5/EXP", "/rest/clubs/manage/upgrade-skill/5/EXP", true, "", 1, 1, "{}"},
        {"GetClubLeaguesData", Op([&] { return clubs.GetClubLeaguesData(); }), "GET", "/rest/clubs/leagues/list",
         "/rest/clubs/leagues/list", true, nullptr, 1, 0, "[{},{}]"},
        {"GetGlobalRanking", Op([&] { return clubs.GetGlobalRanking(4, "a=b+c"); }), "GET",
         "/rest/clubs/leagues/ranking/global", "/rest/clubs/leagues/ranking/global?page=4&filter=a%3Db%2Bc", true,
         nullptr, 1, 0, "{}"},
        {"GetLeagueRanking", Op([&] { return clubs.GetLeagueRanking(League::GOLD, 3, 0, ""); }), "GET",
         "/rest/clubs/leagues/ranking/GOLD/3", "/rest/clubs/leagues/ranking/GOLD/3?page=0&filter=", true, nullptr, 1, 0,
         "{}"},
        {"GetClubQuests", Op([&] { return clubs.GetClubQuests(77); }), "GET", "/rest/clubs/quests/list/77",
         "/rest/clubs/quests/list/77", true, nullptr, 1, 1, "[[{},{}],[]]"},
        {"GetClubRewards", Op([&] { return clubs.GetClubRewards(77); }), "GET", "/rest/clubs/rewards/list/77",
         "/rest/clubs/rewards/list/77", true, nullptr, 1, 1, "[]"},
        {"RedeemReward", Op([&] { return clubs.RedeemReward(600); }), "POST", "/rest/clubs/rewards/redeem/600",
         "/rest/clubs/rewards/redeem/600", true, "", 1, 1, "{}"},
        {"RedeemAllRewards", Op([&] { return clubs.RedeemAllRewards(77); }), "POST", "/rest/clubs/rewards/redeem/all/77",
         "/rest/clubs/rewards/redeem/all/77", true, "", 1, 1, "{}"},

        // Club tournament, chat and mailbox.
        {"GetTournamentRankingPage", Op([&] { return tournament.GetTournamentRankingPage(0); }), "GET",
         "/rest/club-tournament/clubs/ranking", "/rest/club-tournament/clubs/ranking?page=0", true, nullptr, kNoLimit, 0,
         "{}"},
        {"GetTournamentClubMembersRankingPage", Op([&] { return tournament.GetTournamentClubMembersRankingPage(1); }),
         "GET", "/rest/club-tournament/club-members/ranking", "/rest/club-tournament/club-members/ranking?page=1", true,
         nullptr, kNoLimit, 0, "{}"},
        {"GetTournamentRewards", Op([&] { return tournament.GetTournamentRewards(); }), "GET",
         "/rest/club-tournament/rewards", "/rest/club-tournament/rewards", true, nullptr, kNoLimit, 0, "{}"},
        {"ClubTournament.CollectReward", Op([&] { return tournament.CollectReward(); }), "POST",
         "/rest/club-tournament/rewards/collect", "/rest/club-tournament/rewards/collect", true, "", kNoLimit, 0, "{}"},
        {"GetAvailableSeasonReward", Op([&] { return tournament.GetAvailableSeasonReward(); }), "GET",
         "/rest/club-tournament/rewards/to-collect", "/rest/club-tournament/rewards/to-collect", true, nullptr, kNoLimit,
         0, "{}"},
        {"GetTournamentEndedSeasons", Op([&] { return tournament.GetTournamentEndedSeasons(); }), "GET",
         "/rest/club-tournament/seasons/finished", "/rest/club-tournament/seasons/finished", true, nullptr, kNoLimit, 0,
         "[{}]"},
        {"GetEndedSeasonHistory", Op([&] { return tournament.GetEndedSeasonHistory(14, 3, 20); }), "GET",
         "/rest/club-tournament/clubs/ranking/finished/seasons/14",
         "/rest/club-tournament/clubs/ranking/finished/seasons/14?size=20&page=3", true, nullptr, kNoLimit, 0, "{}"},
        {"GetChatInitialData", Op([] { return RestClient::Chat().GetChatInitialData(); }), "GET",
         "/rest/chat/user/channel/all/messages", "/rest/chat/user/channel/all/messages", true, nullptr, kNoLimit, 0,
         "[{}]"},
        {"GetMailList", Op([] { return RestClient::Mailbox().GetMailList(); }), "GET", "/rest/mailbox/messages",
         "/rest/mailbox/messages", true, nullptr, kNoLimit, 0, "[]"},
        {"ReadMessage", Op([] { return RestClient::Mailbox().ReadMessage(42); }), "POST", "/rest/mailbox/messages/42/read",
         "/rest/mailbox/messages/42/read", true, "", 1, 1, "{}"},
        {"ReadAllMessages", Op([] { return RestClient::Mailbox().ReadAllMessages(); }), "POST",
         "/rest/mailbox/messages/read", "/rest/mailbox/messages/read", true, "", 1, 1, "{}"},

        // Quest pass and tutorials.
        {"GetQuestPassState", Op([&] { return questPass.GetQuestPassState(); }), "GET", "/rest/quest-pass/state",
         "/rest/quest-pass/state", true, nullptr, 2, 2, "{}"},
        {"QuestPass.CollectReward", Op([&] { return questPass.CollectReward(12, true); }), "POST",
         "/rest/quest-pass/levels/12/rewards/collect", "/rest/quest-pass/levels/12/rewards/collect?isPremiumReward=True",
         true, "", 2, 2, "{}"},
        {"CollectAllRewards", Op([&] { return questPass.CollectAllRewards(); }), "POST",
         "/rest/quest-pass/levels/rewards/collect", "/rest/quest-pass/levels/rewards/collect", true, "", 2, 2, "{}"},
        {"FinishTutorial", Op([&] { return questPass.FinishTutorial(); }), "POST", "/rest/quest-pass/tutorial/finish",
         "/rest/quest-pass/tutorial/finish", true, "", 1, 0, ""},
        {"PurchaseNextLevel", Op([&] { return questPass.PurchaseNextLevel(); }), "POST", "/rest/quest-pass/levels/buy",
         "/rest/quest-pass/levels/buy", true, "", 1, 0, "{}"},
        {"CollectQuestReward", Op([&] { return questPass.CollectQuestReward(31, true, false); }), "POST",
         "/rest/quest-pass/quests/31/collect", "/rest/quest-pass/quests/31/collect?isAdReward=True&useAdCoupon=False",
         true, "", 1, 0, "{}"},
        {"ResetQuest", Op([&] { return questPass.ResetQuest(QuestTimePeriod::WEEKLY, true, false); }), "POST",
         "/rest/quest-pass/quests/WEEKLY/reset", "/rest/quest-pass/quests/WEEKLY/reset?isAdReward=True&useAdCoupon=False",
         true, "", 1, 0, "{}"},
        {"GetTrackedSlotQuest", Op([&] { return questPass.GetTrackedSlotQuest(12); }), "GET",
         "/rest/quest-pass/quests/slots/12/tracked", "/rest/quest-pass/quests/slots/12/tracked", true, nullptr, kNoLimit,
         0, R"({"canClaimDailyAdReward":true,"quest":{"id":3}})"},
        {"CollectQuestRewardOnSlot", Op([&] { return questPass.CollectQuestRewardOnSlot(31, 12, false, true); }), "POST",
         "/rest/quest-pass/quests/31/slots/12/tracked/collect",
         "/rest/quest-pass/quests/31/slots/12/tracked/collect?isAdReward=False&useAdCoupon=True", true, "", 1, 0, "{}"},
        {"GetTutorialRewards", Op([] { return RestClient::GameTutorialWS().GetTutorialRewards(); }), "GET",
         "/rest/game-tutorial", "/rest/game-tutorial", true, nullptr, kNoLimit, 0, "{}"},
        {"GameTutorial.CollectReward", Op([] { return RestClient::GameTutorialWS().CollectReward(); }), "POST",
         "/rest/game-tutorial", "/rest/game-tutorial", true, "", kNoLimit, 0, "{}"},
        {"GetTutorialAvaiability", Op([] { return RestClient::StickersTutorialWS().GetTutorialAvaiability(); }), "GET",
         "/rest/stickers-tutorial", "/rest/stickers-tutorial", true, nullptr, kNoLimit, 0, "{}"},
        {"CollectTutorialResults", Op([] { return RestClient::StickersTutorialWS().CollectTutorialResults(); }), "POST",
         "/rest/stickers-tutorial", "/rest/stickers-tutorial", true, "", kNoLimit, 0, "{}"},

        // Events and mini-games.
        {"GetSlotRankingPage",
         Op([] { return RestClient::SlotTournaments().GetSlotRankingPage(SlotTournamentType::DAY, 12); }), "GET",
         "/rest/slot-tournaments/DAY/ranking/slots/12", "/rest/slot-tournaments/DAY/ranking/slots/12", true, nullptr,
         kNoLimit, 0, "{}"},
        {"GetGlobalRankUsers", Op([] { return RestClient::GlobalRanking().GetGlobalRankUsers(3); }), "GET",
         "/rest/ranking/users", "/rest/ranking/users?page=3", true, nullptr, kNoLimit, 0, "{}"},
        {"GetDailyRewardsData", Op([] { return RestClient::DailyRewards().GetDailyRewardsData(); }), "GET",
         "/rest/daily-rewards", "/rest/daily-rewards", true, nullptr, 1, 1, "{}"},
        {"DailyRewards.CollectReward", Op([] { return RestClient::DailyRewards().CollectReward(true, false); }), "POST",
         "/rest/daily-rewards/claim", "/rest/daily-rewards/claim?isAdReward=True&useAdCoupon=False", true, "", 1, 1,
         "{}"},
        {"GetGameEventInfo", Op([] { return RestClient::GameEvent().GetGameEventInfo(); }), "GET", "/rest/game-event",
         "/rest/game-event", true, nullptr, 3, 3, R"({"expMultiplier":1.5,"isExpEvent":true})"},
        {"GetEventCalendarDays", Op([] { return RestClient::EventCalendar().GetEventCalendarDays(); }), "GET",
         "/rest/event-calendars", "/rest/event-calendars", true, nullptr, 1, 0, "[{}]"},
        {"EventCalendar.CollectReward",
         Op([] { return RestClient::EventCalendar().CollectReward("WINTER_2026", 1767000000000, false, true); }), "POST",
         "/rest/event-calendars/WINTER_2026/days/1767000000000/collect",
         "/rest/event-calendars/WINTER_2026/days/1767000000000/collect?isAdReward=False&useAdCoupon=True", true, "", 1,
         0, "{}"},
        {"GetRewardState", Op([] { return RestClient::EventRandomReward().GetRewardState(); }), "GET",
         "/rest/events/random-reward/rewards/state", "/rest/events/random-reward/rewards/state", true, nullptr, 1, 0,
         "{}"},
        {"DrawReward", Op([] { return RestClient::EventRandomReward().DrawReward(); }), "POST",
         "/rest/events/random-reward/rewards/free/draw", "/rest/events/random-reward/rewards/free/draw", true, "", 1, 0,
         "{}"},
        {"EventRandomReward.CollectReward", Op([] { return RestClient::EventRandomReward().CollectReward(false, false); }),
         "POST", "/rest/events/random-reward/rewards/free/open",
         "/rest/events/random-reward/rewards/free/open?isAdReward=False&useAdCoupon=False", true, "", 1, 0, "{}"},
        {"PlaceOrderForAllDailyRewards", Op([] { return RestClient::EventRandomReward().PlaceOrderForAllDailyRewards(); }),
         "POST", "/rest/events/random-reward/rewards/remaining/place-order",
         "/rest/events/random-reward/rewards/remaining/place-order", true, "", 1, 0, "{}"},
        {"CompleteIntegration", Op([&] { return RestClient::Varnhold().CompleteIntegration(link); }), "POST",
         "/rest/varnhold-integration", "/rest/varnhold-integration", true, R"({"vToken":"v-tok"})", 1, 0, ""},
        {"Varnhold.GetState", Op([] { return RestClient::Varnhold().GetState(); }), "GET", "/rest/varnhold-integration",
         "/rest/varnhold-integration", true, nullptr, 1, 0, "{}"},
        {"Varnhold.CollectQuestReward", Op([] { return RestClient::Varnhold().CollectQuestReward(4); }), "POST",
         "/rest/varnhold-integration/quest/4/claim", "/rest/varnhold-integration/quest/4/claim", true, "", 1, 0, "{}"},
        {"GetOrJoinToSlotRoom", Op([] { return RestClient::SlotRooms().GetOrJoinToSlotRoom(12); }), "GET",
         "/rest/slot-rooms/slots/12", "/rest/slot-rooms/slots/12", true, nullptr, 1, 0, "{}"},
        {"LeaveRoom", Op([] { return RestClient::SlotRooms().LeaveRoom(); }), "POST", "/rest/slot-rooms/leave",
         "/rest/slot-rooms/leave", true, "", 1, 0, ""},
        {"SendReactionToUser", Op([] { return RestClient::SlotRooms().SendReactionToUser(42, {}); }), "POST",
         "/rest/slot-rooms/recipients/42/reactions/send", "/rest/slot-rooms/recipients/42/reactions/send", true,
         R"({"reactionType":"APPLAUSE"})", 1, 0, "{}"},
        {"GetMapState", Op([] { return RestClient::TreasureHunt().GetMapState(); }), "GET", "/rest/treasure-map/state",
         "/rest/treasure-map/state", true, nullptr, 1, 1, "{}"},
        {"TreasureHunt.Spin", Op([] { return RestClient::TreasureHunt().Spin(); }), "POST", "/rest/treasure-map/spin",
         "/rest/treasure-map/spin", true, "", 1, 0, "{}"},
        {"GetWheelsData", Op([&] { return wheels.GetWheelsData(); }), "GET", "/rest/wheel-of-fortune/wheels",
         "/rest/wheel-of-fortune/wheels", true, nullptr, 1, 1, "[{},{},{}]"},
        {"GetWheelById", Op([&] { return wheels.GetWheelById(3); }), "GET", "/rest/wheel-of-fortune/wheels/3",
         "/rest/wheel-of-fortune/wheels/3", true, nullptr, 1, 1, "{}"},
        {"WheelAdSpin", Op([&] { return wheels.WheelAdSpin(3); }), "POST", "/rest/wheel-of-fortune/wheels/3/adSpin",
         "/rest/wheel-of-fortune/wheels/3/adSpin", true, "", 1, 1, R"({"wheelId":3})"},
        {"WheelFreeSpin", Op([&] { return wheels.WheelFreeSpin(3); }), "POST", "/rest/wheel-of-fortune/wheels/3/freeSpin",
         "/rest/wheel-of-fortune/wheels/3/freeSpin", true, "", 1, 1, R"({"wheelId":3})"},
        {"WheelSpin", Op([&] { return wheels.WheelSpin(3); }), "POST", "/rest/wheel-of-fortune/wheels/3/spin",
         "/rest/wheel-of-fortune/wheels/3/spin", true, "", 1, 1, R"({"wheelId":3})"},
    };
    // Set once before the loop, so that each row marked with a token can expect the same value.
    AccessToken::Set("tok-3");
    // Serves as a count and as an index: it is the number of requests before the row, and
    // therefore also the position of the row's first request in the server's record.
    std::size_t seen = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The operation first meets a failing server. The same route is given a good reply further
        // down, which takes the place of this one.
        server.On(c.method, c.route, Reply::Status(500, kFailure));
        {
            // The inner block ends the capture before the good reply is tried, so the log counts
            // cover the failing half alone.
            testsupport::LogCapture log;
            Heard failing;
            auto sub = c.call(failing);
            if (c.attempts == kNoLimit) {
                // Three failures logged and sent again each time; the caller hears nothing.
                TickUntil([&] { return Logged(log) == 3; }, "three logged failures");
                // Checked in the frame in which the third failure is logged. The fourth attempt is
                // still waiting for its delay, so requests and logged failures are equal at this
                // point.
                EXPECT_EQ(server.RequestCount() - seen, 3u);
                EXPECT_FALSE(failing.Done());
            } else {
                TickUntil([&] { return failing.Done(); }, "the final failure");
                // The attempts are counted after the caller has received the error, which comes
                // only when the policy has given up. A two-attempt row must therefore show exactly
                // two requests here.
                EXPECT_EQ(server.RequestCount() - seen, c.attempts);
                EXPECT_EQ(Logged(log), c.logged);
                EXPECT_TRUE(failing.error);
            }
            // Must come before the route changes. A call without a limit is still alive here and
            // would otherwise pick up the good reply itself and send a request that the next half
            // does not expect.
            sub.Dispose();
        }
        const auto requests = server.Requests();
        // Guards the index on the next line: if the row sent nothing, there is no element at
        // position seen.
        ASSERT_GT(requests.size(), seen);
        // Looks at the row's first attempt only. The nullptr passed for the token asks for a
        // request without one.
        testsupport::ExpectSent(requests[seen], c.method, c.target, c.token ? "tok-3" : nullptr, c.body);

        // A new subscription to the same operation now meets a reply that fits. It must give one
        // value and then complete, which shows that the earlier failure left nothing behind in the
        // endpoint.
        server.On(c.method, c.route, Reply::Ok(c.reply));
        Heard good;
        auto sub = c.call(good);
        TickUntil([&] { return good.Done(); }, "the good reply");
        EXPECT_EQ(good.values, 1);
        EXPECT_TRUE(good.completed);
        if (good.error) ADD_FAILURE() << "the good reply failed";
        // Taken after both halves. GetStoreState sends three failing requests and a good one, so
        // seen becomes 4; GetIapStoreProducts then adds two and one, which makes 7.
        seen = server.RequestCount();
    }
}

// The records that carry members are read whole.
TEST_F(FeatureEndpoints, GoodRepliesFillTheirRecords) {
    // The four replies stand on four different routes, so the calls below can run side by side and
    // each still gets its own answer.
    server.On("GET", "/dict/store/iap-package/consumables", Reply::Ok(R"(["pack.a","pack.b"])"));
    server.On("GET", "/rest/clubs/list", Reply::Ok(R"({"content":[{"name":"Kings"},{"name":"Queens"}],"number":3,)"
                                                   R"("size":2,"totalElements":8,"last":false})"));
    server.On("GET", "/rest/game-event", Reply::Ok(R"({"expMultiplier":1.5,"shopTokenMultiplier":1.2,"isShopEvent":true})"));
    server.On("POST", "/rest/wheel-of-fortune/wheels/3/spin",
              Reply::Ok(R"({"wheelId":3,"user":{"id":5,"profile":{"coins":70}},"levelReward":{"coins":900,"tokens":4}})"));
    Outcome<std::vector<std::string>> packages;
    Outcome<Page<Club>> page;
    Outcome<GameEventInfo> event;
    Outcome<WheelOfFortuneSpinResult> spin;
    // The four subscriptions have to be kept in variables until the wait is over. The replies may
    // come back in any order, which is why the wait asks for all of them and not for the last one
    // started.
    auto a = Watch(RestClient::Store().GetIapPackagesList(), packages);
    auto b = Watch(RestClient::Clubs().GetClubsListPage(3, "", "name", "asc"), page);
    auto c = Watch(RestClient::GameEvent().GetGameEventInfo(), event);
    auto d = Watch(RestClient::WheelOfFortune().WheelSpin(3), spin);
    TickUntil([&] { return packages.Done() && page.Done() && event.Done() && spin.Done(); }, "four replies");

    // The checks below dereference each value, so the test stops here if one is missing.
    ASSERT_TRUE(packages.value && page.value && event.value && spin.value);
    EXPECT_EQ(*packages.value, (std::vector<std::string>{"pack.a", "pack.b"}));
    ASSERT_EQ(page.value->content.size(), 2u);
    EXPECT_EQ(page.value->content[1].name, "Queens");
    // The page number is the one in the reply and matches the page asked for. Of the eight
    // elements in total only two are in this page, so the size of content and totalElements must
    // not be mixed up.
    EXPECT_EQ(page.value->number, 3);
    EXPECT_EQ(page.value->totalElements, 8);
    EXPECT_FALSE(page.value->last);
    EXPECT_TRUE(event.value->isShopEvent);
    EXPECT_EQ(event.value->shopTokenMultiplier, 1.2);
    EXPECT_EQ(spin.value->wheelId, 3);
    EXPECT_EQ(spin.value->user.id, 5);
    // The braces hold coins first and tokens second, the order in which the reply's 900 and 4 are
    // expected to land.
    EXPECT_EQ(spin.value->levelReward, (PrizeResources{900, 4}));
}

// The completion request alone is the body: the order id stands in the path and nowhere else, and the
// order being completed is not sent.
TEST_F(FeatureEndpoints, InAppCompletionSendsOnlyTheInnerRequest) {
    // An empty object is enough of a reply, as the test looks only at what was sent.
    server.On("POST", "/rest/store/orders/ord-51/complete-iap", Reply::Ok("{}"));
    CompleteIapOrderRequestModel model;
    model.orderId = "ord-51";
    Outcome<CollectRewardResponse> out;
    auto sub = Watch(RestClient::Store().CompleteIapOrder(model), out);
    TickUntil([&] { return out.Done(); }, "the reply");
    ASSERT_EQ(server.RequestCount(), 1u);
    const auto sent = server.Requests()[0];
    // The expected body is made by the same serializer from the inner request, so the check
    // follows the record when members are added. What it fixes is which object is sent, not the
    // text of each member.
    EXPECT_EQ(sent.body, JsonSettings::Serialize(model.completeIapOrderRequest));
    // The exact comparison above would still pass if the inner request itself came to hold the
    // order id or the order. These two searches rule that out.
    EXPECT_EQ(sent.body.find("ord-51"), std::string::npos);
    EXPECT_EQ(sent.body.find("storeOrderResponse"), std::string::npos);
    // The model itself, as the resend queue stores it, keeps all three.
    const std::string stored = JsonSettings::Serialize(model);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with this prefix. The order id must come first and the completion
    // request second.
    EXPECT_EQ(stored.rfind(R"({"orderId":"ord-51","completeIapOrderRequest":{)", 0), 0u) << stored;
    // The order was not filled in, so it appears with an empty id. It is still written out and not
    // dropped.
    EXPECT_NE(stored.find(R"("storeOrderResponse":{"id":"")"), std::string::npos) << stored;
}

// A server-issued text or a sort argument holding "/", "?", "&" or "#" would otherwise change the path
// or add a query key; ordinary ids and names go out unchanged.
TEST_F(FeatureEndpoints, ServerTextsAndSortArgumentsStayOneValueInThePath) {
    // Only the target matters here, so a row has no method, body or reply.
    struct Case {
        const char* name;
        Operation call;
        const char* target;
    };
    auto& store = RestClient::Store();
    auto& clubs = RestClient::Clubs();
    // Letters, digits and the marks "_", "-", "." and "~" pass through, as the first row shows. In
    // "1/../../user/delete" the dots stay and each slash becomes %2F, so the whole text remains
    // one path segment between orders/ and /complete. In the sort arguments, "level&page=9"
    // becomes level%26page%3D9, and the real page=1 stays the only page key.
    const Case cases[] = {
        {"plain order id", Op([&] { return store.CancelOrder("ord_17-a.b~c"); }), "/rest/store/orders/ord_17-a.b~c/cancel"},
        {"order id with a path", Op([&] { return store.CompleteOrder("1/../../user/delete"); }),
         "/rest/store/orders/1%2F..%2F..%2Fuser%2Fdelete/complete"},
        {"order id with a query", Op([&] { return store.CancelOrder("9?admin=1#x"); }),
         "/rest/store/orders/9%3Fadmin%3D1%23x/cancel"},
        {"event name", Op([] { return RestClient::EventCalendar().CollectReward("Spring&Summer/2", 5, true, true); }),
         "/rest/event-calendars/Spring%26Summer%2F2/days/5/collect?isAdReward=True&useAdCoupon=True"},
        {"sort arguments", Op([&] { return clubs.GetClubsListPage(1, "", "level&page=9", "desc#"); }),
         "/rest/clubs/list?filter=&sortBy=level%26page%3D9&order=desc%23&page=1"},
        {"member sort", Op([&] { return clubs.GetMembersList(7, "nick?x", "a/b"); }),
         "/rest/clubs/members-list/7?sortBy=nick%3Fx&order=a%2Fb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The position of this row's first request in the record. Reading the last request instead
        // would depend on how many attempts the operation makes.
        const auto before = server.RequestCount();
        Heard heard;
        auto sub = c.call(heard);  // no route: every attempt is refused with 404
        TickUntil([&] { return heard.Done(); }, "the refusal");
        // A call that failed without sending anything would leave no element at position before,
        // so the row must stop here in that case.
        ASSERT_GT(server.RequestCount(), before);
        EXPECT_EQ(server.Requests()[before].target, c.target);
    }
}

// Each retry kind once, on the frame clock.
TEST_F(FeatureEndpoints, AttemptsAreSpacedByTheirDelay) {
    // The attempts are the total number of requests, and the delay is the least time in seconds of
    // game time between one failure and the next.
    struct Case {
        const char* name;
        Operation call;
        const char* method;
        const char* route;
        std::size_t attempts;
        double delay;
    };
    const Case cases[] = {
        {"3 attempts, 3 s", Op([] { return RestClient::Store().CompleteOrder("o"); }), "POST",
         "/rest/store/orders/o/complete", 3, 3.0},
        {"3 attempts, 2 s", Op([] { return RestClient::Safe().GetSafeResponse(); }), "GET", "/rest/safe", 3, 2.0},
        {"the sticker seasons: 3 attempts, 3 s", Op([] { return RestClient::Stickers().GetStickersData(); }), "GET",
         "/rest/stickers/seasons/", 3, 3.0},
        {"the sticker packs: 2 attempts, 3 s", Op([] { return RestClient::Stickers().GetPacksData(); }), "GET",
         "/rest/stickers/packs", 2, 3.0},
        {"the game event: 3 attempts, 3 s", Op([] { return RestClient::GameEvent().GetGameEventInfo(); }), "GET",
         "/rest/game-event", 3, 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The status has to be one that these operations retry. A good reply would end the call
        // after one request and leave no gaps to measure.
        server.On(c.method, c.route, Reply::Status(503, kFailure));
        testsupport::LogCapture log;
        Heard heard;
        // The game time at which each failure was seen in the log, one entry for each attempt.
        std::vector<double> failedAt;
        auto sub = c.call(heard);
        // Each pass adds an entry, so the loop ends by itself after the expected attempts. The
        // HasFailure test ends it sooner once a check has failed, so that a missing retry does not
        // cost a full wait for each remaining attempt. The size check after the loop then stops
        // the test.
        while (failedAt.size() < c.attempts && !HasFailure()) {
            // The number of entries so far is the number of failures already seen. With one entry,
            // this waits for the second line in the log.
            TickUntil([&] { return Logged(log) > failedAt.size(); }, "the next failure");
            failedAt.push_back(platform::Time::time());
        }
        TickUntil([&] { return heard.Done(); }, "the final failure");
        ASSERT_EQ(failedAt.size(), c.attempts);
        EXPECT_TRUE(Is<HttpErrorException>(heard.error));
        // The gaps are compared with "at least", because a retry can go out only on a frame and
        // the reply needs frames too. For 3 attempts with 3 s, two gaps of 3 s or more are
        // expected and at least 6 s from first to last.
        for (std::size_t i = 1; i < failedAt.size(); ++i) EXPECT_GE(failedAt[i] - failedAt[i - 1], c.delay);
        EXPECT_GE(failedAt.back() - failedAt.front(), c.delay * static_cast<double>(c.attempts - 1));
        // Given up: nothing more is sent.
        const auto count = server.RequestCount();
        // Twice the delay leaves room for one more attempt and its waiting time, so an unchanged
        // count means that the operation has really stopped.
        frames.Advance(2 * c.delay);
        EXPECT_EQ(server.RequestCount(), count);
    }
}

// OpenBox's second attempt follows the failure at once, not after a delay.
TEST_F(FeatureEndpoints, OpenBoxTriesASecondTimeAtOnce) {
    // Both attempts get the same failure, so the call ends with an error after the second one.
    server.On("POST", "/rest/loot-boxes/8/open", Reply::Status(500, kFailure));
    testsupport::LogCapture log;
    Outcome<LootBoxOpenBoxResponse> out;
    auto sub = Watch(RestClient::LootBoxes().OpenBox(8), out);
    TickUntil([&] { return Logged(log) == 1; }, "the first failure");
    // Read when the first failure is logged, so the time of the first round trip is not part of
    // what is measured.
    const double first = platform::Time::time();
    // Frames of a tenth of a millisecond: the round trip costs frames, but next to no game time, so a
    // delayed retry could not be sent within the bound.
    EXPECT_TRUE(frames.TickUntil([&] { return out.Done(); }, std::chrono::milliseconds(5000), 1e-4));
    // At a ten-thousandth of a second for each frame it would take 5000 frames to reach half a
    // second. A retry delayed by 2 or 3 s would stay far out of reach.
    EXPECT_LT(platform::Time::time() - first, 0.5);
    EXPECT_EQ(server.RequestCount(), 2u);
    // The final failure is logged like the first one, so two attempts give two lines.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(Is<HttpErrorException>(out.error));
}

// A collection the server fails is sent again every 2 s until the server pays out; the caller sees
// only the reward. After the caller lets go of a no-limit operation nothing more is sent.
TEST_F(FeatureEndpoints, NoLimitRepeatsUntilSuccessOrDisposalAndNeverPassesAFailureOn) {
    // The same refusal is used four times in the sequence below, and the fifth answer is the one
    // that pays out.
    const auto refused = Reply::Status(503, kFailure);
    server.OnSequence("POST", "/rest/club-tournament/rewards/collect",
                      {refused, refused, refused, refused, Reply::Ok(R"({"claimedReward":{}})")});
    testsupport::LogCapture log;
    Outcome<CollectRewardResponse> out;
    // Read before the subscription, so that the total includes the wait after the first failure.
    const double start = platform::Time::time();
    auto sub = Watch(RestClient::ClubTournamentWs().CollectReward(), out);
    TickUntil([&] { return out.Done(); }, "the reward");
    EXPECT_TRUE(out.value && out.completed);
    EXPECT_FALSE(out.error);
    EXPECT_EQ(server.RequestCount(), 5u);
    EXPECT_EQ(log.Count(LogLevel::Error), 4u);
    // Four failures mean four waits of 2 s before the fifth request, hence at least 8 s. A lower
    // figure would mean that a retry did not wait.
    EXPECT_GE(platform::Time::time() - start, 8.0);

    server.On("GET", "/rest/chat/user/channel/all/messages", Reply::Status(500, kFailure));
    Outcome<std::vector<ChatChannelInitialData>> chat;
    auto chatSub = Watch(RestClient::Chat().GetChatInitialData(), chat);
    // The count goes on from the five requests of the collection, so 7 stands for two chat
    // attempts. Two are needed to show that the chat was repeating before it is let go.
    TickUntil([&] { return server.RequestCount() == 7; }, "two chat attempts");
    chatSub.Dispose();
    // Ten seconds is longer than the retry delay, so a repeat left over from the disposed call
    // would be sent in this time.
    frames.Advance(10);
    EXPECT_EQ(server.RequestCount(), 7u);
    EXPECT_FALSE(chat.Done());
}

// Catches a quest pass that keeps the root of its creation when the address override changes: its
// calls would then go to another server than the rest of the session's (the tutorials' as well).
TEST_F(FeatureEndpoints, QuestPassFollowsTheAddressOverrideAsEveryEndpointDoes) {
    // A second server with its own record. Both servers answer the quest pass route, so a call to
    // the wrong one would still succeed; only the request counts at the end show where it went.
    // The tutorial route exists on the new server alone.
    testsupport::LoopbackHttpServer moved;
    server.On("GET", "/rest/quest-pass/state", Reply::Ok("{}"));
    moved.On("GET", "/rest/quest-pass/state", Reply::Ok("{}"));
    moved.On("GET", "/rest/game-tutorial", Reply::Ok("{}"));
    // The root is read once before the change, as the registry's first use reads it.
    Outcome<QuestPassState> before;
    // This call goes to the first server and is the one request it may ever see. Without it, an
    // endpoint that remembers its root from first use would pass the test.
    auto first = Watch(questPass.GetQuestPassState(), before);
    TickUntil([&] { return before.Done(); }, "the reply before the change");
    // From here on the root should be that of the second server. The quest pass object is the same
    // one as before and is not created again.
    ServerConfigManager::UpdateServerOverrides(true, moved.Url(""), "", "");
    // Makes sure that the override has taken effect at all. If it had not, the checks below would
    // blame the quest pass for it.
    ASSERT_EQ(BaseWS::BaseUrl(), moved.Url(""));

    Outcome<QuestPassState> state;
    Outcome<GameTutorialRewardResponse> tutorial;
    auto a = Watch(questPass.GetQuestPassState(), state);
    auto b = Watch(RestClient::GameTutorialWS().GetTutorialRewards(), tutorial);
    TickUntil([&] { return state.Done() && tutorial.Done(); }, "both replies");
    EXPECT_TRUE(state.value);
    EXPECT_TRUE(tutorial.value);
    // Still the one request from before the change. Had the quest pass kept its old root, this
    // would be 2 and the new server would have seen only the tutorial call.
    EXPECT_EQ(server.RequestCount(), 1u);
    ASSERT_EQ(moved.RequestCount(), 2u);
    // The two calls run side by side and may arrive in either order, so the targets are compared
    // as a set. The check above on the count makes both indexes valid.
    std::set<std::string> targets{moved.Requests()[0].target, moved.Requests()[1].target};
    EXPECT_EQ(targets, (std::set<std::string>{"/rest/quest-pass/state", "/rest/game-tutorial"}));
}

// The level-up celebration reads the prize from the player record, so it must be there when the
// caller's handler runs; a spin without a level-up keeps the earlier prize.
TEST_F(FeatureEndpoints, WheelSpinsStoreTheLevelUpPrizeBeforeTheCallerSeesTheAnswer) {
    // The prize is stored on the player, so there has to be one before a wheel is spun.
    GameData::User() = std::make_shared<User>();
    // A starting prize that differs from the one in the reply, so that a prize which was not
    // stored cannot be taken for one that was.
    GameData::User()->LastLevelUpReward = PrizeResources{10, 1};
    server.On("POST", "/rest/wheel-of-fortune/wheels/3/adSpin",
              Reply::Ok(R"({"wheelId":3,"levelReward":{"coins":5000,"tokens":7}})"));
    // The two ways in which a reply can say that there was no level-up: the key holds null here
    // and is absent in the next route. Both must leave the stored prize alone.
    server.On("POST", "/rest/wheel-of-fortune/wheels/3/freeSpin", Reply::Ok(R"({"wheelId":3,"levelReward":null})"));
    server.On("POST", "/rest/wheel-of-fortune/wheels/3/spin", Reply::Ok(R"({"wheelId":3})"));

    // Empty until the handler runs, so the comparison below fails if no value was delivered.
    std::optional<PrizeResources> seenInHandler;
    bool done = false;
    // Subscribes by hand and not through an Outcome, because the moment matters: the prize is read
    // inside the value handler. Reading it after the wait would also pass if the prize were stored
    // too late.
    auto sub = RestClient::WheelOfFortune().WheelAdSpin(3).Subscribe(
        [&](const WheelOfFortuneSpinResult&) { seenInHandler = GameData::User()->LastLevelUpReward; },
        [&](std::exception_ptr) { done = true; }, [&] { done = true; });
    TickUntil([&] { return done; }, "the ad spin");
    EXPECT_EQ(seenInHandler, (PrizeResources{5000, 7}));

    // Goes through the two remaining spins by pointer to member, which works because both have the
    // same signature. The free spin gets the null prize and the paid spin the missing one.
    for (auto spin : {&WheelOfFortuneWS::WheelFreeSpin, &WheelOfFortuneWS::WheelSpin}) {
        Outcome<WheelOfFortuneSpinResult> out;
        auto s = Watch((RestClient::WheelOfFortune().*spin)(3), out);
        TickUntil([&] { return out.Done(); }, "a spin without a level-up");
        EXPECT_TRUE(out.value);
        // The prize is still the one from the ad spin. An empty prize of 0 and 0, or the starting
        // 10 and 1, would mean that one of these replies had written to the player.
        EXPECT_EQ(GameData::User()->LastLevelUpReward, (PrizeResources{5000, 7}));
    }
}

// The map state's headers are fixed when it is called, and its failure is the download's own: the
// player reads the generic connection error, never the server's message.
TEST_F(FeatureEndpoints, MapStateKeepsTheTokenOfItsCallAndFailsAsADownload) {
    // The generic error text is compared further down, so the language must be loaded.
    StartLocalisation();
    server.On("GET", "/rest/treasure-map/state", Reply::Ok("{}"));
    AccessToken::Set("before-refresh");
    // The call is made between the two token changes, but nobody subscribes to it until after the
    // second. This separates the time of the call from the time of sending.
    const auto state = RestClient::TreasureHunt().GetMapState();
    AccessToken::Set("after-refresh");
    // Each subscription to the same observable sends a request of its own. Both rounds carry the
    // token from the time of the call, so a caller who wants the current token has to call
    // GetMapState again.
    for (int round = 0; round < 2; ++round) {
        Outcome<TreasureMapStateResponse> out;
        auto sub = Watch(state, out);
        TickUntil([&] { return out.Done(); }, "the map state");
        EXPECT_TRUE(out.value);
    }
    ASSERT_EQ(server.RequestCount(), 2u);
    for (const auto& r : server.Requests()) EXPECT_EQ(r.Header("Authorization"), "Bearer before-refresh");

    // The body has a message that an ordinary endpoint would show to the player. This operation
    // must not do so, which makes the text check below meaningful.
    server.On("GET", "/rest/treasure-map/state", Reply::Status(500, R"({"message":"Map closed","hash":"h1"})"));
    testsupport::LogCapture log;
    Outcome<TreasureMapStateResponse> failed;
    auto sub = Watch(RestClient::TreasureHunt().GetMapState(), failed);
    TickUntil([&] { return failed.Done(); }, "the failure");
    // Two requests from the rounds above and one from this call: the failure is not retried.
    EXPECT_EQ(server.RequestCount(), 3u);
    // The error type decides how the failure is treated later. A download error is logged as an
    // exception and gives the generic text, while an HttpErrorException would be logged as an
    // error with the server's message.
    EXPECT_TRUE(Is<platform::DownloadError>(failed.error));
    EXPECT_FALSE(Is<HttpErrorException>(failed.error));
    EXPECT_EQ(log.Count(LogLevel::Exception), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    const auto text = ExceptionExtensions::ParsePotentialWwwErrorMessage(failed.error);
    EXPECT_EQ(text.message, I18n::Get("CONNECTION_ERROR_MSG"));
    EXPECT_FALSE(text.hasCustomErrorMessage);
}

// These ignore what the server says on success: an empty or non-JSON body is a success.
TEST_F(FeatureEndpoints, RepliesOfNothingYieldOneValueWhateverTheBody) {
    // No expected value is listed, as the same result holds for all rows: one value, then
    // completion.
    struct Case {
        const char* name;
        Operation call;
        const char* method;
        const char* route;
    };
    const Case cases[] = {
        {"CancelOrder", Op([] { return RestClient::Store().CancelOrder("o"); }), "POST", "/rest/store/orders/o/cancel"},
        {"ResetDailyOffer", Op([] { return RestClient::Store().ResetDailyOffer(true); }), "POST",
         "/rest/store/daily-offers/reset"},
        {"AcceptApplication", Op([] { return RestClient::Clubs().AcceptApplication(1, 2); }), "POST",
         "/rest/clubs/manage/applications/accept/1/2"},
        {"LeaveRoom", Op([] { return RestClient::SlotRooms().LeaveRoom(); }), "POST", "/rest/slot-rooms/leave"},
        {"CompleteIntegration", Op([] { return RestClient::Varnhold().CompleteIntegration({"t"}); }), "POST",
         "/rest/varnhold-integration"},
        {"FinishTutorial", Op([this] { return questPass.FinishTutorial(); }), "POST", "/rest/quest-pass/tutorial/finish"},
    };
    for (const auto& c : cases) {
        // Both bodies would fail if they were parsed as JSON. They arrive with a success status,
        // and that alone must decide.
        for (const char* body : {"", "<html>ok</html>"}) {
            SCOPED_TRACE(std::string(c.name) + " with " + (*body ? "a non-JSON body" : "an empty body"));
            // The content type says HTML as well, so neither the type nor the text of the reply
            // may turn a success into a failure.
            server.On(c.method, c.route, Reply::Ok(body).WithContentType("text/html"));
            Heard heard;
            auto sub = c.call(heard);
            TickUntil([&] { return heard.Done(); }, "the reply");
            // The single value has no content, but callers who act on a value and not on
            // completion depend on it being sent.
            EXPECT_EQ(heard.values, 1);
            EXPECT_TRUE(heard.completed);
        }
    }
}

// A reply that does not fit its record fails at once, naming the reply and the fault: not retried
// (even by the no-limit kinds), not logged, the player record untouched; the next call works.
TEST_F(FeatureEndpoints, BadRepliesFailAtOnceNamingTheRecord) {
    GameData::User() = std::make_shared<User>();
    // A known prize to compare with after each row. The row with a text in place of the level-up
    // prize is the one that could damage it.
    GameData::User()->LastLevelUpReward = PrizeResources{10, 1};
    // Six hundred objects inside one another with matching closing braces. The text is well-formed
    // JSON, so what makes it fail is its depth and not its syntax.
    std::string deep;
    for (int i = 0; i < 600; ++i) deep += R"({"a":)";
    deep += "1";
    for (int i = 0; i < 600; ++i) deep += "}";
    struct Case {
        const char* name;
        Operation call;
        const char* method;
        const char* route;
        // A std::string, unlike the other texts, because the deeply nested reply is built at run
        // time.
        std::string bad;
        const char* named;  // the reply named in the failure
        const char* fault;  // a part of the fault's text
        const char* good;
    };
    // The name in the failure follows the shape that was asked for: a plain record by its own
    // name, then "list of", "list of list of" or "Page of" before the element's name. Where a
    // fault text is given, it is the kind of value that was found, such as an array where an
    // object was needed, or the member at fault.
    const Case cases[] = {
        {"not JSON", Op([] { return RestClient::Store().GetStoreState(); }), "GET", "/rest/store/state", "<html>",
         "StoreStateResponse", "", "{}"},
        {"an array for an object", Op([] { return RestClient::ClubTournamentWs().GetTournamentRewards(); }), "GET",
         "/rest/club-tournament/rewards", "[{}]", "ClubTournamentUserRewardResponse", "array", "{}"},
        {"an object for a list", Op([] { return RestClient::Mailbox().GetMailList(); }), "GET", "/rest/mailbox/messages",
         "{}", "list of MailboxMessage", "object", "[]"},
        {"a list for a list of lists", Op([] { return RestClient::Clubs().GetClubQuests(7); }), "GET",
         "/rest/clubs/quests/list/7", "[{}]", "list of list of ClubQuestModel", "object", "[[]]"},
        {"a list for a page", Op([] { return RestClient::Clubs().GetClubLeaguesData(); }), "GET", "/rest/clubs/leagues/list",
         "{}", "list of ClubLeague", "object", "[]"},
        {"a list for a page", Op([] { return RestClient::Clubs().GetClubApplications(0, 7); }), "GET",
         "/rest/clubs/manage/applications/7", "[]", "Page of ClubApplication", "array", "{}"},
        {"a text level-up prize", Op([] { return RestClient::WheelOfFortune().WheelSpin(3); }), "POST",
         "/rest/wheel-of-fortune/wheels/3/spin", R"({"wheelId":3,"levelReward":"lots"})", "WheelOfFortuneSpinResult",
         "levelReward", R"({"wheelId":3})"},
        {"deep nesting", Op([] { return RestClient::GameTutorialWS().GetTutorialRewards(); }), "GET",
         "/rest/game-tutorial", deep, "GameTutorialRewardResponse", "", "{}"},
        {"a map state that is not JSON", Op([] { return RestClient::TreasureHunt().GetMapState(); }), "GET",
         "/rest/treasure-map/state", "map", "TreasureMapStateResponse", "", "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.On(c.method, c.route, Reply::Ok(c.bad));
        testsupport::LogCapture log;
        // Read after the route is set and before the call, so that exactly one further request is
        // allowed, even for operations that would repeat a refused request without end.
        const auto before = server.RequestCount();
        Heard heard;
        auto sub = c.call(heard);
        TickUntil([&] { return heard.Done(); }, "the parse failure");
        frames.Advance(6);  // longer than any retry delay: nothing more goes out
        EXPECT_EQ(server.RequestCount(), before + 1);
        EXPECT_EQ(Logged(log), 0u);
        EXPECT_EQ(heard.values, 0);
        // Has to stop the test if it does not hold. The block below catches JsonException only, so
        // another type would escape from it, and rethrowing a null pointer is undefined behaviour.
        ASSERT_TRUE(Is<JsonException>(heard.error));
        try {
            std::rethrow_exception(heard.error);
        } catch (const JsonException& e) {
            const std::string what = e.what();
            // The whole opening phrase is searched for, so the name must stand in its place in the
            // sentence and not just somewhere in the text. The message is printed if the check
            // fails.
            EXPECT_NE(what.find(std::string("The reply ") + c.named + " could not be read: "), std::string::npos) << what;
            EXPECT_NE(what.find(c.fault), std::string::npos) << what;
        }
        // Checked in each row, including those that have nothing to do with the wheels, since the
        // player is shared by all of them.
        EXPECT_EQ(GameData::User()->LastLevelUpReward, (PrizeResources{10, 1}));

        // The same operation is called again with a reply that fits. One value shows that the bad
        // reply did not leave the endpoint or the connection in a broken state.
        server.On(c.method, c.route, Reply::Ok(c.good));
        Heard next;
        auto again = c.call(next);
        TickUntil([&] { return next.Done(); }, "the next reply");
        EXPECT_EQ(next.values, 1);
    }
}

// Would catch the tutorial's reward calls asking again for ever after a refusal for good (the
// player left under the loading screen), or giving up on a failure that a later attempt may mend.
TEST_F(FeatureEndpoints, TheTutorialRewardStopsOnlyOnARefusalForGood) {
    // Among the 4xx statuses only 408 and 429 are asked again, because a timeout or a throttle may
    // pass; 400, 401 and 404 end the call with the error. Server faults such as 500 and 503 are
    // repeated. An expired session ends this call, unlike the club tournament's collection.
    ExpectRetriedOnlyAsListed("/rest/game-tutorial", [] { return RestClient::GameTutorialWS().CollectReward(); },
                              {{400, false}, {401, false}, {404, false}, {408, true}, {429, true}, {500, true}, {503, true}});
}

// Catches the club tournament's collection asking again for ever after a refusal for good (the
// player left under the dimming loading screen), or giving up on an expired session, a timeout, a
// throttle or a server fault, which a later attempt may mend.
TEST_F(FeatureEndpoints, TheClubTournamentCollectionStopsOnlyOnARefusalForGood) {
    // Here 401 is asked again, where the tutorial's reward gives up on it, so the two operations
    // cannot share one list of statuses. A conflict, 409, counts as a refusal for good, together
    // with 400 and 404.
    ExpectRetriedOnlyAsListed("/rest/club-tournament/rewards/collect",
                              [] { return RestClient::ClubTournamentWs().CollectReward(); },
                              {{400, false}, {404, false}, {409, false}, {401, true}, {408, true}, {429, true}, {500, true}});
}

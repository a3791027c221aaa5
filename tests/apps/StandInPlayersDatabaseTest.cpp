// The stand-in game server's players database: a players JSON file of earlier servers is taken in
// whole, once, and kept beside; a server killed in the middle of a storm of spins has lost none it
// answered.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "apps/PlayersBook.h"
#include "apps/SpinReports.h"
#include "apps/game-server/StandInServer.h"
#include "foundation/json/JsonSettings.h"
#include "platform/services/SqliteDatabase.h"
#include "server/rest/AuthWS.h"
#include "server/rest/UserStatsWS.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

using testsupport::ChildProcess;

// A file that is missing or cannot be opened gives an empty string, not an error, so a comparison
// with non-empty text still fails on it. Binary mode keeps the bytes as they are on disk, which
// the exact comparisons below rely on.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Two players of every field as the last JSON servers wrote them (orders, quest pass, skins worn,
// store times), and one of a file from before most fields, which takes their defaults.
const nlohmann::json kFullPlayers = nlohmann::json::parse(R"([
  {"id": 1, "provider": "3", "providerUserId": "device-a", "refreshToken": "r-a", "nick": "Ann \"the\" 'Bold'",
   "coins": 123456789, "previousCoins": 123450000, "tokens": 77, "level": 12, "points": 1234.5,
   "registrationDate": 1700000000000, "spins": 321, "coinsWon": 9876543, "biggestPayout": 500000,
   "biggestMultiplier": 62.5, "spinBoxSpins": 17,
   "lootBoxes": [{"boxId": 55, "count": 2}], "spinBoxNextAt": 1700000700000,
   "stickers": [{"stickerId": 5101, "count": 2}], "stickerPacks": [{"packId": 2, "count": 1}], "stickersFreePackAt": 1700000800000, "stickersTutorialAvailable": true,
   "stickersTutorialResults": "",
   "stickerRewardsCollected": [53], "rewardSkins": [5],
   "clubId": 2, "clubRole": "LEADER",
   "wheelBronzeFreeSpinsLeft": 3, "wheelBronzeFreeSpinTime": 0, "wheelSilverFreeSpinTime": 0, "wheelAdSpinTime": 0,
   "wheelSpins": 0,
   "eventCalendars": {"ADVENT_CALENDAR": {"collected": [1796774400000, 1796860800000], "purchased": [1796774400000]}},
   "randomReward": {"day": -1, "drawnIndex": 0, "collected": false, "adReward": false, "orderId": ""},
   "dailyRewards": {"daysClaimed": 0, "lastClaimDay": -1},
   "treasureMap": {"level": 2, "number": 3, "compasses": 1, "compassesPremium": 4, "tiers": {"1,4": 2},
                   "resetAt": 1700000900000, "paidSpins": 7},
   "partner": {"linkedAt": 1700000950000, "signInDay": 1796774400000, "spinsDay": 1796774400000, "spinsToday": 4,
               "claims": {"1": 1796774400000}},
   "tournamentWins": {},
   "playingWithTheScreen": true, "blockClubInvitations": true,
   "clubRewardsNotifications": true, "missedDayStreakNotifications": false, "bronzeWheelNotifications": true,
   "appRated": true, "tutorialAvailable": false, "adCoupons": 2, "adStreak": 3, "purchasesStreak": 5,
   "wasBankrupt": true, "claimedBankruptcyBonus": true, "lastTimeShopFreeCoins": 1700000100000,
   "freeCoinsSkipsLeft": 1, "lastExperienceBonusTime": 1700000200000, "expMultiplier": 1.5,
   "expMultiplierExpirationTime": 1700000300000, "productNextPurchase": {"4": 1700000400000, "12": 1700000500000},
   "orders": [
     {"id": "1-1", "productId": 4, "quantity": 1, "status": "COMPLETED", "transactionId": "t-1",
      "result": "{\"claimedReward\":{\"components\":[]}}", "reward": ""},
     {"id": "1-2", "productId": 7, "quantity": 3, "status": "NEW", "transactionId": "", "result": "", "reward": ""},
     {"id": "1-3", "productId": 9, "quantity": 1, "status": "CANCELED", "transactionId": "", "result": "", "reward": ""}],
   "ordersPlaced": 5, "safeBalance": 4321,
   "questPass": {"season": 3, "seasonEnd": 1767225600000, "premium": true, "level": 4, "rp": 120,
     "freeCollected": [1, 2], "premiumCollected": [1], "finalFreeStack": 0, "finalPremiumStack": 1,
     "tutorialAvailable": false, "canClaimDailyAdReward": false, "nextQuestId": 9,
     "periodStart": {"DAILY": 1767139200000, "MONTHLY": 1764547200000, "WEEKLY": 1766966400000},
     "quests": [
       {"id": 7, "type": "ANY_SLOT_SPIN", "period": "DAILY", "premium": false, "conditionValue": 0, "points": 12,
        "required": 50, "rp": 10, "coins": 5000, "collected": false},
       {"id": 8, "type": "SLOT_SPIN", "period": "WEEKLY", "premium": true, "conditionValue": 3, "points": 250,
        "required": 250, "rp": 40, "coins": 15000, "collected": true}]},
   "countryCode": "PL", "gender": true, "avatarId": 5, "frameId": 2, "backgroundId": 3, "playerTitleId": 4,
   "avatarUrl": "",
   "mailbox": {"seeded": true, "nextId": 3, "messages": [{"id": 2, "kind": "REWARD", "coins": 25000, "sentTime": 1,
     "expirationTime": 2}]}},
  {"id": 2, "provider": "1", "providerUserId": "device-b", "refreshToken": "r-b", "nick": "Bo",
   "coins": 0, "previousCoins": 100, "tokens": 0, "level": 1, "points": 0.0, "registrationDate": 1700000600000,
   "spins": 1, "coinsWon": 0, "biggestPayout": 0, "biggestMultiplier": 0.0, "spinBoxSpins": 1,
   "lootBoxes": [], "spinBoxNextAt": 0, "stickers": [], "stickerPacks": [], "stickersFreePackAt": 0, "stickersTutorialAvailable": false,
   "stickersTutorialResults": "{\"packs\":{}}",
   "stickerRewardsCollected": [], "rewardSkins": [],
   "clubId": 0, "clubRole": "MEMBER",
   "wheelBronzeFreeSpinsLeft": 3, "wheelBronzeFreeSpinTime": 0, "wheelSilverFreeSpinTime": 0, "wheelAdSpinTime": 0,
   "wheelSpins": 0,
   "eventCalendars": {},
   "randomReward": {"day": -1, "drawnIndex": 0, "collected": false, "adReward": false, "orderId": ""},
   "dailyRewards": {"daysClaimed": 0, "lastClaimDay": -1},
   "treasureMap": {"level": 0, "number": 0, "compasses": 0, "compassesPremium": 0, "tiers": {}, "resetAt": 0, "paidSpins": 0},
   "partner": {"linkedAt": 0, "signInDay": 0, "spinsDay": 0, "spinsToday": 0, "claims": {}},
   "tournamentWins": {},
   "playingWithTheScreen": false, "blockClubInvitations": false, "clubRewardsNotifications": false,
   "missedDayStreakNotifications": true, "bronzeWheelNotifications": false, "appRated": false,
   "tutorialAvailable": true, "adCoupons": 0, "adStreak": 0, "purchasesStreak": 0, "wasBankrupt": false,
   "claimedBankruptcyBonus": false, "lastTimeShopFreeCoins": 0, "freeCoinsSkipsLeft": 3,
   "lastExperienceBonusTime": 0, "expMultiplier": 0.0, "expMultiplierExpirationTime": 0,
   "productNextPurchase": {}, "orders": [], "ordersPlaced": 0, "safeBalance": 0,
   "questPass": {"season": 0, "seasonEnd": 0, "premium": false, "level": 0, "rp": 0, "freeCollected": [],
     "premiumCollected": [], "finalFreeStack": 0, "finalPremiumStack": 0, "tutorialAvailable": true,
     "canClaimDailyAdReward": true, "nextQuestId": 1, "periodStart": {}, "quests": []},
   "countryCode": "", "gender": false, "avatarId": -1, "frameId": 0, "backgroundId": 0, "playerTitleId": 0,
   "avatarUrl": "https://example.org/b.png", "mailbox": {"seeded": false, "nextId": 1, "messages": []}}
])");
// Only the identity and the coins are given, so every other field has to come from a default. Its
// id 4 leaves a gap at 3 after the two full players.
const char* const kOldestPlayer = R"({"id": 4, "provider": "3", "providerUserId": "device-d", "coins": 900})";

// A field left out of the record the import and the rows share would come back as its default.
TEST(StandInPlayersDatabase, AnOldPlayersJsonIsImportedWholeOnceAndKeptBeside) {
    // Declared before the servers, so the directory object is destroyed after them and their files
    // stay in place while they run.
    testsupport::TempDir dir;
    const auto file = dir.path() / "players.json";
    // A copy, because kFullPlayers is needed unchanged further down, where each imported player is
    // compared with it.
    nlohmann::json players = kFullPlayers;
    players.push_back(nlohmann::json::parse(kOldestPlayer));
    // The next id, 7, is deliberately not the highest id plus one, which would be 5 here. An
    // import that worked the number out from the players instead of reading it would be caught.
    // The dumped text is kept in a variable for the byte comparison with the kept JSON.
    const std::string text = nlohmann::json{{"players", players}, {"nextId", 7}}.dump(2);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a server opens the file.
    std::ofstream(file) << text;
    // What an import stopped after keeping the JSON and before its database took the name leaves.
    std::ofstream(dir.path() / "players.json.imported") << text;
    // This text is not a database, so an import that tried to carry on from the leftover instead
    // of starting over would fail. The leftover must also be gone afterwards.
    std::ofstream(dir.path() / "players.json.importing") << "half a database";

    gameserver::ServerOptions options;
    options.spinReportKey = standin::kKey;
    options.playersFile = file;
    {
        // The inner block ends this server before the test looks at its files and before a second
        // server opens the same path.
        gameserver::StandInServer server(options);
        // Three are the two full players and the oldest one.
        EXPECT_EQ(server.ImportedPlayers(), 3u);
        EXPECT_EQ(server.PlayerCount(), 3u);
    }
    // The path does not change with the import: players.json keeps its name but now holds an
    // SQLite database, and the JSON text lives on under the .imported name.
    EXPECT_TRUE(platform::SqliteDatabase::HasDatabaseHeader(file));
    EXPECT_EQ(ReadText(dir.path() / "players.json.imported"), text);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "players.json.importing"));
    const auto book = standin::ReadPlayersBook(file);
    EXPECT_EQ(book["players"].size(), 3u);
    EXPECT_EQ(book["nextId"], 7);

    // The same options again. The kept JSON still lies beside the database, and it must neither be
    // read again nor stop the start.
    gameserver::StandInServer again(options);
    EXPECT_FALSE(again.ImportedPlayers()) << "imported a second time";
    // The loop runs over kFullPlayers and not over the written list, because the oldest player has
    // no full record to compare with; its defaults are checked separately below.
    for (const auto& expected : kFullPlayers) {
        const auto player = again.FindPlayer(expected["providerUserId"]);
        ASSERT_TRUE(player) << expected["providerUserId"];
        // The whole records are compared, in both directions: a field the database drops fails
        // here, and so does a field that PlayerToJson writes but the JSON above lacks. Whoever
        // adds a field to the player's record has to add it to both full players too.
        EXPECT_EQ(gameserver::PlayerToJson(*player), expected);
    }
    const auto oldest = again.FindPlayer("device-d");
    ASSERT_TRUE(oldest);
    EXPECT_EQ(oldest->coins, 900);
    // A default is not always zero or the value of a new player: a record without previousCoins
    // takes its coins, 900, and one without the skips gets 3.
    EXPECT_EQ(oldest->previousCoins, 900);
    EXPECT_EQ(oldest->freeCoinsSkipsLeft, 3);
    EXPECT_FALSE(oldest->tutorialAvailable);
    EXPECT_FALSE(oldest->gender);

    // Ids go on from the file's next id, past the deleted player 3's and the next id's own gaps.
    httplib::Client client("127.0.0.1", again.Start(0));
    // Signing in with a device no record holds makes a new player, which shows the id given out
    // after an import.
    game::AuthLoginRequest request;
    request.providerUserId = "device-new";
    const auto res = client.Post("/auth/login", game::JsonSettings::Serialize(request), "application/json");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    EXPECT_EQ(game::JsonSettings::Deserialize<game::UserLoginResponse>(res->body).user.id, 7);
}

// Without the check, a kept JSON of an earlier import would be overwritten by the next one.
TEST(StandInPlayersDatabase, AnImportDoesNotOverwriteAnotherKeptJson) {
    testsupport::TempDir dir;
    const auto file = dir.path() / "players.json";
    // The next id differs from the first test, but what matters is that this text is not what the
    // kept file below holds.
    const std::string text = nlohmann::json{{"players", kFullPlayers}, {"nextId", 3}}.dump(2);
    std::ofstream(file) << text;
    // In the first test the kept file held the same text as players.json and the import went on.
    // Here it holds other players, so the import would destroy the only copy of them.
    std::ofstream(dir.path() / "players.json.imported") << R"({"players": []})";
    gameserver::ServerOptions options;
    options.spinReportKey = standin::kKey;
    options.playersFile = file;
    try {
        // The refusal comes from the constructor, so the next line is reached only when the server
        // wrongly started.
        gameserver::StandInServer refused(options);
        ADD_FAILURE() << "started";
    } catch (const gameserver::ServerSetupError& error) {
        EXPECT_NE(std::string(error.what()).find("players.json.imported is in the way"), std::string::npos) << error.what();
    }
    // A refusal leaves both files byte for byte as they were, so players.json has not been turned
    // into a database either.
    EXPECT_EQ(ReadText(file), text);
    EXPECT_EQ(ReadText(dir.path() / "players.json.imported"), R"({"players": []})");
}

// Port 0 lets the system choose a free port, so runs side by side do not collide. The port chosen
// is read back with PortOf.
std::vector<std::string> ServerArgs(const std::filesystem::path& players) {
    return {"--port", "0", "--players", players.string(), "--data", KV_DATA_DIR};
}

int PortOf(ChildProcess& server) {
    const auto line = server.WaitForLine("listening on 127.0.0.1:");
    return line.empty() ? 0 : std::stoi(line.substr(line.rfind(':') + 1));
}

TEST(GameServerProgram, SaysOnceThatItImportedAPlayersJson) {
    testsupport::TempDir dir;
    const auto players = dir.path() / "players.json";
    std::ofstream(players) << nlohmann::json{{"players", kFullPlayers}, {"nextId", 3}}.dump(2);
    {
        // The block ends the first program before the second is started on the same file.
        ChildProcess server(KV_GAME_SERVER_PROGRAM, ServerArgs(players));
        ASSERT_GT(PortOf(server), 0) << server.Err();
        // Both lines are looked for as one string, so the import has to be reported directly
        // before the player count. PortOf has already waited for the listening line, so the output
        // is not read too early.
        EXPECT_NE(server.Err().find("game-server: imported 2 players from " + players.string() + " (kept as " +
                                    players.string() + ".imported)\n" + "game-server: players file " + players.string() +
                                    ": 2 players\n"),
                  std::string::npos)
            << server.Err();
    }
    ChildProcess again(KV_GAME_SERVER_PROGRAM, ServerArgs(players));
    ASSERT_GT(PortOf(again), 0) << again.Err();
    EXPECT_EQ(again.Err().find("imported"), std::string::npos) << again.Err();
    EXPECT_NE(again.Err().find(": 2 players\n"), std::string::npos) << again.Err();
}

// A failed sign-in gives an empty answer, so callers check the access token before they use
// anything else. The same device name leads back to the same player, which the storm test needs
// after its restart.
game::UserLoginResponse SignIn(httplib::Client& client, const std::string& device) {
    game::AuthLoginRequest request;
    request.providerUserId = device;
    request.authProviderToken = device;
    const auto res = client.Post("/auth/login", game::JsonSettings::Serialize(request), "application/json");
    if (!res || res->status != 200) return {};
    return game::JsonSettings::Deserialize<game::UserLoginResponse>(res->body);
}

// A spin answered before its booking reached the disk, or a database a kill leaves unreadable, would
// lose what the player was shown.
TEST(GameServerProgram, AKillDuringASpinStormLosesNoAnsweredSpin) {
    // The storm would be 50 * 40 = 2000 spins if nothing stopped it.
    constexpr int kClients = 50;
    constexpr int kSpins = 40;
    constexpr std::int64_t kBet = 10;
    testsupport::TempDir dir;
    const auto players = dir.path() / "players.json";
    // The key comes from the same data directory that ServerArgs hands to the program, so the
    // program can decrypt the report made here.
    const std::string key = gameserver::ReadKeyFile(std::filesystem::path(KV_DATA_DIR) / "spin_report_key.json");
    // One report serves every spin of every client. It bets 10 and pays 0, so each booked spin
    // lowers the balance by exactly 10, and the balance can be worked out from the number of
    // spins.
    const std::string report = standin::Encrypt(standin::Report(kBet, 0), key);

    // Held by pointer so that the killed program can be let go before another one opens its file.
    auto server = std::make_unique<ChildProcess>(KV_GAME_SERVER_PROGRAM, ServerArgs(players));
    const int port = PortOf(*server);
    ASSERT_GT(port, 0) << server->Err();
    std::vector<std::string> tokens;
    std::int64_t startingCoins = 0;
    {
        httplib::Client client("127.0.0.1", port);
        for (int i = 0; i < kClients; ++i) {
            const auto login = SignIn(client, "device-" + std::to_string(i));
            ASSERT_FALSE(login.accessToken.empty()) << i;
            // Overwritten at each sign-in: the check at the end relies on all new players starting
            // with the same balance.
            startingCoins = login.user.profile->coins.Value();
            tokens.push_back(login.accessToken);
        }
    }

    // One count for each client, raised only once its answer has arrived. While the threads run,
    // the counts and the total are touched only under the mutex.
    std::vector<int> answered(kClients, 0);
    std::mutex mutex;
    std::condition_variable progressed;
    int total = 0;
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i)
        clients.emplace_back([&, i] {
            // Each thread has a connection of its own, so the spins really reach the server side
            // by side.
            httplib::Client client("127.0.0.1", port);
            client.set_connection_timeout(std::chrono::seconds(10));
            // Without a limit, a thread waiting for an answer when the server dies could hold up
            // the join below.
            client.set_read_timeout(std::chrono::seconds(10));
            const httplib::Headers bearer{{"Authorization", "Bearer " + tokens[static_cast<std::size_t>(i)]}};
            for (int spin = 0; spin < kSpins; ++spin) {
                const auto res = client.Post("/rest/slot/spin", bearer, report, "application/octet-stream");
                // Stopping at the first failure means a client has at most one spin sent but not
                // answered. The upper bound of shown + 1 at the end depends on this; a retry here
                // would break it.
                if (!res || res->status != 200) return;  // the server is gone
                std::lock_guard lock(mutex);
                ++answered[static_cast<std::size_t>(i)];
                ++total;
                progressed.notify_all();
            }
        });
    {
        // The kill comes a quarter into the storm, while every client is still spinning.
        std::unique_lock lock(mutex);
        // Waits for 2000 / 4 = 500 answers. When the 120 seconds run out first, the test goes on
        // to the kill all the same, and the checks on the total decide.
        progressed.wait_for(lock, std::chrono::seconds(120), [&] { return total >= kClients * kSpins / 4; });
    }
    // SIGKILL cannot be caught, so the program gets no chance to flush or close its database.
    server->Signal(SIGKILL);
    // A program ended by a signal is reported as 128 plus the signal's number, as shells do: 128 +
    // 9 = 137.
    EXPECT_EQ(server->Wait(), 128 + SIGKILL);
    // Once all threads have ended, the counts can be read without the mutex.
    for (auto& client : clients) client.join();
    server.reset();
    // With no spin answered, every lower bound below would be 0 and the test would prove nothing.
    ASSERT_GT(total, 0);
    EXPECT_LT(total, kClients * kSpins) << "the storm was over before the kill";

    // Started on the file just as the kill left it; all 50 players must still be there.
    ChildProcess again(KV_GAME_SERVER_PROGRAM, ServerArgs(players));
    const int againPort = PortOf(again);
    ASSERT_GT(againPort, 0) << again.Err();
    EXPECT_NE(again.Err().find(": 50 players\n"), std::string::npos) << again.Err();
    httplib::Client client("127.0.0.1", againPort);
    for (int i = 0; i < kClients; ++i) {
        SCOPED_TRACE(i);
        // Signs in afresh instead of using the tokens from before the kill, and gets the balance
        // as the restarted server read it.
        const auto login = SignIn(client, "device-" + std::to_string(i));
        ASSERT_FALSE(login.accessToken.empty());
        const auto res = client.Get("/rest/user-stats", {{"Authorization", "Bearer " + login.accessToken}});
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200) << res->body;
        const auto spins = game::JsonSettings::Deserialize<game::UserStatsResponse>(res->body).slot.spins;
        // A spin booked just before the kill may not have had its answer sent.
        const int shown = answered[static_cast<std::size_t>(i)];
        // A client that saw 12 answers may find 12 or 13 spins booked: 11 would be a lost spin, 14
        // one it never sent.
        EXPECT_GE(spins, shown);
        EXPECT_LE(spins, shown + 1);
        // Worked out from the spins the server booked, not from those answered, so the count and
        // the coins must have been saved together. With 13 spins the balance is 130 below the
        // start; a spin counted but not paid for would show here.
        EXPECT_EQ(login.user.profile->coins.Value(), startingCoins - spins * kBet);
    }
}

}  // namespace

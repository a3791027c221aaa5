// A stand-in game server for local play and end-to-end runs: loopback only, players in memory and,
// when given a file, in that SQLite database too (one row per player, each booked call one
// transaction that writes only what it changed). It answers the calls the client makes from start-up to a spin:
// the start-up information, guest sign-in and token refresh, the slot list, the spin report, the
// few calls the lobby makes on entry (plausible empty or default records: the game event, the
// rate-us reward), the settings saves, account deletion, the rating, the game tutorial's reward and the on-demand content
// (StandInContent). It trusts the spin report:
// it decrypts it, checks the price against the balance and books the bet and the win; it computes
// no outcome of its own. Every bad input is a 4xx reply with {"message", "hash"}, never a crash.
// A players file belongs to one server at a time: the server holds an exclusive lock on the file
// beside it ("<file>.lock", left in place) for as long as it lives. A players JSON file of earlier
// servers given as the players file is imported once into a database in its place, the JSON kept
// beside it as "<file>.imported". The port is its own too (no shared listening), a request body is
// at most MaxBodyBytes, a request whose head and body have not all come within ReadTimeoutSeconds of
// its first byte is dropped, and so is a connection that sends nothing for that long; one address
// holds at most MaxConnectionsPerAddress connections at once (one past it is closed at once) on a
// pool of Workers threads. So a client can neither fill the memory nor hold up the others: a slow or
// idle one costs only its own connections.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "apps/game-server/StandInClubTournament.h"
#include "apps/game-server/StandInClubs.h"
#include "apps/game-server/StandInContent.h"
#include "apps/game-server/StandInLootBoxes.h"
#include "apps/game-server/StandInQuestPass.h"
#include "apps/game-server/StandInShowcase.h"
#include "apps/game-server/StandInSkins.h"
#include "apps/game-server/StandInBets.h"
#include "apps/game-server/StandInSlotRooms.h"
#include "apps/game-server/StandInChat.h"
#include "apps/game-server/StandInStickers.h"
#include "apps/game-server/StandInStore.h"
#include "apps/game-server/StandInTreasureHunt.h"
#include "apps/game-server/StandInWheel.h"
#include "apps/game-server/StandInCalendars.h"
#include "apps/game-server/StandInRankings.h"
#include "apps/game-server/StandInPartner.h"
#include "apps/game-server/StandInEvents.h"
#include "apps/game-server/StandInMailbox.h"
#include "platform/net/WebSocketServer.h"

namespace httplib {
class Server;
}
namespace platform {
class SqliteDatabase;
}

namespace gameserver {

// A setting the server cannot start with (a key of the wrong size, an unreadable players file...).
class ServerSetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ServerOptions {
    // The spin-report key: exactly 16 ASCII characters.
    std::string spinReportKey;
    // Empty: the players live only in memory.
    std::filesystem::path playersFile;
    // The machines of the slot list, in list order.
    std::vector<std::int32_t> slotIds;
    std::int64_t startingCoins = 100000;
    // Tokens a new player starts with.
    std::int64_t startingTokens = 0;
    // Experience a new player starts with at level 1.
    double startingPoints = 0;
    // The level a new player starts at.
    std::int32_t startingLevel = 1;
    // The game-event answer names a store event (the lobby's event promotion); else no event runs.
    bool storeEvent = false;
    // The coins of the rate-us reward.
    std::int64_t appRateRewardCoins = 25000;
    // New players start with the game tutorial to play; false starts them past it.
    bool tutorialForNewPlayers = true;
    // The coins of the game tutorial's completion reward.
    std::int64_t tutorialRewardCoins = 50000;
    // Writes every refused call (4xx, 5xx) to the standard error.
    bool logRefusals = false;
    // The betting time of a pot-bets round.
    double betsRoundSeconds = 20;
    // The mini roulette's betting and result stages.
    double rouletteBettingSeconds = 15;
    double rouletteResultSeconds = 8;
    // The spin box of the start-up information: the paid spins it needs and its loot box.
    std::int32_t spinBoxRequiredSpins = 50;
    std::int64_t spinBoxId = 1;
    // The folder of the store's catalogue and sandbox key, of the quest pass's levels and of the content
    // bundles (data/); empty: a store with nothing to sell, a quest pass without levels and no content.
    std::filesystem::path storeDataDir;
    // The skin catalogue (data/skins/catalogue.json); empty: only the defaults can be worn.
    std::filesystem::path skinCatalogue;
    // New players start in the first stand-in club as "MEMBER" or "LEADER"; empty: without a club.
    std::string clubForNewPlayers;
    // The event calendars of data/events/ (read from storeDataDir); off: the server lists none, so the
    // client's calendar window never opens by itself.
    bool eventCalendars = false;
    // The start-up information's partner-game switch (the lobby's partner button).
    bool partnerFeature = true;
    // The random-reward event's first day, in days from the server's UTC day at start (-1: it began
    // yesterday); it runs StandInEvents::kEventDays days. None: the start-up information announces
    // no event. The daily rewards' ladder (data/events/, read from storeDataDir); off: an empty
    // ladder and every claim refused, so the client's daily window never opens.
    std::optional<std::int32_t> randomRewardStartDays;
    bool dailyRewards = false;
    // The club tournament's season: running, or ended with its reward waiting or being handed out.
    StandInClubTournament::Stage clubTournament = StandInClubTournament::Stage::Running;
};

// A store order of a player: NEW until completed (COMPLETED, with the answer given, repeated to a
// second completion) or cancelled (CANCELED). A cancelled order that holds a transaction was paid for
// and refused at completion: the payment was taken back, and its refusal is the answer repeated.
struct StandInOrder {
    std::string id;
    std::int32_t productId = 0;
    std::int32_t quantity = 1;
    std::string status = "NEW";
    std::string transactionId;
    std::string result;
    // A feature's offer: the reward (JSON) granted in place of the product's; empty: the product's.
    std::string reward;
};

// A signed-in player as the server keeps it.
struct Player {
    std::int64_t id = 0;
    std::string provider;
    std::string providerUserId;
    std::string refreshToken;
    std::string nick;
    std::int64_t coins = 0;
    std::int64_t previousCoins = 0;
    std::int64_t tokens = 0;
    std::int32_t level = 1;
    double points = 0;
    std::int64_t registrationDate = 0;
    std::int64_t spins = 0;
    // The booked spin reports' statistics.
    std::int64_t coinsWon = 0;
    std::int64_t biggestPayout = 0;
    float biggestMultiplier = 0;
    // Paid spins towards the spin box.
    std::int32_t spinBoxSpins = 0;
    // The settings windows' switches.
    bool playingWithTheScreen = false;
    bool blockClubInvitations = false;
    bool clubRewardsNotifications = false;
    bool missedDayStreakNotifications = false;
    bool bronzeWheelNotifications = false;
    // The player rated the game (the rate-us dialog asks no more).
    bool appRated = false;
    // The game tutorial is still to be played (its reward not yet claimed).
    bool tutorialAvailable = false;
    // Single-use ad coupons, and the advert and purchase streaks (at most 5).
    std::int32_t adCoupons = 0;
    std::int32_t adStreak = 0;
    std::int32_t purchasesStreak = 0;
    // The first-bankruptcy offer was made, and its free gift taken.
    bool wasBankrupt = false;
    bool claimedBankruptcyBonus = false;
    // The store's free coins (hourly, or for an advert while skips remain) and the experience boost
    // for an advert (every 3 hours), in milliseconds since 1970-01-01 UTC.
    std::int64_t lastTimeShopFreeCoins = 0;
    std::int32_t freeCoinsSkipsLeft = 3;
    std::int64_t lastExperienceBonusTime = 0;
    double expMultiplier = 0;
    std::int64_t expMultiplierExpirationTime = 0;
    // When each store product taken may be taken again (milliseconds since 1970-01-01 UTC).
    std::map<std::int32_t, std::int64_t> productNextPurchase;
    std::vector<StandInOrder> orders;
    std::int64_t ordersPlaced = 0;
    // The coins in the player's coin safe.
    std::int64_t safeBalance = 0;
    // The quest pass (StandInQuestPass).
    StandInPass questPass;
    // Unopened loot boxes by box id, and when the spin box can be obtained next (milliseconds since
    // 1970-01-01 UTC; 0: at once) (StandInLootBoxes).
    std::map<std::int64_t, std::int32_t> lootBoxes;
    std::int64_t spinBoxNextAt = 0;
    // The sticker album (StandInStickers): copies owned per sticker id, unopened packs per pack id and
    // when the free pack is due (milliseconds since 1970-01-01 UTC; 0: at once).
    std::map<std::int64_t, std::int64_t> stickers;
    std::map<std::int64_t, std::int32_t> stickerPacks;
    std::int64_t stickersFreePackAt = 0;
    // The stickers tutorial: whether the player is due, and its answer once given (repeated as it was).
    bool stickersTutorialAvailable = false;
    std::string stickersTutorialResults;
    // The ids of the sticker rewards collected, and the reward skins they gave.
    std::set<std::int64_t> stickerRewardsCollected;
    std::set<std::int32_t> rewardSkins;
    // The edit-profile window's choices: a two-letter country (empty: hidden), the gender (none:
    // hidden, false female, true male) and the skins worn (0 each kind's default, the avatar -1 the
    // account picture at avatarUrl, which guests do not have).
    std::string countryCode;
    std::optional<bool> gender;
    std::int32_t avatarId = 0;
    std::int32_t frameId = 0;
    std::int32_t backgroundId = 0;
    std::int32_t playerTitleId = 0;
    std::string avatarUrl;
    // The stand-in club the player belongs to (0: none) and the role there (StandInClubs).
    std::int64_t clubId = 0;
    std::string clubRole = "MEMBER";
    // The wheels of fortune (StandInWheel): the bronze wheel's free spins left on the day of its last
    // free spin, the last free bronze and silver spins and advert spin (milliseconds since 1970-01-01
    // UTC; 0: never), and the wheel spins taken.
    std::int32_t wheelBronzeFreeSpinsLeft = StandInWheel::kBronzeFreeSpinsADay;
    std::int64_t wheelBronzeFreeSpinTime = 0;
    std::int64_t wheelSilverFreeSpinTime = 0;
    std::int64_t wheelAdSpinTime = 0;
    std::int64_t wheelSpins = 0;
    // The event calendars' collected and bought days, by event name (StandInCalendars).
    std::map<std::string, StandInCalendarDays> eventCalendars;
    // The treasure map (StandInTreasureHunt): the marker, the compasses, the raised tiers and the reset.
    StandInTreasureMap treasureMap;
    // The coins won per machine in the running hour, day and week (StandInRankings).
    StandInTournamentWins tournamentWins;
    // The partner game's link and the app quests' counts (StandInPartner).
    StandInPartnerRecord partner;
    // The random-reward event's day and the daily rewards' ladder (StandInEvents).
    StandInRandomRewardDay randomReward;
    StandInDailyLadder dailyRewards;
    // The club tournament's points and collected reward (StandInClubTournament).
    StandInTournamentRecord clubTournament;
    // The mailbox's messages (StandInMailbox).
    StandInMailboxRecord mailbox;
};

// A player's record as the players database keeps it (and players JSON files kept it): one JSON
// object of every field. PlayerFromJson fills what an older record lacks with its default and throws
// nlohmann::json::exception or ServerSetupError on a record it cannot take.
nlohmann::json PlayerToJson(const Player& player);
std::unique_ptr<Player> PlayerFromJson(const nlohmann::json& record);

// Experience needed to leave a level.
double RequiredPoints(std::int32_t level);
// The coins of the level-up prize for reaching a level: 1000 a level.
std::int64_t LevelPrizeCoins(std::int32_t level);

// The spin-report key from a {"key": "..."} file. Throws ServerSetupError.
std::string ReadKeyFile(const std::filesystem::path& file);
// The slot ids of the machines the global slot file (data/slots/global_slots.json) lists; machines
// whose file cannot be read are left out; withTestSlots adds its test machines ("testSlots"), which
// the players' lobby never offers otherwise. Throws ServerSetupError when the global file is unreadable.
std::vector<std::int32_t> ReadSlotIds(const std::filesystem::path& dataDir, bool withTestSlots = false);

class StandInServer {
public:
    static constexpr std::size_t MaxBodyBytes = 1 << 20;
    static constexpr int ReadTimeoutSeconds = 5;
    // Every client of this loopback server has the same address, so the limit per address bounds them
    // all: it sits well above what a few players and a crowd of idle connections (64 in the tests) hold
    // at once, and the workers outnumber it, so that an address at its limit leaves workers free for
    // the others and for closing its next connection at once.
    static constexpr std::size_t MaxConnectionsPerAddress = 96;
    static constexpr std::size_t Workers = MaxConnectionsPerAddress + 32;

    // Locks and reads the players file when there is one, creating the database when there is no
    // file and importing a players JSON file. Throws ServerSetupError (a folder that does not exist
    // or cannot be written, a file another server holds, a file that is neither a players database
    // nor valid players JSON).
    explicit StandInServer(ServerOptions options);
    ~StandInServer();
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    // Binds 127.0.0.1 on the port (0: a free one) and serves on a thread of its own; returns the
    // bound port. Throws ServerSetupError when the port cannot be bound.
    int Start(int port = 0);
    // Serves the notifications socket "/notifications/subscribe" on a second port (0: a free one):
    // a handshake without a live session's bearer token is refused with 401; when a booked spin
    // completes one of the player's quests, that player's connections get its completion (QUEST). Returns the
    // bound port. Throws ServerSetupError when the port cannot be bound.
    int StartNotifications(int port = 0);
    // Serves the pot-bets tables (StandInBets: "/tables" and "/table/{id}", tables from the data
    // folder's bets/tables.json) and the mini roulette (StandInRoulette: "/mini-roulette/tables" and
    // "/mini-roulette/tables/{id}", from bets/roulette_tables.json) on a port of their own (0: a free
    // one) and returns it. Throws
    // ServerSetupError when the port cannot be bound or the tables are malformed.
    int StartBets(int port = 0);
    // Stops serving; waits for the serving threads. Called by the destructor.
    void Stop();
    int Port() const { return port_; }
    std::size_t PlayerCount() const;
    // The players imported at start from a players JSON file; none when the file was a database or
    // there was none.
    std::optional<std::size_t> ImportedPlayers() const { return importedPlayers_; }
    int NotificationsPort() const { return notificationsPort_; }
    // The notifications connections open now.
    std::size_t NotificationConnections() const;

    // A copy of the player signed in with the provider's user id; none when there is no such player.
    std::unique_ptr<Player> FindPlayer(const std::string& providerUserId) const;
    // A copy of the player with the id; none when there is no such player.
    std::unique_ptr<Player> FindPlayerById(std::int64_t id) const;

    struct Reply {
        int status = 200;
        std::string body;
    };

private:
    void Route();
    Reply StartInfo() const;
    Reply Login(const std::string& body);
    Reply Refresh(const std::string& body);
    Reply SlotList(const std::string& authorization) const;
    Reply Spin(const std::string& authorization, const std::string& body);
    // The player of a bearer token; nullptr when the token is unknown. Caller holds the lock.
    Player* Authorised(const std::string& authorization) const;
    std::string UserJson(const Player& player) const;
    // The development account tools: a grant to the signed-in player, or the player started afresh.
    Reply AccountTool(const std::string& authorization, const std::function<void(Player&)>& change);
    // A change to the signed-in player, saved whatever its reply (a refusal that changed nothing
    // writes nothing) and undone when the save fails; the change gives the reply. 401 for an unknown
    // token.
    Reply WithPlayer(const std::string& authorization, const std::function<Reply(Player&)>& change);
    // The settings saves and the account deletion: the device's next sign-in makes a new player.
    Reply SaveGameSettings(const std::string& authorization, const std::string& body);
    Reply SaveNotificationSettings(const std::string& authorization, const std::string& body);
    Reply DeleteAccount(const std::string& authorization);
    // The slot rooms (StandInSlotRooms); their socket messages go out at once.
    Reply JoinSlotRoom(const std::string& authorization, const std::string& slotId);
    Reply LeaveSlotRoom(const std::string& authorization);
    Reply SendReaction(const std::string& authorization, const std::string& recipientId, const std::string& body);
    void PushAll(const std::vector<StandInSlotRooms::Push>& pushes) const;  // caller holds the lock
    // The chat (StandInChat): the rosters of clubs (0 left out), what a granted call changed in them
    // pushed to their members, and a text frame of a notifications connection. Callers of the first
    // two hold the lock.
    StandInChat::Rosters ChatRosters(const std::vector<std::int64_t>& clubIds) const;
    void PushChatChanges(const StandInChat::Rosters& before, const std::vector<std::int64_t>& clubIds, std::int64_t actorId);
    void OnNotificationsText(const std::string& owner, const std::string& text);
    // The current game event; the rate-us reward, and the rating that credits it and marks the player.
    Reply GameEvent(const std::string& authorization) const;
    Reply AppRateReward(const std::string& authorization) const;
    Reply RateApp(const std::string& authorization, const std::string& body);
    // Another player's profile with their place by coins among every player the server knows (its
    // own and the slot rooms' invented ones), and the statistics of the signed-in or another player.
    Reply UserWithRankingPlace(const std::string& authorization, const std::string& userId) const;
    Reply UserStats(const std::string& authorization, const std::optional<std::string>& userId) const;
    // 1 + the players of the server and of the rooms with more coins. Caller holds the lock.
    std::int32_t PlaceByCoins(std::int64_t coins) const;
    // Credits a coins reward to the player and answers the claim with the updated player.
    Reply CreditReward(Player& player, std::int64_t coins) const;
    // The game tutorial's completion reward, and its claim that credits it once and clears the flag.
    Reply TutorialReward(const std::string& authorization) const;
    Reply ClaimTutorialReward(const std::string& authorization);
    // The store's calls (StandInStore), each with the signed-in player.
    void RouteStore();
    // The quest pass's calls under "/rest/quest-pass" (StandInQuestPass), each with the signed-in player.
    void RouteQuestPass();
    // The loot boxes' calls under "/rest/loot-boxes" (StandInLootBoxes), each with the signed-in player.
    void RouteLootBoxes();
    // The sticker album's calls under "/rest/stickers" (StandInStickers), each with the signed-in player.
    void RouteStickers();
    // A player's skins showcase against the signed-in player's (StandInShowcase), and the signed-in
    // player's token for the account-management page.
    Reply Showcase(const std::string& authorization, const std::string& userId) const;
    Reply ExternalApiToken(const std::string& authorization) const;
    // The skin state and the profile update (StandInSkins).
    void RouteProfile();
    // The clubs' calls under "/rest/clubs" (StandInClubs), each with the signed-in player.
    void RouteClubs();
    // The wheels of fortune's calls under "/rest/wheel-of-fortune" (StandInWheel), each with the
    // signed-in player.
    void RouteWheel();
    // The event calendars' calls under "/rest/event-calendars" (StandInCalendars), each with the
    // signed-in player.
    void RouteCalendars();
    // The treasure map's calls under "/rest/treasure-map" (StandInTreasureHunt), each with the
    // signed-in player.
    void RouteTreasureHunt();
    // The slot tournaments under "/rest/slot-tournaments" and the global ranking "/rest/ranking/users"
    // (StandInRankings), each with the signed-in player.
    void RouteRankings();
    // The partner game's link and quests under "/rest/varnhold-integration" (StandInPartner), each
    // with the signed-in player.
    void RoutePartner();
    // The random-reward event's calls under "/rest/events/random-reward/rewards" and the daily
    // rewards' under "/rest/daily-rewards" (StandInEvents), each with the signed-in player.
    void RouteRandomAndDailyRewards();
    // The club tournament's calls under "/rest/club-tournament" (StandInClubTournament), each with the
    // signed-in player.
    void RouteClubTournament();
    // The mailbox's calls under "/rest/mailbox" and the invitations' acceptance (StandInMailbox), each
    // with the signed-in player.
    void RouteMailbox();
    // The players database's writes, each one transaction: the player's row (with the next player id
    // when it moved) when either changed, or the removal of a deleted player's row. Nothing without a
    // players file. Throw when the write failed, the database then unchanged. Caller holds the lock.
    void SavePlayer(const Player& player);
    void DeletePlayer(std::int64_t id);
    // One transaction of the rows' writes and, when it moved, the next player id.
    void WritePlayers(const std::function<void()>& rows);
    // Opens the players database (importing a players JSON file first) and reads its players.
    void OpenPlayers();
    void ImportPlayers(const std::string& json);
    void Load();
    void LockPlayersFile();

    ServerOptions options_;
    std::unique_ptr<httplib::Server> http_;
    std::unique_ptr<platform::WebSocketServer> notifications_;
    int notificationsPort_ = 0;
    std::unique_ptr<StandInBets> bets_;
    std::thread thread_;
    int port_ = 0;
    int lockFd_ = -1;
    std::unique_ptr<platform::SqliteDatabase> db_;
    // The next player id and each player's record as the database holds them.
    std::int64_t savedNextPlayerId_ = 0;
    std::map<std::int64_t, std::string> savedRecords_;
    std::optional<std::size_t> importedPlayers_;

    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<Player>> players_;
    // Ids are never given twice, a deleted player's neither (kept in the players database).
    std::int64_t nextPlayerId_ = 1;
    std::map<std::string, std::int64_t> accessTokens_;  // token -> player id
    StandInSlotRooms rooms_;
    StandInChat chat_;
    StandInStore store_;
    // The first-bankruptcy offer's line: coins below the smallest bet of the machines offered.
    std::int64_t smallestBet_ = 1;
    StandInQuestPass questPass_;
    StandInLootBoxes lootBoxes_;
    StandInStickers stickers_;
    StandInShowcase showcase_;
    StandInSkins skins_;
    StandInContent content_;
    StandInClubs clubs_;
    StandInWheel wheel_;
    StandInCalendars calendars_;
    StandInTreasureHunt treasureHunt_;
    StandInPartner partner_;
    StandInEvents events_;
    StandInClubTournament clubTournament_;
    StandInMailbox mailbox_;
};

}  // namespace gameserver

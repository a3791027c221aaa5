// The client as the program wires it (its scenes with what each carries, the terminal front end)
// against the stand-in game server in-process, driven by the test clock: a person's game from the
// consent window to a machine and back, and the managers every scene must carry.
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <functional>
#include <map>
#include <algorithm>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "apps/client/Scenes.h"
#include "apps/client/Terminal.h"
#include "apps/game-server/StandInServer.h"
#include "foundation/AccessToken.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/i18n/I18nTranslatableObject.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/model/User.h"
#include "lobby/apprate/AppRateDialogDataSource.h"
#include "lobby/promotions/AdsAssetsDataSource.h"
#include "lobby/promotions/ShopAdsController.h"
#include "platform/services/Analytics.h"
#include "platform/services/Audio.h"
#include "platform/services/Browser.h"
#include "profile/skins/EditProfileSelectable.h"
#include "profile/window/PlayerProfileManager.h"
#include "platform/toolkit/TextView.h"
#include "platform/services/NumberFormat.h"
#include "platform/services/PushMessaging.h"
#include "questpass/board/QuestPassQuestFollowController.h"
#include "foundation/Singleton.h"
#include "store/others/StoreOtherPackages.h"
#include "store/payment/Purchaser.h"
#include "store/payment/StorePurchasesCacheManager.h"
#include "store/views/StorePriceButton.h"
#include "store/window/StoreWindow.h"
#include "ui/rewards/RewardsWindow.h"
#include "support/LogCapture.h"
#include "support/game/GameServerFixture.h"
#include "ui/levelup/LevelUpEffect.h"
#include "ui/windows/WindowsSpawner.h"

namespace {

// Passes every call on to the game server and keeps the sign-in bodies.
class RecordingProxy {
public:
    explicit RecordingProxy(int target) : client_("127.0.0.1", target) {
        auto forward = [this](const httplib::Request& req, httplib::Response& res) {
            if (req.path == "/auth/login") {
                std::lock_guard lock(mutex_);
                logins_.push_back(req.body);
            }
            httplib::Headers headers;
            for (const auto& [name, value] : req.headers)
                if (name == "Authorization" || name == "Client-Version" || name == "Accept-Language") headers.emplace(name, value);
            const auto type = req.get_header_value("Content-Type");
            std::lock_guard lock(clientMutex_);
            auto answer = req.method == "GET" ? client_.Get(req.target, headers)
                                              : client_.Post(req.target, headers, req.body, type.empty() ? "application/json" : type);
            if (!answer) {
                res.status = 502;
                return;
            }
            res.status = answer->status;
            res.set_content(answer->body, answer->get_header_value("Content-Type").empty()
                                              ? "application/json"
                                              : answer->get_header_value("Content-Type"));
        };
        server_.Get(".*", forward);
        server_.Post(".*", forward);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~RecordingProxy() {
        server_.stop();
        thread_.join();
    }
    int port() const { return port_; }
    std::vector<std::string> logins() const {
        std::lock_guard lock(mutex_);
        return logins_;
    }

private:
    httplib::Client client_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::mutex clientMutex_;
    std::vector<std::string> logins_;
};

gameserver::ServerOptions Options() {
    gameserver::ServerOptions options;
    options.spinReportKey = testsupport::GameServerTest::kSpinReportTestKey;
    options.slotIds = gameserver::ReadSlotIds(KV_DATA_DIR);
    options.startingCoins = 250000;
    // These games are about other things than the game tutorial (the scripted game plays it).
    options.tutorialForNewPlayers = false;
    options.storeDataDir = KV_DATA_DIR;
    return options;
}

class ClientGame : public testsupport::GameServerTest {
protected:
    explicit ClientGame(gameserver::ServerOptions options = Options()) : standIn(std::move(options)) {
        NewRun();
        UseBaseUrl("http://127.0.0.1:" + std::to_string(proxy.port()));
        frames.engine().SetService<platform::PushMessaging>(std::make_shared<platform::ScriptedPushMessaging>("push-token-7"));
        client::RegisterScenes(frames.engine().scenes());
        frames.engine().scenes().LoadScene(client::kFirstScene);
    }
    ~ClientGame() override { NewRun(); }

    // What a run keeps for its whole length (the player, the promotions' assets, the rate-us
    // dialog's count of lobby entries) starts empty, as in a new client program: a game played
    // before in the same test program would otherwise bring its rate-us window to this one's lobby.
    static void NewRun() {
        game::GameData::Reset();
        game::AdsAssetsDataSource::SetMainAdsConfig(std::nullopt);
        game::AdsAssetsDataSource::SetAdsSliderData(std::nullopt);
        game::AppRateDialogDataSource::Reset();
    }

    // Runs the frame loop, stepping the terminal after each frame, until the predicate holds, for at
    // most `seconds` of game time. A loaded test machine (the sanitizers, every other test at once)
    // runs the client's start-up ten times slower than alone, but through the same game time.
    void RunUntil(const std::function<bool()>& done, const char* what, int seconds = 150) {
        const bool ok = frames.TickUntilWithin(
            [&] {
                terminal.Step();
                return done();
            },
            seconds);
        ASSERT_TRUE(ok) << "never happened: " << what << "\n" << Tail();
    }
    void Type(const std::string& line) { terminal.AddLine(line); }
    std::string Tail() const {
        const auto text = out.str();
        return text.substr(text.size() > 3000 ? text.size() - 3000 : 0);
    }
    int SpinLines() const {
        int n = 0;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) n += line.rfind("Spin ", 0) == 0;
        return n;
    }
    std::string LastSpinLine() const {
        std::string last;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("Spin ", 0) == 0) last = line;
        return last;
    }
    std::string Scene() { return frames.engine().scenes().ActiveSceneName(); }
    bool Idle() { return !terminal.Busy(); }
    std::vector<std::string> Events(const std::string& name, const std::string& parameter) {
        std::vector<std::string> values;
        for (const auto& e : frames.engine().Service<platform::Analytics>().events())
            if (e.name == name)
                for (const auto& p : e.parameters)
                    if (p.name == parameter) {
                        if (auto* text = std::get_if<std::string>(&p.value)) values.push_back(*text);
                        if (auto* number = std::get_if<std::int64_t>(&p.value)) values.push_back(std::to_string(*number));
                    }
        return values;
    }

    gameserver::StandInServer standIn;
    int standInPort = standIn.Start(0);
    RecordingProxy proxy{standInPort};
    std::ostringstream out;
    client::Terminal terminal{frames.engine(), out, false, 30};
};

// Would catch a board without the quest button, a button that misses the stand-in server's tracked
// quest, or one that does not follow the quest spin by spin.
TEST_F(ClientGame, TheBoardsQuestButtonFollowsTheTrackedQuestSpinBySpin) {
    RunUntil([&] { return static_cast<bool>(terminal.FindTappable("Accept")); }, "the consent window");
    Type("tap accept");
    Type("tap classic");
    RunUntil([&] { return Scene() == "Classic" && Idle() && static_cast<bool>(terminal.FindTappable("Spin")); }, "Classic");
    auto find = [&] {
        auto found = frames.engine().FindObjectsOfType<game::QuestPassQuestFollowController>();
        return found.empty() ? platform::Ref<game::QuestPassQuestFollowController>{} : found.front();
    };
    RunUntil([&] { return find() && find()->ButtonInitialized() && !find()->Loading(); }, "the tracked quest");
    auto board = find();
    // Classic's own daily quest comes before the quests of any machine.
    ASSERT_TRUE(board->TrackedQuest() && board->TrackedQuest()->quest);
    EXPECT_EQ(board->TrackedQuest()->quest->questName, game::QuestType::SLOT_SPIN);
    const auto text = [&] { return board->button->progress->progressText->text(); };
    EXPECT_EQ(text(), "0/20");
    for (int spin = 1; spin <= 3; ++spin) {
        const int before = SpinLines();
        Type("tap spin");
        RunUntil([&] { return SpinLines() > before; }, "a spin's line");
        RunUntil([&] { return Idle() && !board->button->progress->IsAnimating(); }, "the bar");
        EXPECT_EQ(text(), std::to_string(spin) + "/20");
    }
}

// A new player one point short of level 2.
class ClientLevelUp : public ClientGame {
protected:
    static gameserver::ServerOptions LevelUpOptions() {
        auto options = Options();
        options.startingPoints = gameserver::RequiredPoints(1) - 1;
        return options;
    }
    ClientLevelUp() : ClientGame(LevelUpOptions()) {}
};

// Would catch a level rise that shows no celebration, one without its prize row, or one the player
// cannot end, which would hold the spin's line for ever.
TEST_F(ClientLevelUp, ASpinThatRaisesTheLevelShowsTheCelebrationUntilItsButton) {
    // The consent window comes unless an earlier game's preferences hold the answer.
    RunUntil([&] { return terminal.FindTappable("Accept") || terminal.FindTappable("Classic"); }, "the lobby");
    if (terminal.FindTappable("Accept")) Type("tap accept");
    Type("tap classic");
    RunUntil([&] { return Scene() == "Classic" && Idle() && static_cast<bool>(terminal.FindTappable("Spin")); }, "Classic");
    Type("tap spin");
    RunUntil([&] { return !frames.engine().FindObjectsOfType<game::LevelUpEffect>().empty(); }, "the celebration");
    frames.Advance(0.6);
    std::string why;
    EXPECT_TRUE(terminal.FindTappable("Congratulations", &why)) << why;
    EXPECT_EQ(SpinLines(), 0) << "the spin's line came before the celebration ended";
    frames.Advance(1);
    Type("look");
    terminal.Step();
    const auto text = out.str();
    const auto screen = text.substr(text.rfind("---- look"));
    EXPECT_NE(screen.find("COINS"), std::string::npos) << screen;
    EXPECT_NE(screen.find("2K"), std::string::npos) << screen;
    Type("tap congratulations");
    RunUntil([&] { return SpinLines() == 1; }, "the spin's line after the celebration");
    // The prize is booked with the level: the balance shown includes it.
    EXPECT_NE(LastSpinLine().find("balance"), std::string::npos);
    const auto balance = std::stoll(LastSpinLine().substr(LastSpinLine().rfind(' ') + 1));
    ASSERT_TRUE(game::GameData::User() && game::GameData::User()->profile);
    EXPECT_EQ(game::GameData::User()->profile->level.Value(), 2);
    EXPECT_EQ(balance, game::GameData::User()->profile->coins.Value());
}

// Would catch a machine screen without its reels, hits or header, a header without its way back, a
// tap refused for its case, a tap lost while the reels turn, and managers missing from the scenes.
TEST_F(ClientGame, APersonPlaysClassicSeesTheWinAndGoesBackToTheLobby) {
    // The consent window waits for the person; a name in lower case taps it.
    RunUntil([&] { return static_cast<bool>(terminal.FindTappable("Accept")); }, "the consent window");
    frames.Advance(1);
    EXPECT_TRUE(static_cast<bool>(terminal.FindTappable("accept"))) << "the consent window went away by itself";
    Type("tap accept");
    Type("tap classic");
    RunUntil([&] { return Scene() == "Classic" && Idle() && static_cast<bool>(terminal.FindTappable("Spin")); }, "Classic");

    // Spin until a spin wins; each "tap spin" is typed while the last spin may still run.
    for (int spins = 0; spins < 40; ++spins) {
        const int before = SpinLines();
        Type("tap spin");
        RunUntil([&] { return SpinLines() > before; }, "a spin's line");
        if (LastSpinLine().find(", won 0,") == std::string::npos) break;
    }
    const auto won = LastSpinLine();
    ASSERT_EQ(won.find(", won 0,"), std::string::npos) << "no spin won in 40";
    const auto balance = std::stoll(won.substr(won.rfind(' ') + 1));
    RunUntil([&] { return Idle(); }, "the win's presentation");
    frames.Advance(1);
    terminal.Step();

    Type("look");
    terminal.Step();
    const auto text = out.str();
    const auto screen = text.substr(text.rfind("---- look"));
    int rows = 0;
    std::istringstream lines(screen);
    for (std::string line; std::getline(lines, line);) rows += line.find("| ") != std::string::npos;
    EXPECT_EQ(rows, 3) << screen;
    EXPECT_NE(screen.find("Won line "), std::string::npos) << screen;
    EXPECT_NE(screen.find(" coins"), std::string::npos) << screen;
    EXPECT_NE(screen.find("TopHeader"), std::string::npos) << screen;
    std::ostringstream coins;
    coins << "Coins \"" << platform::FormatNumber(static_cast<std::int64_t>(balance), "#,##0") << "\"";
    EXPECT_NE(screen.find(coins.str()), std::string::npos) << coins.str() << "\n" << screen;

    // Two taps in a row: the second waits for the first spin's reels and then spins.
    const int before = SpinLines();
    Type("tap Spin");
    Type("tap Spin");
    RunUntil([&] { return SpinLines() >= before + 2; }, "two spins");

    Type("tap Back");
    RunUntil([&] { return Scene() == game::kLobbySceneAlias && Idle(); }, "the lobby again");

    // What the scenes carry: the scene analytics, the music, the level-up analytics, the push token.
    const auto scenes = Events("scene_changed", "name");
    // Sign-in opens the lobby by its full name, the header's back action by its short one.
    const std::vector<std::string> expected{game::kLobbySceneName, "Classic", game::kLobbySceneAlias};
    ASSERT_GE(scenes.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(scenes.end() - 3, scenes.end()), expected);

    std::vector<std::string> tracks;
    for (const auto& track : frames.engine().Service<platform::Audio>().musicStarts()) tracks.push_back(track.clip);
    ASSERT_GE(tracks.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(tracks.end() - 3, tracks.end()),
              (std::vector<std::string>{client::kLobbyMusic, "classic_music", client::kLobbyMusic}));
    ASSERT_TRUE(frames.engine().Service<platform::Audio>().music());
    EXPECT_EQ(frames.engine().Service<platform::Audio>().music()->clip, client::kLobbyMusic);

    auto& level = game::GameData::User()->profile->level;
    const auto next = level.Value() + 1;
    level.SetValue(next);
    frames.Tick();
    EXPECT_EQ(Events("level_up", "level").back(), std::to_string(next));

    const auto logins = proxy.logins();
    ASSERT_FALSE(logins.empty());
    EXPECT_NE(logins.front().find(R"("firebaseMessagingToken":"push-token-7")"), std::string::npos) << logins.front();
}

// Would catch a mistyped tap that blocks the input for the tap patience instead of failing at once.
TEST_F(ClientGame, AMistypedTapFailsAtOnceNamingTheNearestButton) {
    Type("tap Accept");
    Type("tap Classic");
    RunUntil([&] { return Scene() == "Classic" && Idle() && static_cast<bool>(terminal.FindTappable("Spin")); }, "Classic");
    frames.Advance(client::Terminal::kTapGraceSeconds + 0.5);
    Type("tap Spni");
    const double start = frames.engine().time().unscaledTime;
    RunUntil([&] { return out.str().find("! tap Spni") != std::string::npos; }, "the refusal");
    EXPECT_LT(frames.engine().time().unscaledTime - start, 1.0);
    EXPECT_NE(out.str().find("did you mean Spin?"), std::string::npos) << Tail();
}

// Would catch a tap of what the terms window and the loading screen cover waiting out the whole
// patience (start-up waits for the person, not the other way round), or the terms then not answering.
TEST_F(ClientGame, ATapHeldBackByTheTermsIsRefusedAfterAMomentAndTheTermsStillAnswer) {
    RunUntil([&] { return static_cast<bool>(terminal.FindTappable("Accept")); }, "the consent window");
    frames.Advance(client::Terminal::kTapGraceSeconds + 0.5);
    Type("tap Follow us");
    const double start = frames.engine().time().unscaledTime;
    RunUntil([&] { return out.str().find("! tap Follow us") != std::string::npos; }, "the refusal");
    EXPECT_LT(frames.engine().time().unscaledTime - start, client::Terminal::kTapGraceSeconds + 1.0) << Tail();
    Type("tap Accept");
    RunUntil([&] { return Idle() && static_cast<bool>(terminal.FindTappable("Classic")); }, "the lobby");
}

// A new player at level 10: the lobby's promotion shows on every entry back from a game and the
// rate-us dialog on the third entry of the run.
class ClientLevelTen : public ClientGame {
protected:
    static gameserver::ServerOptions LevelTenOptions() {
        auto options = Options();
        options.startingLevel = 10;
        return options;
    }
    ClientLevelTen() : ClientGame(LevelTenOptions()) {}

    // Closes the promotion of this lobby entry, then plays nothing on Classic and comes back. The
    // rate-us dialog counts an entry once its reward is in (the first entry asks the server for it):
    // the lobby is left only then, however late a loaded machine delivers the reward.
    void ClosePromotionAndVisitClassic() {
        RunUntil([] { return game::AppRateDialogDataSource::AppRateReward() && !game::AppRateDialogDataSource::CollectingData(); },
                 "the rate-us reward");
        RunUntil([&] { return Idle() && static_cast<bool>(terminal.FindTappable("CloseMainAdButton")); }, "the promotion");
        Type("tap CloseMainAdButton");
        RunUntil([&] { return Idle() && !terminal.FindTappable("CloseMainAdButton"); }, "the promotion gone");
        Type("tap classic");
        RunUntil([&] { return Scene() == "Classic" && Idle() && static_cast<bool>(terminal.FindTappable("Spin")); }, "Classic");
        Type("tap Back");
        RunUntil([&] { return Scene() == game::kLobbySceneAlias && Idle(); }, "the lobby again");
    }
};

// Would catch a promotion or a rate-us dialog a person cannot reach or end at the terminal, a rating
// the stand-in server does not credit, and a log-out that leaves the sign-in screen without its
// buttons.
TEST_F(ClientLevelTen, APersonSeesPromotionsRatesTheGameAndLogsOut) {
    RunUntil([&] { return static_cast<bool>(terminal.FindTappable("Accept")); }, "the consent window");
    Type("tap accept");
    ClosePromotionAndVisitClassic();
    ClosePromotionAndVisitClassic();

    // The third lobby entry: the rate-us window over the promotion.
    RunUntil([&] { return Idle() && static_cast<bool>(terminal.FindTappable("Star3")); }, "the rate-us window");
    const auto coins = game::GameData::User()->profile->coins.Value();
    Type("tap Star3");
    Type("tap SendButton");
    RunUntil([&] { return Idle() && static_cast<bool>(terminal.FindTappable("CollectButton")); }, "the rate-us reward");
    EXPECT_TRUE(game::GameData::User()->misc->appRated);
    EXPECT_GT(game::GameData::User()->profile->coins.Value(), coins);
    Type("tap CollectButton");
    Type("tap CloseMainAdButton");
    RunUntil([&] { return Idle() && !terminal.FindTappable("CloseMainAdButton"); }, "the promotion gone");

    Type("tap Settings");
    RunUntil([&] { return Idle() && static_cast<bool>(terminal.FindTappable("Log out")); }, "the settings window");
    Type("tap Log out");
    RunUntil([&] { return Scene() == "Login" && Idle() && static_cast<bool>(terminal.FindTappable("Play as guest")); },
             "the sign-in screen's buttons");
}

// A stand-in server started for developers lists the test machines.
class ClientTestMachines : public ClientGame {
protected:
    static gameserver::ServerOptions TestMachineOptions() {
        auto options = Options();
        options.slotIds = gameserver::ReadSlotIds(KV_DATA_DIR, true);
        return options;
    }
    ClientTestMachines() : ClientGame(TestMachineOptions()) {}
};

// Would catch the cascade machine missing from a developer's lobby or from the client, or a spin of it
// (card games included, which turn their cards by themselves) that never ends.
TEST_F(ClientTestMachines, TheTestCascadeOpensFromTheLobbyAndPlays) {
    Type("tap Accept");
    Type("tap Test Cascade");
    RunUntil([&] { return Scene() == "TestCascade" && Idle() && static_cast<bool>(terminal.FindTappable("Spin")); },
             "the test cascade");
    for (int spin = 0; spin < 3; ++spin) {
        const int before = SpinLines();
        Type("tap Spin");
        RunUntil([&] { return SpinLines() > before; }, "a spin's line");
    }
    EXPECT_TRUE(static_cast<bool>(terminal.FindTappable("Info")));
}

// Would catch the players' lobby offering a test machine.
TEST_F(ClientGame, ThePlayersLobbyOffersNoTestMachine) {
    Type("tap Accept");
    RunUntil([&] { return Scene() == game::kLobbySceneName && Idle() && static_cast<bool>(terminal.FindTappable("Classic")); },
             "the lobby");
    EXPECT_FALSE(static_cast<bool>(terminal.FindTappable("Test Cascade")));
    EXPECT_FALSE(static_cast<bool>(terminal.FindTappable("Test Machine")));
}

}  // namespace

// Would catch a client that starts without the phone store's catalogue, a lobby without the buyer's
// queue, or a queue whose delivered completion neither credits the player nor shows the reward.
TEST_F(ClientGame, TheStoreStartsWithItsCatalogueAndTheQueueDeliversAPaidPurchase) {
    testsupport::LogCapture log;
    RunUntil([&] { return terminal.FindTappable("Accept") || terminal.FindTappable("Classic"); }, "the lobby");
    if (terminal.FindTappable("Accept")) Type("tap accept");
    RunUntil([&] { return game::Purchaser::instanceExists() && game::Purchaser::instance()->IsInitialized(); },
             "the catalogue");
    bool listed = false;
    for (const auto& entry : log.Entries())
        listed = listed || (entry.message.find("[Purchaser]: Iap packages") == 0 &&
                            entry.message.find("tokens_100 available: True price: $0.99") != std::string::npos);
    EXPECT_TRUE(listed);
    RunUntil([&] { return game::StorePurchasesCacheManager::instanceExists() && game::AccessToken::Current(); },
             "the buyer's queue");

    // A purchase paid in the sandbox store whose completion waits in the queue.
    httplib::Client standInClient("127.0.0.1", standInPort);
    const httplib::Headers bearer{{"Authorization", "Bearer " + *game::AccessToken::Current()}};
    auto placed = standInClient.Post("/rest/store/orders", bearer, R"({"quantity":1,"variantId":201})", "application/json");
    ASSERT_EQ(placed->status, 200) << placed->body;
    const auto order = game::JsonSettings::Deserialize<game::StoreOrderResponse>(placed->body);
    const auto paid = game::JsonSettings::Parse(
        standInClient.Post("/sandbox-store/purchase", R"({"productId":"tokens_100"})", "application/json")->body);
    game::CompleteIapOrderRequestModel completion;
    completion.orderId = order.id;
    completion.completeIapOrderRequest = {"tokens_100", paid.at("transactionId").get<std::string>(),
                                          paid.at("receipt").get<std::string>(), 0.99, "USD",
                                          game::AppStore::GOOGLE_PLAY};
    completion.storeOrderResponse = order;
    game::StorePurchasesCacheManager::Instance()->CacheRequestFailure(completion);
    RunUntil([&] { return game::GameData::User()->profile->tokens.Value() == 100; }, "the tokens");
    RunUntil([&] { return static_cast<bool>(terminal.FindTappable("Collect")); }, "the rewards window");
}

// The profile window the running client opens, found in the scene.
game::PlayerProfileManager* OpenProfile() {
    for (auto& window : platform::Engine::Current().FindObjectsOfType<game::PlayerProfileManager>())
        if (window && !window->gameObject().IsDestroyRequested()) return window.get();
    return nullptr;
}

// Would catch the header's avatar leading nowhere, a tab that shows an empty page, a saved nickname
// that needs the profile reopened, the account page
// opened without its encoded token (or the token in the log), and a seat's avatar that opens no
// stranger's profile.
TEST_F(ClientGame, APersonOpensTheirProfileItsTabsEditsTheNicknameOpensTheAccountPageAndAStrangersProfile) {
    testsupport::LogCapture log;
    Type("tap Accept");
    RunUntil([&] { return terminal.FindTappable("Accept") || terminal.FindTappable("Classic"); }, "the lobby");
    if (terminal.FindTappable("Accept")) Type("tap accept");
    RunUntil([&] { return Idle() && static_cast<bool>(terminal.FindTappable("AvatarButton")); }, "the header");
    Type("tap AvatarButton");
    RunUntil([&] { return OpenProfile() && !OpenProfile()->progressBar->activeSelf() && Idle(); }, "the own profile");
    auto* profile = OpenProfile();
    EXPECT_EQ(profile->VisibilityMode(), game::PlayerProfileVisibilityMode::SELF);
    EXPECT_EQ(profile->playerIdentityView->playerNicknameText->text(), game::GameData::User()->profile->nick.Value());

    Type("tap StatisticsTab");
    RunUntil([&] { return Idle() && profile->statsPage->groupsList->children().size() == 8; }, "the statistics");
    Type("tap SkinsGalleryTab");
    RunUntil([&] { return Idle(); }, "the gallery tab");
    // A new player owns the first skin of each kind.
    const auto& common = profile->skinGalleryPage->avatarsPage->raritySectionsList.front();
    EXPECT_TRUE(common->gameObject().activeSelf());
    EXPECT_EQ(common->GetSkinsCount(), 1);
    EXPECT_EQ(profile->skinGalleryPage->avatarsPage->skinStatsRow->statValueText->text(), "1");

    // The edit window over it: a typed nickname, saved, shows at once on the profile beneath.
    Type("tap ProfileTab");
    Type("tap EditProfileButton");
    RunUntil([&] { return Idle() && static_cast<bool>(terminal.FindTappable("SaveButton")); }, "the edit window");
    Type("type NicknameInput Neo Player");
    Type("tap SaveButton");
    RunUntil([&] { return Idle() && profile->playerIdentityView->playerNicknameText->text() == "Neo Player"; },
             "the saved nickname on the profile");
    RunUntil([&] { return Idle() && !terminal.FindTappable("SaveButton"); }, "the edit window gone");
    EXPECT_EQ(game::GameData::User()->profile->nick.Value(), "Neo Player");

    Type("tap ManageAccountButton");
    auto& browser = frames.engine().Service<platform::Browser>();
    RunUntil([&] { return Idle() && !browser.openedUrls().empty(); }, "the account page");
    const auto page = browser.openedUrls().back();
    EXPECT_EQ(page.rfind("https://accounts.example.com/kvslots/?token=ext.", 0), 0u) << page;
    EXPECT_NE(page.find("%2B%2F%3D"), std::string::npos) << page;
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find("token=ext."), std::string::npos) << entry.message;
    EXPECT_EQ(out.str().find("token=ext."), std::string::npos);

    Type("tap CloseButton");
    RunUntil([&] { return Idle() && !OpenProfile(); }, "the profile closed");
    Type("tap Classic");
    RunUntil([&] { return Scene() == "Classic" && Idle() && static_cast<bool>(terminal.FindTappable("Avatar1")); },
             "a seated player at Classic");
    Type("tap Avatar1");
    RunUntil([&] { return OpenProfile() && !OpenProfile()->progressBar->activeSelf() && Idle(); }, "the stranger's profile");
    EXPECT_EQ(OpenProfile()->VisibilityMode(), game::PlayerProfileVisibilityMode::STRANGER);
    EXPECT_FALSE(OpenProfile()->editProfileButton->gameObject().activeSelf());
}

// Would catch a header store button that opens nothing, a tile whose tap buys nothing, a purchase
// paid from the wrong balance, or balances and the rewards window that do not follow a purchase.
TEST_F(ClientGame, APersonOpensTheStoreAndBuysCoinsForTokens) {
    RunUntil([&] { return terminal.FindTappable("Accept") || terminal.FindTappable("Classic"); }, "the lobby");
    if (terminal.FindTappable("Accept")) Type("tap accept");
    RunUntil([&] { return Idle() && static_cast<bool>(terminal.FindTappable("Classic")); }, "the lobby");
    auto& profile = *game::GameData::User()->profile;
    ASSERT_EQ(profile.tokens.Value(), 0);
    const auto coins = profile.coins.Value();

    // A tile's price button as the person reads it on the screen.
    auto priceOf = [&](std::int32_t productId) -> std::string {
        for (const auto& price : frames.engine().FindObjectsOfType<game::StorePriceButton>())
            if (price->boundProduct() && price->boundProduct()->id == productId) return price->priceText->text();
        return {};
    };
    auto collect = [&](const char* what) {
        RunUntil([&] { return !frames.engine().FindObjectsOfType<game::RewardsWindow>().empty() && Idle(); }, what);
        Type("tap collect");
        RunUntil([&] { return frames.engine().FindObjectsOfType<game::RewardsWindow>().empty() && Idle(); }, "the reward collected");
    };

    Type("tap StoreButton");
    RunUntil([&] { return !priceOf(702).empty() && Idle(); }, "the store with its one-time pack");
    if (HasFatalFailure()) return;
    // The one-time pack, for coins: 100 tokens.
    Type("tap " + priceOf(702));
    RunUntil([&] { return Idle() && static_cast<bool>(terminal.FindTappable("Confirm")); }, "the order confirmation");
    Type("tap confirm");
    collect("the pack's rewards window");
    EXPECT_EQ(profile.tokens.Value(), 100);
    EXPECT_EQ(profile.coins.Value(), coins - 50000);

    // A coin package for 90 tokens, in the coins group at the row's end.
    RunUntil([&] { return !priceOf(102).empty() && Idle(); }, "the reloaded store");
    Type("tap " + game::I18n::Get("COINS"));
    frames.Advance(0.5);
    Type("tap " + priceOf(102));
    RunUntil([&] { return Idle() && static_cast<bool>(terminal.FindTappable("Confirm")); }, "the coins' order confirmation");
    Type("tap confirm");
    collect("the coins' rewards window");
    EXPECT_EQ(profile.tokens.Value(), 10);
    EXPECT_EQ(profile.coins.Value(), coins - 50000 + 1000000);
    auto store = frames.engine().FindObjectsOfType<game::StoreController>();
    ASSERT_FALSE(store.empty());
    std::ostringstream shown;
    shown << platform::FormatNumber(static_cast<std::int64_t>(coins - 50000 + 1000000), "#,##0");
    EXPECT_EQ(store.front()->coinsText->text(), shown.str());
    EXPECT_EQ(store.front()->tokensText->text(), "10");
}

namespace {

// A language table of the build, read from its file as the client reads it: key to text.
std::map<std::string, std::string> LanguageTable(const std::string& language) {
    std::ifstream in(std::string(KV_DATA_DIR) + "/I18n/" + language + ".txt");
    std::map<std::string, std::string> table;
    for (std::string line; std::getline(in, line);)
        if (const auto eq = line.find('='); eq != std::string::npos) table.emplace(line.substr(0, eq), line.substr(eq + 1));
    return table;
}

// The text the shown button of that name reads (its first text), covered or not; empty when none.
std::string ShownLabel(const std::string& button) {
    for (const auto& found : platform::Engine::Current().FindObjectsOfType<platform::Button>()) {
        const auto& object = found->gameObject();
        if (object.name() != button || !object.activeInHierarchy() || object.IsDestroyRequested()) continue;
        auto texts = object.GetComponentsInChildren<platform::Text>();
        return texts.empty() ? std::string() : texts.front()->text();
    }
    return {};
}

// The store's promotion of the build's promotion file: the one that advertises a product.
std::optional<game::MainAd> StorePromotion() {
    const auto& config = game::AdsAssetsDataSource::MainAdsConfig();
    if (!config) return std::nullopt;
    for (const auto& ad : config->beforeFirstPurchaseRandomAdKeys)
        if (ad.actionType == game::MainAdAction::OPEN_STORE_WINDOW && ad.productId != 0) return ad;
    return std::nullopt;
}

// The managers the code asks for that no lobby or machine carries, each for its reason.
const std::set<std::string>& ManagersOfOtherScenes() {
    static const std::set<std::string> elsewhere{
        // The treasure hunt has not landed; the machines ask for its data only when it exists.
        "TreasureHuntDataSource",
        // The wheel of fortune's own scene places its free-spin controller.
        "WheelOfFortuneFreeSpinsController",
    };
    return elsewhere;
}

std::vector<std::string> MissingManagers() {
    std::vector<std::string> missing;
    for (const auto& asked : game::AskedSingletons())
        if (!asked.exists() && !ManagersOfOtherScenes().count(asked.typeName())) missing.push_back(asked.typeName());
    std::sort(missing.begin(), missing.end());
    return missing;
}

}  // namespace

// Would catch a promotion that shows neither its text nor its product, a price not taken from the
// server's products, a tap on the picture that the backdrop takes (and only closes it), and a store
// promotion whose tap opens no store.
TEST_F(ClientLevelTen, TheStorePromotionShowsItsTextAndPricedProductAndItsTapOpensTheStore) {
    Type("tap Accept");
    RunUntil([&] { return Idle() && static_cast<bool>(terminal.FindTappable("CloseMainAdButton")); }, "the promotion");
    const auto promotion = StorePromotion();
    ASSERT_TRUE(promotion);
    auto& ads = *game::ShopAdsController::instance();
    ads.ShowBigAd(*promotion);
    const std::string product = game::I18n::Get("TOKENS") + " 100 \u2014 $0.99";
    RunUntil([&] { return Idle() && ads.mainAdProduct->text() == product; }, "the product with its price");
    frames.Advance(0.5);
    EXPECT_EQ(ads.mainAdName->text(), promotion->adSprite);
    EXPECT_EQ(ads.mainAdText->text(), LanguageTable("en").at(promotion->textKey));

    Type("tap " + promotion->adSprite);
    RunUntil([&] { return Idle() && !frames.engine().FindObjectsOfType<game::StoreWindow>().empty(); }, "the store");
    EXPECT_FALSE(ads.ShownAd());
}

// Would catch labels of the lobby or of the open settings window that stay English after Polish is
// chosen (texts built without their keys are not refilled), or a languages window left open.
TEST_F(ClientGame, AfterPolskiTheSettingsWindowAndTheLobbyReadPolishAndTheLanguagesWindowCloses) {
    Type("tap Accept");
    RunUntil([&] { return Idle() && static_cast<bool>(terminal.FindTappable("SettingsButton")); }, "the lobby");
    Type("tap SettingsButton");
    RunUntil([&] { return Idle() && static_cast<bool>(terminal.FindTappable("LanguageButton")); }, "the settings window");
    Type("tap LanguageButton");
    RunUntil([&] { return Idle() && static_cast<bool>(terminal.FindTappable("Row_pl")); }, "the languages window");
    Type("tap Polski");
    RunUntil([&] { return Idle() && !terminal.FindTappable("Row_pl"); }, "the languages window closed");
    EXPECT_EQ(game::I18n::SelectedLanguageName(), "pl");

    const auto en = LanguageTable("en");
    const auto pl = LanguageTable("pl");
    const std::pair<const char*, const char*> labels[] = {
        {"StoreButton", "STORE"},          {"SettingsButton", "SETTINGS"},   {"QuestsButton", "QUESTS"},
        {"ClubsButton", "CLUBS"},          {"StickersButton", "STICKERS"},   {"AvatarButton", "PROFILE"},
        {"MiniGamesButton", "MINI_GAMES"}, {"SlotsTallTile", "ALL_SLOTS"},   {"LogoutButton", "LOGOUT"},
        {"LanguageButton", "LANGUAGE"},    {"GameSettingsButton", "GAME_SETTINGS"},
        {"DeleteAccountButton", "DELETE_ACCOUNT"}, {"SupportButton", "SUPPORT"},
    };
    for (const auto& [button, key] : labels) {
        ASSERT_NE(pl.at(key), en.at(key)) << key;
        EXPECT_EQ(ShownLabel(button), pl.at(key)) << button;
    }
    std::string title;
    for (auto& text : frames.engine().FindObjectsOfType<platform::Text>())
        if (text->gameObject().name() == "Title" && text->gameObject().parent()->parent()->name() == "SettingsWindow")
            title = text->text();
    EXPECT_EQ(title, pl.at("SETTINGS"));
}

// Would catch a key that a built screen asks for and a language table lacks: the screen then reads
// the English text in Polish, or the key in brackets.
TEST_F(ClientGame, EveryKeyTheBuiltScreensAskForIsInBothLanguageTables) {
    testsupport::LogCapture log;
    Type("tap Accept");
    RunUntil([&] { return Idle() && static_cast<bool>(terminal.FindTappable("Classic")); }, "the lobby");
    game::I18n::instance()->SelectLanguage(game::Language::pl);
    std::set<std::string> keys;
    auto collect = [&] {
        for (const auto& text : frames.engine().FindObjectsOfType<game::I18nText>(true)) keys.insert(text->translationKey);
    };
    collect();
    auto& spawner = *game::WindowsSpawner::instance();
    const std::function<void()> windows[] = {
        [&] { spawner.SettingsWindow(); },
        [&] { spawner.GameSettingsWindow(); },
        [&] { spawner.NotificationsSettingsWindow(); },
        [&] { spawner.DeleteAccountWindow(); },
        [&] { spawner.Languages(); },
        [&] { spawner.Store(); },
        [&] { spawner.PlayerProfile(); },
        [&] { spawner.EditProfile(); },
        [&] { spawner.QuestPassWindow(); },
        [&] { spawner.QuestPassPurchaseWindow(); },
    };
    for (const auto& open : windows) {
        open();
        RunUntil([&] { return Idle(); }, "a window");
        frames.Advance(2);
        RunUntil([&] { return Idle(); }, "the window's content");
        collect();
        spawner.CloseAllWindows();
        frames.Tick(2);
    }
    Type("tap Classic");
    RunUntil([&] { return Scene() == "Classic" && Idle() && static_cast<bool>(terminal.FindTappable("Spin")); }, "Classic");
    collect();
    Type("tap Info");
    RunUntil([&] { return Idle() && !frames.engine().FindObjectsOfType<game::BaseWindowScript>().empty(); }, "the machine's info window");
    collect();

    const auto en = LanguageTable("en");
    const auto pl = LanguageTable("pl");
    std::set<std::string> missing;
    for (const auto& key : keys)
        if (!en.contains(key) || !pl.contains(key)) missing.insert(key);
    // Texts filled in code, without a marker, say what they missed in the log.
    for (const auto& entry : log.Entries())
        if (entry.message.find("Translation for") != std::string::npos && entry.message.find("not found") != std::string::npos)
            missing.insert(entry.message);
    EXPECT_GT(keys.size(), 40u);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// Would catch a manager that some window or button asks for and that no scene places, which answers
// the player's tap with "Singleton instance does not exist!" (the store's free coins once did).
TEST_F(ClientGame, EveryManagerTheCodeAsksForIsPlacedInTheLobbyAndOnAMachine) {
    ASSERT_FALSE(game::AskedSingletons().empty());
    RunUntil([&] { return terminal.FindTappable("Accept") || terminal.FindTappable("Classic"); }, "the lobby");
    if (terminal.FindTappable("Accept")) Type("tap accept");
    RunUntil([&] { return Idle() && static_cast<bool>(terminal.FindTappable("Classic")); }, "the lobby");
    EXPECT_EQ(MissingManagers(), std::vector<std::string>{}) << "in the lobby";
    Type("tap classic");
    RunUntil([&] { return Scene() == "Classic" && Idle() && static_cast<bool>(terminal.FindTappable("Spin")); }, "Classic");
    EXPECT_EQ(MissingManagers(), std::vector<std::string>{}) << "on a machine";
}

// Would catch free coins that answer with an error, pay twice, pay without the stand-in server's
// grant, or never show the wait once the free claim and the advert claims are used.
TEST_F(ClientGame, TheStoresFreeCoinsPayOnceThenTheAdvertsThenShowTheCountdown) {
    testsupport::LogCapture log;
    RunUntil([&] { return terminal.FindTappable("Accept") || terminal.FindTappable("Classic"); }, "the lobby");
    if (terminal.FindTappable("Accept")) Type("tap accept");
    RunUntil([&] { return Idle() && static_cast<bool>(terminal.FindTappable("StoreButton")); }, "the lobby");
    Type("tap StoreButton");
    RunUntil([&] { return Idle() && static_cast<bool>(terminal.FindTappable("FreeCoinsActionButton")); }, "the store");
    auto& coins = game::GameData::User()->profile->coins;
    const auto before = coins.Value();
    auto timer = [&] {
        const auto packages = frames.engine().FindObjectsOfType<game::StoreOtherPackageFreeCoins>();
        return packages.empty() || !packages.front()->timerText ? std::string() : packages.front()->timerText->text();
    };
    EXPECT_EQ(timer(), game::I18n::Get("GET_NOW"));
    Type("tap " + game::I18n::Get("GET_NOW"));
    RunUntil([&] { return coins.Value() == before + 10000 && Idle(); }, "the free coins");
    frames.Tick();
    EXPECT_EQ(timer(), game::I18n::Get("WATCH_AD"));
    // A new player has three adverts' worth before the wait.
    for (int advert = 1; advert <= 3; ++advert) {
        Type("tap FreeCoinsActionButton");
        RunUntil([&] { return Idle() && static_cast<bool>(terminal.FindTappable("PlayAdButton")); }, "the advert's choice");
        Type("tap PlayAdButton");
        RunUntil([&] { return coins.Value() == before + 10000 * (advert + 1) && Idle(); }, "an advert's coins");
    }
    RunUntil([&] { return timer().find("min") != std::string::npos; }, "the countdown");
    // The stand-in server books the claim on the wall clock while the client's frames run on the test
    // clock, so on a loaded machine the client can lag the server by a minute: the hour's wait shows
    // as "59min" or, lagging, as the full hour.
    EXPECT_TRUE(timer().rfind("59min ", 0) == 0 || timer().rfind("1h 00min", 0) == 0) << timer();
    Type("tap FreeCoinsActionButton");
    frames.Advance(2);
    RunUntil([&] { return Idle(); }, "the tap");
    EXPECT_EQ(coins.Value(), before + 40000);
    EXPECT_FALSE(static_cast<bool>(terminal.FindTappable("PlayAdButton")));
    for (const auto& entry : log.Entries(platform::LogLevel::Error))
        EXPECT_EQ(entry.message.find("Singleton instance does not exist"), std::string::npos) << entry.message;
}

namespace {

// The edit-profile window's entry of the avatar with this name, found in the scene.
platform::Ref<game::SelectablePlayerAvatar> AvatarEntry(const std::string& name) {
    for (auto& entry : platform::Engine::Current().FindObjectsOfType<game::SelectablePlayerAvatar>())
        if (entry && !entry->gameObject().IsDestroyRequested() && entry->gameObject().name() == name) return entry;
    return {};
}

// A stand-in server with the game's skin catalogue, as the program runs it.
class ClientSkins : public ClientGame {
protected:
    static gameserver::ServerOptions SkinOptions() {
        auto options = Options();
        options.skinCatalogue = std::string(KV_DATA_DIR) + "/skins/catalogue.json";
        return options;
    }
    ClientSkins() : ClientGame(SkinOptions()) {}
};

}  // namespace

// Would catch owned avatars that take no touch (entries laid over each other), entries without their
// skins' names, a worn avatar not marked, or a picked one that Save does not make the one worn.
TEST_F(ClientSkins, APersonPicksAnOwnedAvatarAndWearsItAfterSave) {
    RunUntil([&] { return terminal.FindTappable("Accept") || terminal.FindTappable("Classic"); }, "the lobby");
    if (terminal.FindTappable("Accept")) Type("tap accept");
    RunUntil([&] { return Idle() && static_cast<bool>(terminal.FindTappable("AvatarButton")); }, "the header");
    auto openAvatars = [&] {
        Type("tap AvatarButton");
        RunUntil([&] { return OpenProfile() && !OpenProfile()->progressBar->activeSelf() && Idle(); }, "the own profile");
        Type("tap EditProfileButton");
        RunUntil([&] { return Idle() && static_cast<bool>(terminal.FindTappable("AvatarTab")); }, "the edit window");
        Type("tap AvatarTab");
        RunUntil([&] { return Idle() && AvatarEntry("Default avatar") && terminal.FindTappable("Avatar 1"); }, "the avatars");
    };
    openAvatars();
    // A new player wears the default avatar and owns the first; the second needs level 5.
    EXPECT_TRUE(AvatarEntry("Default avatar")->IsSelected);
    EXPECT_FALSE(AvatarEntry("Avatar 1")->IsSelected);
    for (const char* name : {"Default avatar", "Avatar 1", "Avatar 2"}) {
        std::string why;
        EXPECT_TRUE(terminal.FindTappable(name, &why)) << name << ": " << why;
    }
    const auto before = platform::RenderTextView();
    EXPECT_NE(before.find("avatar_default, selected"), std::string::npos) << before;

    Type("tap Avatar 1");
    RunUntil([&] { return Idle() && AvatarEntry("Avatar 1")->IsSelected; }, "the picked avatar");
    EXPECT_FALSE(AvatarEntry("Default avatar")->IsSelected);
    const auto picked = platform::RenderTextView();
    EXPECT_NE(picked.find("avatar_1, selected"), std::string::npos) << picked;
    EXPECT_NE(picked.find("avatar avatar_1, frame"), std::string::npos) << "the preview shows the pick\n" << picked;

    Type("tap SaveButton");
    auto& worn = game::GameData::User()->profile->defaultProfilePictureId;
    RunUntil([&] { return Idle() && worn.Value() == 1 && !AvatarEntry("Avatar 1"); }, "the saved avatar");
    // The profile beneath and the header show it.
    RunUntil([&] { return platform::RenderTextView().find("avatar avatar_1, frame") != std::string::npos; },
             "the worn avatar on the screen");
    Type("tap CloseButton");
    RunUntil([&] { return Idle() && !OpenProfile(); }, "the profile closed");
    openAvatars();
    EXPECT_TRUE(AvatarEntry("Avatar 1")->IsSelected) << "the worn avatar is the one marked";
    EXPECT_FALSE(AvatarEntry("Default avatar")->IsSelected);
}

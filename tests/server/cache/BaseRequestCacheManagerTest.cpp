// The resend queue against a real loopback server, on the frame clock: the stored form under the
// player's key, head-first resending every 30 s against a failing server, later failures following
// in order, removal before the success hook, a restart with a stored queue, a change of player, and
// a stored text that cannot be read or a stored value of another type.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/GameData.h"
#include "foundation/json/JsonRecord.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Preferences.h"
#include "server/cache/BaseRequestCacheManager.h"
#include "server/rest/HttpRequestRx.h"
#include "support/LogCapture.h"
#include "support/game/GameServerFixture.h"

using namespace game;
using platform::LogLevel;
using testsupport::Reply;

namespace {

struct LogRequest {
    std::int64_t id = 0;
    std::string note;
};
JSON_RECORD(LogRequest, id, note)

// The tests' own queue: posts each request to "/log" and records what the hooks saw.
class TestLogCache : public BaseRequestCacheManager<LogRequest, std::string> {
public:
    std::string url;
    std::vector<double> sentAt;            // frame time of every send
    std::vector<std::int64_t> sentIds;     // the request of every send
    std::vector<double> failedAt;          // frame time of every OnSendingFail
    std::vector<std::int64_t> deliveredIds;
    std::vector<std::string> storedAtDelivery;  // the stored text when OnDataSent ran

protected:
    std::string PrefsKey() const override { return "FAILED_LOG_REQUESTS"; }
    float RetryTimeInSeconds() const override { return 30; }
    platform::Observable<std::string> RequestObservable(const LogRequest& request) override {
        sentAt.push_back(platform::Time::time());
        sentIds.push_back(request.id);
        return HttpRequestRx::Post(url, JsonSettings::Serialize(request), HeaderMap{})
            .Select([](const HttpRequestRx::Response& r) { return r.Data; });
    }
    void OnDataSent(const std::string&, const LogRequest& request) override {
        deliveredIds.push_back(request.id);
        storedAtDelivery.push_back(
            platform::Engine::Current().Service<platform::Preferences>().GetString(*GetPrefsKey(), "<none>"));
    }
    void OnSendingFail(std::exception_ptr) override { failedAt.push_back(platform::Time::time()); }
};

class ResendQueue : public testsupport::GameServerTest {
protected:
    ResendQueue() {
        GameData::Reset();
        prefsFile = dir.path() / "prefs.json";
        frames.engine().SetService(std::make_shared<platform::Preferences>(prefsFile));
        SignIn(17);
    }
    ~ResendQueue() override { GameData::Reset(); }

    static void SignIn(std::int64_t id) {
        GameData::User() = std::make_shared<User>();
        GameData::User()->id = id;
    }
    platform::Preferences& Prefs() { return frames.engine().Service<platform::Preferences>(); }

    platform::Ref<TestLogCache> StartQueue() {
        auto cache = platform::GameObject::Create("LogCache")->AddComponent<TestLogCache>();
        cache->url = server.Url("/log");
        frames.Tick();  // starts
        return cache;
    }
    // The stored array as the preferences file on disk holds it.
    nlohmann::json StoredOnDisk(const std::string& key) const {
        std::ifstream in(prefsFile);
        const auto all = nlohmann::json::parse(in);
        return nlohmann::json::parse(all.at("values").at(key).at("v").get<std::string>());
    }
    static std::vector<std::int64_t> Ids(const nlohmann::json& array) {
        std::vector<std::int64_t> ids;
        for (const auto& e : array) ids.push_back(e.at("id").get<std::int64_t>());
        return ids;
    }
    static std::vector<std::int64_t> BodyIds(const std::vector<testsupport::RecordedRequest>& requests) {
        std::vector<std::int64_t> ids;
        for (const auto& r : requests) ids.push_back(nlohmann::json::parse(r.body).at("id").get<std::int64_t>());
        return ids;
    }

    std::filesystem::path prefsFile;
};

}  // namespace

// Catches a queue kept in memory only, or stored under a key without the player's id.
TEST_F(ResendQueue, StoresUnderThePlayersKeyHeadFirstBeforeReturning) {
    server.On("POST", "/log", Reply::Status(500).HeldUntilReleased());
    auto cache = StartQueue();
    cache->CacheRequestFailure({1, "first"});
    EXPECT_EQ(Ids(StoredOnDisk("FAILED_LOG_REQUESTS_17")), (std::vector<std::int64_t>{1}));
    cache->CacheRequestFailure({2, "second"});
    const auto stored = StoredOnDisk("FAILED_LOG_REQUESTS_17");
    EXPECT_EQ(Ids(stored), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(stored[1].at("note"), "second");
    EXPECT_EQ(*cache->GetPrefsKey(), "FAILED_LOG_REQUESTS_17");
    server.Release("POST", "/log");
}

// Catches a wait that grows, a retry that skips the failure hook, a second request sent alongside
// the head, and later failures sent out of order.
TEST_F(ResendQueue, AgainstAFailingServerTheHeadGoesAtOnceThenEvery30Seconds) {
    server.OnSequence("POST", "/log", {Reply::Status(500), Reply::Status(500), Reply::Status(500), Reply::Ok("{}")});
    auto cache = StartQueue();
    const double start = platform::Time::time();
    cache->CacheRequestFailure({1, "a"});
    TickUntil([&] { return cache->failedAt.size() == 1; }, "the first failure");
    cache->CacheRequestFailure({2, "b"});  // queued while the head waits
    cache->CacheRequestFailure({3, "c"});
    TickUntil([&] { return cache->failedAt.size() == 3; }, "three failures");
    TickUntil([&] { return cache->deliveredIds.size() == 3; }, "every request delivered");

    ASSERT_GE(cache->sentAt.size(), 4u);
    EXPECT_LT(cache->sentAt[0] - start, 0.1);  // at once
    for (std::size_t i = 1; i < 4; ++i) {
        const double gap = cache->sentAt[i] - cache->failedAt[i - 1];
        EXPECT_GE(gap, 30.0) << "send " << i;
        EXPECT_LT(gap, 30.1) << "send " << i;
    }
    EXPECT_EQ(cache->sentIds, (std::vector<std::int64_t>{1, 1, 1, 1, 2, 3}));
    EXPECT_EQ(BodyIds(server.Requests()), (std::vector<std::int64_t>{1, 1, 1, 1, 2, 3}));
    EXPECT_EQ(cache->failedAt.size(), 3u);
    EXPECT_FALSE(cache->IsRunning());
}

// Catches a request removed from memory but left in the stored array when the success hook runs.
TEST_F(ResendQueue, ASuccessRemovesTheHeadFromTheStoredArrayBeforeOnDataSent) {
    server.On("POST", "/log", Reply::Ok("{}"));
    auto cache = StartQueue();
    cache->CacheRequestFailure({1, "a"});
    cache->CacheRequestFailure({2, "b"});
    TickUntil([&] { return cache->deliveredIds.size() == 2; }, "both delivered");
    EXPECT_EQ(cache->deliveredIds, (std::vector<std::int64_t>{1, 2}));
    ASSERT_EQ(cache->storedAtDelivery.size(), 2u);
    EXPECT_EQ(Ids(nlohmann::json::parse(cache->storedAtDelivery[0])), (std::vector<std::int64_t>{2}));
    EXPECT_EQ(cache->storedAtDelivery[1], "[]");
}

// Catches a stored queue that is not loaded at start, or loaded without being sent.
TEST_F(ResendQueue, ARestartWithTwoStoredRequestsLogsThemAndSendsTheFirstAtOnce) {
    Prefs().SetString("FAILED_LOG_REQUESTS_17", R"([{"id":5,"note":"x"},{"id":6,"note":"y"}])");
    server.On("POST", "/log", Reply::Ok("{}"));
    testsupport::LogCapture log;
    auto cache = StartQueue();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "<b>$LogCache: </b> Loaded <i>2</i> failed requests."));
    ASSERT_EQ(cache->sentIds, (std::vector<std::int64_t>{5}));
    TickUntil([&] { return cache->deliveredIds.size() == 2; }, "both delivered");
    EXPECT_EQ(cache->deliveredIds, (std::vector<std::int64_t>{5, 6}));
}

// Catches one player's requests saved under another player's key, and a new player's stored queue
// that is never loaded.
TEST_F(ResendQueue, AnotherPlayerSigningInKeepsTheOldQueueUnderItsKeyAndLoadsTheNewOne) {
    Prefs().SetString("FAILED_LOG_REQUESTS_18", R"([{"id":80,"note":"theirs"}])");
    server.On("POST", "/log", Reply::Status(500));
    auto cache = StartQueue();
    cache->CacheRequestFailure({1, "mine"});
    TickUntil([&] { return cache->failedAt.size() == 1; }, "the first failure");

    server.On("POST", "/log", Reply::Ok("{}"));
    SignIn(18);
    TickUntil([&] { return cache->deliveredIds.size() == 1; }, "the new player's request");
    EXPECT_EQ(cache->deliveredIds, (std::vector<std::int64_t>{80}));
    cache->CacheRequestFailure({81, "new"});
    TickUntil([&] { return cache->deliveredIds.size() == 2; }, "the new player's second request");
    EXPECT_EQ(Ids(StoredOnDisk("FAILED_LOG_REQUESTS_17")), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(StoredOnDisk("FAILED_LOG_REQUESTS_18"), nlohmann::json::array());
}

// Catches requests stored before sign-in, under a key that names no player.
TEST_F(ResendQueue, NothingIsStoredBeforeSignIn) {
    GameData::User().reset();
    server.On("POST", "/log", Reply::Status(500));
    auto cache = StartQueue();
    cache->CacheRequestFailure({1, "anonymous"});
    EXPECT_FALSE(cache->GetPrefsKey());
    Prefs().Save();
    std::ifstream in(prefsFile);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(file.find("FAILED_LOG_REQUESTS"), std::string::npos);
}

// Catches an unreadable stored queue silently replaced by the next save.
TEST_F(ResendQueue, AnUnreadableStoredQueueIsKeptAsideAndLogged) {
    Prefs().SetString("FAILED_LOG_REQUESTS_17", "[{\"id\":5,");
    server.On("POST", "/log", Reply::Status(500));
    testsupport::LogCapture log;
    auto cache = StartQueue();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FAILED_LOG_REQUESTS_17_UNREADABLE"));
    EXPECT_TRUE(cache->sentIds.empty());
    cache->CacheRequestFailure({1, "after"});
    EXPECT_EQ(Prefs().GetString("FAILED_LOG_REQUESTS_17_UNREADABLE"), "[{\"id\":5,");
    EXPECT_EQ(Ids(StoredOnDisk("FAILED_LOG_REQUESTS_17")), (std::vector<std::int64_t>{1}));
}

// Catches a stored queue of another preference type read as an empty queue, overwritten by the next
// save without a word.
TEST_F(ResendQueue, AStoredQueueOfAnotherPreferenceTypeIsKeptAsideAndLogged) {
    struct Case {
        const char* name;
        std::function<void(platform::Preferences&)> store;
        std::function<void(platform::Preferences&)> expectAside;
    };
    const std::vector<Case> cases{
        {"integer", [](platform::Preferences& p) { p.SetInt("FAILED_LOG_REQUESTS_17", 42); },
         [](platform::Preferences& p) { EXPECT_EQ(p.GetInt("FAILED_LOG_REQUESTS_17_UNREADABLE", -1), 42); }},
        {"real number", [](platform::Preferences& p) { p.SetFloat("FAILED_LOG_REQUESTS_17", 2.5); },
         [](platform::Preferences& p) { EXPECT_EQ(p.GetFloat("FAILED_LOG_REQUESTS_17_UNREADABLE", -1), 2.5); }},
    };
    server.On("POST", "/log", Reply::Status(500));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs().DeleteAll();
        c.store(Prefs());
        testsupport::LogCapture log;
        auto cache = StartQueue();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "FAILED_LOG_REQUESTS_17_UNREADABLE"));
        EXPECT_TRUE(cache->Queue().empty());
        EXPECT_FALSE(Prefs().HasKey("FAILED_LOG_REQUESTS_17"));
        cache->CacheRequestFailure({1, "after"});
        c.expectAside(Prefs());
        EXPECT_EQ(Ids(StoredOnDisk("FAILED_LOG_REQUESTS_17")), (std::vector<std::int64_t>{1}));
        platform::GameObject::Destroy(cache->gameObject().ref());
        frames.Tick();
    }
}

// Catches a stored empty text taken for a value of another type and set aside.
TEST_F(ResendQueue, AStoredEmptyTextIsAnEmptyQueueAndStaysWhereItIs) {
    Prefs().SetString("FAILED_LOG_REQUESTS_17", "");
    testsupport::LogCapture log;
    auto cache = StartQueue();
    EXPECT_FALSE(log.Contains(LogLevel::Error, "UNREADABLE"));
    EXPECT_TRUE(Prefs().HasKey("FAILED_LOG_REQUESTS_17"));
    EXPECT_FALSE(Prefs().HasKey("FAILED_LOG_REQUESTS_17_UNREADABLE"));
    EXPECT_TRUE(cache->Queue().empty());
}

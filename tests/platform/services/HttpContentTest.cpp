// On-demand content from a content server on loopback: bundles checked against the catalogue's size
// and hash before anything of them is kept or used, retried a bounded number of times, and cached
// under names the client makes itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/crypto/Sha256.h"
#include "platform/services/ContentCatalogue.h"
#include "platform/services/HttpContentSource.h"
#include "platform/services/OnDemandContent.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"

using namespace platform;
using testsupport::Reply;

namespace {

constexpr const char* kReference = "promotions/main_ads.json";
const std::string kBody = MakeContentBundle({{kReference, R"({"ads": []})"}});

ContentBundleInfo Listed(const std::string& body, std::string name = "promotions") {
    return {std::move(name), 3, static_cast<std::int64_t>(body.size()), Sha256Hex(body), {kReference}};
}

class ContentServer : public ::testing::Test {
protected:
    ContentServer() { content().SetContentServer(server.Url(""), cache()); }

    OnDemandContent& content() { return frames.engine().Service<OnDemandContent>(); }
    std::filesystem::path cache() const { return dir.path() / "cache"; }
    std::vector<std::string> CachedFiles() const {
        std::vector<std::string> names;
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path(), missing))
            if (entry.is_regular_file()) names.push_back(std::filesystem::relative(entry.path(), dir.path()).string());
        return names;
    }
    void List(const ContentBundleInfo& info) { server.On("GET", "/content/catalogue", Reply::Ok(ContentCatalogueJson({info}))); }
    // The check's answer: true, false, or none when it failed.
    std::optional<bool> UpToDate() {
        std::optional<bool> answer;
        bool done = false;
        auto subscription = content().IsUpToDate(kReference).Subscribe([&](bool value) { answer = value; },
                                                                         [&](std::exception_ptr) { done = true; },
                                                                         [&] { done = true; });
        EXPECT_TRUE(frames.TickStillUntil([&] { return done; }));
        return answer;
    }
    std::shared_ptr<const ContentDownload> DownloadToEnd() {
        auto download = content().Download(kReference);
        // Each retry waits its second of game time.
        EXPECT_TRUE(frames.TickUntil([&] { return download->IsDone(); }, std::chrono::milliseconds(10000), 0.25));
        return download;
    }

    testsupport::LogCapture log;
    testsupport::TempDir dir;
    testsupport::FrameDriver frames;
    testsupport::LoopbackHttpServer server;
};

}  // namespace

// Catches a body that does not match the catalogue being cached or used, a refusal that is not
// logged, and retries without end (or none at all).
TEST_F(ContentServer, ABodyThatIsNotTheCataloguesIsRefusedRetriedThreeTimesAndNeverUsed) {
    std::string otherHash = kBody;
    otherHash[otherHash.size() - 3] = 'x';
    const std::string unreadable = std::string(kBody.size(), ' ');
    struct Case {
        const char* what;
        std::string body;
        ContentBundleInfo listed;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"truncated", kBody.substr(0, kBody.size() - 5), Listed(kBody), "bytes where the catalogue lists"},
        {"another hash", otherHash, Listed(kBody), "SHA-256 hash is not the catalogue's"},
        {"longer", kBody + "  ", Listed(kBody), "the request failed"},
        {"not a bundle", unreadable, Listed(unreadable), "cannot be read"},
        {"missing", "", Listed(kBody), "the request failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        List(c.listed);
        server.On("GET", "/content/bundles/promotions/3",
                  std::string(c.what) == "missing" ? Reply::Status(404) : Reply::Ok(c.body));
        const auto before = server.RequestCount();
        const auto download = DownloadToEnd();
        EXPECT_EQ(download->status(), ContentDownload::Status::Failed);
        EXPECT_NE(download->error().find(c.why), std::string::npos) << download->error();
        EXPECT_EQ(server.RequestCount() - before, 1u + HttpContentSource::BundleAttempts);  // catalogue + attempts
        EXPECT_EQ(log.Count(LogLevel::Error), static_cast<std::size_t>(HttpContentSource::BundleAttempts));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "The content bundle 'promotions' (version 3) was refused"));
        EXPECT_EQ(content().LoadText(kReference), std::nullopt);
        EXPECT_EQ(UpToDate(), false);
        EXPECT_TRUE(CachedFiles().empty());
    }
}

// Catches a retry sent at once (hammering the server) or a good body after a bad one not being
// taken; and the cache not being read on the next start.
TEST_F(ContentServer, ARefusedBodyIsTriedAgainASecondLaterAndTheGoodOneIsCachedForTheNextStart) {
    List(Listed(kBody));
    server.OnSequence("GET", "/content/bundles/promotions/3", {Reply::Ok(kBody.substr(1)), Reply::Ok(kBody)});
    auto download = content().Download(kReference);
    ASSERT_TRUE(frames.TickStillUntil([&] { return log.Count(LogLevel::Error) == 1; }));
    frames.Tick(10, 0.09);
    EXPECT_EQ(server.RequestCount(), 2u);
    frames.Tick(1, 0.2);
    ASSERT_TRUE(frames.TickStillUntil([&] { return download->IsDone(); }));
    EXPECT_EQ(download->status(), ContentDownload::Status::Succeeded);
    EXPECT_EQ(download->downloadedBytes(), static_cast<std::int64_t>(kBody.size()));
    EXPECT_EQ(content().LoadText(kReference), R"({"ads": []})");
    EXPECT_EQ(CachedFiles(), std::vector<std::string>{"cache/promotions-3.bundle"});

    // The next start: the catalogue is asked, the bundle is not.
    OnDemandContent next(frames.engine());
    next.SetContentServer(server.Url(""), cache());
    const auto again = next.Download(kReference);
    ASSERT_TRUE(frames.TickStillUntil([&] { return again->IsDone(); }));
    EXPECT_EQ(again->status(), ContentDownload::Status::Succeeded);
    EXPECT_EQ(next.ContentServerRequests(), 0);
    EXPECT_EQ(next.LoadText(kReference), R"({"ads": []})");
}

// Catches a path taken from the reply: a catalogue naming a bundle outside the cache folder is
// refused whole, and nothing is written.
TEST_F(ContentServer, ACatalogueWhoseBundleNameIsNoSafeFileNameIsRefused) {
    server.On("GET", "/content/catalogue",
              Reply::Ok(R"({"bundles":[{"name":"../../escape","version":1,"size":2,"sha256":")" + Sha256Hex("{}") +
                        R"(","references":["promotions/main_ads.json"]}]})"));
    EXPECT_EQ(UpToDate(), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The content catalogue"));
    const auto download = DownloadToEnd();
    EXPECT_EQ(download->status(), ContentDownload::Status::Failed);
    EXPECT_EQ(server.RequestCount(), 2u);
    EXPECT_TRUE(CachedFiles().empty());
    EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "escape-1.bundle"));
}

// The client's on-demand content from the stand-in game server: the sample bundles downloaded,
// cached for the next start and downloaded again only for a new version.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "apps/StandInSession.h"
#include "platform/services/OnDemandContent.h"

namespace {

constexpr const char* kReference = "promotions/main_ads.json";

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class StandInContent : public standin::StandInSessionTest {
protected:
    void Serve(const std::filesystem::path& dataDir) {
        auto options = BaseOptions();
        options.storeDataDir = dataDir;
        Launch(options);
    }
    // One start of the client: a content service of its own over the cache folder. Returns whether
    // the reference was up to date before the download, and leaves its text in `text`.
    struct Start {
        std::optional<bool> upToDate;
        platform::ContentDownload::Status status = platform::ContentDownload::Status::Running;
        int bundleRequests = 0;
        std::optional<std::string> text;
    };
    Start StartClient() {
        Start start;
        platform::OnDemandContent content(frames.engine());
        content.SetContentServer("http://127.0.0.1:" + std::to_string(server->Port()), dir.path() / "content");
        bool checked = false;
        auto check = content.IsUpToDate(kReference).Subscribe([&](bool value) { start.upToDate = value; },
                                                              [&](std::exception_ptr) { checked = true; },
                                                              [&] { checked = true; });
        EXPECT_TRUE(frames.TickStillUntil([&] { return checked; }));
        const auto download = content.Download(kReference);
        EXPECT_TRUE(frames.TickStillUntil([&] { return download->IsDone(); }));
        start.status = download->status();
        start.bundleRequests = content.ContentServerRequests();
        start.text = content.LoadText(kReference);
        return start;
    }
    std::vector<std::string> CachedFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "content"))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

}  // namespace

// Catches a bundle downloaded on every start, a cache that hides a new version, and the shipped
// file read in place of the downloaded one.
TEST_F(StandInContent, TheFirstStartDownloadsTheNextUsesTheCacheAndANewVersionDownloadsAgain) {
    Serve(KV_DATA_DIR);
    const auto shipped = ReadText(std::filesystem::path(KV_DATA_DIR) / kReference);
    const auto first = StartClient();
    EXPECT_EQ(first.upToDate, false);
    EXPECT_EQ(first.status, platform::ContentDownload::Status::Succeeded);
    EXPECT_EQ(first.bundleRequests, 1);
    EXPECT_EQ(first.text, shipped);
    EXPECT_EQ(CachedFiles(), std::vector<std::string>{"promotions-1.bundle"});

    const auto second = StartClient();
    EXPECT_EQ(second.upToDate, true);
    EXPECT_EQ(second.status, platform::ContentDownload::Status::Succeeded);
    EXPECT_EQ(second.bundleRequests, 0);
    EXPECT_EQ(second.text, shipped);

    // The server restarts with the promotions changed and their bundle's version raised.
    const auto data = dir.path() / "data";
    std::filesystem::copy(KV_DATA_DIR, data, std::filesystem::copy_options::recursive);
    std::ofstream(data / kReference) << R"({"beforeFirstPurchaseRandomAdKeys": [], "afterFirstPurchaseRandomAdKeys": []})";
    auto list = nlohmann::json::parse(ReadText(data / "content" / "bundles.json"));
    list["bundles"][0]["version"] = 2;
    std::ofstream(data / "content" / "bundles.json") << list.dump();
    Serve(data);
    const auto third = StartClient();
    EXPECT_EQ(third.upToDate, false);
    EXPECT_EQ(third.bundleRequests, 1);
    EXPECT_EQ(third.text, R"({"beforeFirstPurchaseRandomAdKeys": [], "afterFirstPurchaseRandomAdKeys": []})");
    EXPECT_EQ(CachedFiles(), std::vector<std::string>{"promotions-2.bundle"});
}

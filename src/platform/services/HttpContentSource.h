// On-demand content from a content server over HTTP (see ContentCatalogue.h), kept in a cache folder
// on the device. A reference the catalogue lists is remote content: its bundle is downloaded once,
// checked against the catalogue's size and SHA-256, written to the cache as "<name>-<version>.bundle"
// (the name checked to be a safe file name; nothing of the reply becomes a path) and read from there
// on later starts without downloading, as long as the catalogue lists that version with that size and
// hash. A newer version is downloaded again, and the older file removed once the new one is in. A
// body that fails the check (truncated, too long, another hash, unreadable) or a failed request is
// refused with a logged error and tried again a second later, at most BundleAttempts times in all;
// refused content is never kept or used. A reference the catalogue does not list ships with the
// program. The catalogue is asked anew for every check and every download, so a version published
// while the game runs is found. Used through OnDemandContent; main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/ContentCatalogue.h"
#include "platform/services/OnDemandContent.h"

namespace platform {

class Engine;
class HttpExchange;

class HttpContentSource {
public:
    static constexpr int BundleAttempts = 3;
    static constexpr double RetrySeconds = 1;
    static constexpr std::size_t MaxCatalogueBytes = std::size_t{1} << 20;

    HttpContentSource(Engine& engine, std::string baseUrl, std::filesystem::path cacheFolder);
    ~HttpContentSource();
    HttpContentSource(const HttpContentSource&) = delete;
    HttpContentSource& operator=(const HttpContentSource&) = delete;

    // Answered on a later frame: whether the reference's content is on the device, or the error that
    // stopped the check (empty answer).
    using CheckAnswer = std::function<void(std::optional<bool> upToDate, const std::string& error)>;
    void Check(const std::string& reference, CheckAnswer answer);
    // The running download of the reference, else a new one (which first asks the catalogue).
    std::shared_ptr<ContentDownload> Download(const std::string& reference);
    std::shared_ptr<ContentDownload> RunningDownload(const std::string& reference) const;
    // False only for a reference the last catalogue lists whose bundle has not been checked in yet.
    bool OnDevice(const std::string& reference) const;
    // The text of a reference from a bundle checked in this run; none for any other.
    std::optional<std::string> Text(const std::string& reference) const;
    // Removes every cached bundle.
    void ClearCache();
    // Bundle requests sent so far (every attempt).
    int BundleRequests() const { return bundleRequests_; }

    // Polls the requests; called once a frame.
    void Advance();

private:
    using Catalogue = std::vector<ContentBundleInfo>;
    using CatalogueWaiter = std::function<void(const Catalogue*, const std::string& error)>;
    struct Job {
        ContentBundleInfo info;
        std::shared_ptr<HttpExchange> exchange;
        int attempts = 0;
        double retryAt = -1;
        std::vector<std::shared_ptr<ContentDownload>> handles;
    };

    void FetchCatalogue(CatalogueWaiter waiter);
    void AdvanceCatalogue();
    static const ContentBundleInfo* BundleOf(const Catalogue& catalogue, const std::string& reference);
    // Whether the bundle is checked in, reading the cache file when it is not yet.
    bool CheckedIn(const ContentBundleInfo& info);
    // Why the body does not match the catalogue, else empty (and the texts read).
    static std::string Refusal(const ContentBundleInfo& info, const std::string& body,
                               std::map<std::string, std::string>& texts);
    void CheckIn(const ContentBundleInfo& info, std::map<std::string, std::string> texts);
    void Attempt(Job& job);
    // True when the job is over.
    bool AdvanceJob(Job& job);
    std::filesystem::path CacheFile(const ContentBundleInfo& info) const;
    void RemoveOlderVersions(const ContentBundleInfo& info);
    static void Finish(ContentDownload& download, ContentDownload::Status status, std::string error = {});

    Engine& engine_;
    std::string baseUrl_;
    std::filesystem::path cacheFolder_;
    std::optional<Catalogue> catalogue_;
    std::shared_ptr<HttpExchange> catalogueExchange_;
    std::vector<CatalogueWaiter> catalogueWaiters_;
    // Bundles checked in this run, by name: the version and hash, and the texts by reference.
    std::map<std::string, std::pair<std::int64_t, std::string>> checkedIn_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, Job> jobs_;
    std::map<std::string, std::shared_ptr<ContentDownload>> downloads_;
    int bundleRequests_ = 0;
};

}  // namespace platform

/*
 * Fetches a catalogue and the bundles it lists over HTTP, verifies them, caches them on disk and
 * serves their texts from memory. Check and Download only queue work behind a catalogue request;
 * Advance must be called repeatedly to complete requests, run the waiting callbacks and move the
 * jobs on. A bundle, whether cached or downloaded, passes the same verification before its texts
 * are checked in. Downloads of references in one bundle share a job, and each caller follows
 * progress through a ContentDownload handle.
 */
#include "platform/services/HttpContentSource.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/crypto/Sha256.h"
#include "platform/engine/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/services/DurableFile.h"
#include "platform/services/Log.h"

namespace platform {

namespace {

// CacheFile writes this ending and the folder scans match it, so other files in the cache folder
// are left alone.
constexpr const char* kBundleExtension = ".bundle";
constexpr auto kSucceeded = ContentDownload::Status::Succeeded;
constexpr auto kFailed = ContentDownload::Status::Failed;

// Binary mode keeps the bytes exact for the size and hash checks. A file that cannot be opened
// gives no value, which is distinct from an empty file.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string Described(const ContentBundleInfo& info) {
    return "The content bundle '" + info.name + "' (version " + std::to_string(info.version) + ")";
}

}  // namespace

// Success fills the progress up to the total; a failure leaves it where it stopped.
void HttpContentSource::Finish(ContentDownload& download, ContentDownload::Status status, std::string error) {
    download.status_ = status;
    download.error_ = std::move(error);
    if (download.status_ == kSucceeded) download.downloaded_ = download.total_;
}

HttpContentSource::HttpContentSource(Engine& engine, std::string baseUrl, std::filesystem::path cacheFolder)
    : engine_(engine), baseUrl_(std::move(baseUrl)), cacheFolder_(std::move(cacheFolder)) {
    while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
}

HttpContentSource::~HttpContentSource() = default;

// Callers that arrive while a request is running join it, so one answer serves them all. With none
// running, a new request goes out even if an earlier catalogue is held.
void HttpContentSource::FetchCatalogue(CatalogueWaiter waiter) {
    catalogueWaiters_.push_back(std::move(waiter));
    if (catalogueExchange_) return;
    catalogueExchange_ = engine_.Service<HttpClient>().Download(baseUrl_ + "/content/catalogue", MaxCatalogueBytes);
}

void HttpContentSource::AdvanceCatalogue() {
    if (!catalogueExchange_ || !catalogueExchange_->IsDone()) return;
    // The member is cleared before the waiters run, so a FetchCatalogue called from one of them
    // starts a new request instead of joining the finished one.
    const auto exchange = std::move(catalogueExchange_);
    catalogueExchange_.reset();
    std::string error;
    if (exchange->Result() != HttpResult::Success) {
        error = exchange->ErrorText();
    } else {
        try {
            // If parsing throws, the assignment never happens and the previous catalogue stays in
            // use for OnDevice.
            catalogue_ = ParseContentCatalogue(exchange->Body());
        } catch (const std::exception& e) {
            error = std::string("it cannot be read: ") + e.what();
        }
    }
    if (!error.empty()) {
        error = "The content catalogue " + exchange->Url() + " could not be fetched: " + error;
        Log::Error(error);
    }
    // A waiter may ask again; that asks the server anew.
    auto waiters = std::move(catalogueWaiters_);
    // The list is taken out before the loop because a waiter may add to catalogueWaiters_, which
    // would otherwise invalidate the iteration.
    catalogueWaiters_.clear();
    for (auto& waiter : waiters) waiter(error.empty() ? &*catalogue_ : nullptr, error);
}

// The first bundle listing the reference wins. The pointer leads into the given catalogue, so it
// must not be kept once that is replaced.
const ContentBundleInfo* HttpContentSource::BundleOf(const Catalogue& catalogue, const std::string& reference) {
    for (const auto& info : catalogue)
        for (const auto& listed : info.references)
            if (listed == reference) return &info;
    return nullptr;
}

std::filesystem::path HttpContentSource::CacheFile(const ContentBundleInfo& info) const {
    // The catalogue's parser admits only safe names; the version is a number.
    return cacheFolder_ / (info.name + "-" + std::to_string(info.version) + kBundleExtension);
}

// Returns why a body is not the listed bundle, or an empty string when it is accepted, with texts
// then filled. The cheapest check goes first: 900 bytes against a listed 1000 are refused before
// any hashing or parsing.
std::string HttpContentSource::Refusal(const ContentBundleInfo& info, const std::string& body,
                                       std::map<std::string, std::string>& texts) {
    if (static_cast<std::int64_t>(body.size()) != info.size)
        return "it has " + std::to_string(body.size()) + " bytes where the catalogue lists " + std::to_string(info.size);
    if (Sha256Hex(body) != info.sha256) return "its SHA-256 hash is not the catalogue's";
    try {
        texts = ReadContentBundle(body, info);
    } catch (const std::exception& e) {
        return std::string("it cannot be read: ") + e.what();
    }
    return {};
}

// Records the version and hash that CheckedIn and OnDevice compare with the catalogue, and
// replaces any text already held for the same reference.
void HttpContentSource::CheckIn(const ContentBundleInfo& info, std::map<std::string, std::string> texts) {
    checkedIn_[info.name] = {info.version, info.sha256};
    for (auto& [reference, text] : texts) texts_[reference] = std::move(text);
}

// More than a query: if the listed version and hash are not in memory, it tries the cache file and
// loads its texts. A cached file that fails verification is deleted, so the caller goes on to
// download it.
bool HttpContentSource::CheckedIn(const ContentBundleInfo& info) {
    if (const auto it = checkedIn_.find(info.name);
        it != checkedIn_.end() && it->second == std::make_pair(info.version, info.sha256))
        return true;
    const auto file = CacheFile(info);
    const auto body = ReadFile(file);
    if (!body) return false;
    std::map<std::string, std::string> texts;
    if (const auto why = Refusal(info, *body, texts); !why.empty()) {
        Log::Warning("The cached " + file.filename().string() + " is not the catalogue's (" + why +
                     "); it is downloaded again");
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        return false;
    }
    Log::Info(Described(info) + " is read from the cache");
    CheckIn(info, std::move(texts));
    return true;
}

// The answer comes during a later Advance. No value means the catalogue could not be fetched; true
// means the content is ready, or that no bundle lists the reference and there is nothing to
// download.
void HttpContentSource::Check(const std::string& reference, CheckAnswer answer) {
    FetchCatalogue([this, reference, answer = std::move(answer)](const Catalogue* catalogue, const std::string& error) {
        if (!catalogue) return answer(std::nullopt, error);
        const auto* info = BundleOf(*catalogue, reference);
        answer(!info || CheckedIn(*info), {});
    });
}

std::shared_ptr<ContentDownload> HttpContentSource::Download(const std::string& reference) {
    if (auto running = RunningDownload(reference)) return running;
    auto download = std::make_shared<ContentDownload>();
    // Registered before the catalogue arrives, so a second call for the same reference meanwhile
    // gets this handle back.
    downloads_[reference] = download;
    FetchCatalogue([this, reference, download](const Catalogue* catalogue, const std::string& error) {
        if (!catalogue) return Finish(*download, kFailed, error);
        const auto* info = BundleOf(*catalogue, reference);
        // A reference that no bundle lists needs no download and succeeds at once.
        if (!info) return Finish(*download, kSucceeded);
        download->total_ = info->size;
        if (CheckedIn(*info)) return Finish(*download, kSucceeded);
        // Jobs are keyed by bundle name. Empty handles mark an entry just created by this lookup;
        // a running job with the same version and hash simply gains another handle.
        auto& job = jobs_[info->name];
        if (job.handles.empty() || job.info.version != info->version || job.info.sha256 != info->sha256) {
            // A job for a version the catalogue no longer lists is given up: its downloads fail, and
            // the listed version is fetched in its place.
            if (!job.handles.empty()) Log::Info(Described(job.info) + " is replaced by version " + std::to_string(info->version));
            for (auto& handle : job.handles)
                Finish(*handle, kFailed, Described(job.info) + " was replaced while downloading");
            job = Job{*info, nullptr, 0, -1, {}};
            Attempt(job);
        }
        job.handles.push_back(download);
    });
    return download;
}

// A finished handle does not count as running, so asking again after a failure starts a fresh
// download.
std::shared_ptr<ContentDownload> HttpContentSource::RunningDownload(const std::string& reference) const {
    const auto it = downloads_.find(reference);
    if (it == downloads_.end() || it->second->IsDone()) return nullptr;
    return it->second;
}

// Counts the try and starts the request. While the exchange is set, the job is in flight; once it
// is empty, retryAt says when to try next.
void HttpContentSource::Attempt(Job& job) {
    ++job.attempts;
    ++bundleRequests_;
    job.retryAt = -1;
    // A body beyond the listed size is refused without being read further.
    job.exchange = engine_.Service<HttpClient>().Download(
        baseUrl_ + "/content/bundles/" + job.info.name + "/" + std::to_string(job.info.version),
        static_cast<std::size_t>(job.info.size));
}

// Returns true when the job is over, for success or final failure alike, and Advance then erases
// it. False keeps it for the next call.
bool HttpContentSource::AdvanceJob(Job& job) {
    if (!job.exchange) {
        if (engine_.time().unscaledTime >= job.retryAt) Attempt(job);
        return false;
    }
    if (!job.exchange->IsDone()) {
        const auto received = static_cast<std::int64_t>(job.exchange->Body().size());
        // Every handle sharing the job sees the same progress, capped at the listed size.
        for (auto& handle : job.handles) handle->downloaded_ = std::min(received, job.info.size);
        return false;
    }
    // Taking the exchange out leaves the job in its waiting state, which the retry path below
    // relies on.
    const auto exchange = std::move(job.exchange);
    job.exchange.reset();
    std::map<std::string, std::string> texts;
    const auto why = exchange->Result() == HttpResult::Success ? Refusal(job.info, exchange->Body(), texts)
                                                               : "the request failed: " + exchange->ErrorText();
    if (why.empty()) {
        std::string error;
        // A failed cache write does not fail the download: the verified texts are still checked in
        // from memory.
        if (!ReplaceFileDurably(CacheFile(job.info), exchange->Body(), error))
            Log::Error(Described(job.info) + " could not be cached (it is used for this run only): " + error);
        else
            Log::Info(Described(job.info) + " was downloaded and cached (" + std::to_string(job.info.size) + " bytes)");
        RemoveOlderVersions(job.info);
        CheckIn(job.info, std::move(texts));
        for (auto& handle : job.handles) Finish(*handle, kSucceeded);
        return true;
    }
    // attempts already includes the try that just ended, so with a BundleAttempts of 3 the third
    // refusal is final.
    const bool again = job.attempts < BundleAttempts;
    Log::Error(Described(job.info) + " was refused: " + why + (again ? "; trying again" : ""));
    if (again) {
        job.retryAt = engine_.time().unscaledTime + RetrySeconds;
        return false;
    }
    for (auto& handle : job.handles)
        Finish(*handle, kFailed,
               Described(job.info) + " could not be downloaded after " + std::to_string(job.attempts) +
                   " attempts: " + why);
    return true;
}

// Deletes the bundle's other cached versions. For "maps" at version 3, "maps-2.bundle" goes and
// "maps-3.bundle" stays. A missing folder sets error and the loop does not start.
void HttpContentSource::RemoveOlderVersions(const ContentBundleInfo& info) {
    std::error_code error;
    const auto keep = CacheFile(info).filename();
    const auto prefix = info.name + "-";
    for (auto it = std::filesystem::directory_iterator(cacheFolder_, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const auto name = it->path().filename().string();
        if (name == keep || !name.starts_with(prefix) || !name.ends_with(kBundleExtension)) continue;
        // "maps-12.bundle" has 14 characters; less 5 for the prefix and 7 for the extension, 2
        // remain: "12". The prefix ends in a dash, which the extension lacks, so the two cannot
        // overlap.
        const auto version = name.substr(prefix.size(), name.size() - prefix.size() - std::string_view(kBundleExtension).size());
        // Digits alone mark a version. "maps-extra-1.bundle" leaves "extra-1" and is kept, since
        // it belongs to a bundle named "maps-extra".
        if (version.empty() || version.find_first_not_of("0123456789") != std::string::npos) continue;
        std::error_code ignored;
        std::filesystem::remove(it->path(), ignored);
    }
}

void HttpContentSource::Advance() {
    // Goes first because its waiters may add or replace jobs, which must not happen while the loop
    // below walks the map.
    AdvanceCatalogue();
    for (auto it = jobs_.begin(); it != jobs_.end();)
        it = AdvanceJob(it->second) ? jobs_.erase(it) : std::next(it);
}

// Consults memory only, unlike CheckedIn: a bundle still unread in the cache gives false. Without
// a catalogue, or for an unlisted reference, it answers true, as nothing is known to be lacking.
bool HttpContentSource::OnDevice(const std::string& reference) const {
    if (!catalogue_) return true;
    const auto* info = BundleOf(*catalogue_, reference);
    if (!info) return true;
    const auto it = checkedIn_.find(info->name);
    return it != checkedIn_.end() && it->second == std::make_pair(info->version, info->sha256);
}

// No value means that no checked-in bundle supplied this text; an empty text is still a value.
std::optional<std::string> HttpContentSource::Text(const std::string& reference) const {
    const auto it = texts_.find(reference);
    if (it == texts_.end()) return std::nullopt;
    return it->second;
}

// Forgets the loaded texts as well as the files, so listed references stop counting as on the
// device. The catalogue and running jobs are kept, and a job that finishes later fills the cache
// again.
void HttpContentSource::ClearCache() {
    checkedIn_.clear();
    texts_.clear();
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(cacheFolder_, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error))
        if (it->path().extension() == kBundleExtension) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
}

}  // namespace platform

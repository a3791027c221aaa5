// Content downloaded when the game first needs it (machine and mini-game scenes, profile pictures),
// known by a reference: whether everything a reference needs is on the device, a download of what is
// missing with its size and progress, loading a scene by reference in place of the open scenes, and
// loading a picture by reference.
// The desktop ships every reference's content with the program: each reference is up to date, and a
// scene reference names the registered scene of the same name. Given a content server
// (SetContentServer), the references its catalogue lists are remote content instead, downloaded over
// HTTP and cached on the device (HttpContentSource.h). Tests script a reference's remote content
// (its size, how many frames its download takes, failures of the check or the download).
// Answers come on the main thread, on a later frame; main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rx/Observable.h"
#include "platform/toolkit/Image.h"

namespace platform {

class Engine;
class HttpContentSource;

// One download of a reference's content: its progress, then success or failure. Shared by everyone
// who asked for it.
class ContentDownload {
public:
    enum class Status { Running, Succeeded, Failed };

    Status status() const { return status_; }
    bool IsDone() const { return status_ != Status::Running; }
    std::int64_t downloadedBytes() const { return downloaded_; }
    std::int64_t totalBytes() const { return total_; }
    // 0 to 1; 1 once done, whatever the outcome.
    float PercentComplete() const;
    // What went wrong, when it failed.
    const std::string& error() const { return error_; }

private:
    friend class OnDemandContent;
    friend class HttpContentSource;
    Status status_ = Status::Running;
    std::int64_t downloaded_ = 0;
    std::int64_t total_ = 0;
    int framesLeft_ = 0;
    bool fail_ = false;
    std::string error_;
};

class OnDemandContent {
public:
    explicit OnDemandContent(Engine& engine);
    ~OnDemandContent();
    OnDemandContent(const OnDemandContent&) = delete;
    OnDemandContent& operator=(const OnDemandContent&) = delete;

    // The current engine's.
    static OnDemandContent& current();

    // Yields once, on the next frame, whether nothing remains to download for the reference, then
    // completes; a failed check fails the stream (std::runtime_error). Each subscription checks anew.
    Observable<bool> IsUpToDate(const std::string& reference) const;
    // Starts downloading what the reference lacks, or hands back the download already running. A
    // reference with nothing to download gives a download that has already succeeded.
    std::shared_ptr<const ContentDownload> Download(const std::string& reference);
    // The reference's download while it runs, else none.
    std::shared_ptr<const ContentDownload> RunningDownload(const std::string& reference) const;
    // The reference names a scene of the build (whether or not its content is on the device yet).
    bool HasScene(const std::string& reference) const;
    // Asks for the reference's scene to replace the open scenes once it is loaded (the loading
    // priority only orders loads on the phone). False, with an error logged, when the reference names
    // no scene of the build or its content is not on the device.
    bool LoadScene(const std::string& reference, int priority);
    // Loads the picture of a picture reference: on the desktop the sprite of the same name, on a
    // later frame; a failed load fails the stream (std::runtime_error). Each subscription loads anew.
    Observable<Sprite> LoadPicture(const std::string& reference) const;
    // Forgets every downloaded content: each reference with remote content must be downloaded again.
    void ClearCache();

    // Takes remote content from the content server at the base address, caching its bundles in the
    // folder (created when first written). A test's scripted references stay scripted.
    void SetContentServer(std::string baseUrl, std::filesystem::path cacheFolder);
    bool HasContentServer() const { return remote_ != nullptr; }
    // The text of a reference downloaded from the content server in this run or read from its cache;
    // none for content shipped with the program (read it from the resources).
    std::optional<std::string> LoadText(const std::string& reference) const;
    // The cache folder of the KV_CONTENT_CACHE setting, else "content" beside the preferences file.
    static std::filesystem::path DefaultCacheFolder();
    // Bundle requests sent to the content server so far (every attempt); 0 without one.
    int ContentServerRequests() const;

    // What a test's content server holds for a reference; references without one are on the device.
    struct RemoteContent {
        std::int64_t totalBytes = 0;
        // Frames a download runs before it ends (at least one).
        int downloadFrames = 1;
        bool failCheck = false;
        bool failDownload = false;
    };
    void SetRemoteContent(const std::string& reference, RemoteContent content);
    // What a test's content server holds for a picture reference: the frames its load takes (at
    // least one), or a failure.
    struct RemotePicture {
        int loadFrames = 1;
        bool fail = false;
    };
    void SetRemotePicture(const std::string& reference, RemotePicture picture);
    // Downloads started for the reference so far.
    int DownloadsStarted(const std::string& reference) const;

private:
    struct Entry {
        RemoteContent remote;
        bool onDevice = false;
        int downloadsStarted = 0;
        std::shared_ptr<ContentDownload> running;
    };
    struct PictureLoad {
        std::string reference;
        int framesLeft = 1;
        bool fail = false;
        Observer<Sprite> observer;
        bool cancelled = false;
    };
    bool OnDevice(const std::string& reference) const;
    bool Scripted(const std::string& reference) const { return entries_->contains(reference); }
    void Advance();
    void AdvancePictures();

    Engine& engine_;
    std::uint64_t hook_ = 0;
    std::shared_ptr<HttpContentSource> remote_;
    std::shared_ptr<std::map<std::string, Entry>> entries_ = std::make_shared<std::map<std::string, Entry>>();
    std::shared_ptr<std::map<std::string, RemotePicture>> pictures_ =
        std::make_shared<std::map<std::string, RemotePicture>>();
    std::shared_ptr<std::vector<std::shared_ptr<PictureLoad>>> loads_ =
        std::make_shared<std::vector<std::shared_ptr<PictureLoad>>>();
};

}  // namespace platform

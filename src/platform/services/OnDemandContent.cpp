/*
 * Tells whether content is on the device and delivers downloads, scenes, texts and pictures, from
 * scripted tables or from an HTTP source set by SetContentServer. One early frame hook drives the
 * work: each frame it moves the pictures, then the server's requests, then the scripted downloads,
 * so these make progress only while frames run. The streams share the scripted tables through
 * shared pointers or hold the source weakly, so they do not refer back to this object.
 */
#include "platform/services/OnDemandContent.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/rx/Scheduling.h"
#include "platform/services/HttpContentSource.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"

namespace platform {

float ContentDownload::PercentComplete() const {
    // A download that is done reads 1 whatever its byte counts. One without a known size reads 0
    // until then, which keeps a zero total out of the division.
    if (IsDone() || total_ <= 0) return IsDone() ? 1.0f : 0.0f;
    return static_cast<float>(static_cast<double>(downloaded_) / static_cast<double>(total_));
}

OnDemandContent::OnDemandContent(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddFrameHook(FramePhase::Early, [this] { Advance(); });
}

// The hook captured this; left in place, a later frame would call Advance on a destroyed object.
OnDemandContent::~OnDemandContent() { engine_.RemoveFrameHook(hook_); }

OnDemandContent& OnDemandContent::current() { return Engine::Current().Service<OnDemandContent>(); }

bool OnDemandContent::OnDevice(const std::string& reference) const {
    auto it = entries_->find(reference);
    // A scripted entry decides first, then the server's source. With neither, the content counts
    // as shipped with the program.
    if (it == entries_->end()) return !remote_ || remote_->OnDevice(reference);
    return it->second.onDevice;
}

Observable<bool> OnDemandContent::IsUpToDate(const std::string& reference) const {
    if (remote_ && !Scripted(reference)) {
        // Held weakly so that a stream kept by a caller does not keep alive a source that
        // SetContentServer has replaced.
        std::weak_ptr<HttpContentSource> remote = remote_;
        return Observable<bool>::Create([remote, reference](const Observer<bool>& o) {
            auto cancelled = std::make_shared<bool>(false);
            if (auto source = remote.lock())
                source->Check(reference, [o, cancelled](std::optional<bool> upToDate, const std::string& error) {
                    // Disposing does not withdraw a check already sent; the shared flag drops its
                    // answer instead.
                    if (*cancelled) return;
                    if (!upToDate) return o.OnError(std::make_exception_ptr(std::runtime_error(error)));
                    o.OnNext(*upToDate);
                    o.OnCompleted();
                });
            return Disposable([cancelled] { *cancelled = true; });
        });
    }
    auto entries = entries_;
    return Observable<bool>::Create([entries, reference](const Observer<bool>& o) {
        auto cancelled = std::make_shared<bool>(false);
        // The table is read when the posted work runs and not at subscription, so content that
        // arrived in between counts as on the device.
        detail::MainThreadPoster()([entries, reference, o, cancelled] {
            if (*cancelled) return;
            auto it = entries->find(reference);
            if (it != entries->end() && it->second.remote.failCheck) {
                o.OnError(std::make_exception_ptr(
                    std::runtime_error("The content of '" + reference + "' could not be checked")));
                return;
            }
            o.OnNext(it == entries->end() || it->second.onDevice);
            o.OnCompleted();
        });
        return Disposable([cancelled] { *cancelled = true; });
    });
}

std::shared_ptr<const ContentDownload> OnDemandContent::Download(const std::string& reference) {
    if (remote_ && !Scripted(reference)) return remote_->Download(reference);
    auto it = entries_->find(reference);
    if (it == entries_->end() || it->second.onDevice) {
        // Nothing to fetch: the caller gets a finished download, and downloadsStarted does not
        // change.
        auto done = std::make_shared<ContentDownload>();
        done->status_ = ContentDownload::Status::Succeeded;
        return done;
    }
    auto& entry = it->second;
    // Callers during a running download share it, and it counts once. After a failure the entry
    // holds a finished download, so the next call starts a new one.
    if (entry.running && !entry.running->IsDone()) return entry.running;
    ++entry.downloadsStarted;
    entry.running = std::make_shared<ContentDownload>();
    entry.running->total_ = entry.remote.totalBytes;
    // At least one frame, so a scripted download is finished by Advance and not within this call.
    entry.running->framesLeft_ = entry.remote.downloadFrames < 1 ? 1 : entry.remote.downloadFrames;
    entry.running->fail_ = entry.remote.failDownload;
    return entry.running;
}

std::shared_ptr<const ContentDownload> OnDemandContent::RunningDownload(const std::string& reference) const {
    if (remote_ && !Scripted(reference)) return remote_->RunningDownload(reference);
    auto it = entries_->find(reference);
    if (it == entries_->end() || !it->second.running || it->second.running->IsDone()) return nullptr;
    return it->second.running;
}

// Says only that the scene is registered with the engine; its content may still be missing, which
// LoadScene checks.
bool OnDemandContent::HasScene(const std::string& reference) const { return engine_.scenes().IsRegistered(reference); }

void OnDemandContent::Advance() {
    AdvancePictures();
    if (remote_) remote_->Advance();
    for (auto& [reference, entry] : *entries_) {
        auto download = entry.running;
        if (!download || download->IsDone()) continue;
        --download->framesLeft_;
        if (download->framesLeft_ > 0) {
            // The same lower limit as in Download, so the division has at least 1 beneath it. With
            // 1000 bytes over 4 frames, the first three frames report 250, 500 and 750, and the
            // fourth completes.
            const auto steps = static_cast<std::int64_t>(entry.remote.downloadFrames < 1 ? 1 : entry.remote.downloadFrames);
            download->downloaded_ = download->total_ * (steps - download->framesLeft_) / steps;
            continue;
        }
        // A failure leaves onDevice false and the byte count at its last step, so the content can
        // be asked for again.
        if (download->fail_) {
            download->status_ = ContentDownload::Status::Failed;
            download->error_ = "The download of '" + reference + "' failed";
            continue;
        }
        download->downloaded_ = download->total_;
        download->status_ = ContentDownload::Status::Succeeded;
        entry.onDevice = true;
    }
}

bool OnDemandContent::LoadScene(const std::string& reference, int priority) {
    (void)priority;
    if (!OnDevice(reference)) {
        Log::Error("The content of scene '" + reference + "' is not on the device");
        return false;
    }
    return engine_.scenes().LoadScene(reference);
}

Observable<Sprite> OnDemandContent::LoadPicture(const std::string& reference) const {
    auto pictures = pictures_;
    auto loads = loads_;
    // The load is queued on subscription, one for each subscriber. A reference without a scripted
    // picture takes the defaults of RemotePicture.
    return Observable<Sprite>::Create([pictures, loads, reference](const Observer<Sprite>& o) {
        auto it = pictures->find(reference);
        const auto remote = it == pictures->end() ? RemotePicture{} : it->second;
        auto load = std::make_shared<PictureLoad>(
            PictureLoad{reference, remote.loadFrames < 1 ? 1 : remote.loadFrames, remote.fail, o, false});
        loads->push_back(load);
        return Disposable([load] { load->cancelled = true; });
    });
}

void OnDemandContent::AdvancePictures() {
    // Loads delivered now may start new ones; those wait for the next frame.
    auto due = std::move(*loads_);
    loads_->clear();
    for (auto& load : due) {
        // Read just before delivery, so a load cancelled by an observer earlier in this same loop
        // is skipped too.
        if (load->cancelled) continue;
        if (--load->framesLeft > 0) {
            loads_->push_back(load);
            continue;
        }
        load->cancelled = true;
        if (load->fail) {
            load->observer.OnError(
                std::make_exception_ptr(std::runtime_error("The picture '" + load->reference + "' could not be loaded")));
            continue;
        }
        load->observer.OnNext(load->reference);
        load->observer.OnCompleted();
    }
}

void OnDemandContent::ClearCache() {
    if (remote_) remote_->ClearCache();
    for (auto& [reference, entry] : *entries_) {
        entry.onDevice = false;
        // Without this, Advance would go on with the old download and put the content back on the
        // device after the clearing.
        entry.running.reset();
    }
}

void OnDemandContent::SetRemotePicture(const std::string& reference, RemotePicture picture) {
    (*pictures_)[reference] = picture;
}

void OnDemandContent::SetRemoteContent(const std::string& reference, RemoteContent content) {
    auto& entry = (*entries_)[reference];
    entry.remote = content;
    // Scripting a reference again takes its content off the device and lets go of its download,
    // but keeps its count of started downloads.
    entry.onDevice = false;
    entry.running.reset();
}

void OnDemandContent::SetContentServer(std::string baseUrl, std::filesystem::path cacheFolder) {
    // A second call puts a new source in place, so ContentServerRequests counts from 0 again.
    remote_ = std::make_shared<HttpContentSource>(engine_, std::move(baseUrl), std::move(cacheFolder));
}

std::optional<std::string> OnDemandContent::LoadText(const std::string& reference) const {
    // Texts come only from the server's bundles; scripted content has none.
    return remote_ ? remote_->Text(reference) : std::nullopt;
}

std::filesystem::path OnDemandContent::DefaultCacheFolder() {
    // A variable that is set but empty counts as unset, and the cache then goes beside the
    // preferences file.
    if (const char* set = std::getenv("KV_CONTENT_CACHE"); set && *set) return set;
    return Preferences::DefaultPath().parent_path() / "content";
}

int OnDemandContent::ContentServerRequests() const { return remote_ ? remote_->BundleRequests() : 0; }

int OnDemandContent::DownloadsStarted(const std::string& reference) const {
    auto it = entries_->find(reference);
    return it == entries_->end() ? 0 : it->second.downloadsStarted;
}

}  // namespace platform

/*
 * Connects permission requests and scripted scenes with the pictures that show them. Requests wait
 * in a list until one answer serves them all, and a picture draws its frames through the service,
 * which also keeps the counts shared by its pictures. A picture holds a reference to the service,
 * so the service must outlive it.
 */
#include "platform/services/CameraService.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/services/QrCodeDecoder.h"

namespace platform {

void CameraService::RequestPermission(std::function<void(bool)> done) {
    pending_.push_back(std::move(done));
    if (!answerAutomatically) return;
    // grantPermission is read when the posted task runs, so it can still change after the request.
    engine_.mainThread().Post([this] { AnswerPermission(grantPermission); });
}

void CameraService::AnswerPermission(bool authorised) {
    authorised_ = authorised;
    // The list is emptied before the callbacks run, so one that asks again joins a new list
    // instead of changing the one being walked.
    auto pending = std::exchange(pending_, {});
    for (auto& done : pending)
        if (done) done(authorised);
}

Pixels32 CameraService::NextFrame(int width, int height) {
    std::optional<std::string> scene = standing_;
    if (!queued_.empty()) {
        // A queued empty scene gives a blank frame; it doesn't fall back to the standing scene.
        scene = std::move(queued_.front());
        queued_.pop_front();
    }
    return QrCodeDecoder::Draw(scene, width, height);
}

std::int64_t CameraService::FrameCount() const { return engine_.time().frameCount; }

LiveCameraPicture::LiveCameraPicture(CameraService& camera, int width, int height)
    : camera_(camera), width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {}

LiveCameraPicture::~LiveCameraPicture() {
    if (playing_) --camera_.playing;
}

void LiveCameraPicture::Play() {
    if (playing_) return;
    playing_ = true;
    ++camera_.starts;
    ++camera_.playing;
}

void LiveCameraPicture::Stop() {
    if (!playing_) return;
    playing_ = false;
    ++camera_.stops;
    --camera_.playing;
}

bool LiveCameraPicture::didUpdateThisFrame() const { return playing_ && camera_.FrameCount() != lastRead_; }

Pixels32 LiveCameraPicture::GetPixels32() {
    lastRead_ = camera_.FrameCount();
    return camera_.NextFrame(width_, height_);
}

}  // namespace platform

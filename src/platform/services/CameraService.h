// The phone's camera as the QR-code scanner uses it: a permission asked for and answered on a later
// frame, and live camera pictures (start, stop, playing, a new-frame flag, 32-bit pixels). An engine
// service. There is no camera here: what stands before the lens is scripted. Queued frames come
// first, one per engine frame, then the standing scene; a scene is a QR code's text (drawn with
// QrCodeDecoder::Draw) or nothing (a blank picture). The desktop grants the permission and shows the
// code given on the client's command line. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Engine;

// 0xAARRGGBB, rows from the bottom as a camera picture gives them.
using Pixels32 = std::vector<std::uint32_t>;

class CameraService {
public:
    explicit CameraService(Engine& engine) : engine_(engine) {}

    // The answer reaches done on a later frame: at once with answerAutomatically, else when the
    // test answers (AnswerPermission).
    void RequestPermission(std::function<void(bool authorised)> done);
    bool HasUserAuthorizedPermission() const { return authorised_; }

    // Scripting.
    bool grantPermission = true;
    bool answerAutomatically = true;
    void AnswerPermission(bool authorised);
    std::size_t PendingPermissionRequests() const { return pending_.size(); }
    void SetStandingScene(std::optional<std::string> code) { standing_ = std::move(code); }
    void QueueFrame(std::optional<std::string> code) { queued_.push_back(std::move(code)); }

    // Live pictures' counts of starts and stops, and the pictures playing now.
    int starts = 0;
    int stops = 0;
    int playing = 0;

    // The next frame's pixels at the size.
    Pixels32 NextFrame(int width, int height);
    std::int64_t FrameCount() const;

private:
    Engine& engine_;
    bool authorised_ = false;
    std::vector<std::function<void(bool)>> pending_;
    std::optional<std::string> standing_;
    std::deque<std::optional<std::string>> queued_;
};

// One live camera picture (a phone's camera texture): it plays between Play and Stop and has a new
// frame once per engine frame while playing.
class LiveCameraPicture {
public:
    LiveCameraPicture(CameraService& camera, int width, int height);
    ~LiveCameraPicture();
    LiveCameraPicture(const LiveCameraPicture&) = delete;
    LiveCameraPicture& operator=(const LiveCameraPicture&) = delete;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    bool didUpdateThisFrame() const;
    // The current frame; reading it uses the frame up.
    Pixels32 GetPixels32();
    int width() const { return width_; }
    int height() const { return height_; }

private:
    CameraService& camera_;
    int width_;
    int height_;
    bool playing_ = false;
    std::int64_t lastRead_ = -1;
};

}  // namespace platform

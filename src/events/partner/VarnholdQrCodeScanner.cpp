/*
 * Runs a scan with two components: one asks for the camera permission and activates the scanner's
 * object, and the scanner starts the camera in its OnEnable. Update then passes frames through the
 * QR decoder to the deep-link manager, whose return value decides whether scanning ends. An
 * accepted code, hiding and destruction meet in StopCamera, which acts only on a playing camera
 * and so may be called repeatedly.
 */
#include "events/partner/VarnholdQrCodeScanner.h"

#include "events/partner/VarnholdDeepLinkingManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/QrCodeDecoder.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

using namespace platform;

void VarnholdQrCodeScanner::OnEnable() {
    // Both stay 0 when there is no view or it has no RectTransform.
    int width = 0, height = 0;
    if (cameraView)
        if (auto rect = cameraView->gameObject().GetComponent<RectTransform>()) {
            width = static_cast<int>(rect->rect().width);
            height = static_cast<int>(rect->rect().height);
        }
    _camera = std::make_unique<LiveCameraPicture>(Engine::Current().Service<CameraService>(), width, height);
    _camera->Play();
}

void VarnholdQrCodeScanner::Update() {
    // Skips updates without a new camera frame, so the same picture is not decoded twice.
    if (!_camera || !_camera->isPlaying() || !_camera->didUpdateThisFrame()) return;
    const auto pixels = _camera->GetPixels32();
    const auto code = QrCodeDecoder().Decode(pixels, _camera->width(), _camera->height());
    if (!code || !VarnholdDeepLinkingManager::instanceExists()) return;
    if (!VarnholdDeepLinkingManager::instance()->OnDeepLinkActivated(*code)) return;
    StopCamera();
    if (windowToClose) windowToClose->CloseSubWindow();
}

void VarnholdQrCodeScanner::OnDisable() { StopCamera(); }

void VarnholdQrCodeScanner::OnDestroy() { StopCamera(); }

void VarnholdQrCodeScanner::StopCamera() {
    if (_camera && _camera->isPlaying()) _camera->Stop();
}

void VarnholdQrCodeScanningController::Start() {
    if (!startScanButton) return;
    auto self = RefAs<VarnholdQrCodeScanningController>();
    startScanButton->onClick()
        .Subscribe([self](Unit) {
            if (self) self->StartScan();
        })
        .AddTo(*this);
}

void VarnholdQrCodeScanningController::StartScan() {
    if (_running) return;
    StartRoutine(ScanStart());
}

Routine VarnholdQrCodeScanningController::ScanStart() {
    _running = true;
    // Shared by the callback and the wait, so either may outlive the other. The optional tells "no
    // answer yet" from a refusal, which is a present false.
    auto answered = std::make_shared<std::optional<bool>>();
    Engine::Current().Service<CameraService>().RequestPermission([answered](bool authorised) { *answered = authorised; });
    WaitUntil wait([answered] { return answered->has_value(); });
    co_await wait;
    if (**answered && scanner) scanner->gameObject().SetActive(true);
    _running = false;
}

}  // namespace game

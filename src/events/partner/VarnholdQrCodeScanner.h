// The QR-code scan in the partner event's connect sub-window. The scanning controller's button asks
// for the camera (ignored while a start runs) and shows the scanner once the permission is granted;
// without it nothing shows and nothing is said. The scanner plays a live camera picture of its view's
// size while shown, decodes each new frame and hands a code's text to the deep-link manager's rule:
// an accepted link stops the camera and hides the sub-window, anything else keeps scanning. Hidden or
// destroyed, it stops the camera. Main thread only.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/services/CameraService.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class VarnholdQrCodeScanner : public platform::Component {
public:
    platform::Ref<platform::Image> cameraView;
    platform::Ref<BaseWindowScript> windowToClose;

    const platform::LiveCameraPicture* CameraPicture() const { return _camera.get(); }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopCamera();

    std::unique_ptr<platform::LiveCameraPicture> _camera;
};

class VarnholdQrCodeScanningController : public platform::Component {
public:
    platform::Ref<platform::Button> startScanButton;
    platform::Ref<VarnholdQrCodeScanner> scanner;

    void StartScan();
    bool IsRunning() const { return _running; }

protected:
    void Start() override;

private:
    platform::Routine ScanStart();

    bool _running = false;
};

}  // namespace game

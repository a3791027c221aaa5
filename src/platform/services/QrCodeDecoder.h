// Finding a QR code in a camera picture and reading its text. There is no image codec here: the
// stand-in camera draws a code as a marker pixel holding the text's length, followed by one pixel per
// byte, and the decoder reads exactly that; any other picture holds no code. A code that does not fit
// in the picture is not drawn.
#pragma once

#include <optional>
#include <string>

#include "platform/services/CameraService.h"

namespace platform {

class QrCodeDecoder {
public:
    // The code's text, none when the picture shows no code.
    std::optional<std::string> Decode(const Pixels32& pixels, int width, int height) const;

    // A picture of the size showing the code (blank when it does not fit or there is none).
    static Pixels32 Draw(const std::optional<std::string>& code, int width, int height);
};

}  // namespace platform

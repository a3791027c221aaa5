/*
 * Draw and Decode share one pixel layout, so text that Draw fits into a picture decodes unchanged.
 * "Hi" becomes 0x51520002, 0xFF000048, 0xFF000069 and then blank pixels; the bytes run on across
 * row ends.
 */
#include "platform/services/QrCodeDecoder.h"

namespace platform {

namespace {

constexpr std::uint32_t kMarker = 0x51520000u;  // "QR" and a 16-bit length
constexpr std::uint32_t kByte = 0xFF000000u;    // opaque, the byte in the blue channel
constexpr std::uint32_t kBlank = 0xFFFFFFFFu;

}  // namespace

std::optional<std::string> QrCodeDecoder::Decode(const Pixels32& pixels, int width, int height) const {
    if (width <= 0 || height <= 0) return std::nullopt;
    const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (pixels.size() < size || pixels.empty() || (pixels[0] & 0xFFFF0000u) != kMarker) return std::nullopt;
    const std::size_t length = pixels[0] & 0xFFFFu;
    // The marker takes one pixel, so a length of 5 needs a size of at least 6; this keeps the loop
    // inside the picture.
    if (length + 1 > size) return std::nullopt;
    std::string text;
    text.reserve(length);
    for (std::size_t i = 1; i <= length; ++i) {
        if ((pixels[i] & 0xFFFFFF00u) != kByte) return std::nullopt;
        text.push_back(static_cast<char>(pixels[i] & 0xFFu));
    }
    // A length of 0 gives an empty string, which differs from no code.
    return text;
}

Pixels32 QrCodeDecoder::Draw(const std::optional<std::string>& code, int width, int height) {
    const auto size = width > 0 && height > 0 ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) : 0;
    Pixels32 pixels(size, kBlank);
    // A size of 0 also ends here, before the marker is written.
    if (!code || code->size() > 0xFFFFu || code->size() + 1 > size) return pixels;
    pixels[0] = kMarker | static_cast<std::uint32_t>(code->size());
    for (std::size_t i = 0; i < code->size(); ++i)
        pixels[i + 1] = kByte | static_cast<unsigned char>((*code)[i]);
    return pixels;
}

}  // namespace platform

#include "platform/toolkit/ImageConversion.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace platform {

namespace {

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<std::pair<std::uint32_t, std::uint32_t>> PngSize(std::string_view bytes) {
    constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || bytes.substr(0, 8) != signature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return std::pair{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

// Walks the marker segments up to the first start of frame (SOF0 to SOF15 but DHT, JPG and DAC).
std::optional<std::pair<std::uint32_t, std::uint32_t>> JpegSize(std::string_view bytes) {
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xD8)
        return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame
        const auto length = BigEndian(bytes, at + 2, 2);
        if (length < 2) return std::nullopt;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > bytes.size() || length < 7) return std::nullopt;
            return std::pair{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

bool LoadImage(Texture2D& texture, std::string_view bytes) {
    auto size = PngSize(bytes);
    if (!size) size = JpegSize(bytes);
    constexpr std::uint32_t kLargest = 1u << 15;
    if (!size || size->first == 0 || size->second == 0 || size->first > kLargest || size->second > kLargest) return false;
    texture.width = static_cast<int>(size->first);
    texture.height = static_cast<int>(size->second);
    texture.pixels.clear();
    return true;
}

}  // namespace platform

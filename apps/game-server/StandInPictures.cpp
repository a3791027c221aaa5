/*
 * Builds a complete one-colour PNG in memory without a compression library. AvatarPng fills the
 * raw pixel rows, wraps them in a zlib stream of uncompressed blocks, and has Chunk frame the
 * header, the data and the end mark. Chunk relies on Put32 for byte order and on Crc32 for the
 * checksum that PNG readers verify.
 */
#include "apps/game-server/StandInPictures.h"

#include <array>
#include <cstdint>

namespace gameserver {

namespace {

// The table is built on the first call and then shared. Bytes are read as unsigned char, since a
// negative char would disturb the upper bits of the sum.
std::uint32_t Crc32(const std::string& bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void Put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// The length counts the data alone, while the checksum covers the type and the data. The type must
// have four characters.
void Chunk(std::string& png, const char* type, const std::string& data) {
    Put32(png, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    png += body;
    Put32(png, Crc32(body));
}

}  // namespace

std::string AvatarPng(int n) {
    constexpr std::uint32_t side = 64;
    // The casts wrap modulo 256, so n = 3 gives red 171, green 131 and blue 303 - 256 = 47.
    const unsigned char r = static_cast<unsigned char>(60 + 37 * n), g = static_cast<unsigned char>(200 - 23 * n),
                        b = static_cast<unsigned char>(90 + 71 * n);
    std::string raw;  // filter byte 0, then RGB, row by row
    for (std::uint32_t y = 0; y < side; ++y) {
        raw.push_back('\0');
        for (std::uint32_t x = 0; x < side; ++x) raw += {static_cast<char>(r), static_cast<char>(g), static_cast<char>(b)};
    }
    // zlib stream of stored deflate blocks.
    std::string z("\x78\x01", 2);
    // A stored block holds at most 65535 bytes. The 64 rows of 193 bytes make 12352, so one block,
    // marked as last, is enough. Its length 0x3040 goes low byte first as 40 30, then inverted as
    // BF CF.
    for (std::size_t at = 0; at < raw.size(); at += 65535) {
        const auto len = static_cast<std::uint16_t>(std::min<std::size_t>(65535, raw.size() - at));
        z.push_back(at + len >= raw.size() ? '\x01' : '\x00');
        z.push_back(static_cast<char>(len & 0xFF));
        z.push_back(static_cast<char>(len >> 8));
        z.push_back(static_cast<char>(~len & 0xFF));
        z.push_back(static_cast<char>((~len >> 8) & 0xFF));
        z += raw.substr(at, len);
    }
    // The Adler-32 sum that ends a zlib stream, taken over the raw bytes and, unlike the block
    // length, written high byte first.
    std::uint32_t a = 1, s = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        s = (s + a) % 65521;
    }
    Put32(z, (s << 16) | a);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    Put32(header, side);
    Put32(header, side);
    // The explicit length of 5 is needed, as the text would otherwise stop at its first zero byte.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", "");
    return png;
}

}  // namespace gameserver

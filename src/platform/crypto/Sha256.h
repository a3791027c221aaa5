// SHA-256 digests over OpenSSL, for checking downloaded content against the hash its catalogue lists.
// Thread-safe.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The digest of the bytes as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace platform

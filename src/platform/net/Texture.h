// A downloaded picture as the HTTP client received it: the encoded bytes (PNG, JPEG, ...), not yet
// decoded. Produced by picture downloads; a value, safe to copy and keep.
#pragma once

#include <string>

namespace platform {

struct Texture {
    std::string bytes;

    friend bool operator==(const Texture&, const Texture&) = default;
};

}  // namespace platform

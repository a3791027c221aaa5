// Products of reward amounts that refuse to wrap: a result beyond 64 bits is an error the caller
// sees, never a silently wrong number of coins.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace game::detail {

// a × b, or std::overflow_error whose text starts with what() (built only on failure).
template <class What>
std::int64_t CheckedMultiply(std::int64_t a, std::int64_t b, What&& what) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        throw std::overflow_error(std::string(what()) + ": " + std::to_string(a) + " x " + std::to_string(b) +
                                  " does not fit in 64 bits");
    return product;
}

}  // namespace game::detail

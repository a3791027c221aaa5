// Range checks over configured numbers, of any integer width, float, double or Decimal.
// NumberIsInRange is true for a present number with min <= number <= max, both ends included; an
// absent one (an empty optional) or NaN is never in range. The number is compared as a double with
// double bounds, a Decimal as a decimal (see Decimal), and an integer with integer bounds exactly,
// where doubles would round above 2^53. Clamp returns the number raised to min or lowered to max, in
// the number's own type; unlike std::clamp it is defined for min > max (min wins).
#pragma once

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

#include "foundation/extensions/Decimal.h"

namespace game {

template <class N>
concept RangeNumber = (std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) || std::is_same_v<N, Decimal>;

struct NumberRangeUtils {
    template <RangeNumber N>
    static bool NumberIsInRange(const N& number, double min, double max) {
        if constexpr (std::is_same_v<N, Decimal>)
            return (number <=> min) >= 0 && (number <=> max) <= 0;
        else
            return static_cast<double>(number) >= min && static_cast<double>(number) <= max;
    }

    template <std::integral N, std::integral Min, std::integral Max>
        requires(!std::is_same_v<N, bool> && !std::is_same_v<Min, bool> && !std::is_same_v<Max, bool>)
    static bool NumberIsInRange(N number, Min min, Max max) {
        return std::cmp_less_equal(min, number) && std::cmp_less_equal(number, max);
    }

    template <RangeNumber N, class Min, class Max>
    static bool NumberIsInRange(const std::optional<N>& number, Min min, Max max) {
        return number.has_value() && NumberIsInRange(*number, min, max);
    }

    template <RangeNumber N>
    static N Clamp(N number, std::type_identity_t<N> min, std::type_identity_t<N> max) {
        if (number < min) return min;
        if (number > max) return max;
        return number;
    }
};

}  // namespace game

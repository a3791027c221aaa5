// Two small rules the game shares between features: how long an advert coupon lasts, as the player
// reads it, and swapping two elements of a list in place. Stateless; main thread only (the text
// comes from the localisation).
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace game::CommonUtils {

// "{count} {unit}": whole days below 720 hours (unit text "DAY" for 1, else "DAYS"), whole 30-day
// months from 720 hours on ("MONTH" below 1440 hours, else "MONTHS"), the unit localised.
std::string FormatAdCouponTimeFromHours(std::int64_t hours);

// Exchanges the elements at indexA and indexB in place and returns the same list; equal indices leave
// it unchanged. An index outside the list throws std::out_of_range and changes nothing.
template <class List>
List& Swap(List& list, int indexA, int indexB) {
    const auto size = std::size(list);
    auto inRange = [size](int i) { return i >= 0 && static_cast<std::size_t>(i) < size; };
    if (!inRange(indexA) || !inRange(indexB))
        throw std::out_of_range("Can't swap indices " + std::to_string(indexA) + " and " + std::to_string(indexB) +
                                " of a list of " + std::to_string(size));
    if (indexA != indexB) {
        using std::swap;
        swap(list[static_cast<std::size_t>(indexA)], list[static_cast<std::size_t>(indexB)]);
    }
    return list;
}

}  // namespace game::CommonUtils

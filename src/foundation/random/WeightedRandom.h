// Draws one item of a list by weight (feature symbols, multipliers, bonus entries, wheel segments);
// every machine's return to player rests on this arithmetic, so it is exact. O(n) per draw, reading
// each weight twice (the getter must give the same value both times):
//   integer: target uniform in [1, sum]; subtract weights in order, the first to bring it <= 0 wins;
//   real:    target uniform in [0, sum] (both ends, widened to double); the first to bring it <= 1e-5
//            (as a float) wins.
// Sums are 64-bit. A negative weight throws std::invalid_argument, a total of 0 std::logic_error (real
// weights too, where the walk alone would hand out the first item). Numbers come from the engine's
// generator, from Rand with useSystemRandom (no game draw sets it), or from a generator the caller
// passes. Main thread only, except with a caller's generator that no other thread touches.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ranges>
#include <type_traits>

#include "platform/services/Random.h"

namespace game {

class WeightedRandom {
public:
    // The general-purpose generator, seeded from the time on first use.
    static platform::SystemRandom& Rand();

    template <std::ranges::random_access_range R, class WeightGetter>
    static std::size_t DrawIndex(const R& items, WeightGetter&& weightGetter, bool useSystemRandom = false) {
        using Weight = std::remove_cvref_t<std::invoke_result_t<WeightGetter&, std::ranges::range_reference_t<const R>>>;
        if constexpr (std::is_floating_point_v<Weight>) {
            return DrawByReal(items, weightGetter, useSystemRandom);
        } else {
            static_assert(std::is_integral_v<Weight> && !std::is_same_v<Weight, bool> && sizeof(Weight) <= 4,
                          "weights are 32-bit integers or reals");
            return DrawByInteger(items, weightGetter, useSystemRandom);
        }
    }

    template <std::ranges::random_access_range R, class WeightGetter>
    static std::ranges::range_value_t<R> Draw(const R& items, WeightGetter&& weightGetter, bool useSystemRandom = false) {
        return std::ranges::begin(items)[DrawIndex(items, weightGetter, useSystemRandom)];
    }

    // The integer draw on a generator the caller owns (a session that carries its own generator, a
    // simulator worker on its own thread): the same target, walk and failures.
    template <std::ranges::random_access_range R, class WeightGetter>
    static std::size_t DrawIndex(const R& items, WeightGetter&& weightGetter, platform::Random& random) {
        using Weight = std::remove_cvref_t<std::invoke_result_t<WeightGetter&, std::ranges::range_reference_t<const R>>>;
        static_assert(std::is_integral_v<Weight> && !std::is_same_v<Weight, bool> && sizeof(Weight) <= 4,
                      "weights are 32-bit integers");
        return DrawByInteger(items, weightGetter, false, &random);
    }

    template <std::ranges::random_access_range R, class WeightGetter>
    static std::ranges::range_value_t<R> Draw(const R& items, WeightGetter&& weightGetter, platform::Random& random) {
        return std::ranges::begin(items)[DrawIndex(items, weightGetter, random)];
    }

private:
    template <class R, class G>
    static std::size_t DrawByInteger(const R& items, G& weightOf, bool useSystemRandom,
                                     platform::Random* random = nullptr) {
        std::int64_t sum = 0;
        std::size_t index = 0;
        for (auto&& item : items) {
            const auto weight = static_cast<std::int64_t>(std::invoke(weightOf, item));
            if (weight < 0) ThrowNegativeWeight(index, static_cast<double>(weight));
            sum += weight;
            ++index;
        }
        std::int64_t target = random ? random->RangeInt64(1, sum + 1) : IntegerTarget(sum, useSystemRandom);
        index = 0;
        for (auto&& item : items) {
            target -= static_cast<std::int64_t>(std::invoke(weightOf, item));
            if (target <= 0) return index;
            ++index;
        }
        ThrowNotDrawn(target, sum);
    }

    template <class R, class G>
    static std::size_t DrawByReal(const R& items, G& weightOf, bool useSystemRandom) {
        float sum = 0;
        std::size_t index = 0;
        for (auto&& item : items) {
            const auto weight = static_cast<float>(std::invoke(weightOf, item));
            if (!(weight >= 0)) ThrowNegativeWeight(index, weight);  // NaN too
            sum += weight;
            ++index;
        }
        // A total of 0 would let the first item win with no weight at all: fail as integers do.
        if (sum == 0) ThrowNotDrawn(0.0, sum);
        double target = RealTarget(sum, useSystemRandom);
        index = 0;
        for (auto&& item : items) {
            target -= static_cast<double>(static_cast<float>(std::invoke(weightOf, item)));
            if (target <= static_cast<double>(0.00001f)) return index;
            ++index;
        }
        ThrowNotDrawn(target, sum);
    }

    static std::int64_t IntegerTarget(std::int64_t sum, bool useSystemRandom);
    static double RealTarget(float sum, bool useSystemRandom);
    [[noreturn]] static void ThrowNegativeWeight(std::size_t index, double weight);
    [[noreturn]] static void ThrowNotDrawn(std::int64_t target, std::int64_t sum);
    [[noreturn]] static void ThrowNotDrawn(double target, float sum);
};

}  // namespace game

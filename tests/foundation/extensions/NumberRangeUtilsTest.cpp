// NumberIsInRange: an absent number is out, both ends are in, integers compare exactly and decimals as
// decimals (not as the doubles nearest to them); Clamp keeps the number's own type.
#include "foundation/extensions/NumberRangeUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

using game::Decimal;
using game::NumberRangeUtils;

// Runs one table over integers, reals and decimals. Each case wraps its call in a function because
// the argument types differ from row to row; the loop then evaluates them all alike and names the
// failing one by its text.
TEST(NumberRangeUtils, NumberIsInRangeOverKindsOfNumber) {
    // With infinite bounds every ordinary number is inside, so a false result for an absent number
    // or NaN cannot come from the bounds.
    constexpr double inf = std::numeric_limits<double>::infinity();
    // The shift is done on a 64-bit value, since shifting a 32-bit int by 53 would be undefined.
    constexpr std::int64_t twoTo53 = std::int64_t{1} << 53;
    struct Case {
        const char* what;
        std::function<bool()> inRange;
        bool expected;
    };
    // Decimal takes the digits and the number of decimal places: (3, 1) is 0.3, (-50, 1) is -5.0,
    // and (-500000000000000001, 17) is -5.00000000000000001, just below -5. The unsigned 3 against
    // -1 guards the sign handling: a plain mixed comparison would turn -1 into the largest 64-bit
    // value and put 3 out of range. A NaN bound lets nothing in, as a NaN number is never inside.
    const Case cases[] = {
        {"absent integer", [] { return NumberRangeUtils::NumberIsInRange(std::optional<int>{}, 0, 10); }, false},
        {"absent real", [] { return NumberRangeUtils::NumberIsInRange(std::optional<double>{}, -inf, inf); }, false},
        {"present", [] { return NumberRangeUtils::NumberIsInRange(std::optional<int>{5}, 0, 10); }, true},
        {"lower end", [] { return NumberRangeUtils::NumberIsInRange(0, 0, 10); }, true},
        {"upper end", [] { return NumberRangeUtils::NumberIsInRange(10, 0, 10); }, true},
        {"below", [] { return NumberRangeUtils::NumberIsInRange(-1, 0, 10); }, false},
        {"above", [] { return NumberRangeUtils::NumberIsInRange(11, 0, 10); }, false},
        {"byte at its top", [] { return NumberRangeUtils::NumberIsInRange(std::uint8_t{255}, 0, 255); }, true},
        {"unsigned against a negative min", [] { return NumberRangeUtils::NumberIsInRange(std::uint64_t{3}, -1, 5); }, true},
        {"largest 64-bit", [] { return NumberRangeUtils::NumberIsInRange(INT64_MAX, 0, INT64_MAX); }, true},
        // As doubles both round to 2^53.
        {"64-bit just above", [=] { return NumberRangeUtils::NumberIsInRange(twoTo53 + 1, 0, twoTo53); }, false},
        {"real at its ends", [] { return NumberRangeUtils::NumberIsInRange(0.5, 0.5, 1.5); }, true},
        {"float at its upper end", [] { return NumberRangeUtils::NumberIsInRange(1.5f, 0.5, 1.5); }, true},
        {"real just above", [] { return NumberRangeUtils::NumberIsInRange(1.5000001, 0.5, 1.5); }, false},
        {"NaN", [] { return NumberRangeUtils::NumberIsInRange(std::numeric_limits<double>::quiet_NaN(), -inf, inf); }, false},
        {"decimal 0.1 at 0.1", [] { return NumberRangeUtils::NumberIsInRange(Decimal(1, 1), 0.1, 0.2); }, true},
        {"decimal 0.3 at 0.3", [] { return NumberRangeUtils::NumberIsInRange(Decimal(3, 1), 0.3, 0.3); }, true},
        // 0.30000000000000001 reads back as the double 0.3; as a decimal it is above it.
        {"decimal a hair above", [] { return NumberRangeUtils::NumberIsInRange(Decimal(30000000000000001, 17), 0, 0.3); }, false},
        {"negative decimal a hair below", [] { return NumberRangeUtils::NumberIsInRange(Decimal(-500000000000000001, 17), -5, 5); }, false},
        {"negative decimal at its end", [] { return NumberRangeUtils::NumberIsInRange(Decimal(-50, 1), -5, 5); }, true},
        {"decimal zero", [] { return NumberRangeUtils::NumberIsInRange(Decimal(0, 3), -0.0, 0); }, true},
        {"large decimal against a small bound", [] { return NumberRangeUtils::NumberIsInRange(Decimal(12345, 0), 0, 1e3); }, false},
        {"small decimal against a tiny bound", [] { return NumberRangeUtils::NumberIsInRange(Decimal(1, 18), 1e-18, 1e-17); }, true},
        {"decimal without bounds", [] { return NumberRangeUtils::NumberIsInRange(Decimal(INT64_MIN, 0), -inf, inf); }, true},
        {"decimal against NaN", [] { return NumberRangeUtils::NumberIsInRange(Decimal(1), std::numeric_limits<double>::quiet_NaN(), 2); }, false},
        {"absent decimal", [] { return NumberRangeUtils::NumberIsInRange(std::optional<Decimal>{}, -inf, inf); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.inRange(), c.expected);
    }
}

// Bounds may be of another type than the number, but the result is compared in the number's own
// type.
TEST(NumberRangeUtils, ClampRaisesToMinAndLowersToMaxInTheNumbersType) {
    EXPECT_EQ(NumberRangeUtils::Clamp(5, 0, 10), 5);
    EXPECT_EQ(NumberRangeUtils::Clamp(-3, 0, 10), 0);
    EXPECT_EQ(NumberRangeUtils::Clamp(12, 0, 10), 10);
    // Int bounds around a byte: 200 comes down to 100, still a byte.
    EXPECT_EQ(NumberRangeUtils::Clamp(std::uint8_t{200}, 0, 100), std::uint8_t{100});
    // The most negative 64-bit value must be raised to -1 without wrapping on the way.
    EXPECT_EQ(NumberRangeUtils::Clamp(INT64_MIN, -1, 1), -1);
    EXPECT_DOUBLE_EQ(NumberRangeUtils::Clamp(0.25, 0.5, 1.0), 0.5);
    // A float with an int minimum and a double maximum; 1.5 is exact in both real types, so
    // nothing is lost in the conversion.
    const float clamped = NumberRangeUtils::Clamp(2.5f, 0, 1.5);
    EXPECT_FLOAT_EQ(clamped, 1.5f);
    // In decimals the range is 1 to 1.2, so 1.5 is lowered to 1.2.
    EXPECT_EQ(NumberRangeUtils::Clamp(Decimal(15, 1), Decimal(1), Decimal(12, 1)), Decimal(12, 1));
    // 0.5 is raised to 1 and compared with 1.0: decimals are equal by value, whatever their number
    // of places.
    EXPECT_EQ(NumberRangeUtils::Clamp(Decimal(5, 1), Decimal(1), Decimal(12, 1)), Decimal(10, 1));
    // 1.1 lies inside and stays, equal to 1.10.
    EXPECT_EQ(NumberRangeUtils::Clamp(Decimal(11, 1), Decimal(1), Decimal(12, 1)), Decimal(110, 2));
}

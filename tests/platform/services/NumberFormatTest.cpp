// Number texts in the three cultures: separators, the general format's 15 digits and the custom
// patterns the game uses, with halves rounded away from zero on the decimal form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "platform/services/Culture.h"
#include "platform/services/NumberFormat.h"

using platform::CultureInfo;
using platform::FormatNumber;

namespace {
// The group separator expected in the pl-PL texts, a no-break space. A plain space prints the same
// in a failure message but does not compare equal, so the expected strings are built from this
// constant.
const std::string kNbsp = "\u00A0";
}

TEST(NumberFormat, GeneralFormatWritesAtMostFifteenDigits) {
    struct Case {
        double value;
        const char* culture;
        std::string expected;
    };
    // The two large values mark the switch to an exponent: 123456789012345 has fifteen digits and
    // is written out, while 1e15 needs sixteen and becomes "1E+15". On the small side 0.0001 stays
    // plain and 1.5e-7 does not, its exponent padded to two digits. Negative zero loses its sign.
    const Case cases[] = {
        {1.234567, "en-US", "1.234567"},
        {1234.5, "pl-PL", "1234,5"},     // no grouping in the general format
        {0.1 + 0.2, "en-US", "0.3"},     // 0.30000000000000004 beyond 15 digits
        {-1.5, "pl-PL", "-1,5"},
        {123456789012345.0, "en-US", "123456789012345"},
        {1e15, "en-US", "1E+15"},
        {1.5e-7, "en-GB", "1.5E-07"},
        {0.0001, "en-US", "0.0001"},
        {-0.0, "en-US", "0"},
        {std::nan(""), "en-US", "NaN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatNumber(c.value, "", CultureInfo::GetCultureInfo(c.culture).NumberFormat()), c.expected);
    }
    // The lowest 64-bit integer has no positive counterpart, so code that negates the value before
    // writing its digits would overflow here. All nineteen digits are expected: the fifteen-digit
    // limit is for doubles.
    EXPECT_EQ(FormatNumber(std::numeric_limits<std::int64_t>::min(), "G", CultureInfo::InvariantCulture().NumberFormat()),
              "-9223372036854775808");
}

TEST(NumberFormat, CustomPatterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* culture;
        std::string expected;
    };
    // Rounding starts from the fifteen-digit decimal text, not from the binary value. The double
    // nearest 1.005 lies slightly below it, so rounding the binary value to two places would give
    // "1.00"; its decimal text is exactly a half and gives "1.01". A "0" forces a digit, so 5
    // under "00" is "05", while "#" writes nothing for zero. A comma between digit places groups
    // by threes wherever it stands, as "##,0" shows.
    const Case cases[] = {
        {1234567, "#,##0", "en-US", "1,234,567"},
        {1234567, "#,##0", "pl-PL", "1" + kNbsp + "234" + kNbsp + "567"},
        {1234567, "##,0", "en-GB", "1,234,567"},
        {999, "#,##0", "en-US", "999"},
        {1234.5678, "#,##0.###", "en-US", "1,234.568"},
        {1234.5, "#,##0.###", "pl-PL", "1" + kNbsp + "234,5"},
        {2.25, "0.0", "en-GB", "2.3"},     // a half goes away from zero
        {2.35, "0.0", "en-GB", "2.4"},     // 2.35000000000000008882 is 2.35 in 15 digits
        {-2.25, "0.0", "en-GB", "-2.3"},
        {1.005, "0.00", "en-US", "1.01"},
        {-0.04, "0.0", "en-US", "0.0"},    // rounds to zero: no sign
        {0.5, "0", "en-US", "1"},
        {9.96, "0.0", "en-US", "10.0"},    // the carry adds a digit
        {5, "00", "en-US", "05"},
        {-5, "00", "en-US", "-05"},
        {123, "00", "en-US", "123"},
        {0, "#", "en-US", ""},
        {1.25, "x0.0", "en-GB", "x1.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.expected);
        EXPECT_EQ(FormatNumber(c.value, c.pattern, CultureInfo::GetCultureInfo(c.culture).NumberFormat()), c.expected);
    }
    // Integers keep every digit, beyond what a double holds.
    EXPECT_EQ(FormatNumber(std::numeric_limits<std::int64_t>::max(), "#,##0", CultureInfo::InvariantCulture().NumberFormat()),
              "9,223,372,036,854,775,807");
    // A comma with no digit place after it is refused, not ignored.
    EXPECT_THROW(FormatNumber(1.0, "0,", CultureInfo::InvariantCulture().NumberFormat()), std::invalid_argument);
    // Exponents, percent signs, sections and quoted text throw, so an unsupported pattern cannot
    // slip through as literal characters the way the "x" of "x0.0" does.
    for (const char* unsupported : {"0.0E+0", "0%", "0;(0)", "'x'0"}) {
        SCOPED_TRACE(unsupported);
        EXPECT_THROW(FormatNumber(1.0, unsupported, CultureInfo::InvariantCulture().NumberFormat()), std::invalid_argument);
    }
}

TEST(Cultures, SpecificCulturesOfTheLanguagesAndTheCurrentCulture) {
    // A bare language gets one fixed region, and a name that already has a region keeps it.
    EXPECT_EQ(CultureInfo::CreateSpecificCulture("pl").Name(), "pl-PL");
    EXPECT_EQ(CultureInfo::CreateSpecificCulture("en").Name(), "en-US");
    EXPECT_EQ(CultureInfo::CreateSpecificCulture("en-GB").Name(), "en-GB");
    EXPECT_THROW(CultureInfo::GetCultureInfo("xx-YY"), std::invalid_argument);
    EXPECT_EQ(CultureInfo::GetCultures().front().Name(), "");

    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "");  // nothing installed: invariant
    // The current culture is static state that outlives this test, and FormatNumber without a
    // culture reads it. The invariant culture is put back below; otherwise later tests in the same
    // process would write decimal commas.
    CultureInfo::SetCurrentCulture(CultureInfo::GetCultureInfo("pl-PL"));
    EXPECT_EQ(FormatNumber(1.5), "1,5");
    CultureInfo::SetCurrentCulture(CultureInfo::InvariantCulture());
    EXPECT_EQ(FormatNumber(1.5), "1.5");
}

// Engineering notation with and without rounding, in the invariant, Polish and British cultures, and
// the culture the device language selects.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/format/CultureUtil.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/format/TextFormatUtils.h"
#include "platform/services/Device.h"
#include "platform/services/NumberFormat.h"
#include "support/FrameDriver.h"
#include "platform/Diagnostics.h"

using namespace game;
using platform::CultureInfo;

namespace {

// Installs a culture for one test and puts the invariant culture back.
class CultureScope {
public:
    // The current culture is shared state. The destructor sets the invariant culture and not the
    // one found here, so a nested scope would leave the outer one without its culture.
    explicit CultureScope(const char* name) { CultureInfo::SetCurrentCulture(CultureInfo::GetCultureInfo(name)); }
    ~CultureScope() { CultureInfo::SetCurrentCulture(CultureInfo::InvariantCulture()); }
};

// Marks the rows that go to the one-argument Convert; the value itself is never passed on as a
// number of places.
constexpr int kNoRounding = -1;

}  // namespace

TEST(EngineeringNotation, SuffixesAndRoundingToSignificantDigits) {
    CultureScope culture("en-US");
    struct Case {
        double value;
        int leadingPlaces;
        const char* expected;
    };
    // Rounding comes before the choice of suffix: 999999 at four digits becomes 1000000 and prints
    // "1M", not "1000K". Past Y there is no further suffix, so the number grows instead, and 1e27
    // gives "1000Y". NaN and anything between -1 and 1 print a bare "0" without a sign.
    const Case cases[] = {
        {999, 4, "999"},
        {1234, 4, "1.234K"},
        {1234567, 4, "1.235M"},
        {999999, 4, "1M"},
        {12345, 4, "12.34K"},     // the half 1234.5 goes to the even 1234
        {12355, 4, "12.36K"},     // and 1235.5 to the even 1236
        {1000, 4, "1K"},
        {9999.5, 4, "10K"},
        {1.5e9, 4, "1.5G"},
        {1e27, 4, "1000Y"},
        {1e30, kNoRounding, "1000000Y"},
        {-1500, 4, "-1.5K"},
        {-1500, kNoRounding, "-1.5K"},
        {1234567, kNoRounding, "1.234567M"},
        {123.456, kNoRounding, "123.456"},
        {0.5, 4, "0"},
        {0.999, kNoRounding, "0"},
        {-0.999, kNoRounding, "0"},
        {0, 4, "0"},
        {std::nan(""), kNoRounding, "0"},
        {1, kNoRounding, "1"},
        {2.5e12, kNoRounding, "2.5T"},
        {7.25e15, kNoRounding, "7.25P"},
        {3e18, kNoRounding, "3E"},
        {4e21, kNoRounding, "4Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const auto text = c.leadingPlaces == kNoRounding ? EngineeringNotation::Convert(c.value)
                                                         : EngineeringNotation::Convert(c.value, c.leadingPlaces);
        EXPECT_EQ(text, c.expected);
    }
}

// 1234567 is below 2^24, so even the float holds it exactly and every type gives the same text.
// The largest 64-bit value, about 9.223e18, checks the top of the integer range.
TEST(EngineeringNotation, EveryValueTypeWidensToTheSameText) {
    EXPECT_EQ(ToEngineeringNotation(std::int64_t{1234567}, 4), "1.235M");
    EXPECT_EQ(ToEngineeringNotation(std::int32_t{1234567}, 4), "1.235M");
    EXPECT_EQ(ToEngineeringNotation(1234567.0f, 4), "1.235M");
    EXPECT_EQ(ToEngineeringNotation(1234567.0, 4), "1.235M");
    EXPECT_EQ(ToEngineeringNotation(std::int64_t{1234567}), "1.234567M");
    EXPECT_EQ(ToEngineeringNotation(std::numeric_limits<std::int64_t>::max(), 4), "9.223E");
    EXPECT_EQ(ToEngineeringNotation(std::int32_t{-7}), "-7");
}

TEST(EngineeringNotation, LeadingPlacesKeepSignAndZero) {
    // -12345 scaled to four digits is 1234.5, which goes to the even 1234 and back to -12340. Zero
    // has no leading digit to scale by and must come back as zero. For 0.012345 the two places
    // count from the first non-zero digit, giving 0.012.
    EXPECT_DOUBLE_EQ(EngineeringNotation::GetLeadingPlaces(-12345, 4), -12340);
    EXPECT_DOUBLE_EQ(EngineeringNotation::GetLeadingPlaces(0, 4), 0);
    EXPECT_DOUBLE_EQ(EngineeringNotation::GetLeadingPlaces(0.012345, 2), 0.012);
    EXPECT_DOUBLE_EQ(EngineeringNotation::GetLeadingPlaces(2.5, 1), 2);  // half to even
    EXPECT_DOUBLE_EQ(EngineeringNotation::GetLeadingPlaces(3.5, 1), 4);
}

// The comma here is the decimal mark, so "1,234K" is 1.234 thousand. The suffix does not change,
// and 999 has no fraction and so no comma.
TEST(EngineeringNotation, PolishDevicesWriteADecimalComma) {
    CultureScope culture("pl-PL");
    EXPECT_EQ(ToEngineeringNotation(1234, 4), "1,234K");
    EXPECT_EQ(ToEngineeringNotation(-1500), "-1,5K");
    EXPECT_EQ(ToEngineeringNotation(999), "999");
}

// Returns the text before the first stop string. A text that starts with the stop string and one
// that lacks it both give an empty result, so a caller cannot tell the two apart.
TEST(EngineeringNotation, UntilOrEmpty) {
    struct Case {
        const char* text;
        const char* stopAt;
        const char* expected;
    };
    const Case cases[] = {
        {"1.5K", ".", "1"}, {".5K", ".", ""}, {"abc", "x", ""}, {"", ".", ""}, {"a-b-c", "-", "a"},
    };
    for (const auto& c : cases) EXPECT_EQ(EngineeringNotation::GetUntilOrEmpty(c.text, c.stopAt), c.expected) << c.text;
}

TEST(CultureUtil, DeviceLanguagePicksTheCultureOrKeepsTheCurrentOne) {
    testsupport::FrameDriver frames;
    auto& device = frames.engine().Service<platform::Device>();
    // Neither known language maps to en-GB, so the last check can pass only by reading the current
    // culture. It also shows that the two lookups before it did not install the culture they
    // returned.
    CultureScope culture("en-GB");
    device.SetSystemLanguage("Polish");
    EXPECT_EQ(CultureUtil::GetCurrentCultureInfo().Name(), "pl-PL");
    device.SetSystemLanguage("English");
    EXPECT_EQ(CultureUtil::GetCurrentCultureInfo().Name(), "en-US");
    device.SetSystemLanguage("Klingon");
    EXPECT_EQ(CultureUtil::GetCurrentCultureInfo().Name(), "en-GB");
}

TEST(FixedFormats, BritishCultureAndSpaceGroupedStatistics) {
    CultureScope culture("pl-PL");  // the fixed formats ignore the device's culture
    const auto& british = CultureUtil::BritishCulture().NumberFormat();
    KV_GCC12_RESTRICT_BEGIN
    EXPECT_EQ("x" + platform::FormatNumber(2.0, "0.0", british), "x2.0");
    KV_GCC12_RESTRICT_END
    EXPECT_EQ(platform::FormatNumber(std::int64_t{1234567}, "##,0", british), "1,234,567");
    const auto& spaced = TextFormatUtils::SpaceNumberGroupSeparatorNfi();
    EXPECT_EQ(platform::FormatNumber(std::int64_t{1234567}, "#,##0", spaced), "1 234 567");
    // The "#" places after the point are optional, so 1234.5 gets no padding zeros, while the "0"
    // before the point keeps the leading zero of 0.25.
    EXPECT_EQ(platform::FormatNumber(1234.5, "#,##0.###", spaced), "1 234.5");
    EXPECT_EQ(platform::FormatNumber(0.25, "#,##0.###", spaced), "0.25");
}

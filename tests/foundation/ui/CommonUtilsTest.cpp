// The advert coupon's duration text switches from days to 30-day months at 720 hours and picks the
// singular only for exactly one unit; Swap exchanges in place and refuses indices outside the list.
#include "foundation/ui/CommonUtils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <vector>

#include "foundation/i18n/I18n.h"
#include "platform/services/Resources.h"
#include "support/FrameDriver.h"
#include "support/TempDir.h"

using game::CommonUtils::FormatAdCouponTimeFromHours;
using game::CommonUtils::Swap;

TEST(CommonUtils, AdCouponTimeInDaysThenMonths) {
    testsupport::FrameDriver frames;
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.path() / "I18n");
    // The temporary stream closes at the end of this statement, so the texts are on disk before
    // I18n is created. The folder has to exist first, because ofstream does not create it.
    std::ofstream(dir.path() / "I18n/en.txt") << "DAY=day\nDAYS=days\nMONTH=month\nMONTHS=months\n";
    frames.engine().Service<platform::Resources>().SetRoot(dir.path());
    platform::GameObject::Create("I18n")->AddComponent<game::I18n>();

    // Partial units are dropped: 1439 hours is one short of two 720-hour months, so it stays 1
    // month. Minus one takes the plural.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 days"},      {23, "0 days"},     {24, "1 day"},       {47, "1 day"},    {48, "2 days"},
        {719, "29 days"},   {720, "1 month"},   {1439, "1 month"},   {1440, "2 months"}, {2160, "3 months"},
        {-24, "-1 days"},
    };
    for (const auto& [hours, text] : cases) {
        SCOPED_TRACE(hours);
        EXPECT_EQ(FormatAdCouponTimeFromHours(hours), text);
    }
}

TEST(CommonUtils, SwapExchangesInPlaceAndRefusesOutOfRange) {
    std::vector<int> list{1, 2, 3};
    // Equal addresses show that Swap returns the caller's own list, not a copy.
    EXPECT_EQ(&Swap(list, 0, 2), &list);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    Swap(list, 1, 1);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    EXPECT_THROW(Swap(list, 0, 3), std::out_of_range);
    EXPECT_THROW(Swap(list, -1, 0), std::out_of_range);
    // Index 0 was valid in both refused calls, so the unchanged list shows that nothing moves
    // before both indices are checked.
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
}

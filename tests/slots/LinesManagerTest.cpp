// Editing pay lines keeps one in-range row per reel.
#include <gtest/gtest.h>

#include <stdexcept>

#include "SlotTestSupport.h"
#include "slots/engine/KVSlotLinesManager.h"

using namespace game;

// Edits pay lines through a manager bound to a live configuration, then shrinks the machine from
// five reels to three to see validation cut the stored lines.
TEST(KVSlotLinesManagerTest, EditingKeepsOneInRangeRowPerReel) {
    auto config = slotstest::MakeConfig({{"A"}});
    KVSlotLinesManager lines(config.get());
    lines.AddLine();
    lines.ValidateConfiguration();
    EXPECT_EQ(lines.Lines()[0], (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
    // Rows run from 0 to 2 on a three-row reel, so 7 ends as 2 and -1 as 0.
    lines.UpdateLineReel(0, 1, 7);
    lines.UpdateLineReel(0, 2, -1);
    EXPECT_EQ(lines.Lines()[0], (std::vector<std::int32_t>{0, 2, 0, 0, 0}));

    lines.AddLine();
    lines.UpdateLineReel(1, 4, 1);
    config->reelsSizes = {3, 3, 3};
    lines.ValidateConfiguration();
    EXPECT_EQ(lines.Lines()[0], (std::vector<std::int32_t>{0, 2, 0}));
    EXPECT_EQ(lines.Lines()[1], (std::vector<std::int32_t>{0, 0, 0}));
    lines.DeleteLine(0);
    EXPECT_EQ(lines.Lines().size(), 1u);
    EXPECT_THROW(lines.DeleteLine(3), std::out_of_range);

    KVSlotLinesManager bare;
    EXPECT_FALSE(bare.HasConfigReference());
    EXPECT_THROW(bare.GetReelSizes(), std::logic_error);
}

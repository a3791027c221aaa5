// RaduvOzud's scene against the loopback game server: paid spins let their grid fall in, cascade and
// end on the server's balance.
#include <gtest/gtest.h>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/RaduvOzud/RaduvOzudRoundResult.h"
#include "slots/machines/RaduvOzud/ui/RaduvOzudScene.h"
#include "slots/machines/RaduvOzud/ui/RaduvOzudSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

class RaduvOzudPlay : public MachineSceneTest {};

}  // namespace

// Fault caught: a paid spin that never completes or ends on another balance than the server's.
TEST_F(RaduvOzudPlay, PaidSpinsCascadeToTheMergedBalance) {
    Load(RegisterRaduvOzudScene, kRaduvOzudSceneName);
    ASSERT_TRUE(scene);
    for (int spin = 0; spin < 3; ++spin) {
        completed = 0;
        TapSpinButton();
        ASSERT_TRUE(TickUntilCompleted(1.0 / 10)) << "spin " << spin;
        EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    }
}

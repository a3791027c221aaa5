// The store's tests' client: the test's own game server on loopback, the shipped language files, a
// scene with the interface layers (windows, dialogs, the loading screen), a signed-in player and the
// purchase road's managers. Buttons are clicked as the event system delivers a click.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/rewards/CollectRewardResponse.h"
#include "platform/toolkit/Button.h"
#include "server/rest/StoreRecords.h"
#include "store/purchase/PurchaseInvoker.h"
#include "support/LogCapture.h"
#include "support/game/GameServerFixture.h"

namespace storetest {

class StoreFixture : public testsupport::GameServerTest {
protected:
    static constexpr std::int64_t kNow = 1'800'000'000'000;

    StoreFixture();
    ~StoreFixture() override;

    // Clicks the button as a tap on it would; false when it does not react.
    static bool Click(const platform::Ref<platform::Button>& button);
    // The message of the information dialog on screen, empty without one.
    std::string DialogMessage();
    template <class T>
    platform::Ref<T> Find() {
        auto found = frames.engine().FindObjectsOfType<T>();
        return found.empty() ? platform::Ref<T>{} : found.front();
    }
    game::UserProfile& Profile();
    static game::StoreStateProduct Product(const std::string& json);

    // What the purchase flow's streams fired, in order: "started", "cancelled", "finished".
    std::vector<std::string> streams;
    std::vector<game::CompletedOrder> finished;
    testsupport::LogCapture log;
};

}  // namespace storetest

// Starts the phone store's in-app purchasing at the end of start-up, without being awaited. The
// payment service lies above start-up: it installs its starter with SetStarter; without one (a
// build or a test without the store) the store is not started, and the log says so. Main thread only.
#pragma once

#include <functional>

namespace game {

struct PurchasingStart {
    static void Initialize();
    // An empty starter brings back the default.
    static void SetStarter(std::function<void()> starter);
};

}  // namespace game

// Starts the phone store's in-app purchasing at the end of start-up, without being awaited. The
// store's product catalogue belongs to the store feature; until it lands the store starts with no
// products, and a failure is only logged. Main thread only.
#pragma once

namespace game {

struct Purchaser {
    static void Initialize();
};

}  // namespace game

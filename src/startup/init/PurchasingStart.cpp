/*
 * Calls whatever starter has been installed, or logs a warning when there is none. SetStarter must
 * therefore run before start-up reaches Initialize; installing one later does not start the store
 * by itself.
 */
#include "startup/init/PurchasingStart.h"

#include "platform/services/Log.h"

namespace game {

namespace {
std::function<void()>& Starter() {
    static std::function<void()> starter;
    return starter;
}
}  // namespace

void PurchasingStart::Initialize() {
    if (Starter())
        Starter()();
    else
        platform::Log::Warning("In-app purchases not initialised: the build has no store");
}

void PurchasingStart::SetStarter(std::function<void()> starter) { Starter() = std::move(starter); }

}  // namespace game

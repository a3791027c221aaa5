// The quest pass's window tests' client: the store tests' client (the test's own game server, the
// interface layers, a signed-in player with 5000 coins and 100 tokens, the purchase road) with the
// store state holder, the quest pass's data source and the quest pass windows on the spawner.
// States are written as JSON: State() gives a season ending 20 days after the test clock's now.
#pragma once

#include <string>

#include "questpass/window/QuestPassWindow.h"
#include "store/support/StoreFixture.h"

namespace questpasstest {

class QuestPassFixture : public storetest::StoreFixture {
protected:
    static constexpr const char* kState = "/rest/quest-pass/state";
    static constexpr std::int64_t kDay = 24LL * 60 * 60 * 1000;

    QuestPassFixture();

    // A level: its number, required points, free and premium rewards (JSON or "null"), availability.
    static std::string Level(int number, std::int64_t requiredRp = 100, bool freeAvailable = false,
                             bool premiumAvailable = false, const std::string& extra = "");
    static std::string Quest(std::int64_t id, const std::string& fields);
    // A whole state; the pieces are JSON texts.
    static std::string State(const std::string& levels, const std::string& quests = "[]", bool premium = false,
                             int level = 0, std::int64_t points = 0, const std::string& extra = "");
    // Serves the state and waits until the data source has published it.
    void Publish(const std::string& state);
    // Opens the quest pass window and lets it start.
    platform::Ref<game::QuestPassWindow> OpenWindow();
    std::size_t StateRequests() const { return RequestsFor("GET", kState); }
    bool PurchaseWindowOpen();
};

}  // namespace questpasstest

// The partner event's tests' client: the store tests' client with the partner's managers (the
// deep-link manager, the integration controller, the event's data source), the owned loot boxes, the
// spawner's partner window and, when asked, a first-game tutorial still to play. The state records
// are written as the game server writes them.
#pragma once

#include <optional>
#include <string>

#include "events/partner/VarnholdDeepLinkingManager.h"
#include "events/partner/VarnholdEventDataSource.h"
#include "events/partner/VarnholdIntegrationController.h"
#include "events/partner/VarnholdTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/services/DeepLinks.h"
#include "store/state/LootBoxesInventoryDataSource.h"
#include "store/support/StoreFixture.h"
#include "ui/support/TestTutorial.h"
#include "ui/tutorial/TutorialsManager.h"
#include "ui/windows/UiRoot.h"
#include "ui/windows/WindowsSpawner.h"

namespace partnertest {

// The tests stub and count both the GET that loads the state and the POST that links the account
// on this one path, so the method tells them apart.
constexpr const char* kState = "/rest/varnhold-integration";

// One app quest as a JSON object. Texts go in unescaped, so they must need no JSON escaping;
// several quests are joined with "," by the caller.
inline std::string AppQuest(const std::string& type, const std::string& period, long points, long required) {
    return R"({"timePeriod":")" + period + R"(","type":")" + type + R"(","points":)" + std::to_string(points) +
           R"(,"requiredPoints":)" + std::to_string(required) + "}";
}

// completed and claimed are independent: true, false gives a reward waiting to be collected, true,
// true one already taken. reward is raw JSON, not a quoted text.
inline std::string PartnerQuest(int id, const std::string& type, const std::string& period, bool completed, bool claimed,
                                const std::string& reward = R"({"components":[{"type":"COINS","value":1000}]})") {
    return R"({"userId":17,"questId":)" + std::to_string(id) + R"(,"type":")" + type + R"(","requiredPoints":5,"timePeriod":")" +
           period + R"(","completedAt":)" + (completed ? "1700000000000" : "null") + R"(,"rewardClaimed":)" +
           (claimed ? "true" : "false") + R"(,"rewardResponse":)" + reward + "}";
}

// app and partner are the insides of the two arrays, so the default empty texts give [] for both.
inline std::string State(bool integrated, const std::string& app = "", const std::string& partner = "") {
    return R"({"isIntegrated":)" + std::string(integrated ? "true" : "false") + R"(,"varnholdZrvQuests":[)" + app +
           R"(],"varnholdQuests":[)" + partner + "]}";
}

class PartnerFixture : public storetest::StoreFixture {
protected:
    PartnerFixture() {
        // The lambda runs when the scene loads, not here, so a test can still set
        // tutorialAvailable before Enter.
        frames.engine().scenes().Register("Partner", [this] {
            game::BuildUiRoot();
            auto managers = platform::GameObject::Create("Managers");
            managers->AddComponent<game::LootBoxesInventoryDataSource>();
            if (tutorialAvailable) {
                auto made = uitest::MakeTestTutorial();
                auto object = platform::GameObject::Create("TutorialsManager");
                // Inactive while the component is added, so the manager is already assigned when
                // the object becomes active.
                object->SetActive(false);
                object->AddComponent<game::TutorialsManager>()->gameTutorialManager = made;
                object->SetActive(true);
            }
            game::AddVarnholdManagers(managers);
            game::InstallVarnholdWindows(*game::WindowsSpawner::instance());
        });
    }

    // The scene with its first state load answered (unless told to wait for it).
    void Enter(const std::string& state = State(false), bool waitForState = true) {
        // The answer is set before the scene loads, because the first frames already request the
        // state.
        server.On("GET", kState, testsupport::Reply::Ok(state));
        frames.engine().scenes().LoadScene("Partner");
        // These frames let the first load begin; WaitIdle would otherwise find the busy flag still
        // false and return too early.
        frames.Tick(2);
        if (waitForState) WaitIdle();
    }
    // Waits for a running load to end, whether it succeeded or failed. The two frames after it let
    // the views take up the result.
    void WaitIdle() {
        TickStillUntil([] { return !game::VarnholdEventDataSource::instance()->IsUpdatingStateObservable().Value(); },
                       "the partner state");
        frames.Tick(2);
    }
    // Dereferences the instance, so call it only once the managers exist.
    game::VarnholdEventDataSource& Source() { return *game::VarnholdEventDataSource::instance(); }
    game::VarnholdDeepLinkingManager& Links() { return *game::VarnholdDeepLinkingManager::instance(); }
    platform::DeepLinks& Platform() { return frames.engine().Service<platform::DeepLinks>(); }

    bool tutorialAvailable = false;
};

}  // namespace partnertest

// What the ranking windows' tests share: the store tests' client with the ranking windows on the
// scene's spawner and a profile window that only records whose profile it was asked to show.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "events/ranking/RankingTemplates.h"
#include "foundation/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "store/support/StoreFixture.h"
#include "ui/windows/PlayerProfileWindow.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace rankingtest {

class RecordedProfileWindow : public game::IPlayerProfileWindow {
public:
    void Initialize(std::optional<std::int64_t> userId) override { shownUser = userId; }
    std::optional<std::int64_t> shownUser;
};

class RankingFixture : public storetest::StoreFixture {
protected:
    RankingFixture() {
        auto& spawner = *game::WindowsSpawner::instance();
        game::InstallRankingWindows(spawner);
        spawner.playerProfileWindow =
            platform::Template<game::IPlayerProfileWindow>::Of<RecordedProfileWindow>([](const platform::Ref<platform::GameObject>& parent) {
                auto o = game::ui::WindowObject("RecordedProfile", parent);
                auto window = o->AddComponent<RecordedProfileWindow>();
                o->SetActive(true);
                return window;
            });
        game::GameData::User()->profile->id = 17;
    }
    // The user id of the profile window opened last; none without one.
    std::optional<std::int64_t> ProfileShown() {
        auto windows = frames.engine().FindObjectsOfType<RecordedProfileWindow>();
        return windows.empty() ? std::nullopt : windows.back()->shownUser;
    }
    // The requests for the path whose query is exactly the given one.
    std::size_t RequestsWithTarget(const std::string& target) const {
        std::size_t n = 0;
        for (const auto& r : server.Requests()) n += r.target == target ? 1 : 0;
        return n;
    }
};

}  // namespace rankingtest

// The quest-pass tutorial as the tutorial coordinator drives it: whether it runs (the remote switch
// "enable_qp_tutorial" and the flag the quest pass window sets from the server's state), the
// darkening it sets up when the window starts it, and its end. It has no reward; a skip only stops
// the darkening, the window's dialog controller telling the server. Once it has ended in a run it
// does not start again in that run, whatever a state the client still holds says: the next run asks
// the server. Every scene's coordinator gets a manager of its own. A scene component; main thread.
#pragma once

#include "platform/engine/GameObject.h"
#include "ui/tutorial/ITutorialable.h"
#include "tutorials/DarkenedTutorial.h"

namespace platform {
class Engine;
}

namespace game {

// The tour's timings, in seconds of game time, over the darkening's own.
class QuestPassTutorialTimersData : public ScreenDarkeningTimersData {
public:
    // Before the first hint.
    float firstStepDelay = 2;
    // The slide of the level rewards to their end.
    float scrollRewardsContainerTime = 5;
    // Before the quest tiles are looked for, once the quests page opens.
    float questTileHint = 0.3f;
};

// The tour's end in this run (finished or skipped). An engine service.
struct QuestPassTutorialProgress {
    explicit QuestPassTutorialProgress(platform::Engine&) {}
    static QuestPassTutorialProgress& current();
    bool ended = false;
};

class QuestPassTutorialManager : public DarkenedTutorial<IQuestPassTutorialManager> {
public:
    // Editor values.
    platform::Ref<QuestPassTutorialTimersData> timersData;

    bool CheckAvailability() override;
    // Sets up the darkening (once per manager) and darkens the screen.
    void Initialize() override;
    platform::Ref<ScreenDarkeningTimersData> TimersData() const override { return timersData; }
    void SetTutorialAvailable(bool available) override { _available = available; }

    bool TutorialAvailable() const override { return _available; }
    void ReedemTutorialReward() override {}
    void AssignRewardCanvas(const platform::Ref<platform::Canvas>&) override {}
    void SkipTutorial() override;
    void FinishTutorial() override;

private:
    void HighlightSpecialComponents();

    bool _available = false;
    bool _initialized = false;
};

// The manager of one scene, with its timers and darkening (mask under `parent`).
platform::Ref<IQuestPassTutorialManager> MakeQuestPassTutorialManager(const platform::Ref<platform::GameObject>& parent);

}  // namespace game

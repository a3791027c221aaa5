// The first-game tutorial as the tutorial coordinator drives it: whether it runs (the remote switch
// "enable_game_tutorial_for_new_players" and the server's flag of the player), its set-up once the
// lobby's quick-play row is known (the darkening, the lifting of every marker of the scene, the
// end when the reward is redeemed), the darkening operations, and the skip that claims the reward
// without presenting it and reloads the lobby. Every scene's coordinator gets a manager of its own
// (MakeGameTutorialManager); the progress flags live in GameTutorialProgress, for the app's run.
// A scene component; main thread.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/rx/Disposable.h"
#include "tutorials/GameTutorialRewardController.h"
#include "tutorials/GameTutorialTimersData.h"
#include "ui/tutorial/ITutorialable.h"
#include "tutorials/DarkenedTutorial.h"

namespace platform {
class Engine;
}

namespace game {

// The tutorial's progress while the app runs (nothing of it is stored: the next run asks the
// server's flag again). An engine service.
struct GameTutorialProgress {
    explicit GameTutorialProgress(platform::Engine&) {}
    static GameTutorialProgress& current();

    bool tutorialAvailable = false;
    // The tutorial has ended in this run (finished, rewarded or skipped): the scenes after it do not
    // start it again, whatever the player's record still says.
    bool ended = false;
    // The first lobby's set-up has run (and darkened it); later scenes set up without darkening.
    bool initialized = false;
    bool slotTutorialDone = false;
    bool slotTutorialBetIncreased = false;
};

class GameTutorialManager : public DarkenedTutorial<IGameTutorialManager> {
public:
    // Editor values.
    platform::Ref<GameTutorialRewardController> rewardController;
    platform::Ref<GameTutorialTimersData> timersData;

    bool CheckAvailability() override;
    // Sets the tutorial up at the first non-empty quick-play row of the first lobby, darkening it; in
    // the scenes after it at once, leaving the darkening to the scene's own tutorial steps.
    void Initialize() override;
    platform::Ref<ScreenDarkeningTimersData> TimersData() const override { return timersData; }
    bool Initialized() const { return _initialized; }

    bool TutorialAvailable() const override { return GameTutorialProgress::current().tutorialAvailable; }
    void ReedemTutorialReward() override;
    void AssignRewardCanvas(const platform::Ref<platform::Canvas>& rewardCanvas) override;
    void SkipTutorial() override;
    void FinishTutorial() override { End(); }

    bool SlotTutorialDone() const override { return GameTutorialProgress::current().slotTutorialDone; }
    void SetSlotTutorialDone(bool done) override { GameTutorialProgress::current().slotTutorialDone = done; }
    bool SlotTutorialBetIncreased() const override { return GameTutorialProgress::current().slotTutorialBetIncreased; }
    void SetSlotTutorialBetIncreased(bool increased) override {
        GameTutorialProgress::current().slotTutorialBetIncreased = increased;
    }
    void DisableShininess() override;

protected:
    void OnEnable() override;

private:
    static void End();
    platform::Routine WaitForQuickPlayRow();
    void SetUp(bool firstOfTheRun);
    void HighlightSpecialComponents();

    bool _initialized = false;
    bool _waiting = false;
};

// The manager of one scene, with its timers, darkening (mask and tutorial layer under `parent`) and
// reward controller; the level-up effect is the given template.
platform::Ref<IGameTutorialManager> MakeGameTutorialManager(const platform::Ref<platform::GameObject>& parent,
                                                            platform::Template<LevelUpEffect> levelUpEffect = {});

}  // namespace game

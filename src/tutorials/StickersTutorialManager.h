// The stickers tutorial as the tutorial coordinator drives it: whether it runs (the remote switch
// "enable_stickers_tutorial" and the server's answer, asked on each album visit), the pack row and
// the prepared pack's results it fetches, the darkening it sets up when the album starts it, the
// reward, the skip (which fetches the results, merges the player and loads the album again) and its
// end. A request the server refuses for good is logged: a refused availability leaves the tutorial
// off, refused results end it as a skip's reload does, without a window. Every scene's coordinator
// gets a manager of its own. A scene component; main thread.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "tutorials/StickersTutorialRewardController.h"
#include "ui/tutorial/ITutorialable.h"
#include "tutorials/DarkenedTutorial.h"

namespace game {

class StickersTutorialManager : public DarkenedTutorial<IStickersTutorialManager> {
public:
    // Editor values.
    platform::Ref<StickersTutorialRewardController> rewardController;
    platform::Ref<ScreenDarkeningTimersData> timersData;

    bool CheckAvailability() override;
    void Initialize() override;
    platform::Ref<ScreenDarkeningTimersData> TimersData() const override { return timersData; }
    void LoadTutorialAvailability() override;
    void TryToGetResults() override;
    bool CollectingInitialData() const override;
    bool CollectingResultData() const override;
    const StickersPackListResponse& TutorialStickersPacksResponse() const override { return _packs; }
    const std::optional<StickersTutorialResultsResponse>& TutorialResults() const override { return _results; }
    void AssignTutorialStickersPackController(const platform::Ref<platform::Component>& packView) override {
        _packView = packView;
    }

    bool TutorialAvailable() const override { return _available; }
    void ReedemTutorialReward() override;
    void AssignRewardCanvas(const platform::Ref<platform::Canvas>& rewardCanvas) override;
    void SkipTutorial() override;
    void FinishTutorial() override { _available = false; }

private:
    platform::Routine Skip();
    // Ends the tutorial without presenting anything and loads the album again.
    void ReloadAlbum();
    void OnRewardPresented();

    bool _available = false;
    bool _initialized = false;
    bool _reloading = false;
    StickersPackListResponse _packs;
    std::optional<StickersTutorialResultsResponse> _results;
    platform::Ref<platform::Component> _packView;
};

// The manager of one scene, with its timers, darkening (mask under `parent`) and reward controller;
// the level-up effect is the given template.
platform::Ref<IStickersTutorialManager> MakeStickersTutorialManager(const platform::Ref<platform::GameObject>& parent,
                                                                    platform::Template<LevelUpEffect> levelUpEffect = {});

}  // namespace game

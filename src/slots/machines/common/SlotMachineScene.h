// The common frame of a machine's scene built in code: the scene's root component, which owns the
// machine's data, draws, hit checker and controller for the scene's life and starts the controller
// on the first frame; and the builder of what every line machine's scene holds (the interface layers,
// the standard reels, or sticky reels over one overlay, the pay-line presenter with its line drawer, the scatter presenter, the standard stop sequence with
// an overlay per reel, the overlay templates, the coin particles, the compass fly-in, the screen's
// tap button over the reels and the bottom board bound to the controller, with the info and
// bonus-purchase buttons and the machine's windows).
// A machine's own scene function adds its UI and decorations between
// Begin and Finish. Without its configuration a scene logs the error and shows the critical error
// instead of a machine. Main thread.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "slots/engine/SlotConfigLoader.h"
#include "slots/engine/tutorial/GameTutorialSymbolsProvider.h"
#include "slots/engine/tutorial/IGameTutorialSlotController.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/LayoutGroup.h"
#include "slots/presentation/board/KVSlotBoard.h"
#include "slots/presentation/effects/SlotsCompassReceivingAnimation.h"
#include "slots/presentation/presenters/KVSlotLineHitAnimator.h"
#include "slots/presentation/reels/BaseReel.h"
#include "slots/presentation/stops/DefaultReelsAnimationController.h"
#include "slots/presentation/stops/FallingSymbolsReelAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"
#include "ui/levelup/LevelUpEffect.h"

namespace game {

// The pay-line presenter with its line drawer: the template line at the centre of the first reel's
// first row, the drawn lines under `lines`, hit symbols lifted into `focused` and the other symbols
// dimmed while a hit is shown.
platform::Ref<KVSlotLineHitAnimator> BuildPayLinePresenter(const platform::Ref<platform::GameObject>& root,
                                                           const platform::Ref<platform::GameObject>& lines,
                                                           const platform::Ref<platform::RectTransform>& focused,
                                                           const platform::Ref<platform::HorizontalLayoutGroup>& reelsLayout,
                                                           const platform::Ref<BaseReel>& firstReel,
                                                           std::int32_t rowsOfFirstReel);

// The level-up celebration the machines show (the level's digits, the prize rows, the button).
platform::Template<LevelUpEffect> MachineLevelUpEffectTemplate();

// The first-game tutorial as the machine's controller and bet buttons ask after it: the scene's tutorial
// coordinator answers, "no tutorial" when it carries none. The tutorial's machine steps, when the
// scene has them, hear of each spin press and give the scripted spin's number (1 without them).
class TutorialsManagerSlotTutorial : public ISlotGameTutorial, public IGameTutorialSlotController {
public:
    // Set by the tutorial's machine steps; none without them.
    IGameTutorialSlotController* slotController = nullptr;

    bool GameTutorialAvailable() const override;
    bool GameTutorialSlotBetIncreased() const override;
    void OnSpinStarted(std::int64_t bet) override {
        if (slotController) slotController->OnSpinStarted(bet);
    }
    std::int32_t SpinNumber() const override { return slotController ? slotController->SpinNumber() : 1; }
};

// What a machine needs for its scene's life.
struct SlotMachineAssets {
    SlotMachineData data;
    GlobalSlotsData global;
    std::unique_ptr<RandomSymbolsProvider> baseProvider;
    // None for a machine without a free-spin draw of its own.
    std::unique_ptr<RandomSymbolsProvider> freeSpinsProvider;
    std::unique_ptr<KVSlotLineHitChecker> hitChecker;
    std::unique_ptr<ISlotStoreOffers> store;
    std::unique_ptr<ISlotDialogs> dialogs;
    TutorialsManagerSlotTutorial tutorial;
    // The tutorial's scripted screens; none for a machine the tutorial is not played on.
    std::unique_ptr<IGameTutorialSymbolsProvider> tutorialSymbols;
    std::unique_ptr<KVSlotController> controller;
};

class SlotMachineScene : public platform::Component {
public:
    explicit SlotMachineScene(std::unique_ptr<SlotMachineAssets> assets) : _assets(std::move(assets)) {}

    KVSlotController& Controller() const { return *_assets->controller; }
    const SlotMachineAssets& Assets() const { return *_assets; }
    SlotMachineAssets& MutableAssets() { return *_assets; }

    platform::Ref<BaseSlotUI> SlotUI;
    KVSlotBoard Board;
    // A clear button over the reels, with a double-click listener: the controller's screen tap and
    // double tap (OnScreenTapped, OnScreenDoubleTapped).
    platform::Ref<platform::Button> screenSpinButton;

protected:
    void Start() override;

private:
    std::unique_ptr<SlotMachineAssets> _assets;
};

// How a machine's scene is made.
struct SlotMachineSceneSettings {
    // The scene's root object, and the name in its error log.
    std::string name;
    std::string configFile;
    // The machine's configuration class; empty for a plain one.
    MachineConfigKind kind;
    // The weight table of the free-spin draw; empty for none.
    std::string freeSpinsProvider;
    platform::Vector2 symbolSize{200, 180};
    // Sticky reels over one overlay above all reels (machines that keep symbols still through the
    // free spins) instead of standard reels.
    bool stickyReels = false;
    // Falling reels played by the cascade stop sequence (cascade machines) instead of standard reels.
    bool fallingReels = false;
};

// The parts made by Begin; the root stays inactive (nothing wakes) until Finish.
struct SlotMachineSceneParts {
    platform::Ref<platform::GameObject> root;
    platform::Ref<SlotMachineScene> scene;
    platform::Ref<platform::GameObject> canvas;
    // The machine's screen, under which the reels lie; frame decorations go here too.
    platform::Ref<platform::GameObject> screen;
    // Over the reels, under the effects and everything made after Begin; wired by Finish.
    platform::Ref<platform::Button> screenSpinButton;
    // The object the machine's UI is added to, beside its wiring.
    platform::Ref<platform::GameObject> uiObject;
    platform::Ref<CommonSlotUIConfiguration> wiring;
    platform::Ref<DefaultReelsAnimationController> stops;
    // The cascade stop sequence; none without falling reels.
    platform::Ref<FallingSymbolsReelAnimationController> fallingStops;
    platform::Ref<SlotsCompassReceivingAnimation> compass;
    // The sticky reels' overlay, above the reels and below the lifted hit symbols; none with standard reels.
    platform::Ref<platform::RectTransform> stickyOverlay;

    SlotMachineAssets& Assets() const { return scene->MutableAssets(); }
};

class SlotMachineSceneBuilder {
public:
    // Loads the machine and builds its common parts; none after the error is logged and the critical
    // error shown.
    static std::optional<SlotMachineSceneParts> Begin(const SlotMachineSceneSettings& settings);
    // The controller's services, reporting to the given UI.
    static KVSlotController::Services Services(const SlotMachineSceneParts& parts, BaseSlotUI& ui);
    // Wires the UI and the controller, creates the controller, places the board bound to it and
    // wakes the scene.
    static void Finish(SlotMachineSceneParts& parts, const platform::Ref<BaseSlotUI>& ui,
                       std::unique_ptr<KVSlotController> controller);
    // An empty layer on the machine's screen whose top-left corner (its pivot) is the top-left corner
    // of the first reel's first row, for views laid over cells.
    static platform::Ref<platform::RectTransform> OverReelsLayer(const SlotMachineSceneParts& parts, const std::string& name);
};

}  // namespace game

/*
 * Builds the tutorial's controllers into scenes that already exist and hands them the objects they
 * work on. InstallGameTutorial registers a factory that makes a manager under the given parent,
 * while the two Add functions search the running engine for the lobby's targets or a Classic
 * machine and stop at the first match. Without a match they add nothing. They do not look for an
 * earlier controller, so a second call in the same scene would add another.
 */
#include "tutorials/GameTutorialScenes.h"

#include "lobby/header/TopHeaderNavigationManager.h"
#include "lobby/header/TopHeaderPlayerProfile.h"
#include "lobby/menu/LobbyTutorialTargets.h"
#include "platform/engine/Engine.h"
#include "slots/machines/Classic/ui/ClassicSlotSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/presentation/board/KVSlotBetScreen.h"
#include "slots/presentation/board/KVSlotBetScreenButton.h"
#include "slots/presentation/board/KVSlotSpinButton.h"
#include "tutorials/GameTutorialFakeCurrency.h"
#include "tutorials/GameTutorialManager.h"
#include "tutorials/GameTutorialMenuController.h"
#include "tutorials/GameTutorialSlotController.h"
#include "ui/tutorial/TutorialScene.h"

namespace game {

using namespace platform;

void InstallGameTutorial() {
    TutorialProviders::current().gameTutorialManager = [](const Ref<GameObject>& parent) {
        return MakeGameTutorialManager(parent, MachineLevelUpEffectTemplate());
    };
}

void AddGameTutorialMenu() {
    for (const auto& targets : Engine::Current().FindObjectsOfType<LobbyTutorialTargets>(true)) {
        // Targets without a canvas are passed over, since the canvas object becomes the
        // controller's parent.
        if (!targets->canvas) continue;
        auto object = GameObject::Create("GameTutorialMenuController", targets->canvas->gameObject().ref());
        auto controller = object->AddComponent<GameTutorialMenuController>();
        // The controller's Start reads these fields, so they have to be filled before it runs.
        controller->slotsTallTile = targets->slotsTallTile;
        controller->mainMenuScrollContent = targets->scrollContent;
        controller->mainMenuScrollRect = targets->scrollRect;
        controller->mainMenuHeader = targets->header;
        controller->menuCanvas = targets->canvas;
        controller->adsTileImage = targets->adsTileImage;
        return;
    }
}

void AddGameTutorialSlot() {
    auto& engine = Engine::Current();
    for (const auto& machine : engine.FindObjectsOfType<SlotMachineScene>()) {
        // The cast picks out Classic and also rejects a machine with no UI, because dynamic_cast
        // of a null pointer gives null.
        if (!dynamic_cast<ClassicSlotSlotUI*>(machine->SlotUI.get())) continue;
        const auto& board = machine->Board;
        auto object = GameObject::Create("GameTutorialSlotController", machine->gameObject().ref());
        auto controller = object->AddComponent<GameTutorialSlotController>();
        controller->slotUi = machine->SlotUI;
        // The panel is a sibling of the board root, so the search starts at their common parent.
        // Without one the field stays empty and Mark creates no marker for it.
        if (board.root && board.root->parent()) controller->slotMachinePanel = board.root->parent()->FindChild("Machine");
        if (const auto& spin = board.spinButton) {
            controller->spinButtonPanel = spin->gameObject().ref();
            if (spin->spinTextContainer)
                controller->spinButtonUpperTextContainer = spin->spinTextContainer->GetComponent<RectTransform>();
        }
        if (const auto& bets = board.betScreen) {
            controller->betPanel = bets->gameObject().ref();
            if (const auto& increase = bets->IncreaseBetButton()) {
                controller->increaseBetButtonPanel = increase->gameObject().ref();
                controller->betPanelButtonsToDeactivation.push_back(increase->button);
            }
            if (const auto& decrease = bets->DecreaseBetButton()) controller->betPanelButtonsToDeactivation.push_back(decrease->button);
            // Added without a test because OnBetIncrease skips empty entries when it locks this
            // list.
            controller->betPanelButtonsToDeactivation.push_back(bets->BetChoiceButton());
        }
        // The loop does not stop at a match, so with several back buttons the last one found is
        // used.
        for (const auto& navigation : engine.FindObjectsOfType<TopHeaderNavigationManager>())
            if (navigation->backButton) controller->backToMenuButtonPanel = navigation->backButton->gameObject().ref();
        // Not assigned to the controller: its Start searches the scene for this type, so the
        // component has to exist by then.
        auto currency = object->AddComponent<GameTutorialFakeCurrency>();
        const auto profiles = engine.FindObjectsOfType<TopHeaderPlayerProfile>();
        if (!profiles.empty()) currency->headerPlayerProfile = profiles.front();
        machine->MutableAssets().tutorial.slotController = controller.get();
        return;
    }
}

}  // namespace game

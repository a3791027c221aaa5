#include "tutorials/GameTutorialScenes.h"

#include "lobby/menu/LobbyTutorialTargets.h"
#include "platform/engine/Engine.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "tutorials/GameTutorialManager.h"
#include "tutorials/GameTutorialMenuController.h"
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
        if (!targets->canvas) continue;
        auto object = GameObject::Create("GameTutorialMenuController", targets->canvas->gameObject().ref());
        auto controller = object->AddComponent<GameTutorialMenuController>();
        controller->slotsTallTile = targets->slotsTallTile;
        controller->mainMenuScrollContent = targets->scrollContent;
        controller->mainMenuScrollRect = targets->scrollRect;
        controller->mainMenuHeader = targets->header;
        controller->menuCanvas = targets->canvas;
        controller->adsTileImage = targets->adsTileImage;
        return;
    }
}

}  // namespace game

/*
 * Fills the shared hooks through which tutorial coordinators, quest pass windows and the sticker
 * views reach their tutorials. Installing only stores callbacks; managers and controllers are
 * created later, when a hook is called.
 */
#include "tutorials/GuidedTutorialScenes.h"

#include "slots/machines/common/SlotMachineScene.h"
#include "stickers/packs/StickersPackOpening.h"
#include "tutorials/QuestPassTutorialDialogController.h"
#include "tutorials/QuestPassTutorialManager.h"
#include "tutorials/StickersTutorialManager.h"
#include "ui/tutorial/TutorialsManager.h"
#include "ui/tutorial/TutorialScene.h"

namespace game {

using namespace platform;

void InstallQuestPassTutorial() {
    TutorialProviders::current().questPassTutorialManager = [](const Ref<GameObject>& parent) {
        return MakeQuestPassTutorialManager(parent);
    };
    QuestPassTutorialTargets::Attach() = [](QuestPassTutorialTargets& targets) {
        // Two levels under the window's container: the slide of the rewards reads the screen's width there.
        auto object = GameObject::Create("QuestPassTutorial", targets.gameObject().ref());
        auto controller = object->AddComponent<QuestPassTutorialDialogController>();
        // Set before the state callback is attached, because InitializeTutorial ignores a state
        // while it has no targets.
        controller->targets = targets.RefAs<QuestPassTutorialTargets>();
        // The reference is tested on each call, so a state that arrives when the controller is
        // gone is dropped.
        targets.onState = [weak = controller](const QuestPassState& state) {
            if (weak) weak->InitializeTutorial(state);
        };
    };
}

void InstallStickersTutorial() {
    TutorialProviders::current().stickersTutorialManager = [](const Ref<GameObject>& parent) {
        return MakeStickersTutorialManager(parent, MachineLevelUpEffectTemplate());
    };
    // Looked up at each call, so no hook keeps a pointer to a coordinator that has since been
    // replaced or destroyed.
    auto coordinator = [] { return TutorialsManager::instanceExists() ? TutorialsManager::instance() : nullptr; };
    StickersTutorialHooks::Available() = [coordinator] {
        auto* tutorials = coordinator();
        return tutorials && tutorials->StickersTutorialAvailable();
    };
    StickersTutorialHooks::Packs() = [coordinator] {
        auto* tutorials = coordinator();
        return tutorials ? tutorials->GetTutorialStickersPacks() : StickersPackListResponse{};
    };
    StickersTutorialHooks::OpeningResult() = [coordinator] {
        auto* tutorials = coordinator();
        const auto results = tutorials ? tutorials->GetTutorialStickersOpeningResult() : std::nullopt;
        // A missing coordinator and a coordinator without results end the same way, as an empty
        // opening.
        if (!results) return StickersTutorialOpening{};
        return StickersTutorialOpening{results->packOpeningResult, results->packs, results->season};
    };
}

}  // namespace game

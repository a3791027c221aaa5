/*
 * Starts, highlights and ends the quest pass tutorial on top of a darkening controller.
 * Availability is a flag pushed in from outside, which CheckAvailability can only lower. The end
 * is kept in an engine service, so it outlasts the manager of a single scene.
 */
#include "tutorials/QuestPassTutorialManager.h"

#include "foundation/remote/RemoteConfig.h"
#include "platform/engine/Engine.h"
#include "platform/toolkit/Image.h"
#include "ui/tutorial/TutorialComponent.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;

QuestPassTutorialProgress& QuestPassTutorialProgress::current() {
    return Engine::Current().Service<QuestPassTutorialProgress>();
}

bool QuestPassTutorialManager::CheckAvailability() {
    // Lowering the flag lasts: if the remote switch goes off and on again,
    // SetTutorialAvailable(true) is needed before this answers true.
    if (QuestPassTutorialProgress::current().ended || !RemoteConfig::GetBoolean(RemoteConfig::Keys::EnableQpTutorial)) {
        _available = false;
        return false;
    }
    return _available;
}

void QuestPassTutorialManager::Initialize() {
    // The guard keeps a second call from subscribing again and highlighting every marker twice;
    // FadeOn still runs on each call.
    if (screenDarkeningController && !_initialized) {
        _initialized = true;
        screenDarkeningController->Initialize(timersData);
        screenDarkeningController->OnSpecialComponentsHighlight()
            .Subscribe([this](Unit) { HighlightSpecialComponents(); })
            .AddTo(*this);
    }
    FadeOn();
}

void QuestPassTutorialManager::HighlightSpecialComponents() {
    for (const auto& marker : Engine::Current().FindObjectsOfType<TutorialComponent>()) HighlightItem(marker->gameObject(), true);
}

void QuestPassTutorialManager::FinishTutorial() {
    _available = false;
    QuestPassTutorialProgress::current().ended = true;
}

void QuestPassTutorialManager::SkipTutorial() {
    // The available flag stays as it was until the next CheckAvailability, which sees ended and
    // lowers it.
    QuestPassTutorialProgress::current().ended = true;
    if (screenDarkeningController) screenDarkeningController->StopTutorial();
}

Ref<IQuestPassTutorialManager> MakeQuestPassTutorialManager(const Ref<GameObject>& parent) {
    auto object = GameObject::Create("QuestPassTutorialManager", parent);
    object->SetActive(false);
    auto manager = object->AddComponent<QuestPassTutorialManager>();
    manager->timersData = object->AddComponent<QuestPassTutorialTimersData>();
    manager->screenDarkeningController = AddScreenDarkening(object);
    // Activated last, so the manager starts with its timers and darkening already assigned.
    object->SetActive(true);
    return manager;
}

}  // namespace game

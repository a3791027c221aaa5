/*
 * Decides whether the first-game tutorial runs and wires a scene's darkening and reward parts
 * together. MakeGameTutorialManager builds the object; Initialize then leads to SetUp, at once
 * when an earlier scene was set up in this run, otherwise through WaitForQuickPlayRow. SetUp
 * subscribes End to both reward streams, so a redeemed reward sets the flags that make later
 * availability checks fail. Flags shared between scenes sit in GameTutorialProgress, while
 * _initialized and _waiting guard a single manager.
 */
#include "tutorials/GameTutorialManager.h"

#include "foundation/GameData.h"
#include "foundation/remote/RemoteConfig.h"
#include "lobby/slots/SlotsQuickPlayDataSource.h"
#include "platform/engine/Engine.h"
#include "platform/toolkit/Image.h"
#include "slots/machines/Classic/ui/ClassicSlotSlotUI.h"
#include "startup/scenes/StartupScenes.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/tutorial/TutorialComponent.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;

GameTutorialProgress& GameTutorialProgress::current() { return Engine::Current().Service<GameTutorialProgress>(); }

// Stores its answer in the progress, and TutorialAvailable() just reads that copy, so the value is
// as fresh as the last call here. A missing user or misc record counts as unavailable.
bool GameTutorialManager::CheckAvailability() {
    auto& progress = GameTutorialProgress::current();
    if (progress.ended || !RemoteConfig::GetBoolean(RemoteConfig::Keys::EnableGameTutorialForNewPlayers)) {
        progress.tutorialAvailable = false;
        return false;
    }
    const auto& user = GameData::User();
    progress.tutorialAvailable = user && user->misc && user->misc->tutorialAvailable;
    return progress.tutorialAvailable;
}

void GameTutorialManager::End() {
    auto& progress = GameTutorialProgress::current();
    progress.tutorialAvailable = false;
    progress.ended = true;
}

void GameTutorialManager::Initialize() {
    if (_initialized || _waiting) return;
    if (GameTutorialProgress::current().initialized) {
        SetUp(false);
        return;
    }
    _waiting = true;
    // The coordinator may ask while it wakes, before this component is on; then it starts on waking.
    if (isActiveAndEnabled()) StartRoutine(WaitForQuickPlayRow());
}

void GameTutorialManager::OnEnable() {
    // Enabling again during the wait starts another routine; the _initialized test in the row
    // subscriber still keeps set-up to one run.
    if (_waiting && !_initialized) StartRoutine(WaitForQuickPlayRow());
}

Routine GameTutorialManager::WaitForQuickPlayRow() {
    // The lobby's managers may wake after the coordinator.
    WaitUntil present{[] { return SlotsQuickPlayDataSource::instanceExists(); }};
    co_await present;
    SlotsQuickPlayDataSource::OnQuickPlaySlotsListChangedObservable()
        .Subscribe([this](const std::vector<SlotData>& row) {
            if (row.empty() || _initialized) return;
            SetUp(true);
        })
        .AddTo(*this);
}

void GameTutorialManager::SetUp(bool firstOfTheRun) {
    _initialized = true;
    _waiting = false;
    GameTutorialProgress::current().initialized = true;
    if (screenDarkeningController) {
        screenDarkeningController->Initialize(timersData);
        screenDarkeningController->OnSpecialComponentsHighlight()
            .Subscribe([this](Unit) { HighlightSpecialComponents(); })
            .AddTo(*this);
    }
    // Fades after the subscription above, so a highlight signal raised by the fade finds its
    // handler.
    if (firstOfTheRun) FadeOn();
    if (rewardController) {
        auto end = [](Unit) { End(); };
        rewardController->OnTutorialRewardReedemed().Subscribe(end).AddTo(*this);
        rewardController->OnInstantTutorialRewardReedemed().Subscribe(end).AddTo(*this);
    }
}

// Walks up from the marker's parent, not from its own object. A marker two levels below an object
// with ClassicSlotSlotUI is found on the second step and passes false to HighlightItem; a marker
// with no such ancestor passes true.
void GameTutorialManager::HighlightSpecialComponents() {
    for (const auto& marker : Engine::Current().FindObjectsOfType<TutorialComponent>()) {
        bool inMachineUi = false;
        for (auto parent = marker->gameObject().parent(); parent && !inMachineUi; parent = parent->parent())
            inMachineUi = static_cast<bool>(parent->GetComponent<ClassicSlotSlotUI>());
        HighlightItem(marker->gameObject(), !inMachineUi);
    }
}

// The tutorial is not over when this returns: End runs once the controller fires
// OnTutorialRewardReedemed, after the query, the claim and the rewards window.
void GameTutorialManager::ReedemTutorialReward() {
    SetActivePreventingMask(false);
    if (rewardController) rewardController->CheckRewardAvaibality();
}

void GameTutorialManager::AssignRewardCanvas(const Ref<Canvas>& rewardCanvas) {
    if (rewardController) rewardController->AssignRewardCanvas(rewardCanvas);
}

void GameTutorialManager::DisableShininess() {
    if (screenDarkeningController) screenDarkeningController->DisableShininess();
}

void GameTutorialManager::SkipTutorial() {
    // Without a reward controller nothing happens, not even the lobby load. Otherwise the handler
    // is subscribed before the query starts, so the signal cannot fire ahead of it.
    if (!rewardController) return;
    rewardController->OnInstantTutorialRewardReedemed()
        .Subscribe([this](Unit) {
            if (screenDarkeningController) screenDarkeningController->StopTutorial();
            LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN,
                                                    [] { NavigationManager::LoadSceneOrFail(kLobbySceneAlias); });
        })
        .AddTo(*this);
    rewardController->CheckRewardAvaibalityInstant();
}

Ref<IGameTutorialManager> MakeGameTutorialManager(const Ref<GameObject>& parent, Template<LevelUpEffect> levelUpEffect) {
    auto object = GameObject::Create("GameTutorialManager", parent);
    // Kept inactive while the parts are added and wired, so OnEnable does not run on half-filled
    // fields; activation has to come last.
    object->SetActive(false);
    auto manager = object->AddComponent<GameTutorialManager>();
    manager->timersData = object->AddComponent<GameTutorialTimersData>();
    manager->rewardController = object->AddComponent<GameTutorialRewardController>();
    manager->rewardController->levelUpEffect = std::move(levelUpEffect);
    manager->screenDarkeningController = AddScreenDarkening(object);
    object->SetActive(true);
    return manager;
}

}  // namespace game

/*
 * Takes the stickers tutorial from the availability request to its end, which comes by one of two
 * paths. In the normal one the kept claim is presented, and the reward controller's signal then
 * refreshes the album's pack row. In the other, after a skip or refused results, the album scene
 * is loaded again. The request flags and the refusal live in StickersTutorialDataSource and are
 * shared between managers, while the packs, the results and _reloading belong to this one.
 */
#include "tutorials/StickersTutorialManager.h"

#include "foundation/ExceptionExtensions.h"
#include "foundation/remote/RemoteConfig.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "stickers/album/StickersScenes.h"
#include "stickers/packs/StickersPacks.h"
#include "tutorials/QuestPassTutorialManager.h"
#include "tutorials/StickersTutorialDataSource.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/tutorial/TutorialComponent.h"
#include "ui/tutorial/TutorialsManager.h"

namespace game {

using namespace platform;

namespace {

void LogRefusal(const char* what, std::exception_ptr error) {
    // A refusal of either request closes the tutorial, since LoadTutorialAvailability and
    // CheckAvailability both test this flag.
    StickersTutorialDataSource::SetRefused();
    Log::Error(std::string("The stickers tutorial's ") + what + " was refused, it is not asked again: " +
               ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
}

}  // namespace

bool StickersTutorialManager::CheckAvailability() {
    if (StickersTutorialDataSource::refused() || !RemoteConfig::GetBoolean(RemoteConfig::Keys::EnableStickersTutorial))
        _available = false;
    return _available;
}

bool StickersTutorialManager::CollectingInitialData() const { return StickersTutorialDataSource::collectingInitialData(); }
bool StickersTutorialManager::CollectingResultData() const { return StickersTutorialDataSource::collectingResultData(); }

void StickersTutorialManager::LoadTutorialAvailability() {
    // The collecting flag is shared by all managers, so only one availability request runs at a
    // time.
    if (StickersTutorialDataSource::collectingInitialData() || StickersTutorialDataSource::refused()) return;
    auto self = RefAs<StickersTutorialManager>();
    StickersTutorialDataSource::GetStickersTutorialAvaiabilityAndReward()
        .Subscribe(
            [self](const StickersTutorialAvailableResponse& answer) {
                if (!self) return;
                self->_available = answer.tutorialAvailable;
                self->_packs = answer.packs;
            },
            [self](std::exception_ptr error) {
                // Comes before the test of self, because the refusal concerns later managers too
                // and not just this one.
                LogRefusal("availability", error);
                if (self) self->_available = false;
            })
        .AddTo(*this);
}

void StickersTutorialManager::TryToGetResults() {
    if (StickersTutorialDataSource::collectingResultData()) return;
    auto self = RefAs<StickersTutorialManager>();
    StickersTutorialDataSource::CollectStickersTutorialRewardAndPackOpeningResult()
        .Subscribe(
            [self](const StickersTutorialResultsResponse& answer) {
                if (!self) return;
                self->_results = answer;
                // The reward controller needs only the claim; the packs of the same answer wait in
                // _results for OnRewardPresented.
                if (self->rewardController) self->rewardController->AssignRewardResult(answer.claimRewardResponse);
            },
            [self](std::exception_ptr error) {
                LogRefusal("results", error);
                // Sets _reloading, by which a Skip waiting on the same request knows that it has
                // nothing left to do.
                if (self) self->ReloadAlbum();
            })
        .AddTo(*this);
}

void StickersTutorialManager::Initialize() {
    if (!_initialized) {
        // Set even without a darkening controller, because the reward subscriptions below must
        // also be made just once: a doubled one would run OnRewardPresented twice per reward.
        _initialized = true;
        if (screenDarkeningController) {
            screenDarkeningController->Initialize(timersData);
            screenDarkeningController->OnSpecialComponentsHighlight()
                .Subscribe([this](Unit) {
                    for (const auto& marker : Engine::Current().FindObjectsOfType<TutorialComponent>())
                        HighlightItem(marker->gameObject(), true);
                })
                .AddTo(*this);
        }
        if (rewardController) {
            rewardController->OnTutorialRewardReedemed().Subscribe([this](Unit) { OnRewardPresented(); }).AddTo(*this);
            // The instant path leaves the pack row alone, since Skip reloads the album right after
            // it.
            rewardController->OnInstantTutorialRewardReedemed().Subscribe([this](Unit) { _available = false; }).AddTo(*this);
        }
    }
    FadeOn();
}

void StickersTutorialManager::OnRewardPresented() {
    _available = false;
    // The cast gives null for an unassigned view as well as for a component of another type, so
    // one test covers both. Without results the row stays as it is, but the tutorial has ended all
    // the same.
    auto* pack = dynamic_cast<StickersPackController*>(_packView.get());
    if (!pack || !_results) return;
    pack->RefreshPacks(_results->packs);
    if (pack->button) {
        pack->button->SetEnabled(true);
        pack->button->SetInteractable(true);
    }
}

// The tutorial still counts as available when this returns; OnRewardPresented ends it once the
// controller signals that the reward was presented.
void StickersTutorialManager::ReedemTutorialReward() {
    SetActivePreventingMask(false);
    if (rewardController) rewardController->ReedemReward();
}

void StickersTutorialManager::SkipTutorial() { StartRoutine(Skip()); }

Routine StickersTutorialManager::Skip() {
    // Does nothing if the results are already on their way. The wait below then joins that
    // request, so its claim has been handed over before ReedemRewardInstant uses it.
    TryToGetResults();
    while (StickersTutorialDataSource::collectingResultData()) co_await NextFrame();
    // Refused results have reloaded the album already.
    if (_reloading) co_return;
    if (rewardController) rewardController->ReedemRewardInstant();
    ReloadAlbum();
}

void StickersTutorialManager::ReloadAlbum() {
    if (_reloading) return;
    // Set before the coordinator is called, so a call that leads back here returns at once. It is
    // never lowered, so one manager reloads the album at most once.
    _reloading = true;
    _available = false;
    if (TutorialsManager::instanceExists()) {
        auto* coordinator = TutorialsManager::instance();
        coordinator->BreakCurrentTutorial();
        coordinator->SwitchVisibilitySkipTutorialButton(false, true);
    }
    if (screenDarkeningController) screenDarkeningController->StopTutorial();
    // The scene load is passed as a callback, leaving it to the loading screen when to run it.
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN,
                                            [] { NavigationManager::LoadSceneOrFail(kStickersSceneName); });
}

void StickersTutorialManager::AssignRewardCanvas(const Ref<Canvas>& rewardCanvas) {
    if (rewardController) rewardController->AssignStickersSceneCanvas(rewardCanvas);
}

Ref<IStickersTutorialManager> MakeStickersTutorialManager(const Ref<GameObject>& parent, Template<LevelUpEffect> levelUpEffect) {
    auto object = GameObject::Create("StickersTutorialManager", parent);
    object->SetActive(false);
    auto manager = object->AddComponent<StickersTutorialManager>();
    manager->timersData = object->AddComponent<ScreenDarkeningTimersData>();
    manager->rewardController = object->AddComponent<StickersTutorialRewardController>();
    manager->rewardController->levelUpEffect = std::move(levelUpEffect);
    manager->screenDarkeningController = AddScreenDarkening(object);
    // Activated last, so the manager and the reward controller start with their fields already
    // assigned.
    object->SetActive(true);
    return manager;
}

}  // namespace game

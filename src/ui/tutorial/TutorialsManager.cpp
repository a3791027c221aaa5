/*
 * Chooses which tutorial runs in the scene and passes the game's requests on to it. The first-game
 * tutorial is tried on waking, while the quest-pass and stickers ones start when their screens
 * ask; each becomes the current tutorial before its Initialize runs. The skip button is wired to
 * the current tutorial, and a confirmed skip comes back here as SkipCurrentTutorial. A tutorial
 * manager or template that is not set makes the calls about it do nothing or return an empty
 * result. The coordinator also creates the tooltips and hands that TutorialComponent places.
 */
#include "ui/tutorial/TutorialsManager.h"

#include "platform/services/Log.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

using namespace platform;

namespace {

// A missing manager is logged under the tutorial's name and gives an empty reference, so callers
// must check the result before reading timings from it.
Ref<ScreenDarkeningTimersData> TimersOf(const IGuidedTutorialManager* manager, const char* tutorial) {
    if (!manager) {
        Log::Error(std::string("No ") + tutorial + " tutorial manager in this scene: it has no timers");
        return {};
    }
    return manager->TimersData();
}

}  // namespace

void TutorialsManager::Awake() {
    Singleton::Awake();
    // Once the base class has had this object marked for destruction, it must not start a tutorial
    // or wire the skip button.
    if (gameObject().IsDestroyRequested()) return;
    // Comes before the skip button is set up, because InitializeSkipTutorialButton returns at once
    // while no tutorial is current.
    if (gameTutorialManager && gameTutorialManager->CheckAvailability()) Activate(gameTutorialManager);
    InitializeSkipTutorialButton();
}

// The order matters: the tutorial is current before Initialize, so code running inside that call
// already finds it, and the notifications canvas is exempt before any darkening that Initialize
// may begin.
void TutorialsManager::Activate(const Ref<IGuidedTutorialManager>& manager) {
    _currentActiveTutorial = manager;
    manager->AddObjectToSkip(notificationsCanvas);
    manager->Initialize();
}

Ref<ScreenDarkeningTimersData> TutorialsManager::GameTutorialTimersData() const {
    return TimersOf(gameTutorialManager.get(), "first-game");
}

Ref<ScreenDarkeningTimersData> TutorialsManager::StickersTutorialTimersData() const {
    return TimersOf(stickersTutorialManager.get(), "stickers");
}

Ref<ScreenDarkeningTimersData> TutorialsManager::QuestPassTutorialTimerData() const {
    return TimersOf(questPassTutorialManager.get(), "quest-pass");
}

void TutorialsManager::SetGameTutorialSlotPartDone(bool done) {
    if (gameTutorialManager) gameTutorialManager->SetSlotTutorialDone(done);
}

void TutorialsManager::SetGameTutorialSlotBetIncreased(bool increased) {
    if (gameTutorialManager) gameTutorialManager->SetSlotTutorialBetIncreased(increased);
}

void TutorialsManager::StartQuestPassTutorialFromQpDialog() {
    if (questPassTutorialManager && questPassTutorialManager->CheckAvailability()) Activate(questPassTutorialManager);
}

Routine TutorialsManager::StartStickersTutorialFromStickersScene(std::function<void()> onTutorialStart) {
    // The manager may be destroyed while the routine waits, so the local reference is tested again
    // on each frame and once more after the loop.
    auto manager = stickersTutorialManager;
    if (!manager) co_return;
    // Starts the loading; availability is asked for after the collecting has ended, when the
    // answer rests on the loaded data.
    manager->LoadTutorialAvailability();
    while (manager && manager->CollectingInitialData()) co_await NextFrame();
    if (!manager || !manager->CheckAvailability()) co_return;
    // The same steps as Activate, with the caller's callback placed between the exemption and
    // Initialize. It runs only if the tutorial really starts.
    _currentActiveTutorial = manager;
    manager->AddObjectToSkip(notificationsCanvas);
    if (onTutorialStart) onTutorialStart();
    manager->Initialize();
}

// Ends when the manager has stopped collecting; after that GetTutorialStickersOpeningResult can be
// asked for the outcome.
Routine TutorialsManager::TryToGetStickersTutorialResult() {
    auto manager = stickersTutorialManager;
    if (!manager) co_return;
    manager->TryToGetResults();
    while (manager && manager->CollectingResultData()) co_await NextFrame();
}

// Without a stickers manager the caller gets a default-constructed response, not an error; the
// opening result below gives nullopt in that case.
StickersPackListResponse TutorialsManager::GetTutorialStickersPacks() const {
    return stickersTutorialManager ? stickersTutorialManager->TutorialStickersPacksResponse() : StickersPackListResponse{};
}

std::optional<StickersTutorialResultsResponse> TutorialsManager::GetTutorialStickersOpeningResult() const {
    if (!stickersTutorialManager) return std::nullopt;
    return stickersTutorialManager->TutorialResults();
}

void TutorialsManager::AssignStickersTutorialStickersPackController(const Ref<Component>& packView) {
    if (stickersTutorialManager) stickersTutorialManager->AssignTutorialStickersPackController(packView);
}

void TutorialsManager::SwitchQpTutorialAvailability(bool available) {
    if (questPassTutorialManager) questPassTutorialManager->SetTutorialAvailable(available);
}

void TutorialsManager::DisableShininess() {
    if (gameTutorialManager) gameTutorialManager->DisableShininess();
}

void TutorialsManager::InitializeSkipTutorialButton() {
    // A call made while no tutorial is current leaves the flag unset, so the set-up can still be
    // done by a later call.
    if (!_currentActiveTutorial || _skipButtonInited) return;
    // Each OnClick adds another subscription, so a second set-up would open two dialogs for one
    // tap. The flag is set even when the scene has no skip button.
    _skipButtonInited = true;
    if (!skipTutorialButton) return;
    // Keeps the button lit and clickable while the tutorial darkens the rest of the screen.
    _currentActiveTutorial->AddObjectToSkip(skipTutorialButton->gameObject().ref());
    skipTutorialButton->HideButton(true);
    auto self = RefAs<TutorialsManager>();
    // The dialog may be answered after the coordinator is gone, hence the test before the call.
    skipTutorialButton->OnClick([self] {
        if (self) self->SkipCurrentTutorial();
    });
}

void TutorialsManager::SwitchVisibilitySkipTutorialButton(bool visible, bool instant) {
    if (!skipTutorialButton) return;
    if (visible)
        skipTutorialButton->ShowButton(instant);
    else
        skipTutorialButton->HideButton(instant);
}

// Runs the hook held in the member of nearly the same name; while none is assigned the call does
// nothing.
void TutorialsManager::AddSlotTilesToExceptions() {
    if (addSlotTilesToExceptions) addSlotTilesToExceptions();
}

// From here to SkipCurrentTutorial the methods wrap their arguments in an action on ITutorialable
// and leave its delivery to Forward.
void TutorialsManager::AddObjectToSkip(const Ref<GameObject>& element) {
    Forward([&](ITutorialable& t) { t.AddObjectToSkip(element); });
}

void TutorialsManager::AddUIEffectToSkip(const Ref<UiEffect>& effect) {
    Forward([&](ITutorialable& t) { t.AddUIEffectToSkip(effect); });
}

void TutorialsManager::AddUIEffectToSkip(const GameObject& effectsParent) {
    Forward([&](ITutorialable& t) { t.AddUIEffectToSkip(effectsParent); });
}

void TutorialsManager::KillAllTweens() {
    Forward([](ITutorialable& t) { t.KillAllTweens(); });
}

void TutorialsManager::FadeOn() {
    Forward([](ITutorialable& t) { t.FadeOn(); });
}

void TutorialsManager::FadeOff(bool instant) {
    Forward([&](ITutorialable& t) { t.FadeOff(instant); });
}

void TutorialsManager::ReedemTutorialReward() {
    Forward([](ITutorialable& t) { t.ReedemTutorialReward(); });
}

void TutorialsManager::AssignRewardCanvas(const Ref<Canvas>& menuCanvas) {
    Forward([&](ITutorialable& t) { t.AssignRewardCanvas(menuCanvas); });
}

void TutorialsManager::HighlightItem(const GameObject& element, bool button) {
    Forward([&](ITutorialable& t) { t.HighlightItem(element, button); });
}

void TutorialsManager::DarkenItem(const GameObject& element) {
    Forward([&](ITutorialable& t) { t.DarkenItem(element); });
}

void TutorialsManager::SetActivePreventingMask(bool active) {
    Forward([&](ITutorialable& t) { t.SetActivePreventingMask(active); });
}

void TutorialsManager::FinishCurrentTutorial() {
    Forward([](ITutorialable& t) { t.FinishTutorial(); });
}

void TutorialsManager::SkipCurrentTutorial() {
    // Subscribers are told before the tutorial's own SkipTutorial runs, so they react while it has
    // not yet been taken down by the skip.
    _onTutorialSkipped.OnNext(Unit{});
    Forward([](ITutorialable& t) { t.SkipTutorial(); });
}

// Each call makes a new tooltip under the coordinator at world zero. It is a starting place:
// InitTooltip shows it and then moves it under its element.
Ref<Tooltip> TutorialsManager::CreateNewTooltip() {
    if (!tooltipTemplate) return {};
    auto tooltip = tooltipTemplate.Instantiate(gameObject().ref());
    if (auto rect = tooltip->GetComponent<RectTransform>()) rect->SetPosition({0, 0, 0});
    return tooltip;
}

// Gives a new hand at world zero with no turn around Z, so its pose does not depend on the
// template. InitHandAnimation then sets the parent, scale and final position.
Ref<CanvasGroup> TutorialsManager::CreateNewHandAnimation() {
    if (!handAnimationTemplate) return {};
    auto hand = handAnimationTemplate.Instantiate(gameObject().ref());
    if (auto rect = hand->GetComponent<RectTransform>()) {
        rect->SetPosition({0, 0, 0});
        rect->SetLocalRotationZ(0);
    }
    return hand;
}

}  // namespace game

/*
 * Walks the player through the lobby half of the tutorial. Start exits early when no game tutorial
 * is available; otherwise it slides the list and installs a hook that passes the quick-play tile
 * to AssignTutorialSlotTile. Once the machine part is done, Start goes on to
 * ShowTallSlotsTileHint, whose tap handler FinishMenuTutorial restores scrolling and the picture
 * and asks for the reward. The hint routines fetch the coordinator again after waiting, since it
 * may have gone by then.
 */
#include "tutorials/GameTutorialMenuController.h"

#include <cmath>

#include "lobby/TutorialHooks.h"
#include "lobby/slots/SlotTile.h"
#include "platform/tween/UiTweens.h"
#include "tutorials/GameTutorialTimersData.h"
#include "ui/tutorial/TutorialsManager.h"

namespace game {

using namespace platform;

namespace {

TutorialsManager* Coordinator() { return TutorialsManager::instanceExists() ? TutorialsManager::instance() : nullptr; }

// Drawn above every sibling but the last.
void SecondFromTop(GameObject& object) {
    // With children A, B, C and A as the object, A goes last (B, C, A) and then C is put back on
    // top (B, A, C). An object that is already last stays last.
    auto parent = object.parent();
    if (!parent || parent->childCount() == 0) return;
    auto last = parent->GetChild(parent->childCount() - 1);
    auto self = object.ref();
    self->SetAsLastSibling();
    if (last && last.get() != self.get()) last->SetAsLastSibling();
}

}  // namespace

void GameTutorialMenuController::Start() {
    auto* coordinator = Coordinator();
    if (!coordinator || !coordinator->GameTutorialAvailable()) return;
    coordinator->AssignRewardCanvas(menuCanvas);
    if (mainMenuScrollRect) SecondFromTop(mainMenuScrollRect->gameObject());
    const auto timers = CurrentGameTutorialTimings();
    // The hints wait for a share of the fade: 0.5 seconds gives 0.5 * 0.4 = 0.2. Set before the
    // hook is installed, because AssignTutorialSlotTile reads it.
    _fadeDelay = timers.screenFadeDurationTime * kFadeDelayShare;
    StartRoutine(ScrollAfter(timers.screenFadeDelayTime));
    if (adsTileImage) adsTileImage->SetActive(false);
    auto self = RefAs<GameTutorialMenuController>();
    TutorialHooks::current().assignTutorialSlotTile = [self](SlotTile& tile) {
        if (self) self->StartRoutine(self->AssignTutorialSlotTile(tile.gameObject().ref()));
    };
    _hookInstalled = true;
    if (!coordinator->GameTutorialSlotPartDone()) return;
    coordinator->SwitchVisibilitySkipTutorialButton(false, true);
    if (mainMenuScrollRect) SecondFromTop(mainMenuScrollRect->gameObject());
    coordinator->InitializeSkipTutorialButton();
    coordinator->FadeOn();
    StartRoutine(ShowTallSlotsTileHint());
}

void GameTutorialMenuController::OnDestroy() {
    // Cleared only by an instance that installed it; a lobby without the tutorial leaves the hook
    // alone.
    if (_hookInstalled) TutorialHooks::current().assignTutorialSlotTile = nullptr;
}

Routine GameTutorialMenuController::ScrollAfter(float delay) {
    co_await WaitSeconds{delay};
    ScrollMainMenu();
}

// The slide is relative to the current position: content 3000 wide under a 1920 canvas moves 1080
// to the left, and a second call would move it further still. Without a canvas the width counts as
// 0, so the travel is the whole content width.
void GameTutorialMenuController::ScrollMainMenu() {
    if (mainMenuScrollContent) {
        const float canvasWidth =
            menuCanvas ? menuCanvas->gameObject().GetComponent<RectTransform>()->rect().width : 0.0f;
        const float travel = std::abs(mainMenuScrollContent->rect().width - canvasWidth);
        auto target = mainMenuScrollContent->anchoredPosition();
        target.x -= travel;
        MoveAnchoredTo(*mainMenuScrollContent, target, kScrollSeconds).SetTarget(*mainMenuScrollContent);
    }
    // Keeps the player from dragging the list away from the hinted tile; HideTallSlotsTileHint
    // turns scrolling on again.
    if (mainMenuScrollRect) mainMenuScrollRect->SetEnabled(false);
}

Routine GameTutorialMenuController::AssignTutorialSlotTile(Ref<GameObject> tile) {
    auto* coordinator = Coordinator();
    // The hook is installed on the second visit too, so a finished machine part is ruled out here.
    if (!coordinator || coordinator->GameTutorialSlotPartDone()) co_return;
    co_await WaitSeconds{_fadeDelay};
    if (!tile) co_return;
    _slotTileMarker = tile->GetComponent<TutorialComponent>();
    if (!_slotTileMarker) _slotTileMarker = tile->AddComponent<TutorialComponent>();
    if (auto* live = Coordinator()) live->SwitchVisibilitySkipTutorialButton(true, false);
    const float delay = CurrentGameTutorialTimings().smallSlotsTileHighlightDelayTime;
    _slotTileMarker->Distinguish("TUTORIAL_TOOLTIP_1", delay, 1, TooltipAnchor::LOWER_RIGHT, {-410.99f, 166.7f});
    co_await WaitSeconds{delay};
    // Runs after the same delay that Distinguish was given. The marker is tested again because the
    // tile may have been destroyed during the wait.
    if (_slotTileMarker && menuCanvas) _slotTileMarker->SetTooltipNewParent(menuCanvas->gameObject().ref());
}

Routine GameTutorialMenuController::ShowTallSlotsTileHint() {
    if (!slotsTallTile) co_return;
    auto tile = slotsTallTile->gameObject().ref();
    _tallTileMarker = tile->GetComponent<TutorialComponent>();
    if (!_tallTileMarker) _tallTileMarker = tile->AddComponent<TutorialComponent>();
    if (auto* coordinator = Coordinator()) coordinator->HighlightItem(*tile, true);
    co_await WaitSeconds{_fadeDelay};
    auto* coordinator = Coordinator();
    if (!coordinator || !_tallTileMarker) co_return;
    coordinator->AddSlotTilesToExceptions();
    _tallTileMarker->Distinguish("TUTORIAL_TOOLTIP_7", CurrentGameTutorialTimings().tallSlotsTileHighlightDelayTime, 1,
                                 TooltipAnchor::LOWER_RIGHT, {-428.4f, 268.4f});
    coordinator->SwitchVisibilitySkipTutorialButton(true, false);
    // Subscribed after the wait, so a tap before the hint is set up does not finish the tutorial.
    slotsTallTile->onClick().Subscribe([this](Unit) { FinishMenuTutorial(); }).AddTo(*this);
}

void GameTutorialMenuController::FinishMenuTutorial() {
    auto* coordinator = Coordinator();
    if (!coordinator || !coordinator->GameTutorialAvailable()) return;
    if (mainMenuHeader) SecondFromTop(*mainMenuHeader);
    HideTallSlotsTileHint();
    coordinator->SwitchVisibilitySkipTutorialButton(false, false);
    if (adsTileImage) adsTileImage->SetActive(true);
    coordinator->ReedemTutorialReward();
}

void GameTutorialMenuController::HideTallSlotsTileHint() {
    if (_tallTileMarker) {
        _tallTileMarker->HideTooltip();
        _tallTileMarker->StopHandAnimation();
        _tallTileMarker->SetEnabled(false);
    }
    if (mainMenuScrollRect) mainMenuScrollRect->SetEnabled(true);
}

}  // namespace game

/*
 * Walks the player through the stickers scene as a chain of numbered steps, each a coroutine that
 * highlights one panel, puts a tooltip over it and waits for a tap. InitializeTutorial hands the
 * coordinator a callback, OnTutorialStart sets the shared state, and ShowStep launches Step with
 * the number in _tutorialStep. A step raises that number as it shows its tooltip, so while the
 * player reads, the field already names the next step and ProgressTutorialToNextStep only has to
 * show it. _marker and _tapArea belong to the step on screen. Any number above 9 leads to Finish,
 * which pays the reward and closes the tutorial.
 */
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/UiTweens.h"
#include "stickers/album/StickersLists.h"
#include "stickers/album/StickersScene.h"
#include "stickers/packs/StickersPackOpening.h"
#include "stickers/packs/StickersPacks.h"
#include "ui/tutorial/TutorialComponent.h"
#include "ui/tutorial/TutorialsManager.h"

namespace game {

using namespace platform;

namespace {

// Looked up afresh at each use instead of being stored, because the manager can disappear while a
// step waits; asking instanceExists first gives null in that case.
TutorialsManager* Coordinator() { return TutorialsManager::instanceExists() ? TutorialsManager::instance() : nullptr; }

bool Available() {
    auto* coordinator = Coordinator();
    return coordinator && coordinator->StickersTutorialAvailable();
}

}  // namespace

// May be called repeatedly: _started is set only once the season data and the tutorial manager are
// both there, so a call that comes too early changes nothing and a later one can still start the
// tutorial.
void StickersTutorialStickersSceneController::InitializeTutorial() {
    if (_started || !dataManager || !dataManager->SeasonDataExistsLocally()) return;
    auto* coordinator = Coordinator();
    if (!coordinator || !coordinator->stickersTutorialManager) return;
    _started = true;
    auto self = RefAs<StickersTutorialStickersSceneController>();
    // The callback runs at a time the coordinator chooses, so it tests self before use in case the
    // controller has gone by then.
    StartRoutine(coordinator->StartStickersTutorialFromStickersScene([self] {
        if (self) self->OnTutorialStart();
    }));
}

void StickersTutorialStickersSceneController::OnTutorialStart() {
    auto* coordinator = Coordinator();
    if (freePackUIEffect) {
        // A colour effect with a factor above 0 stays and is registered as skipped; any other
        // effect is switched off and its picture reset to white.
        auto* colour = dynamic_cast<UiColorEffect*>(freePackUIEffect.get());
        if (colour && colour->effectFactor > 0) {
            coordinator->AddUIEffectToSkip(freePackUIEffect);
        } else {
            freePackUIEffect->SetEnabled(false);
            if (auto picture = freePackUIEffect->GetComponent<Image>()) picture->SetColor(Color::white());
        }
    }
    _tutorialStep = 1;
    coordinator->InitializeSkipTutorialButton();
    // Steps wait this share of the screen fade before they place their marker, so the tooltip
    // follows the change of highlight. Without timer data the field keeps the value it had.
    if (auto timers = coordinator->StickersTutorialTimersData()) _fadeDelay = timers->screenFadeDurationTime * kFadeDelayShare;
    _marker = MarkerOn(stickersCollectionPanel);
    coordinator->AddObjectToSkip(avatarReward);
    coordinator->AssignRewardCanvas(sceneCanvas);
    ShowStep();
    StartRoutine(ShowRewardMask());
}

// Runs beside step 1, which waits 1.7 s: the mask starts to fade in after 1 s, so the first
// tooltip arrives while the fade is still going on.
Routine StickersTutorialStickersSceneController::ShowRewardMask() {
    co_await WaitSeconds{1};
    if (tutorialRewardMask) {
        tutorialRewardMask->gameObject().SetActive(true);
        // Alpha goes to 0 after activation and before the fade, so the mask grows from invisible
        // whatever alpha it was left with.
        tutorialRewardMask->SetAlpha(0);
        FadeRewardMask(kRewardMaskAlpha, 1);
    }
    if (auto* coordinator = Coordinator(); coordinator && mainRewardTitle) coordinator->DarkenItem(*mainRewardTitle);
}

void StickersTutorialStickersSceneController::FadeRewardMask(float alpha, double seconds) {
    if (tutorialRewardMask) FadeTo(*tutorialRewardMask, alpha, seconds).SetTarget(*tutorialRewardMask);
}

// The number is passed by value, so the running coroutine keeps its own step even though
// _tutorialStep moves on under it. Once _finishing is set no further step can start.
void StickersTutorialStickersSceneController::ShowStep() {
    if (!Available() || _finishing) return;
    StartRoutine(Step(_tutorialStep));
}

// Shows the next step, then clears away the one just tapped. Called from tap areas, from the
// collection tile in step 4 and from the pack reveal after step 8.
void StickersTutorialStickersSceneController::ProgressTutorialToNextStep() {
    if (!Available() || _finishing) return;
    // Both are copied before ShowStep, since the new step assigns its own marker and tap area to
    // the same fields; the cleanup below must reach the old ones.
    auto marker = _marker;
    auto area = _tapArea;
    _tapArea = {};
    ShowStep();
    if (area) GameObject::Destroy(area->gameObject().ref());
    if (!marker) return;
    marker->HideTooltip();
    marker->StopHandAnimation();
    // The number is 10 only when step 9 has just been tapped. Its marker sits on the drop panel,
    // which that step registered as skipped, so the panel is not darkened while Finish takes over.
    if (_tutorialStep != 10)
        if (auto* coordinator = Coordinator()) coordinator->DarkenItem(marker->gameObject());
    marker->SetEnabled(false);
}

// Reuses a marker already on the element, so a panel visited twice, such as rewardPanel in steps 2
// and 6, does not collect a second component. It is enabled again because leaving a step disables
// it.
Ref<TutorialComponent> StickersTutorialStickersSceneController::MarkerOn(const Ref<GameObject>& element) {
    if (!element) return {};
    auto marker = element->GetComponent<TutorialComponent>();
    if (!marker) marker = element->AddComponent<TutorialComponent>();
    marker->SetEnabled(true);
    return marker;
}

// Needs _marker to be set first, which is why each step calls MarkerOn before this; without a
// marker, panel or layer no tap area is made. The panel's world rectangle is measured once, at the
// time of the call.
void StickersTutorialStickersSceneController::TapAreaOver(const Ref<GameObject>& panel, std::function<void()> alsoOnTap) {
    if (!panel || !clickToProgressLayer || !_marker) return;
    auto rect = panel->GetComponent<RectTransform>();
    if (!rect) return;
    const auto area = rect->WorldRect();
    auto self = RefAs<StickersTutorialStickersSceneController>();
    _tapArea = _marker->InitHigherLayerButton(area.center(), area.width, area.height, clickToProgressLayer,
                                              [self, alsoOnTap = std::move(alsoOnTap)] {
                                                  if (!self || !Available()) return;
                                                  // The extra action runs before the progress call, so
                                                  // it happens while the tapped step's marker is still
                                                  // in place.
                                                  if (alsoOnTap) alsoOnTap();
                                                  self->ProgressTutorialToNextStep();
                                              });
}

void StickersTutorialStickersSceneController::Lift(const Ref<GameObject>& element, bool button) {
    if (auto* coordinator = Coordinator(); coordinator && element) coordinator->HighlightItem(*element, button);
}

// Undoes both locks at the end: step 1 stops the collection list and step 4 the sticker list, and
// each stays stopped until Finish.
void StickersTutorialStickersSceneController::SetScrolling(bool on) {
    if (collectionScrollRect) collectionScrollRect->SetEnabled(on);
    if (stickersScrollRect) stickersScrollRect->SetEnabled(on);
}

// Counts only children that are active and not about to be destroyed, so a list being rebuilt
// gives the tile the player sees. With children inactive, A, dying, B, index 1 gives B: A is
// counted as 0 and the other two are passed over. Too few children give an empty reference.
Ref<GameObject> StickersTutorialStickersSceneController::Child(const Ref<GameObject>& parent, std::size_t index) const {
    if (!parent) return {};
    std::size_t seen = 0;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        auto child = parent->GetChild(i);
        if (!child || !child->activeSelf() || child->IsDestroyRequested()) continue;
        if (seen++ == index) return child;
    }
    return {};
}

Routine StickersTutorialStickersSceneController::Step(std::uint32_t step) {
    // Advancing the number here is what arms the next step: step 1 raises it to 2, and the tap
    // then starts Step(2). It advances even without a marker.
    auto tooltip = [this](const char* key, Vector2 at, TooltipAnchor anchor, const Ref<GameObject>& parent) {
        ++_tutorialStep;
        if (_marker) _marker->InitTooltip(key, at, anchor, parent);
    };
    auto hand = [this](float size, const Ref<GameObject>& parent) {
        if (_marker) _marker->InitHandAnimation(size, parent);
    };
    switch (step) {
    case 1: {
        Lift(rewardPanel);
        co_await WaitSeconds{1.7};
        if (collectionScrollRect) collectionScrollRect->SetEnabled(false);
        if (auto* coordinator = Coordinator()) coordinator->SwitchVisibilitySkipTutorialButton(true, false);
        // Marker, tap area, tooltip, hand is the order the steps follow, as the last three all act
        // on _marker.
        _marker = MarkerOn(stickersCollectionPanel);
        TapAreaOver(stickersCollectionPanel);
        tooltip("STICKERS_TUTORIAL_TOOLTIP_2", {-44.9f, -161.9f}, TooltipAnchor::LOWER_LEFT, tooltipContainer);
        hand(1.3f, Child(collectionsGridPanel, 1));
        break;
    }
    case 2:
    // Steps 2 and 6 both point at the reward panel and differ in tooltip and in the tile, which
    // step 6 needs and highlights as well.
    case 6: {
        auto tile = Child(collectionsGridPanel, 0);
        // With no tile to show, the step is skipped: the number is raised by hand because the
        // tooltip that normally does it is never reached, and step 7 starts at once.
        if (step == 6 && !tile) {
            ++_tutorialStep;
            ShowStep();
            co_return;
        }
        if (step == 6) Lift(tile);
        Lift(rewardPanel);
        FadeRewardMask(0, 0.5);
        co_await WaitSeconds{_fadeDelay};
        _marker = MarkerOn(rewardPanel);
        TapAreaOver(rewardPanel);
        if (step == 2)
            tooltip("STICKERS_TUTORIAL_TOOLTIP_3", {-455.5f, -105.2f}, TooltipAnchor::UPPER_RIGHT, tooltipContainer);
        else
            tooltip("STICKERS_TUTORIAL_TOOLTIP_7", {-436.8f, -109}, TooltipAnchor::UPPER_RIGHT, tooltipContainer);
        hand(1, handAnimationRewardPanelContainer);
        break;
    }
    case 3:
        Lift(timerPanel);
        FadeRewardMask(kRewardMaskAlpha, 1);
        co_await WaitSeconds{_fadeDelay};
        _marker = MarkerOn(timerPanel);
        TapAreaOver(timerPanel);
        tooltip("STICKERS_TUTORIAL_TOOLTIP_4", {201.7f, -87.8f}, TooltipAnchor::UPPER_RIGHT, tooltipContainer);
        hand(1, {});
        break;
    case 4: {
        auto tile = Child(collectionsGridPanel, 0);
        if (!tile) {
            ++_tutorialStep;
            ShowStep();
            co_return;
        }
        Lift(tile);
        if (stickersScrollRect) stickersScrollRect->SetEnabled(false);
        co_await WaitSeconds{_fadeDelay};
        _marker = MarkerOn(tile);
        // The tile opens its collection as usual; its tap also goes on.
        if (auto item = tile->GetComponent<CollectionListItem>()) {
            auto self = RefAs<StickersTutorialStickersSceneController>();
            item->SubscribeOnClick([self] {
                // The subscription outlives this step, so the number is checked: it is 5 only from
                // this step's tooltip until step 5 shows its own. Later taps on the tile just open
                // the collection.
                if (self && self->_tutorialStep == 5) self->ProgressTutorialToNextStep();
            });
        }
        tooltip("STICKERS_TUTORIAL_TOOLTIP_5", {-453.1f, -171.6f}, TooltipAnchor::LOWER_LEFT, tooltipContainer);
        hand(1, {});
        break;
    }
    case 5: {
        Lift(allCollectionsButton);
        Lift(collectionsGridPanel);
        co_await NextFrame{};
        _marker = MarkerOn(stickersCollectionGridPanel);
        TapAreaOver(stickersCollectionGridPanel);
        tooltip("STICKERS_TUTORIAL_TOOLTIP_6", {162.4f, -160.4f}, TooltipAnchor::LOWER_LEFT, tooltipContainer);
        // Index 4 is the fifth visible sticker; with fewer than five the hand gets an empty
        // parent, as it does in steps 3 and 4.
        hand(1.5f, Child(stickersCollectionGridPanel, 4));
        break;
    }
    case 7:
        Lift(stickersPacksPanel);
        FadeRewardMask(kRewardMaskAlpha, 1);
        co_await WaitSeconds{_fadeDelay};
        _marker = MarkerOn(stickersPacksPanel);
        TapAreaOver(stickersPacksPanel);
        tooltip("STICKERS_TUTORIAL_TOOLTIP_8", {-276.3f, 71.9f}, TooltipAnchor::LOWER_RIGHT, purchasablePacksPanel);
        hand(1, purchasablePacksPanel);
        break;
    // Has no tap area: the player taps the pack itself, and the tutorial goes on only when the
    // opened stickers are revealed.
    case 8: {
        auto first = Child(purchasablePacksPanel, 0);
        _silverPack = first ? first->GetComponent<StickersPackController>() : Ref<StickersPackController>{};
        if (!_silverPack) {
            ++_tutorialStep;
            ShowStep();
            co_return;
        }
        if (auto* coordinator = Coordinator()) coordinator->KillAllTweens();
        co_await NextFrame{};
        // Checked again after each wait, since the pack can be destroyed while the coroutine is
        // suspended.
        if (!_silverPack) co_return;
        auto self = RefAs<StickersTutorialStickersSceneController>();
        _silverPack->SetPackTutorial([self] {
            if (self) self->OnSilverPackTapped();
        });
        Lift(_silverPack->gameObject().ref());
        co_await WaitSeconds{0.7};
        if (!_silverPack) co_return;
        _silverPack->DisableProbabilitiesButton();
        _packIconMarker = MarkerOn(_silverPack->iconImage ? _silverPack->iconImage->gameObject().ref() : Ref<GameObject>{});
        _marker = MarkerOn(_silverPack->gameObject().ref());
        // Raised by hand because the tooltip hangs on the pack's icon, not on _marker, which holds
        // the whole pack so that the progress call darkens all of it.
        ++_tutorialStep;
        if (_packIconMarker) {
            _packIconMarker->InitTooltip("STICKERS_TUTORIAL_TOOLTIP_9", {-83.6f, 79}, TooltipAnchor::LOWER_LEFT,
                                         purchasablePacksPanel);
            _packIconMarker->InitHandAnimation(0.7f);
        }
        break;
    }
    case 9: {
        co_await NextFrame{};
        co_await WaitSeconds{_fadeDelay};
        if (auto* coordinator = Coordinator()) coordinator->AddObjectToSkip(stickersDropPanel);
        co_await WaitSeconds{_fadeDelay};
        _marker = MarkerOn(stickersDropPanel);
        auto results = packOpeningResultsManager;
        // Captures the results manager itself, so the tap can start the hiding routine on that
        // object and not on this controller.
        TapAreaOver(stickersDropPanel, [results] {
            if (results) results->StartRoutine(results->HideStickersTutorial());
        });
        if (results) results->WaitForInputTutorial();
        tooltip("STICKERS_TUTORIAL_TOOLTIP_10", {-274.6f, 172}, TooltipAnchor::LOWER_RIGHT, stickersDropPanel);
        break;
    }
    // Reached with 10 after the tap of step 9.
    default:
        StartRoutine(Finish());
        break;
    }
}

void StickersTutorialStickersSceneController::OnSilverPackTapped() {
    // Only the first tap counts; a second would add another subscription and make one reveal
    // advance the tutorial twice.
    if (!Available() || _silverPackClicked) return;
    _silverPackClicked = true;
    if (_packIconMarker) {
        _packIconMarker->HideTooltip();
        _packIconMarker->StopHandAnimation();
        _packIconMarker->SetEnabled(false);
    }
    auto self = RefAs<StickersTutorialStickersSceneController>();
    // The controller is a parameter, not a capture: parameters are copied into the coroutine's
    // frame, while captures would die with this temporary lambda before the 0.4 s wait is over.
    StartRoutine([](Ref<StickersTutorialStickersSceneController> controller) -> Routine {
        co_await WaitSeconds{0.4};
        if (controller) controller->Lift(controller->sceneBackground, true);
    }(self));
    if (packOpeningResultsManager)
        packOpeningResultsManager->OnStickersRevealed
            .Subscribe([self](Unit) {
                if (self) self->ProgressTutorialToNextStep();
            })
            .AddTo(*this);
}

Routine StickersTutorialStickersSceneController::Finish() {
    if (!Available() || _finishing) co_return;
    // Set before the first wait, so taps that arrive during the closing fades can neither start a
    // step nor a second Finish.
    _finishing = true;
    if (auto* coordinator = Coordinator()) coordinator->SwitchVisibilitySkipTutorialButton(false, false);
    co_await WaitSeconds{0.75};
    FadeRewardMask(0, 0.7);
    SetScrolling(true);
    if (auto* coordinator = Coordinator()) {
        coordinator->FadeOff(true);
        // Switched on for the 0.7 s of the fade and off again below, before the reward is given.
        coordinator->SetActivePreventingMask(true);
    }
    co_await WaitSeconds{0.7};
    if (tutorialRewardMask) tutorialRewardMask->gameObject().SetActive(false);
    // Fetched again because the manager may have gone during the wait; in that case the reward and
    // the closing calls are left out.
    auto* coordinator = Coordinator();
    if (!coordinator) co_return;
    coordinator->SetActivePreventingMask(false);
    coordinator->ReedemTutorialReward();
    coordinator->FinishCurrentTutorial();
    coordinator->BreakCurrentTutorial();
}

}  // namespace game

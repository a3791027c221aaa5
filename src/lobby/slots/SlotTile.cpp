/*
 * Init keeps a copy of the machine's data and hands a downloadable machine's scene to the loader
 * view. The lock, grey and badge states are then derived from that copy, the machine's level
 * requirement and the loader's up-to-date flag, and the subscriptions made in Start derive them
 * again when the level or the flag changes. A tap passes the disabled, locked and downloadable
 * cases in that order before it navigates. A download it starts is awaited by a routine that
 * reports the machine's id to listeners.
 */
#include "lobby/slots/SlotTile.h"

#include <stdexcept>
#include <string>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "lobby/TutorialHooks.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "slots/engine/navigator/SlotNavigator.h"
#include "ui/dialogs/DialogBuilder.h"

namespace game {

using namespace platform;

void SlotTile::Awake() {
    if (button) button->onClick().Subscribe([this](Unit) { OnButtonClick(); }).AddTo(*this);
    if (sceneUpdateAvailableImage) sceneUpdateAvailableImage->SetActive(false);
}

void SlotTile::Start() {
    const auto& user = GameData::User();
    if (user && user->profile) user->profile->level.Subscribe([this](std::int32_t) { OnLevelUp(); }).AddTo(*this);
    if (sceneLoaderUI)
        sceneLoaderUI->IsSceneUpToDate()
            .Subscribe([this](bool upToDate) {
                // The property also delivers its current value on subscribing, and the tile may
                // hold a machine without downloadable content, which gets no badge from it.
                if (Downloadable()) OnSceneDataLoaded(upToDate);
            })
            .AddTo(*this);
}

// These tests are false while no machine is bound, and the first two also without a server
// description, so callers need no null checks of their own.
bool SlotTile::Enabled() const { return _slot && _slot->SlotInfo && _slot->SlotInfo->enabled; }
bool SlotTile::RequirementsMet() const { return _slot && _slot->SlotInfo && _slot->SlotInfo->SlotRequirementsMet(); }
bool SlotTile::Downloadable() const { return _slot && _slot->isAddressableContent; }

void SlotTile::Init(const SlotData& slot, bool quickPlay) {
    // Stored first, because Enabled and RequirementsMet, which UpdateUI relies on, read the member
    // and not the argument.
    _slot = slot;
    if (!slot.SlotInfo)
        throw std::logic_error(
            "SLOT INFO IS NULL WHICH MEANS THAT SLOTS WERE IMPROPERLY INITIALIZED OR YOU FORGOT TO ADD NEW SLOT TO "
            "SERVER'S DATABASE.");
    // Switched on before Initialize, which may start the routine that follows a running download,
    // and a routine needs an active object.
    if (sceneLoaderUI) sceneLoaderUI->gameObject().SetActive(slot.isAddressableContent);
    if (slot.isAddressableContent && sceneLoaderUI) sceneLoaderUI->Initialize(slot.sceneAddressableReference, slot.icon);
    UpdateUI(slot);
    // The tutorial is offered quick-play tiles only, so the same machine's tile in the full list
    // is not assigned.
    if (!TutorialHooks::GameTutorialAvailable() || !quickPlay) return;
    auto* navigator = SlotNavigator::instanceExists() ? SlotNavigator::instance() : nullptr;
    const auto& tutorialSlot = navigator ? navigator->GlobalSlotsData().TutorialSlot() : std::nullopt;
    if (tutorialSlot && tutorialSlot->id == slot.id)
        if (auto assign = TutorialHooks::current().assignTutorialSlotTile) assign(*this);
}

void SlotTile::UpdateUI(const SlotData& slot) {
    if (tileImage) tileImage->SetSprite(slot.icon);
    if (nameText) nameText->SetText(slot.name);
    const bool met = RequirementsMet();
    if (greyscaleEffect) greyscaleEffect->SetEnabled(!Enabled() || !met);
    if (!met) UpdateRequiredLevelText();
    if (requirementsPanel) requirementsPanel->SetActive(!met && Enabled());
}

void SlotTile::UpdateRequiredLevelText() {
    if (!requiredLevelText || !_slot || !_slot->SlotInfo) return;
    requiredLevelText->SetText(I18n::Get("LEVEL") + " <color=yellow>" + std::to_string(_slot->SlotInfo->requiredLevel) +
                               "</color>");
}

void SlotTile::ReloadTranslations() {
    // The lock text is the one text here that goes through I18n; the name is shown as the
    // machine's data gives it.
    if (_slot && !RequirementsMet()) UpdateRequiredLevelText();
}

void SlotTile::OnLevelUp() {
    if (!Downloadable()) return;
    const bool met = RequirementsMet();
    const bool upToDate = sceneLoaderUI && sceneLoaderUI->IsSceneUpToDate().Value();
    if (requirementsPanel) requirementsPanel->SetActive(!met && Enabled());
    // The badge waits for the level: a locked machine whose scene is missing gets it at the
    // level-up that unlocks it.
    if (sceneUpdateAvailableImage) sceneUpdateAvailableImage->SetActive(!upToDate && Enabled() && met);
    if (greyscaleEffect) greyscaleEffect->SetEnabled(!Enabled() || !met);
}

void SlotTile::OnSceneDataLoaded(bool upToDate) {
    if (sceneUpdateAvailableImage) sceneUpdateAvailableImage->SetActive(!upToDate && Enabled() && RequirementsMet());
}

void SlotTile::UpdateSceneDataUI(std::int32_t slotId) {
    // Tiles of other machines ignore the id. On a match the loader publishes true, and the
    // subscription made in Start then hides the badge.
    if (_slot && _slot->id == slotId && sceneLoaderUI) sceneLoaderUI->UpdateState(true);
}

void SlotTile::AddUIEffectToExceptionsTutorial() {
    if (!TutorialHooks::ManagerExists() || !greyscaleEffect) return;
    TutorialHooks::AddUIEffectToSkip(*greyscaleEffect);
}

void SlotTile::OnButtonClick() {
    if (!_slot) return;
    if (!Enabled()) {
        DialogBuilder::ShowSimpleInformationDialog(I18n::Get("GAME_TEMPORARILY_UNAVAILABLE"));
        return;
    }
    if (!RequirementsMet()) {
        ShowLockedAnimation();
        return;
    }
    if (Downloadable()) {
        // While the status is unknown the flag may not describe this scene yet, and during a
        // download a second tap has nothing to start.
        if (!sceneLoaderUI || !sceneLoaderUI->IsSceneStatusLoaded() || sceneLoaderUI->IsDownloadInProgress()) return;
        if (!sceneLoaderUI->IsSceneUpToDate().Value()) {
            sceneLoaderUI->DownloadScene();
            // Hidden for the length of the download; a failure brings it back through the loader's
            // forced notification.
            if (sceneUpdateAvailableImage) sceneUpdateAvailableImage->SetActive(false);
            // Must follow DownloadScene, which raises the in-progress flag; started earlier, the
            // wait would find no download and end at once.
            StartRoutine(DownloadAndReport(_slot->id));
            return;
        }
    }
    SlotNavigator::NavigateToSlot(*_slot);
}

Routine SlotTile::DownloadAndReport(std::int32_t slotId) {
    auto loader = sceneLoaderUI;
    // Ends when the loader is gone, when the download has stopped with either result, or when the
    // scene has been marked as present from elsewhere.
    auto waiting = WaitUntil{[loader] {
        return !loader || !loader->IsDownloadInProgress() || loader->IsSceneUpToDate().Value();
    }};
    co_await waiting;
    // Only content that is now on the device is news for the same machine's other tile.
    if (loader && loader->IsSceneUpToDate().Value()) _onSlotTileAssetUpdate.OnNext(slotId);
}

void SlotTile::ShowLockedAnimation() {
    // A tap during a running animation is ignored. Otherwise the displaced position would be read
    // below as the resting one, and the lock would drift with repeated taps.
    if (_lockAnimationTween.IsActive() || !lockRectTransform || !requiredLevelText) return;
    auto& lock = *lockRectTransform;
    const auto rest = lock.anchoredPosition();
    auto lockRef = lockRectTransform;
    // The tween reads and writes through a reference tested at each step, since the lock may be
    // destroyed while it runs.
    auto rotate = Tweens::To<float>([lockRef] { return lockRef ? lockRef->localRotationZ() : 0.0f; },
                                    [lockRef](const float& z) {
                                        if (lockRef) lockRef->SetLocalRotationZ(z);
                                    },
                                    25.0f, 0.3)
                      .SetEase(Ease::InBounce)
                      .SetTarget(lock);
    // Move, growth and turn run together for 0.3 s, and the second Yoyo loop plays them backwards,
    // so the lock is at rest again after 0.6 s.
    auto lockGroup = Tweens::NewSequence()
                         .Append(MoveAnchoredTo(lock, {rest.x, rest.y + 15}, 0.3))
                         .Join(ScaleTo(lock, 1.07f, 0.3))
                         .Join(rotate)
                         .SetLoops(2, LoopType::Yoyo);
    auto& text = *requiredLevelText;
    auto textRect = text.rectTransform();
    auto sequence = Tweens::NewSequence().Append(lockGroup);
    // The shake lasts 0.6 s and the colour change twice 0.3 s, so both end together with the
    // lock's two loops.
    if (textRect) sequence.Join(ShakeAnchored(*textRect, {10, 5}, 0.6, 15, 90, true));
    sequence.Join(ColorTo(text, {1, 0.46f, 0.53f, 1}, 0.3).SetLoops(2, LoopType::Yoyo));
    sequence.SetTarget(*this);
    _lockAnimationTween = sequence;
}

}  // namespace game

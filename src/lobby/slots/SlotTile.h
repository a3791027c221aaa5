// One machine's tile in the lobby: its icon and name, greyed out when the machine is disabled or above
// the player's level, a lock panel with the required level when it is enabled but locked, and, for a
// downloadable machine, the download view and an update badge. A tap on a disabled machine explains
// it is unavailable, on a locked one shakes the lock, on a downloadable one that is not on the device
// downloads it (a later tap opens it), and otherwise opens the machine through the slot navigator.
// Tiles are reused for other machines; what they subscribe on their first frame reads the machine
// bound at the time. Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/i18n/ITranslationsReloader.h"
#include "foundation/model/SlotData.h"
#include "lobby/slots/SceneLoaderUI.h"
#include "platform/engine/Component.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/GreyscaleEffect.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"

namespace game {

class SlotTile : public platform::Component, public ITranslationsReloader {
public:
    // Set by the tile's builder.
    platform::Ref<platform::Image> tileImage;
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::GreyscaleEffect> greyscaleEffect;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::GameObject> sceneUpdateAvailableImage;
    platform::Ref<SceneLoaderUI> sceneLoaderUI;
    platform::Ref<platform::GameObject> requirementsPanel;
    platform::Ref<platform::Text> requiredLevelText;
    platform::Ref<platform::RectTransform> lockRectTransform;

    // Binds the machine; std::logic_error when it carries no server description (the slot list was
    // not processed, or the server does not know the machine).
    void Init(const SlotData& slot, bool quickPlay);
    void OnButtonClick();
    void ShowLockedAnimation();
    void OnLevelUp();
    void OnSceneDataLoaded(bool upToDate);
    void UpdateUI(const SlotData& slot);
    void UpdateRequiredLevelText();
    // The same machine's download finished on another tile: this one's scene is on the device too.
    void UpdateSceneDataUI(std::int32_t slotId);
    void AddUIEffectToExceptionsTutorial();
    void ReloadTranslations() override;

    // The id of this tile's machine once its download has finished.
    platform::Observable<std::int32_t> OnSlotTileAssetUpdate() const { return _onSlotTileAssetUpdate.AsObservable(); }
    const std::optional<SlotData>& Slot() const { return _slot; }
    bool LockAnimationRunning() const { return _lockAnimationTween.IsActive(); }

protected:
    void Awake() override;
    void Start() override;

private:
    bool Enabled() const;
    bool RequirementsMet() const;
    bool Downloadable() const;
    platform::Routine DownloadAndReport(std::int32_t slotId);

    std::optional<SlotData> _slot;
    platform::Tween _lockAnimationTween;
    platform::Subject<std::int32_t> _onSlotTileAssetUpdate;
};

}  // namespace game

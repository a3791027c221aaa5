// The spin box: a board button that fills up with the player's paid spins towards the required count
// of the start-up information (999 when it gave none) and, once full, shows its free badge, its
// particles and the open chest. SpinboxButtonController keeps it up to date: animated after each round
// while the box is not full, at once on the frame the counter changes under a full box (the box was
// claimed). A tap stops auto play and opens the spin box's loot-box window. A counter above the
// requirement shows the full box. Scene components; main thread.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/toolkit/Image.h"
#include "slots/presentation/side/SlotsBoardButtonWithProgress.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class SpinBoxButton : public platform::Component {
public:
    platform::Ref<SlotsBoardButtonWithProgress> buttonProgress;
    platform::Ref<platform::GameObject> freeBadge;
    platform::Ref<platform::Image> chestIcon;
    platform::Ref<platform::GameObject> particlesObject;
    platform::Sprite enabledChestIcon;

    platform::Observable<platform::Unit> OnClick() const;
    void Init(std::int32_t currentSpins, std::int32_t requiredSpins);
    // Nothing when the button already shows endSpins.
    void UpdateProgress(std::int32_t endSpins, bool instant);
    void UpdateUi();
    void SetInteractable(bool interactable);

    std::int32_t RequiredSpins() const { return _requiredSpins; }
    std::int32_t LastSpinsCount() const { return _lastSpinsCount; }
    bool IsFull() const { return _lastSpinsCount >= _requiredSpins; }

private:
    std::int32_t _requiredSpins = 0;
    std::int32_t _lastSpinsCount = 0;
    bool _chestIconKept = false;
    platform::Sprite _chestIcon;
};

class SpinboxButtonController : public platform::Component {
public:
    static constexpr std::int32_t kDefaultRequiredSpins = 999;

    platform::Ref<SpinBoxButton> button;
    // The machine's UI, set by the scene before the controller wakes.
    platform::Ref<BaseSlotUI> slotUi;

    // The signed-in player's spin-box counter (0 without a player).
    static std::int32_t PlayerSpinsCounter();
    // The start-up information's requirement, or 999.
    static std::int32_t RequiredSpins();
    void OnButtonClick();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnRoundCompleted();
    bool BoxWasFull() const;

    std::int32_t _lastSpinsCount = 0;
};

}  // namespace game

// The header's safe button, in the lobby and at the machines: a small safe that shows the server's
// safe record (loaded when the button starts, and from every store state published) and opens the
// safe window on a tap, stopping the machine's auto play first. At a machine it also follows each
// spin answer's safe: the door opens, coins fly from the machine's effects to the button, and only
// then does the new fill show (a full safe shows a record at once). A spin answer whose safe is not a
// safe record is logged and ignored. Does nothing when the game was not started through its start-up
// chain. A scene component; main thread only.
#pragma once

#include <optional>

#include "foundation/rewards/OpaqueJson.h"
#include "platform/engine/Component.h"
#include "platform/toolkit/RectTransform.h"
#include "server/rest/StoreRecords.h"
#include "slots/presentation/effects/KvSlotDirectionalParticles.h"
#include "slots/presentation/ui/BaseSlotUI.h"
#include "slots/presentation/ui/CommonSlotUIConfiguration.h"
#include "store/safe/SafeView.h"
#include "ui/buttons/KvButton.h"

namespace game {

class SafeController : public platform::Component {
public:
    // Editor values.
    platform::Ref<KvButton> button;
    platform::Ref<SafeView> headerSafeBehaviour;
    platform::Ref<KvSlotDirectionalParticles> safeDirectionalParticles;

    // The safe of a spin answer: none for no safe, and none, logged, for anything but a safe record.
    static std::optional<SafeProductResponse> ReadSpinSafe(const OpaqueJson& safe);

    // Found in the scene when the button starts; none in the lobby.
    const platform::Ref<BaseSlotUI>& SlotUI() const { return _slotUI; }
    const platform::Ref<platform::RectTransform>& ParticlesContainer() const { return _particlesContainer; }

protected:
    void Start() override;

private:
    void LoadSafe();
    void OnTap();
    void OnSpinSafe(const SafeProductResponse& safe);

    platform::Ref<BaseSlotUI> _slotUI;
    platform::Ref<CommonSlotUIConfiguration> _uiConfiguration;
    platform::Ref<platform::RectTransform> _particlesContainer;
};

}  // namespace game

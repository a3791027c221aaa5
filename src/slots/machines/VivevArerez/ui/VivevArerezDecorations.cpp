/*
 * Runs three independent scene components, two on reel events and one on frame time. The gears and
 * the appear sounds subscribe in Start, so slotUI has to be assigned before then, and they dispose
 * of their subscriptions on destruction because the callbacks hold a raw this. The tail uses no
 * events and compares its height with that of the previous frame.
 */
#include "slots/machines/VivevArerez/ui/VivevArerezDecorations.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"
#include "slots/machines/VivevArerez/ui/VivevArerezSlotUI.h"
#include "slots/presentation/reels/BaseReel.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

void VivevArerezGearsController::Start() {
    if (slotUI) _subscription = slotUI->UiEvents().OnReelsStopTriggered.Subscribe([this](platform::Unit) { StartGearsAnimation(); });
}

// Even-indexed gears add the tweened value to their starting angle and odd ones subtract it. From
// 330 with 45 degrees to turn, an even gear ends at 375, wrapped to 15, and an odd one at 285.
void VivevArerezGearsController::StartGearsAnimation() {
    auto starts = std::make_shared<std::vector<float>>();
    for (const auto& gear : gears) {
        // fmod keeps the sign, so -30 stays -30 until the next step lifts it to 330. A null gear
        // still pushes 0, which keeps starts and gears aligned by index.
        float angle = gear ? std::fmod(gear->localRotationZ(), 360.0f) : 0;
        if (angle < 0) angle += 360;
        starts->push_back(angle);
    }
    auto targets = gears;
    platform::Tweens::Value(0, singleRotationAddition, animationDuration, [targets, starts](float v) {
        for (std::size_t i = 0; i < targets.size(); ++i) {
            if (!targets[i]) continue;
            const float turned = i % 2 == 0 ? (*starts)[i] + v : (*starts)[i] - v;
            targets[i]->SetLocalRotationZ(std::fmod(turned, 360.0f));
        }
    })
        .SetEase(platform::Ease::InOutBack)
        .SetTarget(*this);
}

void VivevArerezBonusSymbolTail::Awake() {
    _rectTransform = GetComponent<platform::RectTransform>();
    if (_rectTransform) _previousPosition = _rectTransform->anchoredPosition().y;
}

// With the default values, falling at 1500 units a second gives 0.75 for both height and alpha.
// Rising or resting gives 0, which hides the tail.
void VivevArerezBonusSymbolTail::Update() {
    if (!_rectTransform) return;
    const float dt = static_cast<float>(platform::Time::deltaTime());
    const float current = _rectTransform->anchoredPosition().y;
    const float speed = dt > 0 ? (_previousPosition - current) / dt : 0;
    const float s = maxScale * std::clamp(speed / speedAtMaxScale, 0.0f, 1.0f);
    _previousPosition = current;
    if (!tailImage) return;
    if (auto rect = tailImage->GetComponent<platform::RectTransform>()) rect->SetLocalScale({1, s, 1});
    tailImage->SetColor(platform::Color::white().WithAlpha(std::clamp(s, 0.0f, 1.0f)));
}

void VivevArerezBonusSymbolAppearSound::Start() {
    if (!slotUI) return;
    const auto& reels = slotUI->Reels();
    for (std::size_t i = 0; i < reels.size(); ++i) {
        if (!reels[i]) continue;
        const auto index = static_cast<std::int32_t>(i);
        _reels.push_back(
            reels[i]->OnReelAnimationCompletedObservable().Subscribe([this, index](std::int32_t) { OnReelStopped(index); }));
    }
}

void VivevArerezBonusSymbolAppearSound::OnDestroy() {
    for (auto& subscription : _reels) subscription.Dispose();
    _reels.clear();
}

void VivevArerezBonusSymbolAppearSound::OnReelStopped(std::int32_t reel) {
    // The count restarts here, ahead of the early returns, so reel 0 has to finish before the
    // other reels of a spin.
    if (reel == 0) _symbolsOnScreen = 0;
    if (!slotUI || slotUI->AllCheckpointsReached) return;
    const auto& reels = slotUI->Reels();
    if (reel < 0 || static_cast<std::size_t>(reel) >= reels.size() || !reels[static_cast<std::size_t>(reel)]) return;
    bool shows = false;
    for (const auto& view : reels[static_cast<std::size_t>(reel)]->VisibleSymbolViews())
        shows = shows || (view && view->Symbol() && view->Symbol()->payoutType == payoutTypeTrigger);
    if (!shows) return;
    // The clip follows the count of showing reels, not the reel index: if reels 0, 2 and 3 show
    // the symbol, they play clips 0, 1 and 2.
    const auto clip = static_cast<std::size_t>(std::max(0, _symbolsOnScreen));
    // One clip per reel: a reel beyond the list plays nothing rather than reading past it.
    if (clip < appearSounds.size()) SoundsExtensions::PlaySound(appearSounds[clip]);
    ++_symbolsOnScreen;
}

}  // namespace game

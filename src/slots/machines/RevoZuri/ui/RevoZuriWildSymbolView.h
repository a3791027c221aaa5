// RevoZuri's wild: the symbol view with the multiplier text ("X{m}" for a multiplier of 2 or more)
// and the background a sticky wild shows behind it. Binding the view to an instance or a symbol clears
// both, so a pooled view never carries an old multiplier or sticky frame. A scene component; main
// thread.
#pragma once

#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Text.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

class RevoZuriWildSymbolView : public KVSlotSymbolView {
public:
    // Editor values.
    platform::Ref<platform::Text> multiplierText;
    platform::Ref<platform::GameObject> stickyBackground;
    platform::AudioClipPtr wildSound;

    bool IsSticky() const { return _isSticky; }

    void Init(const SlotSymbolInstance& symbolInstance) override;
    void Init(const SlotSymbol* symbol) override;

    // The sticky background shown exactly when sticky; becoming (or staying) sticky plays the wild sound.
    void SetSticky(bool sticky);
    // "X{m}" shown for m of 2 or more; below 2 nothing changes.
    void ShowMultiplier(std::int32_t multiplier);

protected:
    void Awake() override;

private:
    void HideMultiplier();

    bool _isSticky = false;
};

}  // namespace game

// DaDadaDaraduvur's line wild, on the reels and as a sticky overlay above them: the symbol view with
// its drawn look, an "X3" badge with its multiplier, the background an overlay shows, the sound it
// plays when it sticks and the length of its fade-in. The badge is hidden whenever the view is
// disabled or bound again, so a reused reel view never shows a stale badge. A scene component; main
// thread.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "slots/engine/RoundResults.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

class NoMoreChrismtasWildSymbolView : public KVSlotSymbolView {
public:
    // The name the wild symbol's "overrideSymbolView" gives, under which the scene offers the template.
    static constexpr const char* TemplateName = "NoMoreChrismtasWildSymbolView";

    // Editor values.
    platform::Ref<platform::GameObject> multiplierContainer;
    platform::Ref<platform::Text> multiplierText;
    platform::Ref<platform::GameObject> symbolBackground;
    platform::AudioClipPtr stickySound;
    float fadeAnimationDuration = 0.3f;

    // The cell an overlay covers; (-1, -1) on the reels.
    SlotPosition SymbolPosition{-1, -1};

    // The look's picture, "X{value}" in the badge, and the badge shown.
    void SetVariant(const std::string& picture, std::int32_t value);
    void ShowBackground();
    bool BadgeShown() const;
    // Fully transparent, one cell in size, covering the cell; plays the sticky sound.
    void InitializeStickyWildSymbol(SlotPosition cell, float symbolWidth, float symbolHeight);
    platform::Tween EnterWithAnimation();

    void Init(const SlotSymbolInstance& symbolInstance) override;
    void Init(const SlotSymbol* symbol) override;

protected:
    void OnDisable() override;

private:
    void HideBadge();
};

}  // namespace game

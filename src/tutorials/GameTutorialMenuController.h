// The game tutorial's steps in the lobby. First visit: the slot list slides to its end and stops
// scrolling, the promotions picture hides, and the tutorial machine's quick-play tile gets the hint
// "TUTORIAL_TOOLTIP_1" (through TutorialHooks, when the tile is built). Second visit (the machine
// part done): the lobby darkens again and the tall slots tile gets "TUTORIAL_TOOLTIP_7"; its tap
// ends the tutorial and claims the completion reward. Without a running game tutorial the lobby is
// left untouched. A lobby component; main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/ScrollRect.h"
#include "ui/tutorial/TutorialComponent.h"

namespace game {

class SlotTile;
class TutorialsManager;

class GameTutorialMenuController : public platform::Component {
public:
    static constexpr float kFadeDelayShare = 0.4f;
    static constexpr double kScrollSeconds = 1;

    // Editor values.
    platform::Ref<platform::Button> slotsTallTile;
    platform::Ref<platform::RectTransform> mainMenuScrollContent;
    platform::Ref<platform::ScrollRect> mainMenuScrollRect;
    platform::Ref<platform::GameObject> mainMenuHeader;
    platform::Ref<platform::Canvas> menuCanvas;
    platform::Ref<platform::GameObject> adsTileImage;

    platform::Routine AssignTutorialSlotTile(platform::Ref<platform::GameObject> tile);
    void ScrollMainMenu();
    void FinishMenuTutorial();
    void HideTallSlotsTileHint();
    platform::Routine ShowTallSlotsTileHint();

    platform::Ref<TutorialComponent> TallTileMarker() const { return _tallTileMarker; }
    platform::Ref<TutorialComponent> SlotTileMarker() const { return _slotTileMarker; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine ScrollAfter(float delay);

    platform::Ref<TutorialComponent> _tallTileMarker;
    platform::Ref<TutorialComponent> _slotTileMarker;
    float _fadeDelay = 0.28f;
    bool _hookInstalled = false;
};

}  // namespace game

// The game tutorial's timings, in seconds of game time: the screen darkening's (inherited) and the
// delays before its hints. The scenes may set other values; these are the defaults.
#pragma once

#include "ui/tutorial/ScreenDarkeningTimersData.h"

namespace game {

class GameTutorialTimersData : public ScreenDarkeningTimersData {
public:
    // Before the lobby's tall slots tile shows its hint.
    float tallSlotsTileHighlightDelayTime = 2.2f;
    // Before the tutorial machine's quick-play tile shows its hint, and again before its tooltip moves.
    float smallSlotsTileHighlightDelayTime = 2.2f;
    // Before the machine's bet and back-button markers are added.
    float lateSlotTutorialComponentsInitDelayTime = 2.2f;
    // Before the first spin hint shows.
    float spinButtonHighlightDelayTime = 1.7f;
};

// The timings the tutorial's steps use: those of the scene's game tutorial, the defaults above where
// the scene's coordinator has none.
struct GameTutorialTimings {
    float screenFadeDurationTime;
    float screenFadeDelayTime;
    float tallSlotsTileHighlightDelayTime;
    float smallSlotsTileHighlightDelayTime;
    float lateSlotTutorialComponentsInitDelayTime;
    float spinButtonHighlightDelayTime;
};
GameTutorialTimings CurrentGameTutorialTimings();

}  // namespace game

/*
 * Picks the delays the tutorial steps wait on: the class defaults first, then whatever the scene's
 * coordinator supplies on top. The result is a plain copy, so a caller keeps the values it read
 * even if the scene's timers change afterwards.
 */
#include "tutorials/GameTutorialTimersData.h"

#include "ui/tutorial/TutorialsManager.h"

namespace game {

GameTutorialTimings CurrentGameTutorialTimings() {
    const GameTutorialTimersData defaults;
    // Filled by position, so the order must match the fields of GameTutorialTimings; all are
    // floats, and a swapped pair would still compile.
    GameTutorialTimings out{defaults.screenFadeDurationTime,
                            defaults.screenFadeDelayTime,
                            defaults.tallSlotsTileHighlightDelayTime,
                            defaults.smallSlotsTileHighlightDelayTime,
                            defaults.lateSlotTutorialComponentsInitDelayTime,
                            defaults.spinButtonHighlightDelayTime};
    auto* coordinator = TutorialsManager::instanceExists() ? TutorialsManager::instance() : nullptr;
    auto timers = coordinator && coordinator->gameTutorialManager ? coordinator->gameTutorialManager->TimersData()
                                                                   : platform::Ref<ScreenDarkeningTimersData>{};
    if (!timers) return out;
    out.screenFadeDurationTime = timers->screenFadeDurationTime;
    out.screenFadeDelayTime = timers->screenFadeDelayTime;
    // Timers of the base type carry only the two darkening values; the cast then gives null and
    // the hint delays keep their defaults, such as 2.2 and 1.7.
    if (auto* game = dynamic_cast<GameTutorialTimersData*>(timers.get())) {
        out.tallSlotsTileHighlightDelayTime = game->tallSlotsTileHighlightDelayTime;
        out.smallSlotsTileHighlightDelayTime = game->smallSlotsTileHighlightDelayTime;
        out.lateSlotTutorialComponentsInitDelayTime = game->lateSlotTutorialComponentsInitDelayTime;
        out.spinButtonHighlightDelayTime = game->spinButtonHighlightDelayTime;
    }
    return out;
}

}  // namespace game

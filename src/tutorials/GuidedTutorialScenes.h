// The quest-pass and stickers tutorials placed in the client's scenes: every scene's tutorial
// coordinator gets their managers, and each quest pass window its tour's dialog controller. Main
// thread only.
#pragma once

namespace game {

// Every tutorial coordinator built from now on carries the quest-pass tutorial's manager, and every
// quest pass window that starts its tour's steps.
void InstallQuestPassTutorial();
// Every tutorial coordinator built from now on carries the stickers tutorial's manager, and the
// album's pack views and results read the tutorial through it.
void InstallStickersTutorial();

}  // namespace game

// The tutorial coordinator every game scene carries (the lobby, each machine): built with a hidden
// skip button, the tutorials' balloon and pointing hand, and with the tutorial managers that the tutorial subsystem makes for the scene through
// TutorialProviders (none installed: a coordinator without tutorials, which answers "no tutorial" to
// every question). Main thread only.
#pragma once

#include <functional>

#include "platform/engine/GameObject.h"
#include "ui/tutorial/TutorialsManager.h"

namespace platform {
class Engine;
}

namespace game {

// An engine service: makers of the scene's tutorial managers, each under the given parent; an empty
// maker, or one that gives none, leaves that tutorial out.
class TutorialProviders {
public:
    explicit TutorialProviders(platform::Engine&) {}

    template <class T>
    using Maker = std::function<platform::Ref<T>(const platform::Ref<platform::GameObject>& parent)>;
    Maker<IGameTutorialManager> gameTutorialManager;
    Maker<IQuestPassTutorialManager> questPassTutorialManager;
    Maker<IStickersTutorialManager> stickersTutorialManager;

    static TutorialProviders& current();
};

// The coordinator under the scene's canvas, woken once its managers are in place.
platform::Ref<TutorialsManager> BuildTutorialsManager(const platform::Ref<platform::GameObject>& canvas);

}  // namespace game

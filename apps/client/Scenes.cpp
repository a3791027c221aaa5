#include "apps/client/Scenes.h"

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"

namespace client {
namespace {

// The first scene's only script for now: reports that the loop runs, then ends the program.
class Bootstrap : public platform::Component {
protected:
    void Start() override {
        platform::Log::Info("client: scene \"" + platform::Engine::Current().scenes().ActiveSceneName() +
                            "\" started at frame " + std::to_string(platform::Time::frameCount()));
    }
    void Update() override {
        if (++frames_ < 3) return;
        platform::Log::Info("client: nothing more to do yet; quitting");
        platform::Engine::Current().RequestQuit();
    }

private:
    int frames_ = 0;
};

}  // namespace

void RegisterScenes(platform::SceneManager& scenes) {
    scenes.Register(kFirstScene, [] { platform::GameObject::Create("GameInitialization")->AddComponent<Bootstrap>(); });
}

}  // namespace client

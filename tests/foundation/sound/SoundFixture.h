// An engine with its own preferences file and the recording audio service, and a sound controller
// started under a persistent root with a click sound and a default track.
#pragma once

#include <memory>

#include "foundation/sound/SoundController.h"
#include "platform/engine/Engine.h"
#include "platform/services/Audio.h"
#include "platform/services/Preferences.h"
#include "support/FrameDriver.h"
#include "support/TempDir.h"

namespace testsupport {

struct SoundWorld {
    SoundWorld() { frames.engine().SetService(prefs); }

    platform::Audio& audio() { return frames.engine().Service<platform::Audio>(); }

    // Creates the controller and runs the frame in which it starts.
    platform::Ref<game::SoundController> StartController() {
        auto root = platform::GameObject::Create("Managers");
        root->DontDestroyOnLoad();
        auto controller = platform::GameObject::Create("Sound", root)->AddComponent<game::SoundController>(click, menuTheme);
        frames.Tick();
        return controller;
    }

    void Load(const std::string& scene) {
        frames.engine().scenes().LoadScene(scene);
        frames.Tick();
    }

    FrameDriver frames;
    TempDir dir;
    std::shared_ptr<platform::Preferences> prefs = std::make_shared<platform::Preferences>(dir.path() / "prefs.json");
    platform::AudioClipPtr click = platform::MakeClip("click");
    platform::AudioClipPtr menuTheme = platform::MakeClip("menu_theme");
};

}  // namespace testsupport

// The skin and avatar tests' world: the shipped data folder and language files (English), a frame
// driver, a log capture, and the avatar cache emptied before and after.
#pragma once

#include <gtest/gtest.h>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Resources.h"
#include "startup/profile/RemotePlayerAvatarLoader.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

namespace profiletest {

class ProfileTest : public ::testing::Test {
protected:
    ProfileTest() {
        frames.engine().Service<platform::Resources>().SetRoot(KV_DATA_DIR);
        platform::GameObject::Create("I18n")->AddComponent<game::I18n>();
        game::RemotePlayerAvatarLoader::ClearCache();
    }
    ~ProfileTest() override {
        game::RemotePlayerAvatarLoader::ClearCache();
        game::GameData::Reset();
    }

    testsupport::LogCapture log;
    testsupport::FrameDriver frames;
};

}  // namespace profiletest

// An engine whose generator is a script the test fills, so every draw is forced and counted.
#pragma once

#include <memory>

#include "platform/services/Random.h"
#include "support/FrameDriver.h"

namespace testsupport {

struct ScriptedRandom {
    ScriptedRandom() { frames.engine().SetService(std::make_shared<platform::Random>(script)); }

    void UseSeed(std::uint64_t seed) {
        frames.engine().Service<platform::Random>().SetSource(std::make_shared<platform::SeededRandomSource>(seed));
    }

    FrameDriver frames;
    std::shared_ptr<platform::ScriptedRandomSource> script = std::make_shared<platform::ScriptedRandomSource>();
};

}  // namespace testsupport

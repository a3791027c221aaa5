// What the effect tests share: a frame driver, a log capture, a runner object for routines that the
// effects hand to their callers, and a clock that counts the seconds the ticks have advanced.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/services/Audio.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

namespace effectstest {

using platform::GameObject;
using platform::Ref;

inline platform::Routine Track(platform::Routine routine, bool& done) {
    co_await std::move(routine);
    done = true;
}

class EffectsTest : public ::testing::Test {
protected:
    static constexpr double kDt = testsupport::FrameDriver::kDefaultDelta;

    void Tick(int n = 1) {
        frames.Tick(n, kDt);
        elapsed += n * kDt;
    }
    void Advance(double seconds) {
        while (seconds > 1e-9) {
            Tick();
            seconds -= kDt;
        }
    }
    // Ticks until the predicate holds (at most `limit` seconds); the seconds it took.
    double TicksUntil(const std::function<bool()>& done, double limit = 30) {
        const double from = elapsed;
        while (!done() && elapsed - from < limit) Tick();
        return elapsed - from;
    }

    // Runs a routine an effect hands to its caller; done turns true when it ends.
    void Run(platform::Routine routine, bool& done) {
        if (!runner) runner = GameObject::Create("runner")->AddComponent<platform::Component>();
        runner->StartRoutine(Track(std::move(routine), done));
    }

    platform::Audio& Audio() { return frames.engine().Service<platform::Audio>(); }
    std::vector<std::string> InterfaceSoundsPlayed() {
        std::vector<std::string> out;
        for (const auto& s : Audio().oneShots())
            if (s.channel == platform::AudioChannel::InterfaceSounds) out.push_back(s.clip);
        return out;
    }
    // The clip's latest play.
    const platform::PlayedSound* Sound(const std::string& clip) {
        const auto& sounds = Audio().oneShots();
        for (auto it = sounds.rbegin(); it != sounds.rend(); ++it)
            if (it->clip == clip) return &*it;
        return nullptr;
    }

    testsupport::LogCapture log;
    testsupport::FrameDriver frames;
    Ref<platform::Component> runner;
    double elapsed = 0;
};

}  // namespace effectstest

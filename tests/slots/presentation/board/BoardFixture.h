// The standard board on a root canvas, bound to a controller over the shared test machine (bets 100,
// 200, 500 and 1000 at the player's level 10, 5000 from level 20), with taps and presses driven
// through the event system and time through the frame driver.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/EventSystem.h"
#include "slots/ControllerFixture.h"
#include "slots/presentation/board/KVSlotBoard.h"
#include "support/FrameDriver.h"
#include "support/UiTestScene.h"

namespace boardtest {

class BoardTest : public slotstest::ControllerTest {
protected:
    BoardTest() {
        canvas = uitest::CanvasAt("Canvas", 0);
        board = game::KVSlotBoard::Build(canvas->gameObject().ref());
    }

    // The controller with the player's coins, its first frame run, then bound to the board.
    slotstest::TestMachineController& Bind(std::int64_t coins = 1'000'000) {
        auto& c = Make(coins);
        board.binder->Bind(c);
        frames.Tick();
        return c;
    }

    static platform::Vector2 CentreOf(const platform::GameObject& object) {
        auto rect = object.GetComponent<platform::RectTransform>();
        return rect ? rect->WorldRect().center() : platform::Vector2{};
    }
    void Tap(const platform::GameObject& object) {
        platform::EventSystem::current().Tap(CentreOf(object));
        frames.Tick();
    }
    void LongPress(const platform::GameObject& object, double seconds = 1.6) {
        platform::EventSystem::current().Press(CentreOf(object));
        frames.Advance(seconds);
        platform::EventSystem::current().Release();
        frames.Tick();
    }
    int Played(const std::string& clip) const {
        int n = 0;
        for (const auto& shot : frames.engine().Service<platform::Audio>().oneShots()) n += shot.clip == clip;
        return n;
    }
    std::string BetText() const { return board.betScreen->currentBetText->text(); }
    bool IncreaseOn() const { return board.betScreen->IncreaseBetButton()->Interactable(); }
    bool DecreaseOn() const { return board.betScreen->DecreaseBetButton()->Interactable(); }

    mutable testsupport::FrameDriver frames;
    platform::Ref<platform::Canvas> canvas;
    game::KVSlotBoard board;
};

}  // namespace boardtest

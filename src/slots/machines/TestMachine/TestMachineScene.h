// The test machine's scene "TestMachine", built in code: the interface layers, five standard reels of
// three rows, the pay-line presenter (with its line drawer, dimming the other symbols) and the scatter
// presenter, the standard stop sequence with an overlay per reel, the overlay templates (free spins,
// level-up, big win, compass), and the machine's controller and UI over data/slots/test_machine.json.
// The scene's root component owns the machine's data and controller for the scene's life and starts
// the controller on the first frame. Without its configuration the scene logs the error and shows the
// critical error instead of a machine.
// The standard bottom board lies over the bottom of the screen, bound to the controller.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/TestMachine/TestMachineController.h"
#include "slots/machines/TestMachine/TestMachineSlotUI.h"
#include "slots/presentation/board/KVSlotBoard.h"

namespace game {

inline constexpr const char* kTestMachineSceneName = "TestMachine";

class TestMachineScene : public platform::Component {
public:
    // What the machine needs for the scene's life.
    struct Machine {
        SlotMachineData data;
        GlobalSlotsData global;
        std::unique_ptr<RandomSymbolsProvider> baseProvider;
        std::unique_ptr<RandomSymbolsProvider> freeSpinsProvider;
        std::unique_ptr<KVSlotLineHitChecker> hitChecker;
        std::unique_ptr<ISlotStoreOffers> store;
        std::unique_ptr<ISlotDialogs> dialogs;
        std::unique_ptr<TestMachineController> controller;
    };

    explicit TestMachineScene(std::unique_ptr<Machine> machine) : _machine(std::move(machine)) {}

    TestMachineController& Controller() const { return *_machine->controller; }
    const Machine& machine() const { return *_machine; }
    platform::Ref<TestMachineSlotUI> SlotUI;
    KVSlotBoard Board;

protected:
    void Start() override;

private:
    std::unique_ptr<Machine> _machine;
};

// Registers "TestMachine" unless a scene of that name is registered already.
void RegisterTestMachineScene(platform::SceneManager& scenes);
void BuildTestMachineScene();

}  // namespace game

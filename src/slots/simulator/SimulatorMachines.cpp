/*
 * Keeps a table from machine name to the factory that builds that machine, filled with the
 * built-in entries on first use and open to additions while the program runs. SlotSimulator::Run
 * looks a name up once, turns the same name into a configuration path, and hands its copy of the
 * factory to the workers. The table has its own mutex, held for the length of one call, so callers
 * work on copies and never on the map itself. A second, unrelated mutex is handed out to callers,
 * who hold it while they build or destroy a machine.
 */
#include "slots/simulator/SimulatorMachines.h"

#include <map>
#include <mutex>

#include "slots/machines/Classic/ClassicSimulatedMachine.h"
#include "slots/machines/DeredAdoriridure/DeredAdoriridureSimulatedMachine.h"
#include "slots/machines/DeveverEdezur/DeveverEdezurSimulatedMachine.h"
#include "slots/machines/DodozOvov/DodozOvovSimulatedMachine.h"
#include "slots/machines/DadedeDurevidu/DadedeDureviduSimulatedMachine.h"
#include "slots/machines/VadadAvezurev/VadadAvezurevSimulatedMachine.h"
#include "slots/machines/Zer81/Zer81SimulatedMachine.h"
#include "slots/machines/ReravuDorezi/ReravuDoreziSimulatedMachine.h"
#include "slots/machines/VivevArerez/VivevArerezSimulatedMachine.h"
#include "slots/machines/RevoZuri/RevoZuriSimulatedMachine.h"
#include "slots/machines/RaduvOzud/RaduvOzudSimulatedMachine.h"
#include "slots/machines/ZazidoDuRuvav/ZazidoDuRuvavSimulatedMachine.h"
#include "slots/machines/DuzuzuzEzazav/DuzuzuzEzazavSimulatedMachine.h"
#include "slots/machines/TestCascade/TestCascadeSimulatedMachine.h"
#include "slots/machines/RoviraveVovurera/RoviraveVovureraSimulatedMachine.h"
#include "slots/machines/DuzeDovori/DuzeDovoriSimulatedMachine.h"
#include "slots/machines/ZazavedUdurer/ZazavedUdurerSimulatedMachine.h"
#include "slots/machines/ZiviVizori/ZiviVizoriSimulatedMachine.h"
#include "slots/machines/ZuDeruvuzaDarezi/ZuDeruvuzaDareziSimulatedMachine.h"
#include "slots/machines/RezudUzurOzivo/RezudUzurOzivoSimulatedMachine.h"
#include "slots/machines/Dizad/DizadSimulatedMachine.h"
#include "slots/machines/RovovAvivarud/RovovAvivarudSimulatedMachine.h"
#include "slots/machines/Rozoz27/Rozoz27SimulatedMachine.h"
#include "slots/machines/Quillon/QuillonSimulatedMachine.h"
#include "slots/machines/VerureviVizoriz/VerureviVizorizSimulatedMachine.h"
#include "slots/machines/DaDadaDaraduvur/DaDadaDaraduvurSimulatedMachine.h"
#include "slots/machines/Varnhold/VarnholdSimulatedMachine.h"
#include "slots/machines/Ruvudevuv/RuvudevuvSimulatedMachine.h"
#include "slots/machines/ZodiDovuVadozar/ZodiDovuVadozarSimulatedMachine.h"
#include "slots/machines/DidovErU/DidovErUSimulatedMachine.h"
#include "slots/machines/DozeZoDiduzar/DozeZoDiduzarSimulatedMachine.h"
#include "slots/machines/RoviraveVovureraAnubis/RoviraveVovureraAnubisSimulatedMachine.h"
#include "slots/machines/Brumbly/BrumblySimulatedMachine.h"
#include "slots/machines/Duduzuv/DuduzuvSimulatedMachine.h"
#include "slots/machines/ZidezirOziz/ZidezirOzizSimulatedMachine.h"
#include "slots/machines/RodAzudedi/RodAzudediSimulatedMachine.h"
#include "slots/machines/VudiraDadurude/VudiraDadurudeSimulatedMachine.h"
#include "slots/machines/RivaDera/RivaDeraSimulatedMachine.h"
#include "slots/machines/BookOfX/BookOfXSimulatedMachine.h"
#include "slots/machines/BookOfX/ZevaReRivadavad/ZevaReRivadavadSimulatedMachine.h"
#include "slots/machines/Vaultix/VaultixSimulatedMachine.h"
#include "slots/machines/ZedadodaRodaduzev/ZedadodaRodaduzevSimulatedMachine.h"
#include "slots/machines/RovudoraDirOrezader/RovudoraDirOrezaderSimulatedMachine.h"
#include "slots/simulator/PlainSimulatedMachine.h"

namespace game {
namespace {

// Each key has to equal the base name of the machine's JSON file, since ConfigFile builds the path
// from it, and lookups match it exactly, case included. Two names may share a factory: "didoveru"
// and "rererurovizizadi" both use MakeDidovErUSimulatedMachine, which is then given
// slots/didoveru.json or slots/rererurovizizadi.json.
std::map<std::string, SimulatedMachineFactory> BuiltInMachines() {
    // A map built from a list keeps the first of two equal keys and drops the later one without an
    // error, so a new line needs a name not used above or below it.
    return {
        {"classic", &MakeClassicSimulatedMachine},
        {"deredadoriridure", &MakeDeredAdoriridureSimulatedMachine},
        {"deveveredezur", &MakeDeveverEdezurSimulatedMachine},
        {"dodozovov", &MakeDodozOvovSimulatedMachine},
        {"reravudorezi", &MakeReravuDoreziSimulatedMachine},
        {"revozuri", &MakeRevoZuriSimulatedMachine},
        {"roviravevovurera", &MakeRoviraveVovureraSimulatedMachine},
        {"test_machine", &PlainSimulatedMachine::Make},
        {"test_cascade", &MakeTestCascadeSimulatedMachine},
        {"vivevarerez", &MakeVivevArerezSimulatedMachine},
        {"zazavedudurer", &MakeZazavedUdurerSimulatedMachine},
        {"vadadavezurev", &MakeVadadAvezurevSimulatedMachine},
        {"zer81", &MakeZer81SimulatedMachine},
        {"zivivizori", &MakeZiviVizoriSimulatedMachine},
        {"zuderuvuzadarezi", &MakeZuDeruvuzaDareziSimulatedMachine},
        {"dadededurevidu", &MakeDadedeDureviduSimulatedMachine},
        {"duzedovori", &MakeDuzeDovoriSimulatedMachine},
        {"rezuduzurozivo", &MakeRezudUzurOzivoSimulatedMachine},
        {"dizad", &MakeDizadSimulatedMachine},
        {"rovovavivarud", &MakeRovovAvivarudSimulatedMachine},
        {"rozoz27", &MakeRozoz27SimulatedMachine},
        {"quillon", &MakeQuillonSimulatedMachine},
        {"raduvozud", &MakeRaduvOzudSimulatedMachine},
        {"zazidoduruvav", &MakeZazidoDuRuvavSimulatedMachine},
        {"verurevivizoriz", &MakeVerureviVizorizSimulatedMachine},
        {"dadadadaraduvur", &MakeDaDadaDaraduvurSimulatedMachine},
        {"duzuzuzezazav", &MakeDuzuzuzEzazavSimulatedMachine},
        {"varnhold", &MakeVarnholdSimulatedMachine},
        {"ruvudevuv", &MakeRuvudevuvSimulatedMachine},
        {"zodidovuvadozar", &MakeZodiDovuVadozarSimulatedMachine},
        {"didoveru", &MakeDidovErUSimulatedMachine},
        {"rererurovizizadi", &MakeDidovErUSimulatedMachine},
        {"dozezodiduzar", &MakeDozeZoDiduzarSimulatedMachine},
        {"roviravevovureraanubis", &MakeRoviraveVovureraAnubisSimulatedMachine},
        {"brumbly", &MakeBrumblySimulatedMachine},
        {"duduzuv", &MakeDuduzuvSimulatedMachine},
        {"zideziroziz", &MakeZidezirOzizSimulatedMachine},
        {"rodazudedi", &MakeRodAzudediSimulatedMachine},
        {"vudiradadurude", &MakeVudiraDadurudeSimulatedMachine},
        {"rivadera", &MakeRivaDeraSimulatedMachine},
        {"bookofx", &MakeBookOfXSimulatedMachine},
        {"zevarerivadavad", &MakeZevaReRivadavadSimulatedMachine},
        {"vaultix", &MakeVaultixSimulatedMachine},
        {"zedadodarodaduzev", &MakeZedadodaRodaduzevSimulatedMachine},
        {"rovudoradirorezader", &MakeRovudoraDirOrezaderSimulatedMachine},
    };
}

// The map and the lock that guards it, kept together so that whoever reaches the map has the mutex
// at hand.
struct Registry {
    std::mutex mutex;
    // Filled while the registry is constructed, before another thread can see it, so this step
    // needs no lock.
    std::map<std::string, SimulatedMachineFactory> machines = BuiltInMachines();
};

// Built on the first call, which the language makes safe between threads. A registration made from
// another file's static initializer therefore finds the built-in entries already there, whatever
// the order in which files are initialized.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

// Replacing a name changes what later Find calls return. A run that has already fetched its
// factory goes on with the old one, because it holds a copy.
void SimulatorMachines::Register(const std::string& name, SimulatedMachineFactory factory) {
    auto& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    registry.machines[name] = std::move(factory);
}

// Returns a copy made under the lock, so the caller can run the factory after the lock is gone,
// even while another thread replaces the entry.
std::optional<SimulatedMachineFactory> SimulatorMachines::Find(const std::string& name) {
    auto& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    const auto found = registry.machines.find(name);
    // An unknown name is an ordinary result, not an exception; SlotSimulator::Run turns it into an
    // error that lists the known names.
    if (found == registry.machines.end()) return std::nullopt;
    return found->second;
}

// The order comes from the map's keys, compared character by character: "test_cascade" comes
// before "test_machine". The list is a snapshot, and a later Register does not change it.
std::vector<std::string> SimulatorMachines::Names() {
    auto& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    std::vector<std::string> names;
    for (const auto& [name, factory] : registry.machines) names.push_back(name);
    return names;
}

// Pure text, with no check that the name is registered or the file exists: "classic" gives
// "slots/classic.json", relative to the resources' root. SlotSimulator::Run tests for the file
// itself before it starts a worker.
std::string SimulatorMachines::ConfigFile(const std::string& name) { return "slots/" + name + ".json"; }

// Separate from the registry's mutex, so names can still be looked up while a slow factory runs.
// It is not recursive: code that holds it must not destroy a MachineHolder, whose destructor locks
// it again and would block forever.
std::mutex& SimulatorMachines::LifeMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace game

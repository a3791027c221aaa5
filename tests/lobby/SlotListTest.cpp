// Entering the lobby fetches the slot list: what the request carries, which machines the lobby shows
// and in which order, the lookups by slot id, and the lists the lobby cannot use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "lobby/LobbyFixture.h"
#include "lobby/LobbyScenes.h"
#include "platform/services/Resources.h"
#include "lobby/slots/SlotsDataSource.h"
#include "ui/dialogs/ConnectionErrorWindow.h"
#include "ui/loading/LoadingScreenManager.h"

using namespace game;
using testsupport::Reply;

namespace lobbytest {

class SlotList : public LobbyTest {};

// A, B, C, D exist on both sides; 99 only on the server and 6 only in the client.
TEST_F(SlotList, KeepsTheMachinesBothSidesKnowInDisplayOrderAndAsksWithTheRemoteVariant) {
    remoteConfig().SetServerValues(std::map<std::string, std::string>{{"slot_list_variant", "7"}});
    SignIn();
    UseMachines({Machine(1, "A"), Machine(2, "B"), Machine(3, "C"), Machine(4, "D"), Machine(6, "E")});
    ServeSlotList(SlotListJson({SlotJson(1, true, 10, 2), SlotJson(2, false, 1), SlotJson(99, true, 1),
                                SlotJson(3, true, 10, 1), SlotJson(4, true, 1)}));
    EnterLobby();

    std::vector<std::string> lists;
    for (const auto& request : server.Requests())
        if (request.path == "/rest/slot/list") lists.push_back(request.target);
    EXPECT_EQ(lists, std::vector<std::string>{"/rest/slot/list?variant=7"});
    EXPECT_FALSE(LoadingScreenManager::IsShown());
    EXPECT_EQ(Ids(SlotsDataSource::AllSlotsData()), (std::vector<std::int32_t>{4, 3, 1, 2}));
    EXPECT_EQ(ShownIds(*AllSlots()), (std::vector<std::int32_t>{4, 3, 1, 2}));
    EXPECT_EQ(AllSlots()->Tiles().size(), 4u) << "no tile for a machine the client lacks";
    EXPECT_EQ(AllSlots()->Tiles()[0]->gameObject().name(), "004_D");

    // Every machine handed out carries the server's description of the latest list.
    for (const auto& slot : SlotsDataSource::AllSlotsData()) EXPECT_TRUE(slot.SlotInfo) << slot.id;
    ASSERT_TRUE(SlotsDataSource::GetSlotDataById(6));
    EXPECT_FALSE(SlotsDataSource::GetSlotDataById(6)->SlotInfo) << "local, but not listed";
    EXPECT_FALSE(SlotsDataSource::GetSlotDataById(99));
    ASSERT_TRUE(SlotsDataSource::GetSlotInfoById(99));
    EXPECT_FALSE(SlotsDataSource::GetSlotInfoById(6));
}

// No answer, an error answer and a list that names a machine twice all end in the connection error,
// and the lobby keeps no list.
TEST_F(SlotList, AListThatCannotBeHadEndsInTheConnectionError) {
    struct Case {
        const char* name;
        Reply reply;
    };
    const Case cases[] = {
        {"server error", Reply::Status(500, R"({"message":"down","hash":"h"})")},
        {"dropped connection", Reply::Drop()},
        {"repeated slot id", Reply::Ok(SlotListJson({SlotJson(1, true), SlotJson(2, true), SlotJson(1, false)}))},
    };
    SignIn();
    UseMachines({Machine(1, "A"), Machine(2, "B")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.On("GET", "/rest/slot/list", c.reply);
        EnterLobby();
        ASSERT_TRUE(CriticalErrorShown());
        auto window = frames.engine().FindObjectsOfType<ConnectionErrorWindow>()[0];
        EXPECT_EQ(window->message->text(), "Could not connect to the game server. Check your connection and try again.");
        EXPECT_TRUE(SlotsDataSource::AllSlotsData().empty());
        EXPECT_TRUE(ShownIds(*AllSlots()).empty());
    }
}

// The build's machines come from data/slots/: a machine file that cannot be read is logged and left
// out, the others stay.
TEST_F(SlotList, TheBuildsMachinesAreThoseWhoseFilesCanBeRead) {
    std::filesystem::create_directories(dir.path() / "slots");
    std::ofstream(dir.path() / "slots" / "global_slots.json")
        << R"({"bets":[{"value":100,"requiredLevel":1}],"slots":["slots/broken.json","slots/test_machine.json"],)"
        << R"("tutorialSlot":"slots/test_machine.json"})";
    std::ofstream(dir.path() / "slots" / "broken.json") << R"({"slotData":{"id":77}})";
    const auto global = LoadSlotsData(frames.engine().Service<platform::Resources>());
    ASSERT_EQ(global.slots.size(), 1u);
    EXPECT_EQ(global.slots[0].id, 9001);
    ASSERT_TRUE(global.TutorialSlot());
    EXPECT_EQ(global.Bets().size(), 1u);
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Exception, "slots/broken.json"));
}

// Would catch the developers' test machines lost to the client or taken for players' machines: the
// shipped file keeps them (the test machine and the test cascade) after the players' machines, so a
// lobby offers them only when its server lists them (the stand-in server does only when asked, see
// the server's and the client's tests); the tutorial is played on Classic.
TEST_F(SlotList, TheShippedLobbyKnowsTheTestMachinesLast) {
    const auto global = LoadSlotsData(frames.engine().Service<platform::Resources>());
    ASSERT_GE(global.slots.size(), 3u);
    EXPECT_EQ(global.slots[global.slots.size() - 2].id, 9001);
    EXPECT_EQ(global.slots.back().id, 9003);
    ASSERT_TRUE(global.TutorialSlot());
    EXPECT_EQ(global.TutorialSlot()->id, 3);
}

}  // namespace lobbytest

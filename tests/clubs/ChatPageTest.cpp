// The club chat page over a real notifications socket and a loopback game server, on the frame clock:
// its cells against the data source's batches, the pending cells and their echoes, the send filter,
// the banner and the send button against the socket's states, the switch, the escaping of what
// players typed, and the time texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clubs/ChatFixture.h"
#include "clubs/chat/ChatPage.h"
#include "platform/services/Device.h"
#include "support/UiTestScene.h"

using namespace chattest;
using platform::LogLevel;
using platform::Ref;
using testsupport::Reply;

namespace {

constexpr std::int64_t kMay5 = 1'777'975'200'000;  // 2026-05-05 10:00 UTC

// The window's side of the chat tab, recorded.
class TabHost : public platform::Component, public IChatTabHost {
public:
    int dots = 0;
    std::int32_t avatarId = -1;
    std::string title;
    void ShowChatNotificationDot() override { ++dots; }
    void UpdateChatButtonIcon(std::int32_t id, const std::optional<ClubLeagueKey>&) override { avatarId = id; }
    void UpdateChatButtonText(const std::string& text) override { title = text; }
};

class ChatPageTest : public ChatFixture {
protected:
    ChatPageTest() {
        Profile().id = 17;
        Profile().nick.SetValue("Me");
        frames.engine().Service<platform::Device>().SetUtcOffsetMinutes(120);
    }
    // A member's page over the history answer, with the socket open and the history shown.
    void OpenPage(const std::vector<std::string>& history, bool waitForHistory = true) {
        SetOwnClub(7);
        server.On("GET", kHistoryPath, Reply::Ok(List({ChannelJson("c7", history)})));
        StartChat();
        OpenPageOnly();
        if (waitForHistory) TickStillUntil([&] { return page->InitialDataLoaded(); }, "the history shown");
        frames.Tick();
    }
    void OpenPageOnly() {
        auto canvas = uitest::CanvasAt("Canvas", 10);
        auto window = uitest::Panel("Window", canvas->gameObject().ref(), {0, 0, 1920, 1080});
        host = window->AddComponent<TabHost>();
        page = BuildChatPage(window);
        frames.Tick();
    }
    // Pushes the envelope and waits until the data source has published it (the page hears it too).
    void Receive(const std::vector<std::string>& messages) {
        PushAndWait(Envelope("NEW_MESSAGE", List(messages)), batches.size() + 1);
        frames.Tick();
    }
    void Send(const std::string& text) {
        page->inputField->Type(text);
        ASSERT_TRUE(Click(page->sendButton)) << "send refused for " << text;
        frames.Tick();
    }
    std::vector<std::string> CellTexts() const {
        std::vector<std::string> texts;
        for (const auto& cell : page->Cells()) texts.push_back(cell.messageData.message + (cell.pending ? "*" : ""));
        return texts;
    }
    // The message view the list shows for the index, or none.
    Ref<ChatMessageView> ShownMessage(int index) const {
        auto row = page->messageList->RowAt(index);
        if (!row) return {};
        auto views = row->GetComponentsInChildren<ChatMessageView>();
        return views.empty() ? Ref<ChatMessageView>{} : views.front();
    }
    std::size_t SentFrames() const {
        std::size_t count = 0;
        for (const auto& frame : ws.Frames())
            if (frame.find("NEW_MESSAGE") != std::string::npos) ++count;
        return count;
    }

    Ref<TabHost> host;
    Ref<ChatController> page;
};

}  // namespace

// Catches a history shown out of order, a cell added twice for a repeated id, a message of another
// channel taken in, and the tab left without its club.
TEST_F(ChatPageTest, ShowsTheHistoryAndAddsOneCellPerNewIdInTimeOrder) {
    OpenPage({MessageJson(1, "first", 5, kMay5), MessageJson(2, "Ann joined", 0, kMay5 + 1000)});
    EXPECT_EQ(host->avatarId, 2);
    EXPECT_EQ(host->title, "Mine");
    EXPECT_EQ(CellTexts(), (std::vector<std::string>{"first", "Ann joined"}));
    EXPECT_TRUE(page->sendButton->IsInteractable());
    EXPECT_FALSE(page->loadingIndicator->activeSelf());
    Receive({MessageJson(1, "first", 5, kMay5), MessageJson(3, "earlier", 6, kMay5 - 1000),
             MessageJson(4, "elsewhere", 6, kMay5 + 5, "c8")});
    EXPECT_EQ(CellTexts(), (std::vector<std::string>{"earlier", "first", "Ann joined"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "This message does not belong to currently selected channel. Current "
                                              "channel id: c7, message channel: c8, message id: 4"));
    EXPECT_FALSE(ChatDataSource::NewMessagesAvailable());  // an open page has read them
    // Every cell was measured, and the list shows them all.
    for (const auto& cell : page->Cells()) EXPECT_GT(cell.cellSize, 0);
    EXPECT_EQ(page->messageList->VisibleRange(), (std::pair<int, int>{0, 3}));
}

// Catches an echo that replaces the wrong pending cell (the first one, whatever its text), an own
// message from another device taking a pending cell's place or added, and the pending look.
TEST_F(ChatPageTest, EchoesReplaceThePendingCellsWithTheirTextInOrder) {
    OpenPage({MessageJson(1, "first", 5, kMay5)});
    Send("one");
    EXPECT_FALSE(page->sendButton->IsInteractable());
    auto pendingView = ShownMessage(1);
    ASSERT_TRUE(pendingView);
    EXPECT_EQ(pendingView->timeText->text(), "Sending...");
    EXPECT_FLOAT_EQ(pendingView->messageContent->alpha(), 0.5f);
    EXPECT_EQ(page->inputField->text(), "");
    ASSERT_TRUE(ws.WaitForFrames(1));
    EXPECT_NE(ws.Frames().back().find(R"(\"message\":\"one\",\"channelId\":\"c7\")"), std::string::npos) << ws.Frames().back();
    frames.Advance(ChatController::kEchoWaitSeconds);  // no echo yet: the bound lets the next one go
    EXPECT_TRUE(page->sendButton->IsInteractable());
    Send("two");
    EXPECT_EQ(CellTexts(), (std::vector<std::string>{"first", "one*", "two*"}));
    // Sent from elsewhere: no pending cell has its text, so it is skipped.
    Receive({MessageJson(40, "from my phone", 17, kMay5 + 10)});
    Receive({MessageJson(42, "two", 17, kMay5 + 30)});
    EXPECT_EQ(CellTexts(), (std::vector<std::string>{"first", "one*", "two"}));
    Receive({MessageJson(41, "one", 17, kMay5 + 20)});
    EXPECT_EQ(CellTexts(), (std::vector<std::string>{"first", "one", "two"}));
    EXPECT_EQ(page->Cells()[1].messageData.id, 41);
    auto echoed = ShownMessage(1);
    ASSERT_TRUE(echoed);
    EXPECT_EQ(echoed->timeText->text(), "05 May 12:00");
    EXPECT_FLOAT_EQ(echoed->messageContent->alpha(), 1.0f);
    EXPECT_TRUE(page->sendButton->IsInteractable());
    // A change of language redraws the open page.
    Send("three");
    StartLocalisation();  // the scene's own localisation component, which the languages window calls
    frames.Tick();
    I18n::instance()->SelectLanguage(Language::pl);
    frames.Tick();
    EXPECT_EQ(ShownMessage(1)->timeText->text(), "05 maja 12:00");
    EXPECT_EQ(ShownMessage(3)->timeText->text(), "Wysyłanie...");
}

// Catches pictographs or broken bytes sent, a blank message sent, and the filter cutting what stays.
TEST_F(ChatPageTest, TheSendFilterKeepsOnlyCharactersUpToU024F) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"hello", "hello"},
        {"Zażółć gęślą jaźń", "Zażółć gęślą jaźń"},
        {"\xF0\x9F\x98\x80\xF0\x9F\x8E\xB0", ""},      // pictographs only
        {"ok \xF0\x9F\x98\x80!", "ok !"},              // one in the middle
        {"\xC9\x8F\xC9\x90", "\xC9\x8F"},              // U+024F stays, U+0250 goes
        {"a\xFF" "b\xC3", "ab"},                       // stray and cut-off bytes
        {"\xC0\xAF" "x", "x"},                         // an overlong form
        {"\xE2\x82\xAC 5", " 5"},                      // the euro sign lies above the range
    };
    for (const auto& c : cases) EXPECT_EQ(FilterChatText(c.typed), c.kept) << c.typed;

    OpenPage({});
    page->inputField->Type("\xF0\x9F\x98\x80\xF0\x9F\x98\x80");
    ASSERT_TRUE(Click(page->sendButton));
    page->inputField->Type("   ");
    ASSERT_TRUE(Click(page->sendButton));
    frames.Tick(3);
    EXPECT_EQ(SentFrames(), 0u);
    EXPECT_TRUE(page->Cells().empty());
    EXPECT_TRUE(page->sendButton->IsInteractable());
}

// Catches a send button left on while the socket is down, a banner that does not follow the states,
// and a lost send not let go by the reconnection.
TEST_F(ChatPageTest, TheBannerAndTheSendButtonFollowTheSocketsState) {
    ws.RefuseNextHandshakes(1);
    SetOwnClub(7);
    server.On("GET", kHistoryPath, Reply::Ok(List({ChannelJson("c7", {})})));
    auto root = platform::GameObject::Create("ChatManagers");
    root->AddComponent<UniversalWebSocketManager>();
    AddChatManagers(root);
    OpenPageOnly();
    // What the page shows at each state (the page hears each state before this recorder does).
    struct Seen {
        SocketConnectionState state;
        bool banner;
        std::string text;
        bool send;
        bool lostColour;
    };
    std::vector<Seen> seen;
    UniversalWebSocketManager::ConnectionState()->Subscribe([&](SocketConnectionState state) {
        const auto& cloud = *page->stateCloud;
        seen.push_back({state, cloud.gameObject().activeSelf(), cloud.messageText->text(), page->sendButton->IsInteractable(),
                        cloud.background->color() == cloud.disconnectedStateBackgroundColor});
    });
    TickStillUntil([&] { return page->InitialDataLoaded(); }, "the history");
    TickUntil([&] { return ws.OpenConnections() == 1 && !seen.empty() && seen.back().state == SocketConnectionState::CONNECTED; },
              "the reconnection");
    ASSERT_GE(seen.size(), 4u);
    EXPECT_TRUE(seen[0].banner);
    EXPECT_EQ(seen[0].text, "Connecting...");
    EXPECT_FALSE(seen[0].lostColour);
    EXPECT_EQ(seen[1].state, SocketConnectionState::ERROR_DISCONNECTED);
    EXPECT_TRUE(seen[1].banner);
    EXPECT_EQ(seen[1].text, "Cannot connect to the chat server");
    EXPECT_TRUE(seen[1].lostColour);
    for (std::size_t i = 0; i + 1 < seen.size(); ++i) EXPECT_FALSE(seen[i].send) << i;
    EXPECT_FALSE(seen.back().banner);
    EXPECT_TRUE(page->sendButton->IsInteractable());  // connected, and the history in (in either order)

    Send("lost");
    EXPECT_FALSE(page->sendButton->IsInteractable());
    seen.clear();
    ws.DropAll();
    TickUntil([&] { return !seen.empty() && seen.back().state == SocketConnectionState::CONNECTED; }, "reconnected");
    EXPECT_EQ(seen.front().state, SocketConnectionState::ERROR_DISCONNECTED);
    EXPECT_FALSE(seen.front().send);
    EXPECT_TRUE(page->sendButton->IsInteractable());  // the reconnection lets the next message go
    EXPECT_EQ(CellTexts(), (std::vector<std::string>{"lost*"}));
}

// Catches tags that players typed read as markup, in messages, nicknames, system lines and the tab.
TEST_F(ChatPageTest, WhatPlayersTypedIsShownAsTyped) {
    Profile().club = Club::Parse(clubstest::ClubJson(7, "<b>Bold</b>", 3));
    GameData::User()->ClubMemberRole = ClubMemberRoleResponse{ClubMemberRole::MEMBER, false, false, false, false};
    server.On("GET", kHistoryPath,
              Reply::Ok(List({ChannelJson("c7", {R"({"id":1,"message":"<color=red>hi</color>","timestamp":5,"channelId":"c7",)"
                                                 R"("sender":{"userId":5,"username":"<i>Eve</i>"}})",
                                                 MessageJson(2, "<size=90>Bob</size> joined", 0, 6)})})));
    StartChat();
    OpenPageOnly();
    TickStillUntil([&] { return page->InitialDataLoaded(); }, "the history");
    frames.Tick();
    auto view = ShownMessage(0);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->messageText->parsedText(), "<color=red>hi</color>");
    EXPECT_EQ(view->nicknameText->parsedText(), "<i>Eve</i>");
    auto line = page->messageList->RowAt(1)->GetComponentsInChildren<ChatSystemInfoMessage>();
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0]->messageText->parsedText(), "<size=90>Bob</size> joined");
    platform::Text tab;
    tab.SetText(host->title);
    EXPECT_EQ(tab.parsedText(), "<b>Bold</b>");
}

// Catches the switch's notice missing or filtered, system messages shown while hidden, the choice not
// stored, and a notice shown before the history.
TEST_F(ChatPageTest, TheSwitchHidesLaterSystemMessagesAndSaysSo) {
    SetOwnClub(7);
    server.On("GET", kHistoryPath, Reply::Ok(List({ChannelJson("c7", {MessageJson(1, "Ann joined", 0, kMay5)})})).DelayedBy(std::chrono::milliseconds(400)));
    StartChat();
    OpenPageOnly();
    Click(page->systemMessagesSwitch->systemMessagesButton);  // before the history: stored, no notice
    EXPECT_FALSE(ChatDataSource::GetSystemMessagesAvailability());
    EXPECT_EQ(page->systemMessagesSwitch->systemMessagesOptionImage->sprite(), "Chat/switch_off");
    TickStillUntil([&] { return page->InitialDataLoaded(); }, "the history");
    frames.Tick();
    EXPECT_TRUE(CellTexts().empty());
    Click(page->systemMessagesSwitch->systemMessagesButton);
    Receive({MessageJson(2, "Bob joined", 0, kMay5 + 10)});
    EXPECT_EQ(CellTexts(), (std::vector<std::string>{"System messages are shown", "Bob joined"}));
    Click(page->systemMessagesSwitch->systemMessagesButton);
    Receive({MessageJson(3, "Eve joined", 0, kMay5 + 20), MessageJson(4, "hi", 5, kMay5 + 30)});
    EXPECT_EQ(CellTexts(), (std::vector<std::string>{"System messages are shown", "Bob joined", "System messages are hidden", "hi"}));
}

// Catches the avatar or nickname repeated down a run of one sender's messages, or the time shown
// before its end.
TEST_F(ChatPageTest, ARunOfOneSendersMessagesShowsTheWriterFirstAndTheTimeLast) {
    OpenPage({MessageJson(1, "a", 5, kMay5), MessageJson(2, "b", 5, kMay5 + 1), MessageJson(3, "c", 5, kMay5 + 2),
              MessageJson(4, "d", 6, kMay5 + 3)});
    struct Expected {
        bool user, time;
    };
    const Expected expected[] = {{true, false}, {false, false}, {false, true}, {true, true}};
    for (int i = 0; i < 4; ++i) {
        auto view = ShownMessage(i);
        ASSERT_TRUE(view) << i;
        EXPECT_EQ(view->nicknameText->gameObject().activeSelf(), expected[i].user) << i;
        EXPECT_EQ(view->avatar->gameObject().activeSelf(), expected[i].user) << i;
        EXPECT_EQ(view->timeText->gameObject().activeSelf(), expected[i].time) << i;
    }
    EXPECT_LT(page->Cells()[1].cellSize, page->Cells()[0].cellSize);
}

// Catches a removal from another channel obeyed, and batches taken after the player's own removal.
TEST_F(ChatPageTest, AfterTheRemovalBatchesAreIgnoredAndTheCellsStay) {
    OpenPage({MessageJson(1, "a", 5, kMay5)});
    page->OnCurrentUserRemovedFromChatChannel("c8");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Current User has been removed from channel that he never should be!"));
    EXPECT_EQ(page->CurrentChannelId(), "c7");
    page->OnCurrentUserRemovedFromChatChannel("c7");
    page->OnChatMessagesReceived({ParseChatBatch(List({MessageJson(2, "b", 5, kMay5 + 1)}))});
    EXPECT_EQ(CellTexts(), (std::vector<std::string>{"a"}));
}

// Catches a time in UTC or the machine's zone, a month in the wrong language, and a padded hour.
TEST_F(ChatPageTest, TimesReadInTheDevicesZoneAndTheCulturesMonths) {
    auto& device = frames.engine().Service<platform::Device>();
    struct Case {
        std::int64_t at;
        int offset;
        const char* culture;
        const char* shown;
    };
    const Case cases[] = {
        {kMay5, 120, "en-US", "05 May 12:00"},
        {kMay5, 120, "pl-PL", "05 maja 12:00"},
        {kMay5, -660, "en-GB", "04 May 23:00"},
        {kMay5 - 10 * 3600'000 + 7 * 60'000, 0, "pl-PL", "05 maja 0:07"},
        {1'767'225'540'000, 0, "pl-PL", "31 grudnia 23:59"},
        {1'767'225'540'000, 60, "en-US", "01 January 0:59"},
    };
    for (const auto& c : cases) {
        device.SetUtcOffsetMinutes(c.offset);
        EXPECT_EQ(FormatChatTime(c.at, platform::CultureInfo::GetCultureInfo(c.culture)), c.shown) << c.culture << " " << c.at;
    }
}

// Catches a page left loading by a history without a channel, and batches or sends taken in without
// one.
TEST_F(ChatPageTest, AHistoryWithoutAChannelLeavesThePageReadyAndEmpty) {
    SetOwnClub(7);
    server.On("GET", kHistoryPath, Reply::Ok("[]"));
    StartChat();
    OpenPageOnly();
    TickStillUntil([&] { return page->InitialDataLoaded(); }, "the history");
    EXPECT_FALSE(page->loadingIndicator->activeSelf());
    EXPECT_TRUE(page->inputField->IsInteractable());
    EXPECT_FALSE(page->CurrentChannelId());
    Receive({MessageJson(1, "a", 5, kMay5)});
    page->inputField->Type("hello");
    Click(page->sendButton);
    frames.Tick(2);
    EXPECT_TRUE(page->Cells().empty());
    EXPECT_EQ(SentFrames(), 0u);
}

// The chat and mailbox window against the test's loopback server and socket: the mailbox page (an
// empty list, expiry on the device's clock, reading, accepting an invitation, a list of the wrong
// shape), the button's two badges, and reading all at a machine during auto play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clubs/ChatFixture.h"
#include "clubs/chatmailbox/ChatAndMailbox.h"
#include "clubs/mailbox/MailboxWindowController.h"
#include "platform/services/Device.h"
#include "slots/machines/Classic/ui/ClassicScene.h"
#include "slots/machines/common/MachineSceneFixture.h"
#include "slots/engine/KVSlotController.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/rewards/RewardsWindow.h"

namespace {

using namespace game;
using platform::Ref;
using testsupport::Reply;

constexpr const char* kMails = "/rest/mailbox/messages";
constexpr std::int64_t kHour = 3'600'000;

std::string Mail(std::int64_t id, const std::string& type, std::int64_t expiration, const std::string& extra = "") {
    return R"({"id":)" + std::to_string(id) + R"(,"title":"Mail )" + std::to_string(id) + R"(","messageContent":"Hello",)" +
           R"("sender":"<b>Ann</b>","recipientId":42,"sentTime":0,"expirationTime":)" + std::to_string(expiration) +
           R"(,"type":")" + type + "\"" + extra + "}";
}

std::string CoinsReward(std::int64_t coins) {
    return R"({"components":[{"type":"COINS","value":)" + std::to_string(coins) + "}]}";
}

// A read answer: the reward, the player's new record and, when given, the level-up prize.
std::string Claim(const std::string& reward, std::int64_t coins, int level, bool levelUp = false) {
    return R"({"claimedReward":)" + reward + R"(,"updatedUser":{"id":42,"profile":{"id":42,"coins":)" +
           std::to_string(coins) + R"(,"level":)" + std::to_string(level) +
           R"(},"misc":{},"notificationSettings":{},"gameSettings":{}},"levelUpdate":)" +
           (levelUp ? R"({"coins":1000,"tokens":0})" : "null") + "}";
}

class Mailbox : public chattest::ChatFixture {
protected:
    Mailbox() {
        InstallChatAndMailboxWindows(*WindowsSpawner::instance());
        frames.engine().Service<platform::Device>().SetUtcNowMillis(kNow);
        EnsureSound();
        // A whole record, as a signed-in player's: the answers' records merge into it.
        GameData::User()->misc.emplace();
        GameData::User()->gameSettings.emplace();
        GameData::User()->notificationSettings.emplace();
    }
    // The window opened by the button; waits for the page's list.
    Ref<MailboxWindowController> Open(const std::string& mails, std::size_t requests = 2) {
        server.On("GET", kMails, Reply::Ok(mails));
        if (!button) button = AddChatAndMailboxButton(platform::GameObject::Create("Lobby"), {180, 100}, {});
        frames.Tick(2);
        button->OpenChatAndMailboxWindow();
        frames.Tick(2);
        TickUntilRequested("GET", kMails, requests, "the mail list");
        auto page = Find<MailboxWindowController>();
        TickStillUntil([&] { return !page->Loading(); }, "the list shown");
        for (const auto& tab : frames.engine().FindObjectsOfType<TabMenuButton>())
            if (tab->gameObject().name() == "MailboxTab") Tap(tab->gameObject());
        frames.Tick();
        return page;
    }
    static bool Shown(const platform::Ref<platform::GameObject>& o) { return o && o->activeInHierarchy(); }
    static bool Shown(const platform::Component& c) { return c.gameObject().activeInHierarchy(); }
    bool MailDot() const { return Shown(button->mailboxNotificationDot); }
    bool ChatDot() const { return Shown(button->chatNotificationObject); }

    Ref<ChatAndMailboxButtonController> button;
};

// Catches an empty list that shows the panels or the read-all button, a list that cannot be read
// left loading (the window locked) or shown as messages, and no error before the player.
TEST_F(Mailbox, AnEmptyListShowsOnlyItsTextAndAListOfTheWrongShapeIsLoggedAndShownAsAnError) {
    auto page = Open("[]");
    EXPECT_TRUE(Shown(page->noMessagesText));
    EXPECT_FALSE(Shown(*page->mainPanel));
    EXPECT_FALSE(Shown(*page->thumbnailsPanel));
    EXPECT_FALSE(Shown(page->thumbnailsPanel->redeemAllButton->gameObject().ref()));
    EXPECT_FALSE(MailDot());
    WindowsSpawner::instance()->CloseAllWindows();
    frames.Tick(2);

    page = Open(R"({"messages":[]})", 3);
    EXPECT_FALSE(page->Loading());
    EXPECT_FALSE(Find<ChatAndMailboxWindow>()->IsWindowClosingLocked());
    EXPECT_FALSE(Shown(*page->thumbnailsPanel));
    EXPECT_EQ(DialogMessage(), I18n::Get("CONNECTION_ERROR_MSG"));
    std::string logged;
    for (const auto& entry : log.Entries()) logged += entry.message + "\n";
    EXPECT_NE(logged.find("list of MailboxMessage"), std::string::npos) << logged;
}

// Catches an expiry read on the server-anchored clock instead of the device's, an expired message
// kept past the next check, a repeated id left as a thumbnail nothing removes, the selection not moving on to the next message, a badge left lit after
// the last message went, and a sender's tags read as markup.
TEST_F(Mailbox, AMessageExpiredOnArrivalGoesWithinASecondAndTheLastOneClearsTheBadge) {
    AbsoluteTime::UpdateTimeReference(kNow - 10 * kHour);
    auto page = Open("[" + Mail(1, "SIMPLE", kNow - 1) + "," + Mail(2, "SIMPLE", kNow + kHour + 1000) + "," +
                     Mail(2, "SIMPLE", kNow + kHour + 1000) + "]");
    ASSERT_EQ(page->thumbnailsPanel->Thumbnails().size(), 2u) << "a repeated id makes no second thumbnail";
    EXPECT_EQ(page->SelectedMailId(), 1);
    EXPECT_EQ(page->mainPanel->senderText->parsedText(), "<b>Ann</b>");
    EXPECT_TRUE(MailDot());
    frames.Tick(6, 0.1);
    EXPECT_EQ(page->MailCount(), 2u) << "checked once a second";
    frames.Tick(6, 0.1);
    ASSERT_EQ(page->MailCount(), 1u);
    EXPECT_EQ(page->SelectedMailId(), 2);
    EXPECT_EQ(page->mainPanel->titleText->text(), "Mail 2");
    EXPECT_EQ(page->thumbnailsPanel->Thumbnails().front()->timeText->text(), "1h 00min");
    EXPECT_TRUE(MailDot());

    frames.engine().Service<platform::Device>().SetUtcNowMillis(kNow + 2 * kHour);
    frames.Tick(11, 0.1);
    EXPECT_EQ(page->MailCount(), 0u);
    EXPECT_TRUE(page->thumbnailsPanel->Thumbnails().empty());
    EXPECT_TRUE(Shown(page->noMessagesText));
    EXPECT_FALSE(MailDot()) << "the button's badge follows at once";
}

// Catches a read without a reward that opens a window or replaces the player, a reward merged before
// its window closed, a level-up shown before it or with the old level, and a second request let
// through while one runs.
TEST_F(Mailbox, ARewardIsMergedAfterItsWindowAndTheLevelUpFollowsWithTheNewLevel) {
    Profile().coins.SetValue(100);
    auto page = Open("[" + Mail(1, "SIMPLE", kNow + kHour) + "," + Mail(2, "REWARD", kNow + kHour, ",\"reward\":" + CoinsReward(500)) + "]");
    ASSERT_TRUE(Shown(page->mainPanel->readMessageButton->gameObject().ref()));
    EXPECT_FALSE(Shown(page->mainPanel->redeemRewardButton->gameObject().ref()));
    server.On("POST", "/rest/mailbox/messages/1/read", Reply::Ok(Claim(R"({"components":[]})", 999, 1)));
    Tap(*page->mainPanel->readMessageButton->gameObject().ref());
    TickUntilRequested("POST", "/rest/mailbox/messages/1/read", 1, "the read");
    TickStillUntil([&] { return page->MailCount() == 1; }, "the message removed");
    frames.Tick(2);
    EXPECT_FALSE(Find<RewardsWindow>());
    EXPECT_EQ(Profile().coins.Value(), 100) << "no reward: the record stays";
    EXPECT_EQ(page->SelectedMailId(), 2);
    EXPECT_TRUE(Shown(page->mainPanel->redeemRewardButton->gameObject().ref()));

    server.On("POST", "/rest/mailbox/messages/2/read", Reply::Ok(Claim(CoinsReward(500), 600, 5, true)));
    page->TryToReadMessage();
    page->TryToReadMessage();
    TickStillUntil([&] { return static_cast<bool>(Find<RewardsWindow>()); }, "the rewards window");
    EXPECT_EQ(RequestsFor("POST", "/rest/mailbox/messages/2/read"), 1u) << "one request at a time";
    frames.Tick(1);
    EXPECT_EQ(Profile().coins.Value(), 100) << "merged only once the window closed";
    EXPECT_FALSE(page->LevelUpEffectInstance());
    EXPECT_FALSE(MailDot());
    ASSERT_TRUE(Click(Find<RewardsWindow>()->collectButton));
    TickUntil([&] { return static_cast<bool>(page->LevelUpEffectInstance()); }, "the level-up");
    EXPECT_EQ(Profile().coins.Value(), 600);
    EXPECT_EQ(Profile().level.Value(), 5);
    ASSERT_TRUE(GameData::User()->LastLevelUpReward);
    EXPECT_EQ(GameData::User()->LastLevelUpReward->coins, 1000);
}

// Catches a reward whose player record is lost when every window closes before its rewards window
// was collected.
TEST_F(Mailbox, ARewardClosedWithEveryWindowStillMergesThePlayer) {
    Profile().coins.SetValue(100);
    auto page = Open("[" + Mail(2, "REWARD", kNow + kHour, ",\"reward\":" + CoinsReward(500)) + "]");
    server.On("POST", "/rest/mailbox/messages/2/read", Reply::Ok(Claim(CoinsReward(500), 600, 1)));
    page->TryToReadMessage();
    TickStillUntil([&] { return static_cast<bool>(Find<RewardsWindow>()); }, "the rewards window");
    WindowsSpawner::instance()->CloseAllWindows();
    frames.Tick(2);
    EXPECT_EQ(Profile().coins.Value(), 600);
}

// Catches an accepted invitation that leaves the player without the club or with a manager's right,
// an invitation left in the list, and a refusal that changes the list or keeps the window locked.
TEST_F(Mailbox, AcceptingAnInvitationMakesAPlainMemberAndARefusalChangesNothing) {
    const auto invitation = [](std::int64_t id, std::int64_t club) {
        return Mail(id, "CLUB_INVITATION", kNow + kHour,
                    R"(,"clubInvitation":{"clubId":)" + std::to_string(club) + R"(,"clubName":"Club"})");
    };
    auto page = Open("[" + invitation(1, 8) + "," + invitation(2, 9) + "]");
    ASSERT_TRUE(Shown(page->mainPanel->acceptInvitationButton->gameObject().ref()));
    EXPECT_TRUE(Shown(page->mainPanel->clubPreviewButton->gameObject().ref()));
    server.On("POST", "/rest/clubs/accept-invitation/8", Reply::Status(400, R"({"message":"this club is full","hash":"h"})"));
    Tap(*page->mainPanel->acceptInvitationButton->gameObject().ref());
    TickStillUntil([&] { return !DialogMessage().empty(); }, "the refusal");
    EXPECT_NE(DialogMessage().find("this club is full"), std::string::npos) << DialogMessage();
    EXPECT_EQ(page->MailCount(), 2u);
    EXPECT_FALSE(Find<ChatAndMailboxWindow>()->IsWindowClosingLocked());
    CloseDialogs();

    server.On("POST", "/rest/clubs/accept-invitation/8", Reply::Ok(R"({"id":42,"coins":100,"level":1,"club":)" +
                                                                       clubstest::ClubJson(8, "Club", 2) + "}"));
    Tap(*page->mainPanel->acceptInvitationButton->gameObject().ref());
    TickStillUntil([&] { return page->MailCount() == 1; }, "the invitation removed");
    ASSERT_TRUE(Profile().club);
    EXPECT_EQ(Profile().club->id, 8);
    ASSERT_TRUE(GameData::User()->ClubMemberRole);
    EXPECT_EQ(*GameData::User()->ClubMemberRole, (ClubMemberRoleResponse{ClubMemberRole::MEMBER, false, false, false, false}));
    EXPECT_EQ(page->SelectedMailId(), 2);
}

// Catches a chat badge lit by a batch of hidden system messages, kept while the window is open or
// brought back by closing it, and not lit again by the next player's message.
TEST_F(Mailbox, TheChatBadgeFollowsTheFlagOnlyWhileTheWindowIsClosed) {
    SetOwnClub(7);
    server.On("GET", chattest::kHistoryPath, Reply::Ok("[" + chattest::ChannelJson("c7", {}) + "]"));
    ChatDataSource::SetSystemMessagesAvailability(false);
    StartChat();
    server.On("GET", kMails, Reply::Ok("[]"));
    button = AddChatAndMailboxButton(platform::GameObject::Create("Lobby"), {180, 100}, {});
    frames.Tick(2);
    using chattest::Envelope;
    using chattest::List;
    using chattest::MessageJson;
    PushAndWait(Envelope("NEW_MESSAGE", List({MessageJson(1, "joined", 0, 10)})), 1);
    EXPECT_FALSE(ChatDot()) << "hidden system messages light nothing";
    PushAndWait(Envelope("NEW_MESSAGE", List({MessageJson(2, "hi", 5, 20)})), 2);
    EXPECT_TRUE(ChatDot());

    button->OpenChatAndMailboxWindow();
    frames.Tick(2);
    EXPECT_FALSE(ChatDot()) << "opening the window hides it";
    PushAndWait(Envelope("NEW_MESSAGE", List({MessageJson(3, "again", 5, 30)})), 3);
    EXPECT_FALSE(ChatDot()) << "not while the window is open";
    WindowsSpawner::instance()->CloseAllWindows();
    frames.Tick(2);
    EXPECT_FALSE(ChatDot()) << "closing does not bring it back";
    EXPECT_FALSE(button->WindowOpened());
    ChatDataSource::SetNewMessagesAsRead();
    PushAndWait(Envelope("NEW_MESSAGE", List({MessageJson(4, "more", 5, 40)})), 4);
    EXPECT_TRUE(ChatDot());
}

class MailboxAtMachine : public machinescenes::MachineSceneTest {};

// Catches auto play left running after a reward was read at a machine, a second rewards window, and
// the single reward's sound played for reading all.
TEST_F(MailboxAtMachine, ReadingAllWithARewardStopsAutoPlayAndOpensOneWindow) {
    Load(RegisterClassicScene, kClassicSceneName);
    ASSERT_TRUE(scene);
    ASSERT_TRUE(WindowsSpawner::instanceExists());
    InstallChatAndMailboxWindows(*WindowsSpawner::instance());
    frames.engine().Service<platform::Device>().SetUtcNowMillis(1798372800000);
    server.On("GET", kMails, Reply::Ok("[" + Mail(1, "REWARD", 1798372800000 + kHour, ",\"reward\":" + CoinsReward(500)) + "," +
                                       Mail(2, "SIMPLE", 1798372800000 + kHour) + "]"));
    server.On("POST", "/rest/mailbox/messages/read", Reply::Ok(Claim(CoinsReward(500), 1'000'500, 10)));
    scene->Controller().StartAutoSpins(AutoPlayData{});
    ASSERT_TRUE(scene->Controller().AutoSpin());
    WindowsSpawner::instance()->ChatAndMailboxWindow();
    frames.Tick(2);
    TickUntilRequested("GET", kMails, 1, "the mail list");
    auto found = frames.engine().FindObjectsOfType<MailboxWindowController>();
    ASSERT_EQ(found.size(), 1u);
    auto page = found.front();
    TickStillUntil([&] { return page->MailCount() == 2; }, "the list shown");
    page->TryToReadAllMessages();
    TickUntilRequested("POST", "/rest/mailbox/messages/read", 1, "the read");
    TickStillUntil([&] { return page->MailCount() == 0; }, "every message removed");
    frames.Tick(2);
    EXPECT_FALSE(scene->Controller().AutoSpin());
    EXPECT_EQ(frames.engine().FindObjectsOfType<RewardsWindow>().size(), 1u);
    EXPECT_EQ(SoundsPlayed("mailbox_reward"), 0u);
}

}  // namespace

// The registration token kept for sign-in, when a changed token is due for the server, and what the
// log may show of tokens and messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/AccessToken.h"
#include "foundation/GameData.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/push/PushNotificationsManager.h"
#include "platform/services/PushMessaging.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace game;
using platform::LogLevel;

namespace {

// Feeds registration tokens and messages to the push service and checks what
// PushNotificationsManager keeps and logs once a frame has run. Whether a token is due for the
// server depends on two pieces of global state: the user's stored messaging token in GameData and
// the AccessToken. SignIn sets both, and each test starts and ends with both cleared.
class PushTokens : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::Reset();
        AccessToken::Clear();
        manager = platform::GameObject::Create("Push")->AddComponent<PushNotificationsManager>();
        frames.Tick();
    }
    void TearDown() override {
        GameData::Reset();
        AccessToken::Clear();
    }
    platform::PushMessaging& push() { return frames.engine().Service<platform::PushMessaging>(); }
    void SignIn(const std::string& serverToken) {
        // The token is pasted into the JSON unescaped, so it must not contain quotes or
        // backslashes.
        GameData::User() = std::make_shared<User>(JsonSettings::Deserialize<User>(
            R"({"notificationSettings":{"firebaseMessagingToken":")" + serverToken + R"("}})"));
        AccessToken::Set("access");
    }
    // Asks for entries without naming a level, so a token written as a warning or error would be
    // found as well.
    bool AnyLogShows(const std::string& text) const {
        for (const auto& entry : log.Entries())
            if (entry.message.find(text) != std::string::npos) return true;
        return false;
    }

    testsupport::FrameDriver frames;
    testsupport::LogCapture log;
    platform::Ref<PushNotificationsManager> manager;
};

}  // namespace

TEST_F(PushTokens, ATokenBeforeSignInIsKeptForTheSignInRequest) {
    push().ReceiveToken("secret-token-1");
    EXPECT_FALSE(manager->MessagingToken());  // handled on the main thread, at the next frame
    frames.Tick();
    EXPECT_EQ(manager->MessagingToken(), "secret-token-1");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Received Registration Token: "));
    // Looks for the whole token; the line announcing its arrival must not carry it.
    EXPECT_FALSE(AnyLogShows("secret-token-1"));
    EXPECT_FALSE(AnyLogShows("needs to be updated"));
}

TEST_F(PushTokens, OnlyATokenTheServerDoesNotHoldIsDueForAnUpdate) {
    SignIn("secret-token-1");
    push().ReceiveToken("secret-token-1");
    frames.Tick();
    EXPECT_FALSE(AnyLogShows("needs to be updated"));
    // Differs from the secret-token-1 that the user's settings hold, so this one is due.
    push().ReceiveToken("secret-token-2");
    frames.Tick();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Messaging token needs to be updated"));
    EXPECT_EQ(manager->MessagingToken(), "secret-token-2");
    EXPECT_FALSE(AnyLogShows("secret-token-2"));

    // The earlier update entry would otherwise still match the last check.
    log.Clear();
    // The user stays in GameData with secret-token-1, so the third token does differ; only the
    // missing access token keeps the log quiet.
    AccessToken::Clear();  // signed out: nothing to tell
    push().ReceiveToken("secret-token-3");
    frames.Tick();
    EXPECT_FALSE(AnyLogShows("needs to be updated"));
}

TEST_F(PushTokens, ArrivingMessagesAreLoggedWithSenderAndData) {
    push().ReceiveMessage({"news-sender", {{"kind", "promo"}, {"id", "7"}}});
    frames.Tick();
    // The data went in as kind, then id, and is logged in key order.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Received a new message from: news-sender\nData: id=7, kind=promo"));
}

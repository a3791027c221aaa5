/*
 * Start hooks up the messaging service's token and message streams, then registers the device. A
 * token is stored first, then compared with the one in the signed-in user's settings; a message is
 * only logged.
 */
#include "foundation/push/PushNotificationsManager.h"

#include "foundation/AccessToken.h"
#include "foundation/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Scheduling.h"
#include "platform/services/Log.h"
#include "platform/services/PushMessaging.h"

namespace game {

namespace {

std::string DescribeData(const std::map<std::string, std::string>& data) {
    std::string text;
    // The map iterates in key order, so entries b=2 and a=1 give "a=1, b=2".
    for (const auto& [key, value] : data) {
        if (!text.empty()) text += ", ";
        text += key + "=" + value;
    }
    return text;
}

}  // namespace

void PushNotificationsManager::Start() {
    auto& push = platform::Engine::Current().Service<platform::PushMessaging>();
    platform::ObserveOnMainThread(push.TokenReceived())
        .Subscribe([this](const std::string& token) { OnTokenReceived(token); })
        .AddTo(*this);
    platform::ObserveOnMainThread(push.MessageReceived())
        .Subscribe([](const platform::PushMessage& message) {
            platform::Log::Info("Received a new message from: " + message.from + "\nData: " + DescribeData(message.data));
        })
        .AddTo(*this);
    // Registering comes after both subscriptions, so a token raised during the call still finds a
    // listener.
    push.Register();
}

void PushNotificationsManager::OnTokenReceived(const std::string& token) {
    platform::Log::Info("Received Registration Token: ");
    // Stored before the checks below, so a token that arrives ahead of sign-in is still kept for
    // MessagingToken.
    _messagingToken = token;
    const auto& user = GameData::User();
    if (!user || !user->notificationSettings || !AccessToken::Current()) return;
    if (user->notificationSettings->firebaseMessagingToken != token) UpdatePushMessagingToken(token);
}

void PushNotificationsManager::UpdatePushMessagingToken(const std::string&) {
    platform::Log::Info("Messaging token needs to be updated");
}

}  // namespace game

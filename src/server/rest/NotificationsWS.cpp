#include "server/rest/NotificationsWS.h"

#include "server/rest/EndpointRecipe.h"

namespace game {

platform::Observable<platform::Unit> NotificationsWS::UpdateUserNotificationsSettings(
    const UserNotificationsSettingsUpdate& userNotificationsSettingsUpdate) {
    return rest::Post<platform::Unit>(RestUrl() + "/notifications/settings/update", userNotificationsSettingsUpdate,
                                      rest::Token::Yes, RetryPolicy::Attempts(1));
}

}  // namespace game

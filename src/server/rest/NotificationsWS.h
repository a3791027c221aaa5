// The notification settings window's save: the three switches go up; the reply's body is ignored, so
// any successful reply, even an empty one, yields one value. Main thread only.
#pragma once

#include "foundation/model/User.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "server/rest/BaseWS.h"

namespace game {

class NotificationsWS : public BaseWS {
public:
    // POST "/notifications/settings/update", 1 attempt.
    platform::Observable<platform::Unit> UpdateUserNotificationsSettings(
        const UserNotificationsSettingsUpdate& userNotificationsSettingsUpdate);
};

}  // namespace game

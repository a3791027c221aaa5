/*
 * The base Register only logs a line and sends no token to TokenReceived.
 */
#include "platform/services/PushMessaging.h"

#include "platform/services/Log.h"

namespace platform {

void PushMessaging::Register() { Log::Info("Push messages are not available here"); }

}  // namespace platform

/*
 * Passes the exception being handled to the log under the caller's label.
 */
#include "platform/engine/Safe.h"

#include <exception>

#include "platform/services/Log.h"

namespace platform {

void LogCallbackException(const char* what) { Log::Exception(std::current_exception(), what); }

}  // namespace platform

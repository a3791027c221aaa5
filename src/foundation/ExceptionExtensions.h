// The one place where a failure becomes text: LogException writes any failure to the log (a game
// server error body as the one line "Error: ({0}) {1}\n{2}"), and ParsePotentialWwwErrorMessage turns
// any failure into what the player reads, telling whether it is the server's own reason. Neither ever
// throws on a malformed reply body. Main thread (the texts come from the localisation).
#pragma once

#include <exception>
#include <string>

namespace game {

struct WWWExceptionParseResult {
    WWWExceptionParseResult(std::string message, bool hasCustomErrorMessage)
        : message(std::move(message)), hasCustomErrorMessage(hasCustomErrorMessage) {}
    std::string message;
    bool hasCustomErrorMessage;
};

class ExceptionExtensions {
public:
    static void LogException(std::exception_ptr error);
    static void LogException(const std::exception& error);
    // A null failure, a failure without reply and anything unexplained give "CONNECTION_ERROR_MSG";
    // an input/output failure gives "ERROR_COULDNT_REACH_SERVER"; an HTTP error whose body is a JSON
    // object with "message" gives "{message}\n{hash} " with the flag set.
    static WWWExceptionParseResult ParsePotentialWwwErrorMessage(std::exception_ptr error);
    // A failure that is none of the transport's (no reply, an error reply, an input/output failure):
    // on a server call, a reply came and could not be read. Nothing retries it, so whoever waits
    // for the answer tells the player. False for a null failure.
    static bool IsUnreadableReply(std::exception_ptr error);
};

}  // namespace game

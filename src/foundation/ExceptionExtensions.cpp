/*
 * Turns a caught exception into a log entry, a text for the player or a yes-or-no classification.
 * Each function rethrows the stored exception to learn its type, and HTTP errors are looked into
 * further for a JSON object carrying the server's own message. A body that cannot be read that way
 * falls back to general handling and does not raise a second error.
 */
#include "foundation/ExceptionExtensions.h"

#include <filesystem>
#include <ios>
#include <nlohmann/json.hpp>
#include <optional>

#include "foundation/HttpExceptions.h"
#include "foundation/i18n/I18n.h"
#include "platform/services/Log.h"

namespace game {

namespace {

bool IsBlank(const std::string& text) {
    // An empty text is blank too, as the search then finds nothing.
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

// The body as one JSON object, or nothing (not JSON, not an object, or trailing content).
std::optional<nlohmann::json> ParseObject(const std::string& body) {
    if (IsBlank(body)) return std::nullopt;
    // Parsing reports failure through a discarded value instead of throwing, which matters because
    // callers are already handling an error.
    auto doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    return doc;
}

// A member as plain text: a string without quotes, null as "", booleans as the game writes them,
// other values as their JSON text.
std::string MemberText(const nlohmann::json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return "";
    if (it->is_string()) return it->get<std::string>();
    if (it->is_boolean()) return it->get<bool>() ? "True" : "False";
    return it->dump();
}

const HttpErrorException* AsHttpError(std::exception_ptr error, std::exception_ptr& keep) {
    keep = error;
    try {
        std::rethrow_exception(error);
    } catch (const HttpErrorException& e) {
        return &e;  // the exception object lives as long as `keep`
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

void ExceptionExtensions::LogException(std::exception_ptr error) {
    if (!error) return;
    std::exception_ptr keep;
    if (const auto* http = AsHttpError(error, keep)) {
        // An HTTP error whose body is not a JSON object drops out of this block and is logged like
        // any other exception.
        if (auto body = ParseObject(http->Text())) {
            auto message = body->contains("message") ? MemberText(*body, "message") : I18n::Get("CONNECTION_ERROR_MSG");
            platform::Log::Error("Error: (" + std::to_string(http->StatusCode()) + ") " + http->Url() + "\n" + message);
            return;
        }
    }
    platform::Log::Exception(error);
}

void ExceptionExtensions::LogException(const std::exception& error) { platform::Log::Exception(error); }

// The flag in the result is true just when the text came from the server's "message" member; the
// translated fallbacks carry false.
WWWExceptionParseResult ExceptionExtensions::ParsePotentialWwwErrorMessage(std::exception_ptr error) {
    if (!error) return {I18n::Get("CONNECTION_ERROR_MSG"), false};
    try {
        std::rethrow_exception(error);
    } catch (const std::ios_base::failure&) {
        return {I18n::Get("ERROR_COULDNT_REACH_SERVER"), false};
    } catch (const std::filesystem::filesystem_error&) {
        return {I18n::Get("ERROR_COULDNT_REACH_SERVER"), false};
    } catch (const HttpErrorException& http) {
        // {"message":"No","hash":"a1"} gives "No", a line break, then "a1 ". A missing hash leaves
        // the second line with just the space.
        if (auto body = ParseObject(http.Text()); body && body->contains("message"))
            return {MemberText(*body, "message") + "\n" + MemberText(*body, "hash") + " ", true};
    } catch (...) {
    }
    return {I18n::Get("CONNECTION_ERROR_MSG"), false};
}

// Works by elimination: HTTP, network and I/O errors are ruled out, and whatever remains counts as
// a reply that arrived but could not be understood. A new kind of transport exception therefore
// needs its own handler here, or it would be reported as unreadable.
bool ExceptionExtensions::IsUnreadableReply(std::exception_ptr error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const HttpErrorException&) {
        return false;
    } catch (const NetworkErrorException&) {
        return false;
    } catch (const std::ios_base::failure&) {
        return false;
    } catch (const std::filesystem::filesystem_error&) {
        return false;
    } catch (...) {
        return true;
    }
}

}  // namespace game

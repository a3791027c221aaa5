// The two ways a server call fails, as the HTTP transport reports them: no HTTP reply at all
// (NetworkErrorException), or a reply that was not a success (HttpErrorException, with the status,
// the body and the address). They live here, below the server layer, because the failure texts of
// the foundation read them; the transport names them HttpRequestRx::NetworkErrorException and
// HttpRequestRx::HttpErrorException.
#pragma once

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

namespace game {

class NetworkErrorException : public std::runtime_error {
public:
    explicit NetworkErrorException(const std::string& message) : std::runtime_error(message) {}
    NetworkErrorException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner_(inner) {}
    std::exception_ptr Inner() const { return inner_; }

private:
    std::exception_ptr inner_;
};

class HttpErrorException : public std::runtime_error {
public:
    // The message is "Status: " + errorText + ". " + body.
    HttpErrorException(const std::string& body, const std::string& errorText, const std::string& url, std::int32_t status)
        : std::runtime_error("Status: " + errorText + ". " + body), text_(body), url_(url), status_(status) {}
    HttpErrorException(const std::string& body, std::exception_ptr inner, const std::string& errorText,
                       const std::string& url, std::int32_t status)
        : HttpErrorException(body, errorText, url, status) {
        inner_ = inner;
    }

    std::int32_t StatusCode() const { return status_; }
    const std::string& Text() const { return text_; }
    const std::string& Url() const { return url_; }
    std::exception_ptr Inner() const { return inner_; }

private:
    std::string text_;
    std::string url_;
    std::int32_t status_;
    std::exception_ptr inner_;
};

}  // namespace game

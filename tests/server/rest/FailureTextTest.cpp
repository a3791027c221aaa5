// Failures from a real loopback server turned into the player's text and the log's line.
#include <gtest/gtest.h>

#include <ios>

#include "foundation/ExceptionExtensions.h"
#include "foundation/i18n/I18n.h"
#include "server/rest/HttpRequestRx.h"
#include "support/LogCapture.h"
#include "support/game/GameServerFixture.h"

using namespace game;
using platform::LogLevel;
using testsupport::Reply;

namespace {

class FailureText : public testsupport::GameServerTest {
protected:
    // The expected texts come from I18n, so the language must be loaded before a test body asks
    // for them.
    void SetUp() override { StartLocalisation(); }

    // The failure the transport reports for one GET answered with the reply.
    std::exception_ptr FailureOf(Reply reply) {
        // Goes straight through the transport, without an endpoint's retry policy or parsing, so
        // the exception is the one the transport made. A reply that succeeds also sets done: the
        // wait then ends at once, the check below reports it, and the caller gets a null pointer.
        server.On("GET", "/rest/probe", std::move(reply));
        std::exception_ptr error;
        bool done = false;
        auto sub = HttpRequestRx::Get(server.Url("/rest/probe"), HeaderMap{})
                       .Subscribe([&](const HttpRequestRx::Response&) { done = true; },
                                  [&](std::exception_ptr e) {
                                      error = e;
                                      done = true;
                                  });
        TickUntil([&] { return done; }, "reply");
        EXPECT_TRUE(error) << "the request succeeded";
        return error;
    }
};

}  // namespace

TEST_F(FailureText, ServerReplyTable) {
    const std::string connection = I18n::Get("CONNECTION_ERROR_MSG");
    // A key without a translation comes back as the key in angle brackets. Without this check, the
    // rows that expect the connection text could match placeholder against placeholder and prove
    // nothing.
    ASSERT_NE(connection, "<CONNECTION_ERROR_MSG>");
    struct Case {
        const char* name;
        Reply reply;
        std::string text;
        bool custom;
        std::string logLine;  // empty: logged as an exception
    };
    const std::string url = server.Url("/rest/probe");
    // With a message, the player's text is the message, a line break, the hash and a space, so a
    // missing hash leaves "Taken\n ". The log line has the message only. A JSON object without a
    // message gives the localised text but is still logged with its status; bodies that are not a
    // JSON object, and a dropped connection, are logged as exceptions.
    const Case cases[] = {
        {"message and hash", Reply::Status(500, R"({"message":"Not enough coins","hash":"a1b2"})"),
         "Not enough coins\na1b2 ", true, "Error: (500) " + url + "\nNot enough coins"},
        {"message without hash", Reply::Status(409, R"({"message":"Taken"})"), "Taken\n ", true,
         "Error: (409) " + url + "\nTaken"},
        {"hash without message", Reply::Status(400, R"({"hash":"x"})"), connection, false,
         "Error: (400) " + url + "\n" + connection},
        {"array body", Reply::Status(500, "[1,2]"), connection, false, ""},
        {"empty body", Reply::Status(500, ""), connection, false, ""},
        {"blank body", Reply::Status(502, "  \n "), connection, false, ""},
        {"plain text body", Reply::Status(503, "Service Unavailable"), connection, false, ""},
        {"trailing content", Reply::Status(500, R"({"message":"a"} x)"), connection, false, ""},
        {"no reply at all", Reply::Drop(), connection, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto error = FailureOf(c.reply);
        auto result = ExceptionExtensions::ParsePotentialWwwErrorMessage(error);
        EXPECT_EQ(result.message, c.text);
        EXPECT_EQ(result.hasCustomErrorMessage, c.custom);
        // Opened after the request and the parsing, so that the single entry expected below can
        // only come from LogException.
        testsupport::LogCapture log;
        ExceptionExtensions::LogException(error);
        auto entries = log.Entries();
        ASSERT_EQ(entries.size(), 1u);
        if (c.logLine.empty()) {
            EXPECT_EQ(entries[0].level, LogLevel::Exception);
        } else {
            EXPECT_EQ(entries[0].level, LogLevel::Error);
            EXPECT_EQ(entries[0].message, c.logLine);
        }
    }
}

TEST_F(FailureText, NoFailureAndInputOutputFailures) {
    // A null pointer is valid input and gives the same general text as a lost connection, with the
    // custom flag off.
    auto none = ExceptionExtensions::ParsePotentialWwwErrorMessage(nullptr);
    EXPECT_EQ(none.message, I18n::Get("CONNECTION_ERROR_MSG"));
    EXPECT_FALSE(none.hasCustomErrorMessage);
    // A stream failure has a text of its own, while the transport's network error gives the
    // connection text. Its own wording, "Couldn't connect to server", is not shown to the player.
    auto io = ExceptionExtensions::ParsePotentialWwwErrorMessage(
        std::make_exception_ptr(std::ios_base::failure("disk gone")));
    EXPECT_EQ(io.message, I18n::Get("ERROR_COULDNT_REACH_SERVER"));
    auto closed = ExceptionExtensions::ParsePotentialWwwErrorMessage(std::make_exception_ptr(
        HttpRequestRx::NetworkErrorException("Couldn't connect to server")));
    EXPECT_EQ(closed.message, I18n::Get("CONNECTION_ERROR_MSG"));
}

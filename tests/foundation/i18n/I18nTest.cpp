// Language files, lookups with fallback, and the push topic that follows the language.
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/i18n/I18n.h"
#include "foundation/i18n/I18nTranslatableObject.h"
#include "foundation/i18n/ITranslationsReloader.h"
#include "platform/services/PushMessaging.h"
#include "platform/services/Resources.h"
#include "platform/toolkit/Text.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace game;
using platform::LogLevel;

TEST(I18nParser, ParsesLinesAsTheFileFormatSays) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::pair<std::string, std::string>> expected;
        std::string error;  // empty: loads
    };
    // Lines are counted from 1, and the failing one is named in the message. Pairs read before it
    // stay in the table: with the bad line second, A is kept and B is never reached. In the
    // source, "\\n" is a backslash and an n, which the parser turns into one line break.
    const Case cases[] = {
        {"first '=' separates, blanks kept", "A=b=c\n KEY = x \n", {{"A", "b=c"}, {" KEY ", " x "}}, ""},
        {"backslash n is a line break", "M=one\\ntwo", {{"M", "one\ntwo"}}, ""},
        {"CRLF lines lose their carriage return", "A=x\r\nB=y\r\n", {{"A", "x"}, {"B", "y"}}, ""},
        {"a blank CRLF line is blank", "A=x\r\n\r\nB=y\r\n", {{"A", "x"}, {"B", "y"}}, ""},
        {"empty lines and a final line feed are harmless", "\nA=x\n\n", {{"A", "x"}}, ""},
        {"duplicated key fails at its second line", "A=x\nB=y\nA=z",
         {{"A", "x"}, {"B", "y"}},
         "Failed to parse translation lines for <b>en</b> language. (Error at <b>3</b> line). "
         "TranslationLineException: Found duplicated key 'A'."},
        {"a line without '=' fails", "A=x\nnot a pair\nB=y",
         {{"A", "x"}},
         "Failed to parse translation lines for <b>en</b> language. (Error at <b>2</b> line). "
         "TranslationLineException: '=' not found."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TranslationTable table;
        std::string error;
        // The error stays empty when nothing is thrown, so one comparison covers both the rows
        // that load and those that fail. The table is declared outside the block so that what was
        // filled before a throw can still be checked.
        try {
            I18nParser::ParseText(c.text, "en", table);
        } catch (const TranslationParseException& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(table, TranslationTable(c.expected.begin(), c.expected.end()));
    }
}

namespace {

// Takes part in a language refresh through the interface alone and counts how often it is asked.
class ReloadingView : public platform::Component, public ITranslationsReloader {
public:
    int reloads = 0;
    void ReloadTranslations() override { ++reloads; }
};
// A component without the reload interface; placed ahead of the reloading one, it shows that the
// refresh looks past it.
class OtherComponent : public platform::Component {};

class Localisation : public ::testing::Test {
protected:
    // The files and the resource root are in place before a test calls Start. ONLY_EN is left out
    // of the Polish file so that a lookup has to fall back.
    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "I18n");
        Write("I18n/en.txt", "HELLO=Hello\nONLY_EN=English only\n");
        Write("I18n/pl.txt", "HELLO=Cze\xc5\x9b\xc4\x87\n");
        frames.engine().Service<platform::Resources>().SetRoot(dir.path());
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir.path() / name) << text; }
    // The local handle ends with this method, so the returned reference relies on the engine
    // keeping the created object alive.
    I18n& Start() {
        auto i18n = platform::GameObject::Create("I18n")->AddComponent<I18n>();
        return *i18n;
    }
    const std::vector<platform::PushMessaging::Call>& PushCalls() {
        return frames.engine().Service<platform::PushMessaging>().calls();
    }

    // Members are destroyed in reverse order, so the engine goes before the directory its
    // resources are read from.
    testsupport::TempDir dir;
    testsupport::FrameDriver frames;
};

using Call = platform::PushMessaging::Call;

}  // namespace

TEST_F(Localisation, PolishFallsBackToEnglishThenToTheKey) {
    auto& i18n = Start();
    EXPECT_EQ(I18n::Get("HELLO"), "Hello");
    i18n.SelectLanguage(Language::pl);
    // Capturing starts after the language switch, so the messages checked come from the lookups
    // alone.
    testsupport::LogCapture log;
    EXPECT_EQ(I18n::Get("HELLO"), "Cze\xc5\x9b\xc4\x87");
    EXPECT_EQ(I18n::Get("ONLY_EN"), "English only");
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Translation for selected language 'pl' for key 'ONLY_EN' not found! Returning default translation"));
    EXPECT_EQ(I18n::Get("NOWHERE"), "<NOWHERE>");
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "Translation for key NOWHERE not found!"));
    EXPECT_EQ(i18n.GetTranslationByKey("ONLY_EN"), "???");
}

TEST_F(Localisation, LanguageChoiceMovesThePushTopic) {
    auto& i18n = Start();
    // Starting the component does not subscribe to a topic; only a choice of language does.
    EXPECT_TRUE(PushCalls().empty());
    i18n.SelectLanguage(Language::en);
    i18n.SelectLanguage(Language::pl);
    i18n.SelectLanguage(Language::en);
    i18n.SelectLanguage(Language::en);
    // Four choices make six calls. The first has no old topic to leave, and each change leaves the
    // old topic before joining the new one. Choosing English again subscribes once more without
    // unsubscribing.
    EXPECT_EQ(PushCalls(), (std::vector<Call>{{Call::Kind::Subscribe, "en_general"},
                                              {Call::Kind::Unsubscribe, "en_general"},
                                              {Call::Kind::Subscribe, "pl_general"},
                                              {Call::Kind::Unsubscribe, "pl_general"},
                                              {Call::Kind::Subscribe, "en_general"},
                                              {Call::Kind::Subscribe, "en_general"}}));
    EXPECT_EQ(I18n::SelectedLanguageName(), "en");
    EXPECT_TRUE(I18n::Main()->SharesTables());
}

TEST_F(Localisation, UnknownIsoNameSelectsTheDefaultAndLogs) {
    auto& i18n = Start();
    testsupport::LogCapture log;
    // "de" has no language here, so the default is selected and the failure is logged once instead
    // of being thrown to the caller.
    i18n.SelectLanguageFromISOName("de");
    EXPECT_EQ(I18n::GetSelectedLanguage(), Language::en);
    EXPECT_EQ(log.Count(LogLevel::Exception), 1u);
    i18n.SelectLanguageFromISOName("pl");
    EXPECT_EQ(I18n::GetSelectedLanguage(), Language::pl);
}

TEST_F(Localisation, MissingFileAndMissingComponent) {
    testsupport::LogCapture log;
    // These checks must run before Start, while no component exists: the language falls back to
    // English with a warning, but its name is empty.
    EXPECT_EQ(I18n::GetSelectedLanguage(), Language::en);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Instance of i18n is null in runtime while it shouldn't be"));
    EXPECT_EQ(I18n::SelectedLanguageName(), "");
    // With the Polish file gone, selecting Polish logs an error, and the lookup still finds the
    // English text.
    std::filesystem::remove(dir.path() / "I18n" / "pl.txt");
    auto& i18n = Start();
    i18n.SelectLanguage(Language::pl);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Translation file for language `pl` not found!"));
    EXPECT_EQ(I18n::Get("HELLO"), "Hello");
}

TEST_F(Localisation, RefreshRefillsTextsAndAsksEachViewOnce) {
    auto& i18n = Start();
    auto label = platform::GameObject::Create("label");
    auto text = label->AddComponent<platform::Text>();
    // The label is filled as soon as this component is added, without a frame passing. It needs
    // the Text on the same object, which is why that is added first.
    label->AddComponent<I18nText>("HELLO");
    EXPECT_EQ(text->text(), "Hello");
    auto view = platform::GameObject::Create("view");
    view->AddComponent<OtherComponent>();
    auto reloader = view->AddComponent<ReloadingView>();
    view->SetActive(false);  // inactive objects are refreshed too
    i18n.SelectLanguage(Language::pl);
    EXPECT_EQ(text->text(), "Cze\xc5\x9b\xc4\x87");
    EXPECT_EQ(reloader->reloads, 1);
}

// Both the language name and the culture code are recognised; any other language tried here gives
// English.
TEST(SystemLanguage, PolishDevicesGetPolish) {
    EXPECT_EQ(I18n::GetLanguageBasedOnSystemLanguage("Polish"), "pl");
    EXPECT_EQ(I18n::GetLanguageBasedOnSystemLanguage("pl-PL"), "pl");
    EXPECT_EQ(I18n::GetLanguageBasedOnSystemLanguage("German"), "en");
}

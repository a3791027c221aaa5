// The preferences file: values survive a reopen, saving is atomic, corrupt files are kept aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/services/Preferences.h"
#include "platform/services/Resources.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using platform::LogLevel;
using platform::Preferences;

namespace {
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
void WriteAll(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}
}  // namespace

TEST(Preferences, SavedValuesReadBackAfterReopen) {
    testsupport::TempDir dir;
    auto file = dir.path() / "prefs.json";
    {
        Preferences prefs(file);
        prefs.SetInt("sound", 1);
        prefs.SetString("language", "pl");
        prefs.SetString("nick", "Zo\xc3\xab");
        prefs.SetFloat("volume", 0.7);
        prefs.SetInt("big", 9007199254740993LL);
        ASSERT_TRUE(prefs.Save());
    }
    Preferences reopened(file);
    EXPECT_EQ(reopened.GetInt("sound"), 1);
    EXPECT_EQ(reopened.GetString("language"), "pl");
    EXPECT_EQ(reopened.GetString("nick"), "Zo\xc3\xab");
    EXPECT_DOUBLE_EQ(reopened.GetFloat("volume"), 0.7);
    EXPECT_EQ(reopened.GetInt("big"), 9007199254740993LL);
    // A key of another kind reads as the default.
    EXPECT_EQ(reopened.GetInt("language", -1), -1);
    EXPECT_FALSE(reopened.HasKey("music"));
    reopened.DeleteKey("sound");
    EXPECT_FALSE(reopened.HasKey("sound"));
}

// Unsaved writes are saved when the store goes away (the engine's shutdown).
TEST(Preferences, PendingWritesAreSavedOnShutdown) {
    testsupport::TempDir dir;
    auto file = dir.path() / "prefs.json";
    { Preferences(file).SetInt("music", 0); }
    EXPECT_EQ(Preferences(file).GetInt("music", 1), 0);
}

TEST(Preferences, CorruptFileIsKeptAsideAndNotOverwritten) {
    const char* cases[] = {"{\"version\":1,\"values\":{\"a\":{\"t\":\"int\",\"v\":1", "\x01\x02garbage", "[]",
                           "{\"version\":1,\"values\":{\"a\":{\"t\":\"int\",\"v\":\"x\"}}}"};
    for (const char* content : cases) {
        SCOPED_TRACE(content);
        testsupport::TempDir dir;
        auto file = dir.path() / "prefs.json";
        WriteAll(file, content);
        testsupport::LogCapture log;
        {
            Preferences prefs(file);
            EXPECT_FALSE(prefs.HasKey("a"));
            ASSERT_TRUE(prefs.quarantined().has_value());
            EXPECT_EQ(ReadAll(*prefs.quarantined()), content);
            prefs.SetInt("fresh", 2);
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_EQ(Preferences(file).GetInt("fresh"), 2);
    }
}

// A save that cannot complete leaves the previous file whole, and the values stay for a later save.
TEST(Preferences, FailedSaveKeepsTheOldFile) {
    testsupport::TempDir dir;
    auto file = dir.path() / "prefs.json";
    Preferences prefs(file);
    prefs.SetInt("level", 1);
    ASSERT_TRUE(prefs.Save());
    const auto before = ReadAll(file);
    std::filesystem::create_directory(dir.path() / "prefs.json.tmp");  // the temporary cannot be created
    prefs.SetInt("level", 2);
    testsupport::LogCapture log;
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(ReadAll(file), before);
    std::filesystem::remove(dir.path() / "prefs.json.tmp");
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(file).GetInt("level"), 2);
}

// Catches a value the file cannot hold being accepted: an infinite float was saved as null and set
// the whole file aside at the next start (the guest's device id with it), and text that is not UTF-8
// made every later save fail. Each is refused when set; later saves succeed and the file loads whole.
TEST(Preferences, ValuesTheFileCannotHoldAreRefusedWhenSetAndTheFileStaysWhole) {
    testsupport::TempDir dir;
    auto file = dir.path() / "prefs.json";
    {
        Preferences prefs(file);
        prefs.SetString("guest_device_id", "device-42");
        prefs.SetFloat("volume", 0.5);
        testsupport::LogCapture log;
        EXPECT_FALSE(prefs.SetFloat("volume", std::numeric_limits<double>::infinity()));
        EXPECT_FALSE(prefs.SetFloat("speed", -std::numeric_limits<double>::infinity()));
        EXPECT_FALSE(prefs.SetFloat("ratio", std::numeric_limits<double>::quiet_NaN()));
        EXPECT_FALSE(prefs.SetString("nick", "bad \xff\xfe text"));
        EXPECT_FALSE(prefs.SetInt("key \xc3", 1));
        EXPECT_EQ(log.Count(LogLevel::Error), 5u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Preference 'volume' not stored: the value is not a finite number"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Preference 'nick' not stored: the text is not valid UTF-8"));
        EXPECT_EQ(prefs.GetFloat("volume"), 0.5);
        EXPECT_FALSE(prefs.HasKey("nick"));
        EXPECT_TRUE(prefs.SetString("nick", "Zoë"));
        EXPECT_TRUE(prefs.Save());
        EXPECT_TRUE(prefs.SetInt("level", 3));
        EXPECT_TRUE(prefs.Save());
    }
    testsupport::LogCapture log;
    Preferences reopened(file);
    EXPECT_FALSE(reopened.quarantined());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(reopened.GetString("guest_device_id"), "device-42");
    EXPECT_EQ(reopened.GetFloat("volume"), 0.5);
    EXPECT_EQ(reopened.GetString("nick"), "Zoë");
    EXPECT_EQ(reopened.GetInt("level"), 3);
}

// A number beyond a double's range in the file is refused with its path, like any unreadable file.
TEST(Preferences, NumberOutOfRangeInTheFileIsRefusedWithItsPath) {
    testsupport::TempDir dir;
    auto file = dir.path() / "prefs.json";
    WriteAll(file, R"({"version":1,"values":{"volume":{"t":"float","v":1e400}}})");
    testsupport::LogCapture log;
    Preferences prefs(file);
    EXPECT_TRUE(prefs.quarantined().has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the number at values.volume.v is out of range"));
}

TEST(Resources, LoadsByNameAndRefusesPathsOutsideTheFolder) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.path() / "data" / "I18n");
    WriteAll(dir.path() / "data" / "build_info.json", "{}");
    WriteAll(dir.path() / "data" / "I18n" / "en.txt", "A=B");
    WriteAll(dir.path() / "secret", "no");
    platform::Resources res(dir.path() / "data");
    EXPECT_EQ(res.LoadText("build_info").value_or("?"), "{}");
    EXPECT_EQ(res.LoadText("I18n/en").value_or("?"), "A=B");
    EXPECT_FALSE(res.LoadText("missing").has_value());
    EXPECT_FALSE(res.LoadText("../secret").has_value());
    EXPECT_FALSE(res.LoadText((dir.path() / "secret").string()).has_value());
}

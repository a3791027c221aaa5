// The device, remote-configuration and push stand-ins: what the game code relies on them for.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/services/Device.h"
#include "platform/services/PushMessaging.h"
#include "platform/services/RemoteConfigService.h"
#include "support/FrameDriver.h"

using platform::ConfigValue;
using platform::ValueSource;

// The monotonic counter is the injected clock in whole milliseconds, exact after weeks of uptime.
TEST(Device, MonotonicMillisFollowTheInjectedClockExactly) {
    platform::TestClock clock;
    platform::Device device(clock);
    EXPECT_EQ(device.MonotonicMillis(), 0);
    // One nanosecond short of a millisecond still reads 0, so the counter truncates. The single
    // nanosecond added next completes the 1,000,000, which shows that the remainder is kept
    // between advances.
    clock.AdvanceNanos(999999);
    EXPECT_EQ(device.MonotonicMillis(), 0);
    clock.AdvanceNanos(1);
    EXPECT_EQ(device.MonotonicMillis(), 1);
    // Thirty days are 2,592,000,000 ms, more than a signed 32-bit integer holds, and the earlier
    // millisecond must still show in the sum. The cast on the first factor makes the whole product
    // 64-bit.
    clock.AdvanceNanos(std::int64_t{30} * 86400 * 1000000000);
    EXPECT_EQ(device.MonotonicMillis(), std::int64_t{30} * 86400000 + 1);

    // Wall time, offset and language are set directly on the device; the injected clock is not
    // advanced for them.
    device.SetUtcNowMillis(42);
    device.SetUtcOffsetMinutes(120);
    device.SetSystemLanguage("Polish");
    EXPECT_EQ(device.UtcNowMillis(), 42);
    EXPECT_EQ(device.UtcOffsetMinutes(0), 120);
    EXPECT_EQ(device.SystemLanguage(), "Polish");
    EXPECT_EQ(platform::Device::LanguageNameOfIsoCode("pl"), "Polish");
    // An unrecognised code gives a name, not an exception.
    EXPECT_EQ(platform::Device::LanguageNameOfIsoCode("C"), "Unknown");
}

TEST(RemoteConfigService, ValuesConvertAsTheServiceDoes) {
    struct Case {
        std::string text;
        bool boolean;
        std::int64_t integer;
        double real;
    };
    // Text that does not convert gives false or 0 and never throws. Each conversion reads the text
    // by itself: "12" is the integer 12 but not true, since truth needs a listed word or "1", and
    // "1.5" is a real but 0 as an integer. The whole text must parse, so "9x" is 0 and not 9.
    const Case cases[] = {
        {"true", true, 0, 0},  {"TRUE", true, 0, 0}, {"1", true, 1, 1},      {"on", true, 0, 0},
        {"no", false, 0, 0},   {"maybe", false, 0, 0}, {"", false, 0, 0},   {"12", false, 12, 12},
        {"1.5", false, 0, 1.5}, {"-7", false, -7, -7}, {"9x", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ConfigValue value{c.text, ValueSource::RemoteValue};
        EXPECT_EQ(value.BooleanValue(), c.boolean);
        EXPECT_EQ(value.LongValue(), c.integer);
        EXPECT_DOUBLE_EQ(value.DoubleValue(), c.real);
    }
}

TEST(RemoteConfigService, SourcesAndTheFetchOnALaterFrame) {
    testsupport::FrameDriver frames;
    platform::RemoteConfigService service(frames.engine());
    // Defaults are given with their types but read back as text, so the boolean true becomes
    // "true".
    service.SetDefaultsAsync({{"flag", true}, {"count", std::int64_t{3}}, {"name", std::string("A")}});
    EXPECT_EQ(service.GetValue("flag").stringValue, "true");
    EXPECT_EQ(service.GetValue("flag").source, ValueSource::DefaultValue);
    // A key with neither a server value nor a default still returns a value, marked by its source.
    EXPECT_EQ(service.GetValue("none").source, ValueSource::StaticValue);

    std::vector<bool> results;
    service.FetchAndActivateAsync([&](bool activated) { results.push_back(activated); });
    // The callback must not run inside the call itself; the result arrives with the next frame.
    EXPECT_TRUE(results.empty());
    frames.Tick();
    EXPECT_EQ(results, std::vector<bool>{false});  // no configuration server here
    EXPECT_EQ(service.GetValue("count").LongValue(), 3);

    service.SetServerValues(std::map<std::string, std::string>{{"count", "9"}, {"extra", "x"}});
    // While fetches are held, three frames pass and the second callback stays unrun, so the count
    // remains 1 from the first fetch. After the release one more frame delivers it.
    service.HoldFetches(true);
    service.FetchAndActivateAsync([&](bool activated) { results.push_back(activated); });
    frames.Tick(3);
    EXPECT_EQ(results.size(), 1u);
    service.ReleaseFetches();
    frames.Tick();
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    // The server's "9" now hides the default 3, while "name", which the server does not list,
    // falls back to its default.
    EXPECT_EQ(service.GetValue("count").source, ValueSource::RemoteValue);
    EXPECT_EQ(service.GetValue("count").LongValue(), 9);
    EXPECT_EQ(service.GetValue("name").source, ValueSource::DefaultValue);
    // The keys are the union of server values and defaults in sorted order, with "count" listed
    // once although both have it.
    EXPECT_EQ(service.Keys(), (std::vector<std::string>{"count", "extra", "flag", "name"}));
}

TEST(PushMessaging, DeliversTokensAndMessagesToSubscribers) {
    platform::PushMessaging push;
    std::vector<std::string> seen;
    auto tokens = push.TokenReceived().Subscribe([&](const std::string& t) { seen.push_back("token " + t); });
    auto messages = push.MessageReceived().Subscribe(
        [&](const platform::PushMessage& m) { seen.push_back("from " + m.from + " " + m.data.at("k")); });
    // No frame is driven in this test, so subscribers have to be called before the Receive calls
    // return.
    push.ReceiveToken("T1");
    push.ReceiveMessage({"sender", {{"k", "v"}}});
    // Disposing ends the token subscription, which is why "T2" is missing from the expected list.
    tokens.Dispose();
    push.ReceiveToken("T2");
    EXPECT_EQ(seen, (std::vector<std::string>{"token T1", "from sender v"}));
}

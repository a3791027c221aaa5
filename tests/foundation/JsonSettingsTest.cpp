// The records below are split the way real ones are: declared against the light header alone (as a
// record header would be), defined after the full helpers (as its .cpp would).
#include "foundation/json/JsonFwd.h"

#ifdef INCLUDE_NLOHMANN_JSON_HPP_
#error "foundation/json/JsonFwd.h must not pull in the full JSON library"
#endif

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/DateTime.h"
#include "platform/rx/ReactiveProperty.h"

namespace game {
namespace {

// Enumerators travel as their names, never as numbers, so renaming one changes the wire format.
enum class QuestType { QUEST, SPIN, LEVEL_UP };
JSON_ENUM(QuestType, QUEST, SPIN, LEVEL_UP)

struct Quest {
    // SPIN is not the enumerator with value zero, so a type left out of the JSON can be told apart
    // from a zero-filled one.
    QuestType type = QuestType::SPIN;
    std::int32_t progress = 0;
};
// Only announces the conversion; the matching JSON_RECORD further down defines it once the full
// helpers are included.
JSON_DECLARE(Quest);

// Holds one observable of each supported kind. Copying a ReactiveProperty yields a handle to the
// same observable, which the rebinding test relies on. Several defaults differ from zero or empty,
// so a value lost in reading is noticeable.
struct Profile {
    platform::ReactiveProperty<std::int64_t> coins{100};
    platform::ReactiveProperty<std::int32_t> level{1};
    platform::ReactiveProperty<std::string> nickname{std::string("guest")};
    platform::ReactiveProperty<bool> vip{false};
    platform::ReactiveProperty<float> progress{0.0f};
    platform::ReactiveProperty<double> multiplier{1.0};
};
JSON_DECLARE(Profile);

// Combines the member kinds a record can have: plain values, a nested record, a date, an optional,
// lists, a list of lists and a map keyed by text.
struct Player {
    std::int64_t id = 0;
    std::string name;
    Profile profile;
    DateTime lastLogin;
    std::optional<Quest> trackedQuest;
    std::vector<Quest> quests;
    std::vector<std::vector<std::int32_t>> grid;
    std::map<std::string, std::int64_t> counters;
    // The non-zero default shows whether an absent key leaves the member alone.
    std::int32_t codeVersion = 7;
    // Travels as a number from 0 to 255, not as a character, and error messages call its type
    // Byte.
    std::uint8_t flags = 0;
    float scale = 1.0f;
    bool active = false;
};
JSON_DECLARE(Player);

}  // namespace
}  // namespace game

#include "foundation/json/JsonSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace game {
namespace {

// The unnamed namespace reopened here is the same one as above within this translation unit, so
// these definitions match the earlier declarations. The order of the names is the order in which
// members are written, and only listed members take part.
JSON_RECORD(Quest, type, progress)
JSON_RECORD(Profile, coins, level, nickname, vip, progress, multiplier)
JSON_RECORD(Player, id, name, profile, lastLogin, trackedQuest, quests, grid, counters, codeVersion, flags, scale,
            active)

// A record defined in one file, as tests and small private records are.
struct Pair {
    // The two names differ only in case, which sets exact key matching against matching that
    // ignores case.
    std::int32_t value = 0;
    std::int32_t Value = 0;
};
JSON_RECORD(Pair, value, Value)

// The empty base of some server records: no members, still an object on the wire.
struct Empty {};
JSON_RECORD(Empty)

class Hidden {
public:
    // The constructor is private, so tests need this factory to get an instance to write.
    static Hidden Make(int value) {
        Hidden h;
        h.value = value;
        return h;
    }
    int value = 0;

private:
    // Reading has to default-construct a Hidden before filling it, and this friendship is what
    // lets the JSON helpers do so.
    friend class game::JsonAccess;
    Hidden() = default;
};
JSON_RECORD(Hidden, value)

// Reads text into a default T and returns the failure, so that tables can compare texts.
template <class T>
JsonException ReadFailure(std::string_view text) {
    // Only JsonException is caught. Any other type, such as one from the JSON library itself,
    // escapes and fails the calling test, so each use also checks the exception type.
    try {
        JsonSettings::Deserialize<T>(text);
    } catch (const JsonException& e) {
        return e;
    }
    // A non-fatal failure, so a table loop goes on with its remaining cases; the exception
    // returned below merely gives the caller something to compare.
    ADD_FAILURE() << "read succeeded: " << text;
    return JsonException("no failure");
}

// ---- Writing ----

// Catches wrong key order, enumerations as numbers, a wrong date format, an empty optional left out
// instead of null, and observables written as objects instead of bare values.
TEST(JsonSettingsTest, WritesMembersInDeclarationOrderWithTheWireForms) {
    Player player;
    player.id = 9007199254740993;  // not representable as a double: must stay exact
    player.name = "Zo\xC3\xAB \xE2\x9C\x93";
    player.profile.coins.SetValue(-5);
    player.profile.nickname.SetValue("ace");
    // Must be written as 0.1. Widening the float to a double first would give 0.10000000149011612.
    player.profile.progress.SetValue(0.1f);
    player.lastLogin = {2024, 3, 1, 17, 5, 9};
    player.quests = {{QuestType::QUEST, 3}, {QuestType::LEVEL_UP, 0}};
    player.grid = {{1, 2}, {}};
    player.counters = {{"spins", 12}};
    // The largest byte value, expected as the number 255.
    player.flags = 255;

    EXPECT_EQ(JsonSettings::Serialize(player),
              R"({"id":9007199254740993,"name":"Zoë ✓","profile":{"coins":-5,"level":1,"nickname":"ace","vip":false,)"
              R"("progress":0.1,"multiplier":1.0},"lastLogin":"2024-03-01 17:05:09","trackedQuest":null,)"
              R"("quests":[{"type":"QUEST","progress":3},{"type":"LEVEL_UP","progress":0}],"grid":[[1,2],[]],)"
              R"("counters":{"spins":12},"codeVersion":7,"flags":255,"scale":1.0,"active":false})");
}

TEST(JsonSettingsTest, ReadsBackWhatItWrites) {
    // The comparison is text against text, so this must already be in the form the writer
    // produces: members in declaration order, no spaces, shortest decimals. It also carries the
    // Int64 maximum, the Int32 minimum and the largest float through both directions.
    const std::string text =
        R"({"id":-42,"name":"x","profile":{"coins":9223372036854775807,"level":-2147483648,"nickname":"",)"
        R"("vip":true,"progress":-0.5,"multiplier":2.25},"lastLogin":"1999-12-31 23:59:59",)"
        R"("trackedQuest":{"type":"SPIN","progress":4},"quests":[],"grid":[[3],[4,5]],"counters":{"a":1,"b":-1},)"
        R"("codeVersion":0,"flags":0,"scale":3.4028235e+38,"active":true})";
    EXPECT_EQ(JsonSettings::Serialize(JsonSettings::Deserialize<Player>(text)), text);
}

TEST(JsonSettingsTest, RefusesToWriteWhatHasNoWireForm) {
    Player unnamedEnum;
    // The cast is legal because a scoped enumeration can hold any value of its underlying type; 9
    // simply has no name to write.
    unnamedEnum.quests = {{static_cast<QuestType>(9), 0}};
    Player invalidDate;
    invalidDate.lastLogin = {2023, 2, 29, 0, 0, 0};
    Player invalidText;
    invalidText.name = "\xFF\xFE";

    // Each player carries a single defect, so each one has to cause a refusal by itself. All three
    // must surface as JsonException, including the invalid date, for which DateTime itself throws
    // std::out_of_range.
    for (const auto* player : {&unnamedEnum, &invalidDate, &invalidText}) {
        EXPECT_THROW(JsonSettings::Serialize(*player), JsonException);
    }
}

// ---- Enumerations ----

TEST(JsonSettingsTest, ReadsEnumerationsOnlyFromTheirExactNames) {
    EXPECT_EQ(JsonSettings::Deserialize<Quest>(R"({"type":"LEVEL_UP"})").type, QuestType::LEVEL_UP);

    struct Case {
        const char* value;
        const char* message;
    };
    // Values of another kind are reported by that kind, wrong texts by the text itself. Unlike
    // keys, names are matched with case, so "quest" is refused although QUEST exists.
    const Case cases[] = {
        {"0", R"(Expected a member name for QuestType, got number at "type")"},
        {"null", R"(Expected a member name for QuestType, got null at "type")"},
        {R"("quest")", R"("quest" is not a member name of QuestType at "type")"},
        {R"("FLY")", R"("FLY" is not a member name of QuestType at "type")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The pieces join into a one-member object such as {"type":0}, which is why each message
        // ends with the path "type".
        EXPECT_STREQ(ReadFailure<Quest>(std::string(R"({"type":)") + c.value + "}").what(), c.message);
    }
}

TEST(JsonSettingsTest, EnumerationNamesServeOutsideJson) {
    EXPECT_EQ(EnumToName(QuestType::SPIN), "SPIN");
    // A value without a name gives an empty optional here, whereas writing the same value as JSON
    // throws.
    EXPECT_EQ(EnumToName(static_cast<QuestType>(9)), std::nullopt);
    EXPECT_EQ(EnumFromName<QuestType>("QUEST"), QuestType::QUEST);
    EXPECT_EQ(EnumFromName<QuestType>("Quest"), std::nullopt);
    EXPECT_EQ(EnumTypeName<QuestType>(), "QuestType");
}

// ---- Date-times ----

TEST(JsonSettingsTest, ReadsDateTimesOnlyInTheWireFormat) {
    const auto player = JsonSettings::Deserialize<Player>(R"({"lastLogin":"2024-03-01 17:05:09"})");
    EXPECT_EQ(player.lastLogin, (DateTime{2024, 3, 1, 17, 5, 9}));
    EXPECT_EQ(JsonSettings::Deserialize<Player>(R"({"lastLogin":"2024-02-29 00:00:00"})").lastLogin,
              (DateTime{2024, 2, 29, 0, 0, 0}));

    // Covers other separators and suffixes, missing digits, impossible dates and values that are
    // not text. "17:05:+9" has the right length, so a number parser that accepts a sign would let
    // it through.
    const char* rejected[] = {
        R"("2024-03-01T17:05:09")",  R"("2024-03-01 17:05:09Z")", R"("2024-03-01 17:05:09.123")",
        R"("2024-03-01 17:05")",     R"("24-03-01 17:05:09")",    R"("2024-3-1 17:05:09")",
        R"("2023-02-29 00:00:00")",  R"("2024-13-01 00:00:00")",  R"("2024-03-01 24:00:00")",
        R"("2024-03-01 17:05:+9")",  R"("")",                      "1709312709000",
        "null",
    };
    for (const char* value : rejected) {
        SCOPED_TRACE(value);
        const auto failure = ReadFailure<Player>(std::string(R"({"lastLogin":)") + value + "}");
        // Only the path is compared; the wording of the reason is left open.
        EXPECT_EQ(failure.Path(), "lastLogin");
    }
}

// ---- Observable values ----

struct ObservableCase {
    const char* member;
    const char* value;
    const char* error;    // nullptr: accepted
    const char* written;  // how the value goes back out when accepted
};

// The converters' texts are logged as they stand, so what() must be exactly the text; other failures
// name the member in what() as well.
TEST(JsonSettingsTest, ReadsObservablesFromBareValuesOfTheirKind) {
    // Null and out-of-range failures carry just the converter's text, while a wrong kind also
    // names the member. Each integer limit is tried at its last accepted value and one beyond. The
    // text 3.4028235e38, read as a double, lies slightly above the largest float, so a bare
    // comparison with that limit would refuse the very number the writer produces for it.
    const ObservableCase cases[] = {
        {"coins", "null", "Value is null", nullptr},
        {"level", "null", "Value is null", nullptr},
        {"nickname", "null", "Value is null", nullptr},
        {"vip", "null", "Value is null", nullptr},
        {"progress", "null", "Value is null", nullptr},
        {"multiplier", "null", "Value is null", nullptr},

        {"level", "2147483647", nullptr, "2147483647"},
        {"level", "-2147483648", nullptr, "-2147483648"},
        {"level", "2147483648", "Value 2147483648 is out of range for Int32", nullptr},
        {"level", "-2147483649", "Value -2147483649 is out of range for Int32", nullptr},
        {"level", "1.5", R"(Expected a JSON integer for Int32, got number at "level")", nullptr},
        {"level", "\"5\"", R"(Expected a JSON integer for Int32, got string at "level")", nullptr},

        {"coins", "9223372036854775807", nullptr, "9223372036854775807"},
        {"coins", "-9223372036854775808", nullptr, "-9223372036854775808"},
        {"coins", "9223372036854775808", "Value 9223372036854775808 is out of range for Int64", nullptr},
        {"coins", "1e30", "Value 1e+30 is out of range for Int64", nullptr},

        {"progress", "0.75", nullptr, "0.75"},
        {"progress", "0.1", nullptr, "0.1"},
        {"progress", "3", nullptr, "3.0"},
        {"progress", "3.4028235e38", nullptr, "3.4028235e+38"},
        {"progress", "-3.4028235e38", nullptr, "-3.4028235e+38"},
        {"progress", "3.5e38", "Value 3.5e+38 is out of range for Single", nullptr},
        {"progress", "-1e39", "Value -1e+39 is out of range for Single", nullptr},
        {"progress", "true", R"(Expected a JSON number for Single, got boolean at "progress")", nullptr},

        {"multiplier", "1e300", nullptr, "1e+300"},
        {"multiplier", "2", nullptr, "2.0"},
        {"multiplier", "\"2\"", R"(Expected a JSON number for Double, got string at "multiplier")", nullptr},

        {"nickname", "\"Zo\xC3\xAB\"", nullptr, "\"Zo\xC3\xAB\""},
        {"nickname", "5", R"(Expected JSON text for String, got number at "nickname")", nullptr},

        {"vip", "true", nullptr, "true"},
        {"vip", "1", R"(Expected a JSON boolean for Boolean, got number at "vip")", nullptr},
        {"vip", "\"true\"", R"(Expected a JSON boolean for Boolean, got string at "vip")", nullptr},
    };
    for (const auto& c : cases) {
        const std::string text = std::string("{\"") + c.member + "\":" + c.value + "}";
        SCOPED_TRACE(text);
        if (c.error) {
            const auto failure = ReadFailure<Profile>(text);
            EXPECT_STREQ(failure.what(), c.error);
            // The path is filled in even when what() does not mention it.
            EXPECT_EQ(failure.Path(), c.member);
        } else {
            const auto profile = JsonSettings::Deserialize<Profile>(text);
            // Writing, parsing again and dumping one member isolates its wire form from the rest
            // of the profile. An input of 3 for a float comes back as 3.0.
            EXPECT_EQ(JsonSettings::Parse(JsonSettings::Serialize(profile))[c.member].dump(), c.written);
        }
    }
}

TEST(JsonSettingsTest, KeepsTheFractionOfASinglePrecisionNumber) {
    // 0.75 and 2.5 are exact in binary, so a difference can only come from the conversion, such as
    // a detour through an integer that would give 0 and 2.
    EXPECT_FLOAT_EQ(JsonSettings::Deserialize<Profile>(R"({"progress":0.75})").progress.Value(), 0.75f);
    EXPECT_FLOAT_EQ(JsonSettings::Deserialize<Player>(R"({"scale":2.5})").scale, 2.5f);
}

// A view subscribed to the old observable must not see a value it was never bound to; a member the
// answer leaves out keeps the very observable the constructor made.
TEST(JsonSettingsTest, ReadingRebindsObservablesInsteadOfWritingIntoThem) {
    Profile profile;
    // These copies share the observables with profile. SameAs compares identity, not the value
    // held, so it can tell a rebound observable from one that was written into.
    const auto oldCoins = profile.coins;
    const auto oldLevel = profile.level;
    int levelNotifications = 0;
    // Listens on the original level observable. Writing 5 into it would raise the count to 1;
    // replacing it leaves the count at 0.
    auto subscription = oldLevel.Changes().Subscribe([&](const std::int32_t&) { ++levelNotifications; });

    // Reads into the existing object, whereas Deserialize would build a new one and leave nothing
    // to compare.
    ReadJson(JsonSettings::Parse(R"({"level":5})"), profile);

    EXPECT_TRUE(profile.coins.SameAs(oldCoins));
    EXPECT_EQ(profile.coins.Value(), 100);
    EXPECT_FALSE(profile.level.SameAs(oldLevel));
    EXPECT_EQ(profile.level.Value(), 5);
    EXPECT_EQ(oldLevel.Value(), 1);
    EXPECT_EQ(levelNotifications, 0);
    // The handler refers to the local counter, so the subscription is ended while the counter
    // still exists.
    subscription.Dispose();
}

TEST(JsonSettingsTest, AbsentObservableKeepsItsConstructorValue) {
    // The profile is present but only partly filled, so defaults must survive inside a nested
    // record as well as at the top level.
    const auto player = JsonSettings::Deserialize<Player>(R"({"profile":{"level":3}})");
    EXPECT_EQ(player.profile.coins.Value(), 100);
    EXPECT_EQ(player.profile.nickname.Value(), "guest");
    EXPECT_EQ(player.codeVersion, 7);
}

// ---- Keys ----

TEST(JsonSettingsTest, MatchesKeysExactlyThenIgnoringCaseAndSkipsUnknownOnes) {
    // The unknown keys hold a nested container and a null; both are skipped without being checked
    // against any member.
    const auto player = JsonSettings::Deserialize<Player>(
        R"({"ID":5,"Name":"n","PROFILE":{"Coins":7},"lastlogin":"2024-03-01 17:05:09","unknown":{"deep":[1,{}]},)"
        R"("Unknown":null})");
    EXPECT_EQ(player.id, 5);
    EXPECT_EQ(player.name, "n");
    EXPECT_EQ(player.profile.coins.Value(), 7);
    EXPECT_EQ(player.lastLogin, (DateTime{2024, 3, 1, 17, 5, 9}));

    // A key equal to one member goes to that member even when another differs from it only in case.
    const auto exact = JsonSettings::Deserialize<Pair>(R"({"Value":1,"value":2})");
    // Matching without regard to case first would send both keys to the first member, leaving
    // value at 2 and Value at 0.
    EXPECT_EQ(exact.value, 2);
    EXPECT_EQ(exact.Value, 1);
    // VALUE equals neither name exactly, so it goes to the first match in the record's list, which
    // is value.
    EXPECT_EQ(JsonSettings::Deserialize<Pair>(R"({"VALUE":3})").value, 3);
}

// ---- Plain members ----

TEST(JsonSettingsTest, ReadsPlainMembersStrictlyAndNamesWhereTheyFailed) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Integers must be written as integers: 2.0 is refused although it is whole. Paths join
    // members and map keys with dots and give list positions in brackets counted from zero, so a
    // bad type in the second quest is at "quests[1].type". Out-of-range messages leave the path
    // out.
    const Case cases[] = {
        {R"({"codeVersion":2147483648})", "Value 2147483648 is out of range for Int32"},
        {R"({"codeVersion":2.0})", R"(Expected a JSON integer for Int32, got number at "codeVersion")"},
        {R"({"codeVersion":null})", R"(Expected a JSON integer for Int32, got null at "codeVersion")"},
        {R"({"flags":256})", "Value 256 is out of range for Byte"},
        {R"({"flags":-1})", "Value -1 is out of range for Byte"},
        {R"({"id":"1"})", R"(Expected a JSON integer for Int64, got string at "id")"},
        {R"({"name":5})", R"(Expected JSON text for String, got number at "name")"},
        {R"({"active":0})", R"(Expected a JSON boolean for Boolean, got number at "active")"},
        {R"({"quests":{}})", R"(Expected a JSON array for a list, got object at "quests")"},
        {R"({"profile":[]})", R"(Expected a JSON object for Profile, got array at "profile")"},
        {R"({"counters":{"a":"b"}})", R"(Expected a JSON integer for Int64, got string at "counters.a")"},
        {R"({"quests":[{},{"type":1}]})", R"(Expected a member name for QuestType, got number at "quests[1].type")"},
        {R"({"grid":[[1],[2,"x"]]})", R"(Expected a JSON integer for Int32, got string at "grid[1][1]")"},
        {R"({"trackedQuest":{"progress":true}})",
         R"(Expected a JSON integer for Int32, got boolean at "trackedQuest.progress")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(ReadFailure<Player>(c.text).what(), c.error);
    }
}

TEST(JsonSettingsTest, NullForTextListsAndRecordsLeavesThemEmpty) {
    // Null is accepted for these kinds only; numbers, booleans, enumerations, dates and
    // observables refuse it.
    const auto player = JsonSettings::Deserialize<Player>(
        R"({"name":null,"quests":null,"counters":null,"trackedQuest":null,"profile":null})");
    EXPECT_EQ(player.name, "");
    EXPECT_TRUE(player.quests.empty());
    EXPECT_TRUE(player.counters.empty());
    EXPECT_FALSE(player.trackedQuest.has_value());
    // A null record keeps its constructor's values, so coins stay at 100 and do not become 0.
    EXPECT_EQ(player.profile.coins.Value(), 100);
}

TEST(JsonSettingsTest, ReadsNestedContainersAndOptionals) {
    const auto player = JsonSettings::Deserialize<Player>(
        R"({"trackedQuest":{"type":"QUEST"},"quests":[{"progress":1},{"type":"LEVEL_UP","progress":2}],)"
        R"("grid":[[],[1,-2,3]],"counters":{"x":-9223372036854775808}})");
    // ASSERT ends the test here, since the next line would otherwise dereference an empty
    // optional. The size check on quests protects the indexing in the same way.
    ASSERT_TRUE(player.trackedQuest.has_value());
    EXPECT_EQ(player.trackedQuest->type, QuestType::QUEST);
    ASSERT_EQ(player.quests.size(), 2u);
    EXPECT_EQ(player.quests[0].type, QuestType::SPIN);  // absent: the constructor's default
    EXPECT_EQ(player.quests[1].progress, 2);
    EXPECT_EQ(player.grid, (std::vector<std::vector<std::int32_t>>{{}, {1, -2, 3}}));
    // The smallest Int64 has no positive counterpart, so reading the digits first and negating
    // afterwards would overflow.
    EXPECT_EQ(player.counters.at("x"), INT64_MIN);
}

TEST(JsonSettingsTest, HandlesRecordsWithoutMembersOrAPublicConstructor) {
    // A record without members is written as an empty object, not as null, and reading it ignores
    // whatever keys arrive.
    EXPECT_EQ(JsonSettings::Serialize(Empty{}), "{}");
    EXPECT_NO_THROW(JsonSettings::Deserialize<Empty>(R"({"anything":1})"));
    EXPECT_EQ(JsonSettings::Deserialize<Hidden>(R"({"value":4})").value, 4);
    EXPECT_EQ(JsonSettings::Serialize(std::vector<Hidden>{Hidden::Make(1)}), R"([{"value":1}])");
    // Elements of a list are constructed by the reader too, so the private constructor must be
    // reachable there as well.
    EXPECT_EQ(JsonSettings::Deserialize<std::vector<Hidden>>(R"([{"value":2}])").at(0).value, 2);
}

// ---- Text ----

TEST(JsonSettingsTest, MalformedTextFailsWithOurException) {
    // Includes empty input, truncated text, a stray character after a complete object, single
    // quotes and a byte that is not UTF-8.
    const char* texts[] = {"", "{", R"({"id":})", "[1,2", "nul", R"({"id":1}x)", "{'id':1}", "\"\xFF\""};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto failure = ReadFailure<Player>(text);
        EXPECT_TRUE(std::string_view(failure.what()).starts_with("Malformed JSON: ")) << failure.what();
    }
    // This text is well formed and only of the wrong kind, so it lacks the "Malformed JSON"
    // prefix. At the root there is no path to append.
    EXPECT_STREQ(ReadFailure<Player>("[1]").what(), "Expected a JSON object for Player, got array");
}

// Catches a number beyond a double's range read as infinite and passed on (written back as null):
// every answer holding one is refused, with the number's path, whatever member would read it.
TEST(JsonSettingsTest, RefusesNumbersBeyondADoublesRangeWithTheirPath) {
    // The second row puts the number under keys no record here declares, so the check cannot
    // depend on which members are read. In the third the root is a list, and its path starts with
    // a bracket.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"multiplier":1e400})", "multiplier"},
        {R"({"safe":{"limits":[1,-1e400]}})", "safe.limits[1]"},
        {R"([0,[2,1e999]])", "[1][1]"},
    };
    for (const auto& [text, path] : cases) {
        SCOPED_TRACE(text);
        // Parse is called directly, without a record type, to show that the refusal happens before
        // any member is converted.
        try {
            JsonSettings::Parse(text);
            ADD_FAILURE() << "accepted";
        } catch (const JsonException& e) {
            EXPECT_NE(e.Reason().find("number overflow"), std::string::npos) << e.Reason();
            EXPECT_EQ(e.Path(), path);
        }
    }
    // The same refusal must come through Deserialize, ahead of the multiplier's own conversion.
    EXPECT_EQ(ReadFailure<Profile>(R"({"multiplier":1e400})").Path(), "multiplier");
}

// Deep nesting must fail as a clear error rather than exhaust the stack.
TEST(JsonSettingsTest, BoundsTheNestingDepth) {
    // Builds balanced lists: a depth of 3 gives [[[]]].
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The limit itself is accepted and one level more is refused, so 512 levels pass and 513 do
    // not.
    EXPECT_NO_THROW(JsonSettings::Deserialize<Json>(nested(JsonSettings::MaxDepth)));
    EXPECT_STREQ(ReadFailure<Json>(nested(JsonSettings::MaxDepth + 1)).what(),
                 "Malformed JSON: nested deeper than 512 levels");
    // A second opening brace is already a syntax error, since an object needs a key there. Getting
    // the depth message instead shows that depth is measured before the grammar is judged.
    EXPECT_STREQ(ReadFailure<Json>(std::string(100000, '{')).what(), "Malformed JSON: nested deeper than 512 levels");
    // Brackets inside text, escaped quotes included, are not nesting.
    const std::string text = "{\"name\":\"\\\"" + std::string(600, '[') + "\"}";
    // The 600 brackets exceed the limit of 512 and follow an escaped quote. Taking that quote for
    // the end of the text would count them as nesting and refuse the input.
    EXPECT_EQ(JsonSettings::Deserialize<Player>(text).name, "\"" + std::string(600, '['));
}

// ---- Settings ----

TEST(JsonSettingsTest, ListsTheConvertersInOrderAndInstallsDefaultsOnce) {
    const std::vector<std::string_view> expected = {
        "EnumConverter",
        "DateTimeConverter",
        "ReactiveIntPropertyConverter",
        "ReactiveLongPropertyConverter",
        "ReactiveStringPropertyConverter",
        "ReactiveBoolPropertyConverter",
        "ReactiveFloatPropertyConverter",
        "ReactiveDoublePropertyConverter",
    };
    const auto converters = JsonSettings::Converters();
    // The form of std::equal with both end iterators also compares lengths, so a missing or
    // additional converter fails the test.
    EXPECT_TRUE(std::equal(converters.begin(), converters.end(), expected.begin(), expected.end()));

    // The repeated call must be harmless: it neither throws nor undoes the first.
    JsonSettings::InitializeDefaults();
    JsonSettings::InitializeDefaults();
    EXPECT_TRUE(JsonSettings::DefaultsInstalled());
}

}  // namespace
}  // namespace game

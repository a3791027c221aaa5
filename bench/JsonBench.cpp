// Cost of the app-wide JSON settings on a typical server answer: a player-like record with observable
// balances, texts, an enumeration, a date, a nested record and a list of small records.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "foundation/DateTime.h"
#include "foundation/json/JsonSettings.h"
#include "platform/rx/ReactiveProperty.h"

namespace game {
namespace {

enum class BenchRole { LEADER, DEPUTY_LEADER, MEMBER };
JSON_ENUM(BenchRole, LEADER, DEPUTY_LEADER, MEMBER)

struct BenchSkin {
    std::int32_t id = 0;
    std::string name;
    bool equipped = false;
};
// Members are listed by name, separately from the struct, so renaming or removing one means
// changing this list as well.
JSON_RECORD(BenchSkin, id, name, equipped)

struct BenchSettings {
    bool music = true;
    bool sounds = true;
    std::optional<std::string> language;
};
JSON_RECORD(BenchSettings, music, sounds, language)

struct BenchPlayer {
    std::int64_t id = 0;
    std::string uid;
    std::string nickname;
    std::string country;
    // The observable members are filled through SetValue in MakePlayer, while the plain ones are
    // assigned directly.
    platform::ReactiveProperty<std::int64_t> coins;
    platform::ReactiveProperty<std::int64_t> tokens;
    platform::ReactiveProperty<std::int64_t> previousCoins;
    platform::ReactiveProperty<std::int64_t> previousTokens;
    platform::ReactiveProperty<std::int32_t> level;
    platform::ReactiveProperty<float> levelProgress;
    std::int64_t experience = 0;
    std::int64_t nextLevelExperience = 0;
    std::int32_t daysInRow = 0;
    BenchRole role = BenchRole::MEMBER;
    DateTime registrationDate;
    DateTime lastLogin;
    BenchSettings settings;
    std::vector<BenchSkin> skins;
    // MakePlayer fills this and the optional language, so both benchmarks measure optionals that
    // hold a value, not empty ones.
    std::optional<std::int64_t> clubId;
    bool vip = false;
};
JSON_RECORD(BenchPlayer, id, uid, nickname, country, coins, tokens, previousCoins, previousTokens, level,
            levelProgress, experience, nextLevelExperience, daysInRow, role, registrationDate, lastLogin, settings,
            skins, clubId, vip)

BenchPlayer MakePlayer() {
    // All values are fixed, so both benchmarks work on the same content in every run. The vip flag
    // and the two sound switches keep their defaults.
    BenchPlayer player;
    player.id = 1234567890123;
    player.uid = "a1b2c3d4-e5f6-7890-abcd-ef0123456789";
    player.nickname = "LuckySpinner";
    player.country = "PL";
    // Beyond the 32-bit range, as are the id and the previous coins, so the 64-bit number path is
    // exercised.
    player.coins.SetValue(98765432109);
    player.tokens.SetValue(1234);
    player.previousCoins.SetValue(98765000000);
    player.previousTokens.SetValue(1200);
    player.level.SetValue(87);
    // 0.625 is 5/8, which a float holds exactly.
    player.levelProgress.SetValue(0.625f);
    player.experience = 5432100;
    player.nextLevelExperience = 6000000;
    player.daysInRow = 12;
    player.role = BenchRole::DEPUTY_LEADER;
    player.registrationDate = {2021, 6, 14, 8, 30, 0};
    player.lastLogin = {2024, 3, 1, 17, 5, 9};
    player.settings.language = "en";
    // Eight entries, skin_0 to skin_7, with only skin_3 equipped.
    for (std::int32_t i = 0; i < 8; ++i) player.skins.push_back({i, "skin_" + std::to_string(i), i == 3});
    player.clubId = 4242;
    return player;
}

void BM_SerializePlayer(benchmark::State& state) {
    // Built once before the loop, so filling the record is not timed. Each iteration does time the
    // creation and release of the resulting string.
    const BenchPlayer player = MakePlayer();
    for (auto _ : state) benchmark::DoNotOptimize(JsonSettings::Serialize(player));
}
BENCHMARK(BM_SerializePlayer);

void BM_DeserializePlayer(benchmark::State& state) {
    // The input is what Serialize writes for the same record, so a change to the output format
    // also changes what this benchmark parses.
    const std::string text = JsonSettings::Serialize(MakePlayer());
    // Each pass produces a new BenchPlayer and destroys it, so the allocation and release of its
    // strings and skins are part of the measured cost.
    for (auto _ : state) benchmark::DoNotOptimize(JsonSettings::Deserialize<BenchPlayer>(text));
    // Passes times text length lets the library report throughput: 1,000 passes over a 600-byte
    // text would count as 600,000 bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_DeserializePlayer);

}  // namespace
}  // namespace game

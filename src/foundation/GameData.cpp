/*
 * Keeps the game's shared state in a single heap object that is built on first access and handed
 * out member by member as mutable references. Every accessor goes through Get, which creates the
 * object and runs the start steps when the slot is empty, so even a plain read can trigger
 * initialisation. Reset empties the slot, and a reference obtained before it must not be used
 * afterwards.
 */
#include "foundation/GameData.h"

#include <exception>

#include "foundation/config/BuildInfo.h"
#include "foundation/i18n/I18n.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/Engine.h"
#include "platform/services/Device.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"

namespace game {

namespace {

// Members in declaration order, at their initial values.
struct State {
    bool ClubTournamentStarted = false;
    std::optional<std::int64_t> ClubTournamentEndTime;
    std::optional<std::int64_t> ClubTournamentStartTime;
    std::optional<std::int64_t> EventRandomRewardStartTime;
    std::optional<std::int64_t> EventRandomRewardEndTime;
    std::optional<std::int32_t> SpinBoxMaxRewardDraws;
    std::optional<std::int32_t> SpinBoxMinSpinsToDrawReward;
    std::optional<std::int64_t> SpinBoxId;
    std::optional<std::int64_t> MiniBoxId;
    std::optional<double> GlobalExpMultiplier;
    bool IsVarnholdIntegrationEnabled = false;
    // The type is written with its full qualification because the member of the same name hides it
    // inside this struct; User below needs the same.
    std::optional<::game::GameEventInfo> GameEventInfo;
    std::optional<SlotData> CurrentSlot;
    std::shared_ptr<::game::User> User;
    std::int32_t VersionCode = 0;
    bool WasProperlyLaunched = false;
    bool IsInitialized = false;
};

// A null pointer means not yet initialised or just reset. The function-local static is constructed
// on the first call, so it does not depend on the initialisation order of other files.
std::unique_ptr<State>& Slot() {
    static std::unique_ptr<State> state;
    return state;
}

// A stored choice wins over the device's language. Without a running engine or an I18n instance
// nothing is selected, and Get does not try again later, because by then the slot is filled; only
// a Reset makes this run again.
void SelectStartLanguage() {
    if (!platform::Engine::HasCurrent() || !I18n::instanceExists()) return;
    auto& engine = platform::Engine::Current();
    auto& preferences = engine.Service<platform::Preferences>();
    const std::string key = GameData::GetLanguagePrefs();
    auto* i18n = I18n::instance();
    if (preferences.HasKey(key))
        i18n->SelectLanguageFromISOName(preferences.GetString(key));
    else
        i18n->SelectLanguageFromISOName(
            I18n::GetLanguageBasedOnSystemLanguage(engine.Service<platform::Device>().SystemLanguage()));
}

// The state is in its slot before the steps run, so that anything a step sets off (the language's
// push topic) reads the steps already done instead of starting a second initialisation.
void Initialise(State& state) {
    state.IsVarnholdIntegrationEnabled = false;
    // An empty user rather than null, so readers must test profile as well as the pointer before
    // they treat the player as signed in.
    state.User = std::make_shared<User>();
    try {
        state.VersionCode = BuildInfo::Get().versionCode;
    } catch (const std::exception& e) {
        // Without a build description the version code stays 0, which the version gate turns into
        // an update prompt rather than a crash on every later use of the shared state.
        platform::Log::Exception(e);
    }
    // Guarded separately from the version step, so that a failure in one does not skip the other.
    try {
        SelectStartLanguage();
    } catch (const std::exception& e) {
        // The failure ends here, so the caller that happened to touch the state first still gets
        // its reference.
        platform::Log::Exception(e);
    }
}

State& Get() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<State>();
        Initialise(*slot);
    }
    return *slot;
}

}  // namespace

bool& GameData::ClubTournamentStarted() { return Get().ClubTournamentStarted; }
std::optional<std::int64_t>& GameData::ClubTournamentEndTime() { return Get().ClubTournamentEndTime; }
std::optional<std::int64_t>& GameData::ClubTournamentStartTime() { return Get().ClubTournamentStartTime; }
std::optional<std::int64_t>& GameData::EventRandomRewardStartTime() { return Get().EventRandomRewardStartTime; }
std::optional<std::int64_t>& GameData::EventRandomRewardEndTime() { return Get().EventRandomRewardEndTime; }
std::optional<std::int32_t>& GameData::SpinBoxMaxRewardDraws() { return Get().SpinBoxMaxRewardDraws; }
std::optional<std::int32_t>& GameData::SpinBoxMinSpinsToDrawReward() { return Get().SpinBoxMinSpinsToDrawReward; }
std::optional<std::int64_t>& GameData::SpinBoxId() { return Get().SpinBoxId; }
std::optional<std::int64_t>& GameData::MiniBoxId() { return Get().MiniBoxId; }
std::optional<double>& GameData::GlobalExpMultiplier() { return Get().GlobalExpMultiplier; }
bool& GameData::IsVarnholdIntegrationEnabled() { return Get().IsVarnholdIntegrationEnabled; }
std::optional<GameEventInfo>& GameData::GameEventInfo() { return Get().GameEventInfo; }
std::optional<SlotData>& GameData::CurrentSlot() { return Get().CurrentSlot; }
std::shared_ptr<User>& GameData::User() { return Get().User; }
std::int32_t& GameData::VersionCode() { return Get().VersionCode; }
bool& GameData::WasProperlyLaunched() { return Get().WasProperlyLaunched; }
bool& GameData::IsInitialized() { return Get().IsInitialized; }

// With start 1000 and end 2000, the times 1000 and 1999 give true and 2000 gives false. An end at
// or before the start is never active.
bool GameData::IsTournamentActive() {
    const auto& state = Get();
    if (!state.ClubTournamentStartTime || !state.ClubTournamentEndTime) return false;
    const std::int64_t now = AbsoluteTime::GetUTCTimeMillis();
    return now >= *state.ClubTournamentStartTime && now < *state.ClubTournamentEndTime;
}

// Only empties the slot; the next accessor call builds the new state.
void GameData::Reset() { Slot().reset(); }

}  // namespace game

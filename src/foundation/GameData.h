// The game state many features share: the signed-in player, the start-up information's feature
// dates and limits (ms since 1970 UTC on the server-anchored clock), the game event, the machine in
// play, the version code and two start-up flags. Start-up, the periodic refresh and the features
// write the members directly. The first use runs the initialiser (version code, empty user, language);
// Reset forgets everything so that the next use runs it again (a new run, tests). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/model/GameEventInfo.h"
#include "foundation/model/SlotData.h"
#include "foundation/model/User.h"

namespace game {

class GameData {
public:
    GameData() = delete;

    // The preference key of the chosen language.
    static constexpr std::string_view LanguagePrefs = "language";
    static std::string GetLanguagePrefs() { return std::string(LanguagePrefs); }

    static bool& ClubTournamentStarted();
    static std::optional<std::int64_t>& ClubTournamentEndTime();
    static std::optional<std::int64_t>& ClubTournamentStartTime();
    static std::optional<std::int64_t>& EventRandomRewardStartTime();
    static std::optional<std::int64_t>& EventRandomRewardEndTime();
    static std::optional<std::int32_t>& SpinBoxMaxRewardDraws();
    static std::optional<std::int32_t>& SpinBoxMinSpinsToDrawReward();
    static std::optional<std::int64_t>& SpinBoxId();
    static std::optional<std::int64_t>& MiniBoxId();
    // A global experience boost is on when present and above 1.
    static std::optional<double>& GlobalExpMultiplier();
    static bool& IsVarnholdIntegrationEnabled();
    static std::optional<::game::GameEventInfo>& GameEventInfo();
    // Set by a machine's controller when it wakes, cleared when the machine's UI goes.
    static std::optional<SlotData>& CurrentSlot();
    // The live player; an empty user (no sub-records) until the first scene drops it, absent until
    // sign-in sets the real one.
    static std::shared_ptr<::game::User>& User();
    static std::int32_t& VersionCode();
    // Later scenes skip their server-backed set-up while the first scene has not run.
    static bool& WasProperlyLaunched();
    // The end of the start-up chain; the sign-in screen waits for it.
    static bool& IsInitialized();

    // Now on the server-anchored clock lies in [start, end); false while either is absent.
    // ClubTournamentStarted is not consulted.
    static bool IsTournamentActive();

    static void Reset();
};

}  // namespace game

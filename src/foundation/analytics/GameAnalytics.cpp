/*
 * Turns typed calls into events and user properties on the analytics service of the current
 * engine. Each method builds its parameters and hands them over at once; nothing is stored or
 * queued here. Enum values travel as their names and flags mostly as the words "True" and "False",
 * so renaming an enumerator changes what is reported.
 */
#include "foundation/analytics/GameAnalytics.h"

#include "platform/engine/Engine.h"
#include "platform/services/Analytics.h"
#include "platform/services/Log.h"

namespace game {

namespace {

// Looked up on each call instead of cached, so that events follow whichever engine is current.
platform::Analytics& Service() { return platform::Engine::Current().Service<platform::Analytics>(); }

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

template <class E>
std::string NameOf(E value) {
    // A value without a listed name is sent as "?" instead of failing the call.
    return std::string(EnumToName(value).value_or("?"));
}

}  // namespace

void GameAnalytics::LogEvent(const std::string& name) { Service().LogEvent(name); }

void GameAnalytics::LogEvent(const std::string& name,
                             const std::vector<std::pair<std::string, std::string>>& parameters) {
    // Copies the pairs into the service's parameter type, keeping their order; the values stay
    // text, even numeric ones.
    std::vector<platform::AnalyticsParameter> converted;
    converted.reserve(parameters.size());
    for (const auto& [key, value] : parameters) converted.push_back({key, value});
    Service().LogEvent(name, std::move(converted));
}

void GameAnalytics::LogLoginEvent(LoginMethod method) {
    Service().LogEvent(platform::Analytics::EventLogin, {{platform::Analytics::ParameterMethod, NameOf(method)}});
}

void GameAnalytics::LogFirstLoginResult(FirstLoginResult result) {
    Service().LogEvent(Events::FirstLogin, {{"result", NameOf(result)}});
}

void GameAnalytics::SetUserPropertyQuestPass(bool premium) {
    Service().SetUserProperty("QuestPassPremium", TrueOrFalse(premium));
}

void GameAnalytics::SetUserPropertyClubMember(bool member) {
    Service().SetUserProperty("ClubMember", TrueOrFalse(member));
}

void GameAnalytics::LogLevelUpEffect(std::int32_t level) {
    // Widened to 64 bits, the integer width the other numeric parameters use as well.
    Service().LogEvent(Events::LeveLup, {{"level", std::int64_t{level}}});
}

void GameAnalytics::LogSceneChanged(const std::string& sceneName) {
    Service().LogEvent(Events::SceneChanged, {{"name", sceneName}});
}

void GameAnalytics::LogAdWatched(const std::string& adNetworkName, bool skipped) {
    Service().LogEvent(Events::AdWatched, {{"system", adNetworkName}, {"skipped", std::string(TrueOrFalse(skipped))}});
}

void GameAnalytics::LogLootBoxOpened(std::int64_t boxId) {
    Service().LogEvent(Events::SpinBoxSpin, {{"box_id", boxId}});
}

void GameAnalytics::LogSlotSpin(std::int32_t slotId, const std::string& slotName, std::int64_t bet, std::int64_t win) {
    // The service lookup is inside the guard too, and the catch-all also takes exceptions not
    // derived from std::exception.
    try {
        Service().LogEvent(Events::SlotSpin,
                           {{"slotId", std::int64_t{slotId}}, {"slotName", slotName}, {"bet", bet}, {"win", win}});
    } catch (...) {
        platform::Log::Exception(std::current_exception());
    }
}

}  // namespace game

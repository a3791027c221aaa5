/*
 * Passes the built-in values to the platform service, starts the fetch and answers typed reads by
 * asking that service. The readers do not consult the table built in the constructor, so a default
 * counts only once Awake has handed it over. When the fetch ends, the values in force are logged
 * with their sources.
 */
#include "foundation/remote/RemoteConfig.h"

#include "platform/engine/Engine.h"
#include "platform/services/Log.h"

namespace game {

namespace {

platform::RemoteConfigService& Service() { return platform::Engine::Current().Service<platform::RemoteConfigService>(); }

void LogValues() {
    const auto& service = Service();
    std::string text = "<b>Remote Config Values:</b>";
    for (const auto& key : service.Keys()) {
        const auto value = service.GetValue(key);
        text += "\n  (" + std::string(platform::ToString(value.source)) + ") --- '" + key + "'='" + value.stringValue + "'";
    }
    platform::Log::Info(text);
}

}  // namespace

// Each value is spelled with its exact type: bool, std::int64_t or std::string. A key left out
// here reads as "", false or 0 until a fetch brings a value.
RemoteConfig::RemoteConfig()
    : _defaults{
          {Keys::TokensPackageEngineeringNotation, true},
          {Keys::StorePackagesButtonColorIndex, std::int64_t{0}},
          {Keys::AdCouponDialogPackage, std::string("ad_coupon_1")},
          {Keys::StickersAdvertisedStorePack, std::string("RANDOM")},
          {Keys::ShowTimerInBankruptcyAd, true},
          {Keys::BothOptionsInFirstBankruptcyAdAvailable, false},
          {Keys::ForceFirstOpenSignIn, true},
          {Keys::EnableAdmob, true},
          {Keys::ShowPromotionBadge, false},
          {Keys::EnableGameTutorialForNewPlayers, true},
          {Keys::EnableQpTutorial, true},
          {Keys::EnableStickersTutorial, true},
          {Keys::QuestPassInitialPage, std::string("REWARDS")},
          {Keys::QuestPassMenuButtonType, std::string("BLUE")},
          {Keys::TestServerUrlEnabled, false},
          {Keys::SafeNotation, std::int64_t{0}},
          {Keys::NotEnoughTokensDialog, std::string("C")},
          {Keys::SlotListVariant, std::int64_t{1}},
      } {}

void RemoteConfig::Awake() {
    // The base goes first, so that instance() is settled before the comparison below.
    Singleton::Awake();
    // A second instance is on its way out: one fetch per run.
    if (instance() != this) return;
    auto& service = Service();
    // Defaults go in before the fetch starts, so reads made meanwhile have something to find.
    service.SetDefaultsAsync(_defaults);
    // The success flag is ignored, so a failed fetch logs its values too. The callback captures
    // nothing and does not need this component to be alive.
    service.FetchAndActivateAsync([](bool) { LogValues(); });
}

// Each read asks the service again, so two reads of one key can differ once the fetch is
// activated.
std::string RemoteConfig::GetString(const std::string& key) { return Service().GetValue(key).stringValue; }
bool RemoteConfig::GetBoolean(const std::string& key) { return Service().GetValue(key).BooleanValue(); }
std::int64_t RemoteConfig::GetLong(const std::string& key) { return Service().GetValue(key).LongValue(); }
double RemoteConfig::GetDouble(const std::string& key) { return Service().GetValue(key).DoubleValue(); }

}  // namespace game

#include "lobby/LobbyFixture.h"

#include <memory>

#include "foundation/GameData.h"
#include "foundation/analytics/GameAnalytics.h"
#include "foundation/time/AbsoluteTime.h"
#include "lobby/LobbyScenes.h"
#include "lobby/apprate/AppRateDialogDataSource.h"
#include "lobby/promotions/AdsAssetsDataSource.h"
#include "lobby/slots/SlotTile.h"
#include "platform/engine/Engine.h"
#include "platform/services/Analytics.h"
#include "platform/services/Culture.h"
#include "platform/toolkit/EventSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/toolkit/TextView.h"
#include "startup/scenes/StartupScenes.h"
#include "ui/dialogs/ConnectionErrorWindow.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/UiScenes.h"
#include "ui/windows/UiRoot.h"

using namespace platform;

namespace lobbytest {

game::SlotData Machine(std::int32_t id, const std::string& name) {
    game::SlotData slot;
    slot.id = id;
    slot.name = name;
    slot.icon = "Slots/" + name + "/icon";
    slot.scene = "Scenes/Machine" + std::to_string(id);
    return slot;
}

std::string SlotJson(std::int32_t id, bool enabled, std::int64_t requiredLevel, std::int32_t sortingOrder) {
    return R"({"slotId":)" + std::to_string(id) + R"(,"requiredLevel":)" + std::to_string(requiredLevel) +
           R"(,"clubRequired":false,"enabled":)" + (enabled ? "true" : "false") + R"(,"sortingOrder":)" +
           std::to_string(sortingOrder) + "}";
}

std::string SlotListJson(const std::vector<std::string>& slots) {
    std::string out = "[";
    for (std::size_t i = 0; i < slots.size(); ++i) out += (i ? "," : "") + slots[i];
    return out + "]";
}

LobbyTest::LobbyTest() {
    frames.engine().SetService(std::make_shared<Preferences>(dir.path() / "prefs.json"));
    device().SetUtcNowMillis(kDeviceTime);
    device().SetSystemLanguage("English");
    CultureInfo::SetCurrentCulture(CultureInfo::GetCultureInfo("en-US"));
    game::GameData::Reset();
    game::AbsoluteTime::UpdateTimeReference(kServerTime);
    // The run's promotion assets and rate-us counters start empty; no store event runs, and a rating
    // brings 25 000 coins.
    game::AdsAssetsDataSource::SetMainAdsConfig(std::nullopt);
    game::AdsAssetsDataSource::SetAdsSliderData(std::nullopt);
    game::AppRateDialogDataSource::Reset();
    server.On("GET", "/rest/game-event", testsupport::Reply::Ok("{}"));
    server.On("GET", "/rest/app/rate/reward", testsupport::Reply::Ok(R"({"components":[{"type":"COINS","value":25000}]})"));
    // The real-money products the purchase road caches on entry.
    server.On("GET", "/rest/store/iap-products", testsupport::Reply::Ok("[]"));
    // The daily rewards the lobby loads on entry (an empty ladder: no window).
    server.On("GET", "/rest/daily-rewards", testsupport::Reply::Ok(R"({"daysClaimed":0,"dailyRewards":[]})"));
    // The partner game's state, which the lobby loads whether or not the link is switched on.
    server.On("GET", "/rest/varnhold-integration",
              testsupport::Reply::Ok(R"({"isIntegrated":false,"varnholdZrvQuests":[],"varnholdQuests":[]})"));
    // The quest pass loads its state on entry.
    server.On("GET", "/rest/quest-pass/state", testsupport::Reply::Ok("{}"));
    // The header's free badge asks for the store state.
    server.On("GET", "/rest/store/state", testsupport::Reply::Ok("{}"));
    // The sticker album's status asks for the packs once; its free pack is not due before 2100.
    server.On("GET", "/rest/stickers/packs",
              testsupport::Reply::Ok(R"({"freePack":{"freePackAvailableAt":4102444800000,"adAvailableAt":4102444800000}})"));
    // The event calendars, loaded on the first entry in season (always in a development build): none.
    server.On("GET", "/rest/event-calendars", testsupport::Reply::Ok("[]"));
    // The treasure hunt's holder loads the map once; it resets in 2100.
    server.On("GET", "/rest/treasure-map/state",
              testsupport::Reply::Ok(R"({"mapUser":{"userId":17,"nextMapResetTime":4102444800000},"fields":[],"userProducts":[]})"));
    // The chat button's mail badge loads the mailbox once: empty.
    server.On("GET", "/rest/mailbox/messages", testsupport::Reply::Ok("[]"));
    game::RegisterLobbyScenes(frames.engine().scenes());
    game::RegisterUiScenes(frames.engine().scenes());
    // The run's managers (localisation, remote configuration, the session) come first, as after
    // start-up; their remote configuration fetch is over before the lobby asks for its list.
    game::EnsurePersistentManagers();
    // The loading screen, kept across scene loads, is there before the lobby as sign-in leaves it.
    game::BuildUiRoot();
}

LobbyTest::~LobbyTest() {
    game::GameData::Reset();
    game::AdsAssetsDataSource::SetMainAdsConfig(std::nullopt);
    game::AdsAssetsDataSource::SetAdsSliderData(std::nullopt);
    game::AppRateDialogDataSource::Reset();
    CultureInfo::SetCurrentCulture(CultureInfo::InvariantCulture());
}

Preferences& LobbyTest::prefs() { return frames.engine().Service<Preferences>(); }
Device& LobbyTest::device() { return frames.engine().Service<Device>(); }
RemoteConfigService& LobbyTest::remoteConfig() { return frames.engine().Service<RemoteConfigService>(); }
OnDemandContent& LobbyTest::content() { return frames.engine().Service<OnDemandContent>(); }

game::User& LobbyTest::SignIn(std::int32_t level, std::int64_t coins, std::int64_t tokens) {
    auto user = std::make_shared<game::User>();
    user->id = 5;
    user->profile.emplace();
    user->profile->id = 5;
    user->profile->level.SetValue(level);
    user->profile->coins.SetValue(coins);
    user->profile->tokens.SetValue(tokens);
    user->misc.emplace();
    user->notificationSettings.emplace();
    user->gameSettings.emplace();
    game::GameData::User() = user;
    return *user;
}

void LobbyTest::UseMachines(const std::vector<game::SlotData>& machines, std::optional<std::int32_t> tutorialSlotId) {
    game::GlobalSlotsData global;
    global.slots = machines;
    global.UpdateBetsList({{100, 1}, {1000, 5}});
    for (const auto& machine : machines)
        if (tutorialSlotId && machine.id == *tutorialSlotId) global.tutorialSlotData = machine;
    game::CreateLobbyManagers(std::move(global));
    frames.Tick();
}

void LobbyTest::ServeSlotList(const std::string& json) { server.On("GET", "/rest/slot/list", testsupport::Reply::Ok(json)); }

void LobbyTest::EnterLobby() {
    const auto opened = MainMenuOpenings();
    game::LoadingScreenManager::ShowLoadingScreen(game::LoadingScreenType::NORMAL_LOADING_SCREEN, {}, false);
    frames.engine().scenes().LoadScene(game::kLobbySceneName);
    frames.Tick();
    // The slot list's answer in zero-length frames, so that the lobby's timers stand where they stood
    // when it was asked, however long the answer took; then the loading screen's fade in game time.
    TickStillUntil([&] { return MainMenuOpenings() > opened || CriticalErrorShown(); }, "the lobby's slot list");
    TickUntil([&] { return !game::LoadingScreenManager::IsShown() || CriticalErrorShown(); },
              "the loading screen going");
    frames.Tick();
}

std::size_t LobbyTest::MainMenuOpenings() {
    std::size_t n = 0;
    for (const auto& event : frames.engine().Service<Analytics>().events())
        n += event.name == game::GameAnalytics::Events::MainMenuOpened;
    return n;
}

void LobbyTest::RegisterScene(const std::string& name) {
    frames.engine().scenes().Register(name, [this, name] {
        game::BuildUiRoot();
        builtScenes.push_back(name);
    });
}

Ref<game::SlotsListView> LobbyTest::AllSlots() const {
    auto views = const_cast<LobbyTest*>(this)->frames.engine().FindObjectsOfType<game::SlotsListView>(true);
    for (auto& view : views)
        if (view->gameObject().name() == "AllSlots") return view;
    return {};
}

Ref<game::SlotsListView> LobbyTest::QuickPlay() const {
    auto views = const_cast<LobbyTest*>(this)->frames.engine().FindObjectsOfType<game::SlotsListView>(true);
    for (auto& view : views)
        if (view->gameObject().name() == "QuickPlay") return view;
    return {};
}

std::vector<std::int32_t> LobbyTest::ShownIds(const game::SlotsListView& view) {
    std::vector<std::int32_t> ids;
    for (const auto& tile : view.Tiles())
        if (tile && tile->gameObject().activeSelf() && tile->Slot()) ids.push_back(tile->Slot()->id);
    return ids;
}

Ref<game::SlotTile> LobbyTest::TileOf(const game::SlotsListView& view, std::int32_t slotId) const {
    for (const auto& tile : view.Tiles())
        if (tile && tile->gameObject().activeSelf() && tile->Slot() && tile->Slot()->id == slotId) return tile;
    return {};
}

std::vector<std::int32_t> LobbyTest::Ids(const std::vector<game::SlotData>& slots) {
    std::vector<std::int32_t> ids;
    for (const auto& slot : slots) ids.push_back(slot.id);
    return ids;
}

Ref<Button> LobbyTest::ButtonLabelled(const std::string& label) const {
    for (auto& button : const_cast<LobbyTest*>(this)->frames.engine().FindObjectsOfType<Button>()) {
        if (!button->gameObject().activeInHierarchy()) continue;
        for (auto& text : button->gameObject().GetComponentsInChildren<Text>())
            if (text->parsedText() == label) return button;
    }
    return {};
}

void LobbyTest::Tap(const GameObject& object) {
    auto rect = object.GetComponent<RectTransform>();
    ASSERT_TRUE(rect);
    EventSystem::current().Tap(rect->WorldRect().center());
    frames.Tick();
}

std::string LobbyTest::Screen() { return RenderTextView(); }

bool LobbyTest::CriticalErrorShown() {
    return !frames.engine().FindObjectsOfType<game::ConnectionErrorWindow>().empty();
}

std::string LobbyTest::ActiveScene() { return frames.engine().scenes().ActiveSceneName(); }

}  // namespace lobbytest

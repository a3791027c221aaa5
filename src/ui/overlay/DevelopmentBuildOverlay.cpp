/*
 * Builds the developer panel, wires its controls and keeps its figures current.
 * AddDevelopmentBuildOverlay fills the component's references while the root is inactive; Start
 * then subscribes to the controls, restores the stored address overrides without raising change
 * events and applies them once. After that Update samples the frame time and refreshes the
 * statistics, while OnSceneLoaded opens a slot session and feeds it spins. Slide and ResetAccount
 * each hold a flag from start to completion, so a second press in between does nothing. Callbacks
 * that touch the overlay capture a reference to it and test it first, since they run later than
 * the call that made them.
 */
#include "ui/overlay/DevelopmentBuildOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "foundation/DebugGameData.h"
#include "foundation/GameData.h"
#include "foundation/SingletonScope.h"
#include "foundation/config/BuildInfo.h"
#include "foundation/config/ServerConfigManager.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonRecord.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/Engine.h"
#include "platform/services/Clipboard.h"
#include "platform/services/NumberFormat.h"
#include "platform/services/Preferences.h"
#include "platform/services/SignInProviders.h"
#include "platform/toolkit/Canvas.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "server/rest/RestClient.h"
#include "ui/dialogs/DialogsSpawner.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/UiScenes.h"
#include "ui/standins/NeighbourServices.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

// Gives the sign-in record its JSON form, which the copy button needs to serialize
// DebugGameData::Auth.
JSON_RECORD(DebugAuthData, Id, Token, Provider)

namespace {

using platform::Engine;
using platform::Preferences;
using platform::Unit;

// Preference keys of the overrides: this one holds an int, 1 for on, and the three after it hold
// the address texts. Changing a key orphans what is already stored under it.
constexpr const char* kServerUrlOverride = "ServerUrlOverride";
constexpr const char* kApiUrlOverride = "ApiURLOverride";
constexpr const char* kBetsUrlOverride = "BetsURLOverride";
constexpr const char* kChatUrlOverride = "ChatURLOverride";

Preferences& Prefs() { return Engine::Current().Service<Preferences>(); }

// Grants and the account reset are refused while this holds; it is asked at the moment of the
// press, because the overlay outlives scene changes.
bool OnSignInScene() { return Engine::Current().scenes().ActiveSceneName() == kLoginSceneName; }

// Pads to at least two digits and never cuts: 7 gives "07" and 100 gives "100". The buffer holds
// the longest 64-bit number with its sign and terminator.
std::string TwoDigits(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

}  // namespace

// Start and end are equal at first, so both durations begin at zero; Update moves only the ends.
// The unscaled clock measures real time and the scaled one follows the game speed: 30 real seconds
// at time scale 2 add 60 scaled seconds.
DevelopmentBuildOverlay::SlotSession DevelopmentBuildOverlay::SlotSession::StartingNow(std::string name) {
    SlotSession session;
    session.name = std::move(name);
    session.startTime = session.endTime = static_cast<float>(platform::Time::unscaledTime());
    session.scaledStartTime = session.scaledEndTime = static_cast<float>(platform::Time::time());
    return session;
}

// Uses real time, so changing the game speed does not alter the divisor: 30 spins in 60 real
// seconds give 0.5.
double DevelopmentBuildOverlay::SlotSession::SpinsPerSecond() const {
    const double seconds = static_cast<double>(endTime) - static_cast<double>(startTime);
    return seconds > 0 ? spins / seconds : 0;
}

// Winnings minus bets: 150 won on 200 bet gives -50.
std::int64_t DevelopmentBuildOverlay::SlotSession::SessionBalance() const {
    std::int64_t balance = 0;
    // A subtraction can overflow only when the operands lie on opposite sides of zero, so the sign
    // of profit alone tells which limit was passed.
    if (__builtin_sub_overflow(profit, cost, &balance))
        return profit < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    return balance;
}

// Winnings per unit bet, so 150 won on 200 bet gives 0.75. Both sums are converted before
// dividing, as an integer division would drop the fraction.
float DevelopmentBuildOverlay::SlotSession::WinRate() const {
    return cost != 0 ? static_cast<float>(static_cast<double>(profit) / static_cast<double>(cost)) : 0.0f;
}

// The sums stay separate because SessionBalance needs their difference and WinRate their ratio.
void DevelopmentBuildOverlay::SlotSession::AddSpin(std::int64_t won, std::int64_t bet) {
    ++spins;
    // Sums that would pass the 64-bit limits stay at them.
    if (__builtin_add_overflow(profit, won, &profit)) profit = std::numeric_limits<std::int64_t>::max();
    if (__builtin_add_overflow(cost, bet, &cost)) cost = std::numeric_limits<std::int64_t>::max();
}

void DevelopmentBuildOverlay::CopyToClipboard(const std::string& text) { platform::Clipboard::SetText(text); }

// Fractions are dropped and negative times count as zero. 3725.9 becomes 3725, which is 1 hour, 62
// % 60 = 2 minutes and 5 seconds, shown as "01:02:05"; 75 is shown as "01:15".
std::string DevelopmentBuildOverlay::FormatValue(double seconds) {
    const auto whole = static_cast<long long>(std::max(0.0, std::floor(seconds)));
    const long long hours = whole / 3600, minutes = whole / 60 % 60, secs = whole % 60;
    if (hours >= 1) return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(secs);
    if (whole >= 60) return TwoDigits(minutes) + ":" + TwoDigits(secs);
    return TwoDigits(secs);
}

std::string DevelopmentBuildOverlay::FormatBalance(std::int64_t balance) {
    // The magnitude as a double: the most negative balance has no 64-bit negation.
    const double magnitude = balance < 0 ? -static_cast<double>(balance) : static_cast<double>(balance);
    return (balance < 0 ? "-" : "") + EngineeringNotation::Convert(magnitude, 4);
}

// Takes a plain function pointer, so the grants passed in cannot capture anything. A missing
// button is skipped, and the subscription is tied to the overlay's lifetime.
void DevelopmentBuildOverlay::WireGrant(const platform::Ref<platform::Button>& button, void (*grant)()) {
    if (!button) return;
    button->onClick()
        .Subscribe([grant](Unit) {
            if (!OnSignInScene()) grant();
        })
        .AddTo(*this);
}

// Order matters here: the build check comes before any wiring or preference access, and Apply
// comes last, once the controls hold their stored values.
void DevelopmentBuildOverlay::Start() {
    const auto& build = BuildInfo::Get();
    if (!build.isDevelopmentEnvironment) {
        platform::GameObject::Destroy(gameObject().ref());
        return;
    }
    if (versionText) versionText->SetText("ZRV DEV BUILD " + build.versionName);
    auto self = RefAs<DevelopmentBuildOverlay>();
    if (slideButton)
        slideButton->onClick()
            .Subscribe([self](Unit) {
                if (self) self->Slide();
            })
            .AddTo(*this);
    WireGrant(add10TokensButton, [] { RestClient::User().Add10Tokens(); });
    WireGrant(add100TokensButton, [] { RestClient::User().Add100Tokens(); });
    WireGrant(add1MCoinsButton, [] { RestClient::User().Add1M(); });
    WireGrant(add100MCoinsButton, [] { RestClient::User().Add100M(); });
    WireGrant(add1LvlButton, [] { RestClient::User().Add1Lvl(); });
    WireGrant(add100LvlButton, [] { RestClient::User().Add100Lvls(); });
    if (resetAccountButton)
        resetAccountButton->onClick()
            .Subscribe([self](Unit) {
                if (self) self->ResetAccount();
            })
            .AddTo(*this);
    if (forceTimescaleToggle)
        forceTimescaleToggle->onValueChanged()
            .Subscribe([](bool on) {
                // Update stops setting the speed once the toggle is off but does not restore it,
                // so normal speed is put back here.
                if (!on) Engine::Current().SetTimeScale(1);
            })
            .AddTo(*this);
    // The record is read at the time of the press, so the copy carries the latest sign-in and not
    // the one present at start.
    if (copyCredentialsButton)
        copyCredentialsButton->onClick()
            .Subscribe([](Unit) { CopyToClipboard(JsonSettings::Serialize(DebugGameData::Auth)); })
            .AddTo(*this);
    Engine::Current()
        .scenes()
        .SceneLoaded()
        .Subscribe([self](const platform::SceneLoadedEvent&) {
            if (self) self->OnSceneLoaded();
        })
        .AddTo(*this);

    auto& prefs = Prefs();
    if (customServerUrlToggle) {
        // Set without notifying, since a change event would write the value just read back to the
        // preferences. A missing key, or a number other than 1, reads as off.
        customServerUrlToggle->SetIsOnWithoutNotify(prefs.GetInt(kServerUrlOverride, 0) == 1);
        customServerUrlToggle->onValueChanged()
            .Subscribe([self](bool on) {
                if (!self) return;
                Prefs().SetInt(kServerUrlOverride, on ? 1 : 0);
                self->StoreOverrides();
            })
            .AddTo(*this);
    }
    // Pairs each address input with its preference key so that one loop can restore and wire all
    // three.
    struct Field {
        platform::Ref<platform::InputField> input;
        const char* key;
    };
    for (const auto& field : {Field{customApiUrlInput, kApiUrlOverride}, Field{customBetsUrlInput, kBetsUrlOverride},
                              Field{customChatUrlInput, kChatUrlOverride}}) {
        if (!field.input) continue;
        field.input->SetTextWithoutNotify(prefs.GetString(field.key));
        // Captured by value below: the handler runs long after this loop's field has gone.
        const std::string key = field.key;
        field.input->onEndEdit()
            .Subscribe([self, key](const std::string& text) {
                if (!self) return;
                Prefs().SetString(key, text);
                self->StoreOverrides();
            })
            .AddTo(*this);
    }
    // Puts the restored overrides in force, as the silent setters above have not triggered
    // StoreOverrides.
    Apply();
}

// Starts two tweens of equal length, one for the panel and one for the arrow. The open state
// changes only when the panel's tween ends, so until then isDevPanelOpen still tells the old state
// and _sliding turns further presses away.
void DevelopmentBuildOverlay::Slide() {
    if (!devPanel || _sliding) return;
    _sliding = true;
    // A closed panel slides in to x 0 with the arrow turned to 180 degrees; an open one slides out to
    // minus its width, and is hidden once out, so that nothing of it is shown or touched.
    const bool opening = !isDevPanelOpen;
    auto& panel = devPanel->gameObject();
    // Must be visible before the move begins, or the slide in would not be seen.
    if (opening) panel.SetActive(true);
    // The panel's pivot and anchor are at the left, so a 600 wide panel is just out of view at x
    // -600. The y position is kept.
    const float x = opening ? 0 : -devPanel->rect().width;
    auto self = RefAs<DevelopmentBuildOverlay>();
    // The closing work hangs on the tween's kill callback, which gets the direction by value
    // because isDevPanelOpen is only updated there.
    platform::MoveAnchoredTo(*devPanel, {x, devPanel->anchoredPosition().y}, kSlideDuration)
        .SetEase(platform::Ease::Linear)
        .OnKill([self, opening] {
            if (!self) return;
            self->isDevPanelOpen = opening;
            self->_sliding = false;
            if (!opening && self->devPanel) self->devPanel->gameObject().SetActive(false);
        });
    if (slideButtonImage) {
        auto& arrow = *slideButtonImage;
        platform::Tweens::To<float>([&arrow] { return arrow.localRotationZ(); },
                                    [&arrow](const float& degrees) { arrow.SetLocalRotationZ(degrees); },
                                    opening ? 180.0f : 0.0f, kSlideDuration)
            .SetTarget(arrow)
            .SetEase(platform::Ease::Linear);
    }
}

// Runs in stages: show the loading screen, ask the server for the reset, clear local state, then
// load the sign-in scene. The flag is set before the first stage and cleared by release, which
// ends both the successful and the failed path.
void DevelopmentBuildOverlay::ResetAccount() {
    if (OnSignInScene() || duringAccountReset) return;
    duringAccountReset = true;
    auto self = RefAs<DevelopmentBuildOverlay>();
    // Shared by the outcomes below. It hides the loading screen even when the overlay has gone,
    // and touches the flag only while it exists.
    auto release = [self] {
        LoadingScreenManager::HideLoadingScreen();
        if (self) self->duringAccountReset = false;
    };
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN, [self, release] {
        if (!self) return;
        RestClient::User()
            .ResetAccount()
            .Subscribe(
                [self, release](const User&) {
                    // Local data is cleared only after the server has confirmed the reset, so a
                    // failed request leaves the preferences as they were. The address overrides
                    // stored by this overlay are cleared with the rest.
                    Prefs().DeleteAll();
                    Prefs().Save();
                    if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->CloseAllWindows();
                    auto& facebook = platform::FacebookLogin::Get();
                    if (facebook.IsInitialized() && facebook.IsLoggedIn()) facebook.LogOut();
                    auto& scenes = Engine::Current().scenes();
                    // The handler has to dispose its own subscription, which exists only after
                    // Subscribe returns; the shared holder lets it reach the value assigned
                    // afterwards.
                    auto loaded = std::make_shared<platform::Disposable>();
                    *loaded = scenes.SceneLoaded().Subscribe([release, loaded](const platform::SceneLoadedEvent&) {
                        release();
                        // One load is enough: without this, later scene changes would run release
                        // again.
                        loaded->Dispose();
                    });
                    // Also ties the wait to the overlay, so it ends if the overlay is destroyed
                    // before the scene arrives.
                    if (self) self->Disposables().Add(*loaded);
                    // The subscription is made before the load is requested, so the event cannot
                    // be missed. When the load is refused no event will follow, so the wait is
                    // dropped and the screen released at once.
                    if (!scenes.LoadScene(kLoginSceneName)) {
                        loaded->Dispose();
                        release();
                    }
                },
                [release](std::exception_ptr) {
                    // On failure the user stays in the current scene with an error dialog, and
                    // release allows another try.
                    DialogsSpawner::ShowCriticalError(I18n::Get("CONNECTION_ERROR_MSG"));
                    release();
                })
            .AddTo(*self);
    });
}

// Having a spin stream is what marks a scene as a slot machine. Without one only the flag is
// cleared: the session stays for display, and Update no longer moves its end times.
void DevelopmentBuildOverlay::OnSceneLoaded() {
    auto spins = NeighbourServices::LoadedSlotSpins();
    if (!spins) {
        _isOnSlotScene = false;
        return;
    }
    _isOnSlotScene = true;
    // Replaced before subscribing, so that a first spin is counted in the new session. Each slot
    // scene load starts from zero, even for the same machine.
    _slotSession = SlotSession::StartingNow(Engine::Current().scenes().ActiveSceneName());
    auto self = RefAs<DevelopmentBuildOverlay>();
    // Setting the serial disposable ends the previous subscription, so spins are not counted twice
    // after moving from one machine to another.
    _slotSpins.Set(spins->Subscribe([self](const std::pair<std::int64_t, std::int64_t>& spin) {
        if (self && self->_slotSession) self->_slotSession->AddSpin(spin.first, spin.second);
    }));
}

// The handlers write their value first and then call this, which saves it and puts it in force.
void DevelopmentBuildOverlay::StoreOverrides() {
    Prefs().Save();
    Apply();
}

// Reads the controls and not the preferences, so they must be up to date before the call. A
// missing toggle counts as off and a missing input as empty text; the addresses are passed even
// when the switch is off.
void DevelopmentBuildOverlay::Apply() {
    const bool on = customServerUrlToggle && customServerUrlToggle->isOn();
    ServerConfigManager::UpdateServerOverrides(on, customApiUrlInput ? customApiUrlInput->text() : std::string(),
                                               customBetsUrlInput ? customBetsUrlInput->text() : std::string(),
                                               customChatUrlInput ? customChatUrlInput->text() : std::string());
    if (overrideActiveIcon) overrideActiveIcon->SetActive(on);
}

// Sets the game speed first, then samples the frame and moves the session's end times, so that the
// texts written afterwards show this frame's values.
void DevelopmentBuildOverlay::Update() {
    auto& engine = Engine::Current();
    // Set again on each frame while the toggle is on, so a speed set elsewhere does not last.
    if (forceTimescaleToggle && forceTimescaleToggle->isOn() && timeScaleSlider)
        engine.SetTimeScale(timeScaleSlider->value());
    if (currentTimescaleText) currentTimescaleText->SetText(platform::FormatNumber(platform::Time::timeScale(), "0.##"));

    // A frame of no time has no rate: it stays out of the history.
    const double frame = platform::Time::unscaledDeltaTime();
    // Unscaled time keeps the rate independent of the game speed. A 0.016 second frame gives 62.5,
    // rounded up to 63; the cap keeps a tiny frame time within the range of int.
    if (frame > 0) {
        fpsHistory.push_back(static_cast<int>(std::min(std::ceil(1 / frame), 1e9)));
        // New rates go to the back, so dropping the front keeps the latest 30 in order of time.
        if (fpsHistory.size() > kFpsHistorySize) fpsHistory.erase(fpsHistory.begin());
    }
    if (fpsText && !fpsHistory.empty()) {
        // Bounds the search to the first four entries, or fewer while the history is still
        // filling. With rates 60, 58, 61, 59 at the front the text shows 58.
        const auto oldest = fpsHistory.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(4, fpsHistory.size()));
        fpsText->SetText("FPS: " + std::to_string(*std::min_element(fpsHistory.begin(), oldest)));
    }

    // Off the slot scene the end times stand still, which freezes both durations and the spin
    // rate.
    if (_isOnSlotScene && _slotSession) {
        _slotSession->endTime = static_cast<float>(platform::Time::unscaledTime());
        _slotSession->scaledEndTime = static_cast<float>(platform::Time::time());
    }
    ShowSession();

    const auto& auth = DebugGameData::Auth;
    if (credentialsText) credentialsText->SetText("Provider: " + auth.Provider + "\nID: " + auth.Id);
    if (debugInfoText) {
        const auto& build = BuildInfo::Get();
        debugInfoText->SetText("<b><color=grey>version:</color></b> " + build.versionName + " (" +
                               std::to_string(build.versionCode) + ")\n" +
                               "<b><color=grey>is_dev_build:</color></b> " +
                               (build.isDevelopmentEnvironment ? "True" : "False") + "\n" +
                               "<b><color=grey>build_time:</color></b> " + build.buildTime +
                               "\n<b><color=grey>rest_url:</color></b> " + build.restUrl +
                               "\n<b><color=grey>bets_url:</color></b> " + build.betsUrl +
                               "\n<b><color=grey>chat_url:</color></b> " + build.chatUrl + "\n");
    }
}

// Runs every frame with or without a session. Before the first one the texts show "-", except the
// spin rate, which shows only its unit, and the win rate, which shows 0.00.
void DevelopmentBuildOverlay::ShowSession() {
    const auto& session = _slotSession;
    if (slotNameText) slotNameText->SetText(session ? session->name : "-");
    if (playTimeText)
        playTimeText->SetText(session ? session->Duration() + " (" + session->ScaledDuration() + ")" : std::string("-"));
    if (spinsText) spinsText->SetText(session ? std::to_string(session->spins) : "-");
    if (spinsPerSecondText)
        spinsPerSecondText->SetText((session ? platform::FormatNumber(session->SpinsPerSecond(), "0.00") : std::string()) +
                                    " / s");
    if (sessionBalanceText) sessionBalanceText->SetText(session ? FormatBalance(session->SessionBalance()) : "-");
    if (winRateText)
        winRateText->SetText(platform::FormatNumber(session ? static_cast<double>(session->WinRate()) : 0.0, "0.00"));
}

// Does nothing when an overlay already exists, so it can be called repeatedly.
void AddDevelopmentBuildOverlay() {
    if (DevelopmentBuildOverlay::instanceExists()) return;
    using ui::Label;
    using ui::MakeButton;
    auto root = platform::GameObject::Create("DevelopmentBuildOverlay");
    // Kept inactive while being built: Start reads the references assigned below, and must not run
    // before they are set.
    root->SetActive(false);
    root->AddComponent<SingletonScope>();
    ui::Stretch(root);
    root->AddComponent<platform::Canvas>()->SetSortingOrder(32000);
    root->AddComponent<platform::GraphicRaycaster>();
    auto overlay = root->AddComponent<DevelopmentBuildOverlay>();
    overlay->versionText = Label("Version", root, {500, 40}, {0, 520});
    overlay->fpsText = Label("Fps", root, {200, 40}, {880, 520});

    // The panel rests out of the screen's left edge (anchored x minus its width) until it slides in.
    auto panel = platform::GameObject::Create("DevPanel", root);
    overlay->devPanel = ui::Centred(panel, {600, 900}, {-600, 0});
    // Anchor and pivot both sit at the middle of the left edge, so the anchored x is the distance
    // from the screen's edge to the panel's. Slide relies on this for its two resting places, 0
    // and minus the width.
    overlay->devPanel->SetAnchors({0, 0.5f}, {0, 0.5f});
    overlay->devPanel->SetPivot({0, 0.5f});
    auto slide = MakeButton("DevPanelButton", root, {80, 80}, {-920, 420}, ">");
    overlay->slideButton = slide;
    // The turning arrow is the button itself, whose ">" points left after 180 degrees.
    overlay->slideButtonImage = slide->gameObject().GetComponent<platform::RectTransform>();
    float y = 400;
    // Each call moves one row of 60 down and returns it, so the first row is at 340. The left
    // control of a row calls next and the right one reuses y; calling it for both would put them
    // on different rows.
    auto next = [&y] { return y -= 60; };
    overlay->add10TokensButton = MakeButton("Add10TokensButton", panel, {280, 50}, {-150, next()}, "+10 tokens");
    overlay->add100TokensButton = MakeButton("Add100TokensButton", panel, {280, 50}, {150, y}, "+100 tokens");
    overlay->add1MCoinsButton = MakeButton("Add1MCoinsButton", panel, {280, 50}, {-150, next()}, "+1M coins");
    overlay->add100MCoinsButton = MakeButton("Add100MCoinsButton", panel, {280, 50}, {150, y}, "+100M coins");
    overlay->add1LvlButton = MakeButton("Add1LvlButton", panel, {280, 50}, {-150, next()}, "+1 level");
    overlay->add100LvlButton = MakeButton("Add100LvlButton", panel, {280, 50}, {150, y}, "+100 levels");
    overlay->resetAccountButton = MakeButton("ResetAccountButton", panel, {280, 50}, {-150, next()}, "Reset account");
    overlay->copyCredentialsButton = MakeButton("CopyCredentialsButton", panel, {280, 50}, {150, y}, "Copy sign-in");
    // The shift of 20 applies to this label alone and leaves y at 100. The label is centred at 80
    // and, being 80 high, reaches down to 40.
    overlay->credentialsText = Label("Credentials", panel, {560, 80}, {0, next() - 20});
    // Skips a row for the tall label: the slider lands at -20, whereas at 40 its top edge of 60
    // would run into the label.
    next();
    auto control = [&panel](const char* name, platform::Vector2 size, platform::Vector2 at) {
        auto object = platform::GameObject::Create(name, panel);
        ui::Centred(object, size, at);
        return object;
    };
    overlay->timeScaleSlider = control("TimeScaleSlider", {400, 40}, {-60, next()})->AddComponent<platform::Slider>();
    // The range is set before the value. At 0 scaled time stands still, while the frame rate and
    // real play time go on, as they use unscaled time.
    overlay->timeScaleSlider->SetRange(0, 10);
    overlay->timeScaleSlider->SetValue(1);
    overlay->forceTimescaleToggle = control("ForceTimescaleToggle", {60, 40}, {200, y})->AddComponent<platform::Toggle>();
    overlay->currentTimescaleText = Label("CurrentTimescale", panel, {100, 40}, {260, y});
    overlay->slotNameText = Label("SlotName", panel, {560, 40}, {0, next()});
    overlay->playTimeText = Label("PlayTime", panel, {280, 40}, {-150, next()});
    overlay->spinsText = Label("Spins", panel, {280, 40}, {150, y});
    overlay->spinsPerSecondText = Label("SpinsPerSecond", panel, {280, 40}, {-150, next()});
    overlay->sessionBalanceText = Label("SessionBalance", panel, {280, 40}, {150, y});
    overlay->winRateText = Label("WinRate", panel, {280, 40}, {-150, next()});
    overlay->debugInfoText = Label("DebugInfo", panel, {560, 140}, {0, next() - 40});
    // Another spare row: the build text is 140 high around -360 and ends at -430, so the next
    // control, centred at -460, starts below it.
    next();
    overlay->customServerUrlToggle = control("CustomServerUrlToggle", {60, 40}, {-250, next() - 20})->AddComponent<platform::Toggle>();
    overlay->overrideActiveIcon = control("OverrideActiveIcon", {30, 30}, {-200, y});
    overlay->customApiUrlInput = control("CustomApiUrlInput", {400, 40}, {60, y})->AddComponent<platform::InputField>();
    overlay->customBetsUrlInput = control("CustomBetsUrlInput", {400, 40}, {60, next() - 20})->AddComponent<platform::InputField>();
    overlay->customChatUrlInput = control("CustomChatUrlInput", {400, 40}, {60, next() - 20})->AddComponent<platform::InputField>();
    // Matches isDevPanelOpen, which starts false; Slide shows the panel again when it is opened.
    panel->SetActive(false);
    // Last step, as activation lets the overlay start with all its references in place.
    root->SetActive(true);
}

}  // namespace game

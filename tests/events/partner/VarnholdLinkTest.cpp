// The partner game's link against the test's own game server: which links and scanned codes are
// accepted (outside input: lengths, control characters, hosts compared whole, the token's form), the
// pending request and its confirmation (the newest of two, a tutorial that drops it, the post and the
// reload after YES), the state's holder (the first load, the 600 s refresh, a failed load) and the QR
// scanner (a refused camera, an unrelated code, a partner code).
#include <gtest/gtest.h>

#include <string>

#include "events/partner/VarnholdQrCodeScanner.h"
#include "events/partner/VarnholdFixture.h"
#include "events/partner/VarnholdEventWindow.h"
#include "foundation/i18n/I18n.h"
#include "platform/services/CameraService.h"
#include "ui/dialogs/DialogWindow.h"

using namespace game;
using namespace partnertest;
using testsupport::Reply;

namespace {

constexpr const char* kHost = "www.example.com";

class PartnerLink : public PartnerFixture {
protected:
    // YES on the dialog on screen.
    void ConfirmDialog() {
        auto dialog = Find<DialogWindow>();
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(Click(dialog->positiveButton));
        frames.Tick(2);
    }
    std::size_t Dialogs() { return frames.engine().FindObjectsOfType<DialogWindow>().size(); }
    std::vector<std::string> LinkBodies() const {
        std::vector<std::string> bodies;
        for (const auto& request : server.Requests())
            if (request.method == "POST" && request.path == kState) bodies.push_back(request.body);
        return bodies;
    }
};

}  // namespace

// Catches a partner link refused or a foreign one accepted: the scheme and host as a URI parser
// gives them (lower case, compared whole, so a user name before "@" is no host), the path exact
// after unescaping, a repeated key, and the outside-input rules (2 KB, control characters, the
// token's characters and length), with the token kept exactly as written.
TEST(PartnerLinkRule, OnlyThePartnerLinksFormIsAccepted) {
    struct Case {
        std::string link;
        bool accepted;
        std::optional<std::string> token;
    };
    const std::string longToken(257, 'a');
    const Case cases[] = {
        {"zrvdl://zrv/varnhold-integration?vtoken=abc", true, "abc"},
        {"https://zrv/varnhold-integration?vtoken=abc", true, "abc"},
        {"https://www.example.com/varnhold-integration?vtoken=abc", true, "abc"},
        {"zrvdl://www.example.com/varnhold-integration?vtoken=abc", true, "abc"},
        {"HTTPS://WWW.Example.COM:443/varnhold-integration?vtoken=abc", true, "abc"},
        {"zrvdl://zrv/varnhold%2Dintegration?vtoken=abc", true, "abc"},
        {"zrvdl://zrv/varnhold-integration?vtoken=a%3D%3D==", true, "a%3D%3D=="},
        {"zrvdl://zrv/varnhold-integration?vtoken=-._~=%+/9Z", true, "-._~=%+/9Z"},
        {"zrvdl://zrv/varnhold-integration?x=1&vtoken=t?", true, "t"},
        {"zrvdl://zrv/varnhold-integration", true, std::nullopt},
        {"zrvdl://zrv/varnhold-integration?other=1", true, std::nullopt},
        {"zrvdl://zrv/varnhold-integration?vtoken=" + std::string(256, 'b'), true, std::string(256, 'b')},
        {"zrvdl://zrv/varnhold-integration/?vtoken=abc", false, {}},
        {"zrvdl://zrv/varnhold-integration/more?vtoken=abc", false, {}},
        {"zrvdl://zrv/Varnhold-Integration?vtoken=abc", false, {}},
        {"zrvdl://zrv/other?vtoken=abc", false, {}},
        {"zrvdl://zrv/varnhold-integration?vtoken=a&vtoken=b", false, {}},
        {"zrvdl://zrv/varnhold-integration?a=1&a=2", false, {}},
        {"http://zrv/varnhold-integration?vtoken=abc", false, {}},
        {"zrvdl://zrv.evil.example/varnhold-integration?vtoken=abc", false, {}},
        {"https://zrv@evil.example/varnhold-integration?vtoken=abc", false, {}},
        {"https://www.example.com.evil.example/varnhold-integration?vtoken=abc", false, {}},
        {"zrvdl:/zrv/varnhold-integration?vtoken=abc", false, {}},
        {"varnhold-integration?vtoken=abc", false, {}},
        {"", false, {}},
        {"zrvdl://zrv/varnhold-integration?vtoken=", false, {}},
        {"zrvdl://zrv/varnhold-integration?vtoken=" + longToken, false, {}},
        {"zrvdl://zrv/varnhold-integration?vtoken=a<b", false, {}},
        {"zrvdl://zrv/varnhold-integration?vtoken=a\"b", false, {}},
        {"zrvdl://zrv/varnhold-integration?vtoken=abc\n", false, {}},
        {"zrvdl://zrv/varnhold-integration?vtoken=a\x7f", false, {}},
        {"zrvdl://zrv/varnhold-integration?pad=" + std::string(2100, 'x') + "&vtoken=abc", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link.substr(0, 120));
        const auto request = VarnholdDeepLinkingManager::AcceptLink(c.link, kHost);
        ASSERT_EQ(request.has_value(), c.accepted);
        if (request) {
            EXPECT_EQ(request->vToken, c.token);
        }
    }
    EXPECT_FALSE(VarnholdDeepLinkingManager::AcceptLink("zrvdl://www.example.com/varnhold-integration", ""))
        << "without a maker's host only \"zrv\" passes";
}

// Catches a launch link lost before the controller starts, an older link offered over the newer
// one, a refused link that replaces the pending one or whose path or token reaches the log, and a
// YES that posts anything but the token as written before the state is reloaded.
TEST_F(PartnerLink, TheNewestLinkIsOfferedAndYesPostsItsTokenThenReloads) {
    server.On("POST", kState, Reply::Ok(""));
    Platform().SetLaunchLink("zrvdl://zrv/varnhold-integration?vtoken=first");
    Enter(State(false), false);
    EXPECT_EQ(LinkBodies().size(), 0u) << "nothing posted before YES";
    ASSERT_TRUE(Find<DialogWindow>()) << "the launch link's dialog";
    EXPECT_EQ(Find<DialogWindow>()->titleText->text(), I18n::Get("VARNHOLD_ZRV_INTEGRATION_COMPLETE_DIALOG_TITLE"));
    EXPECT_FALSE(Links().OnIntegrationRequestedObservable().Value()) << "consumed once shown";
    WaitIdle();
    const auto loads = RequestsFor("GET", kState);
    ConfirmDialog();
    TickUntilRequested("GET", kState, loads + 1, "the reload after the link");
    ASSERT_EQ(LinkBodies(), std::vector<std::string>{R"({"vToken":"first"})"});
    frames.Advance(1);

    // A refused link changes nothing and is logged by scheme and host alone.
    log.Clear();
    EXPECT_FALSE(Links().OnDeepLinkActivated("https://evil.example/steal?vtoken=secret-token"));
    EXPECT_FALSE(Find<DialogWindow>());
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find("secret-token"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("/steal"), std::string::npos) << entry.message;
    }
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "https://evil.example"));
}

// Catches an older pending link offered, and a link without a token posted as anything but null.
TEST_F(PartnerLink, TwoLinksBeforeTheControllerStartsOfferOnlyTheSecond) {
    server.On("POST", kState, Reply::Ok(""));
    server.On("GET", kState, Reply::Ok(State(false)));
    // The manager alone, the controller not yet started.
    auto holder = platform::GameObject::Create("Holder");
    holder->AddComponent<VarnholdDeepLinkingManager>();
    frames.Tick(2);
    EXPECT_TRUE(Links().OnDeepLinkActivated("zrvdl://zrv/varnhold-integration?vtoken=older"));
    EXPECT_TRUE(Links().OnDeepLinkActivated("zrvdl://zrv/varnhold-integration"));
    auto managers = platform::GameObject::Create("Managers");
    managers->AddComponent<VarnholdEventDataSource>();
    managers->AddComponent<VarnholdIntegrationController>();
    frames.Tick(2);
    ASSERT_EQ(Dialogs(), 1u) << "one dialog, for the second link";
    ConfirmDialog();
    TickUntilRequested("POST", kState, 1, "the link's post");
    EXPECT_EQ(LinkBodies(), std::vector<std::string>{R"({"vToken":null})"});
}

// Catches a link confirmed while the first-game tutorial is still to be played, or one kept for
// after the tutorial.
TEST_F(PartnerLink, ALinkDuringTheGameTutorialIsDroppedForGood) {
    tutorialAvailable = true;
    Platform().SetLaunchLink("zrvdl://zrv/varnhold-integration?vtoken=abc");
    Enter();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Tutorials are active, integration request ignored."));
    EXPECT_FALSE(Find<DialogWindow>());
    EXPECT_FALSE(Links().OnIntegrationRequestedObservable().Value());
    frames.Tick(10);
    EXPECT_FALSE(Find<DialogWindow>()) << "never comes back";
    EXPECT_EQ(RequestsFor("POST", kState), 0u);
}

// Catches a holder that waits before its first load, refreshes early or never, publishes a failed
// load over the state it had, or stays busy after a failure.
TEST_F(PartnerLink, TheStateLoadsAtOnceThenEvery600SecondsAndAFailureKeepsIt) {
    Enter(State(true, AppQuest("SPIN", "DAILY", 3, 20)));
    ASSERT_EQ(RequestsFor("GET", kState), 1u) << "the first frame's load";
    ASSERT_TRUE(Source().CurrentStateObservable().Value());
    EXPECT_TRUE(Source().CurrentStateObservable().Value()->isIntegrated);

    server.On("GET", kState, Reply::Status(500, R"({"message":"down","hash":"h"})"));
    frames.Advance(590, 1.0);
    EXPECT_EQ(RequestsFor("GET", kState), 1u) << "not before 600 s";
    frames.Advance(12, 1.0);
    TickUntilRequested("GET", kState, 2, "the refresh after 600 s");
    WaitIdle();
    ASSERT_TRUE(Source().CurrentStateObservable().Value()) << "a failed load keeps the state";
    EXPECT_EQ(Source().CurrentStateObservable().Value()->varnholdZrvQuests.size(), 1u);
    EXPECT_FALSE(Source().IsUpdatingStateObservable().Value());
    frames.Advance(5, 1.0);
    EXPECT_EQ(RequestsFor("GET", kState), 2u) << "the next try only 600 s after the stamp";
}

// Catches an answer of a partner quest type that does not exist, or a text for a number, taken in
// place of the state, and a log line that does not name the record.
TEST_F(PartnerLink, AnUnreadableStateIsRefusedAndLoggedByItsRecord) {
    struct Case {
        std::string state;
        const char* record;
    };
    const Case cases[] = {
        {State(true, "", PartnerQuest(1, "SLAY_DRAGONS", "DAILY", true, false)), "varnholdQuests[0].type"},
        {State(true, R"({"timePeriod":"DAILY","type":"SPIN","points":"three","requiredPoints":20})"),
         "varnholdZrvQuests[0].points"},
    };
    Enter(State(false));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        log.Clear();
        server.On("GET", kState, Reply::Ok(c.state));
        const auto loads = RequestsFor("GET", kState);
        Source().RequestStateUpdate();
        TickUntilRequested("GET", kState, loads + 1, "the load");
        WaitIdle();
        EXPECT_FALSE(Source().CurrentStateObservable().Value()->isIntegrated) << "the old state stays";
        bool named = false;
        for (const auto& entry : log.Entries())
            named = named || entry.message.find(c.record) != std::string::npos;
        EXPECT_TRUE(named) << "the log names " << c.record;
    }
}

// Catches a scanner shown without the camera's permission, a camera never stopped, an unrelated code
// that stops the scan, and a partner code that leaves the sub-window up or no request pending.
TEST_F(PartnerLink, TheScannerReadsAPartnerCodeAndStopsThere) {
    server.On("POST", kState, Reply::Ok(""));
    Enter(State(false));
    auto& camera = frames.engine().Service<platform::CameraService>();
    auto window = WindowsSpawner::OpenVarnholdEventWindow();
    ASSERT_TRUE(window);
    frames.Advance(0.5);
    auto event = window->gameObject().GetComponent<VarnholdEventWindow>();
    ASSERT_TRUE(Click(event->connectButton));
    frames.Advance(0.5);
    auto controller = Find<VarnholdQrCodeScanningController>();
    ASSERT_TRUE(controller && controller->gameObject().activeInHierarchy());

    // Refused: nothing shows, nothing is said.
    camera.answerAutomatically = false;
    ASSERT_TRUE(Click(controller->startScanButton));
    ASSERT_TRUE(Click(controller->startScanButton));
    frames.Tick(2);
    EXPECT_EQ(camera.PendingPermissionRequests(), 1u) << "a second tap while asking is ignored";
    camera.AnswerPermission(false);
    frames.Tick(2);
    EXPECT_FALSE(controller->scanner->gameObject().activeSelf());
    EXPECT_EQ(camera.starts, 0);
    EXPECT_FALSE(Find<DialogWindow>());

    // Granted: the camera plays; an unrelated code keeps it scanning, a partner code ends the scan.
    camera.answerAutomatically = true;
    camera.QueueFrame(std::nullopt);
    camera.QueueFrame("https://example.com/menu");
    ASSERT_TRUE(Click(controller->startScanButton));
    TickUntil([&] { return camera.starts == 1; }, "the camera's start");
    ASSERT_TRUE(controller->scanner->gameObject().activeInHierarchy());
    frames.Tick(6);
    EXPECT_EQ(camera.playing, 1) << "an unrelated code keeps scanning";
    EXPECT_FALSE(Links().OnIntegrationRequestedObservable().Value());
    camera.QueueFrame("zrvdl://zrv/varnhold-integration?vtoken=scanned");
    TickUntil([&] { return camera.playing == 0; }, "the camera's stop");
    EXPECT_EQ(camera.stops, 1);
    frames.Advance(0.6);
    EXPECT_FALSE(event->integrationSubWindow->gameObject().activeSelf()) << "the sub-window is hidden";
    ASSERT_TRUE(Find<DialogWindow>()) << "the scanned link's confirmation";
    ConfirmDialog();
    TickUntilRequested("POST", kState, 1, "the scanned link's post");
    EXPECT_EQ(LinkBodies(), std::vector<std::string>{R"({"vToken":"scanned"})"});
}

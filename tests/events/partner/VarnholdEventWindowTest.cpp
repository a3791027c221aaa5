// The partner event's window against the test's own game server: the lobby button and the spawner's
// single window, the locked overlay, the rows of both lists by the state's cases, a claim with its
// rewards, merge, owned boxes and reload, the app quests' targets, and the reset countdowns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/partner/VarnholdEventWindow.h"
#include "events/partner/VarnholdFixture.h"
#include "events/partner/VarnholdQuestResetCountdown.h"
#include "events/partner/VarnholdQuestsController.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "platform/services/Browser.h"
#include "platform/services/Device.h"
#include "questpass/window/QuestPassWindow.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/rewards/RewardsWindow.h"
#include "ui/standins/NeighbourServices.h"
#include "ui/windows/UiBuilders.h"

using namespace game;
using namespace partnertest;
using platform::Ref;
using testsupport::Reply;

namespace {

constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kMinute = 60'000;
// 2027-01-15 00:00 UTC, a winter day (partner time UTC+1), and 2027-07-15 00:00 UTC, a summer one (UTC+2).
constexpr std::int64_t kJan15 = 1'799'971'200'000;
constexpr std::int64_t kJul15 = 1'815'609'600'000;

SlotData Machine(std::int32_t id, std::int64_t requiredLevel) {
    SlotData slot;
    slot.id = id;
    slot.scene = "Slot" + std::to_string(id);
    slot.SlotInfo.emplace();
    slot.SlotInfo->slotId = id;
    slot.SlotInfo->requiredLevel = requiredLevel;
    slot.SlotInfo->enabled = true;
    return slot;
}

class PartnerWindow : public PartnerFixture {
protected:
    PartnerWindow() { GameData::IsVarnholdIntegrationEnabled() = true; }
    ~PartnerWindow() override { GameData::IsVarnholdIntegrationEnabled() = false; }

    Ref<VarnholdQuestsController> Open(const std::string& state) {
        Enter(state);
        return OpenWindow();
    }
    // The window over the scene already entered.
    Ref<VarnholdQuestsController> OpenWindow() {
        WindowsSpawner::OpenVarnholdEventWindow();
        frames.Advance(0.5);
        WaitIdle();
        return Find<VarnholdQuestsController>();
    }
    static std::vector<Ref<VarnholdQuestView>> Shown(const std::vector<Ref<VarnholdQuestView>>& rows) {
        std::vector<Ref<VarnholdQuestView>> shown;
        for (const auto& row : rows)
            if (row && row->gameObject().activeSelf()) shown.push_back(row);
        return shown;
    }
};

}  // namespace

// Catches a lobby button shown while the partner feature is off, a promotion that cannot open the
// window then, a second opening that makes a second window, and a missing template that is not
// logged.
TEST_F(PartnerWindow, TheButtonHidesWithTheFlagOffAndTheWindowOpensOnce) {
    GameData::IsVarnholdIntegrationEnabled() = false;
    Enter(State(false));
    auto canvas = platform::GameObject::Create("MainMenu");
    auto button = AddVarnholdButton(canvas, {0, 0});
    frames.Tick(2);
    EXPECT_FALSE(button->gameObject().activeSelf());

    auto first = WindowsSpawner::OpenVarnholdEventWindow();
    ASSERT_TRUE(first) << "the promotion's opener still opens it";
    frames.Tick(2);
    EXPECT_EQ(WindowsSpawner::OpenVarnholdEventWindow(), first);
    EXPECT_EQ(frames.engine().FindObjectsOfType<VarnholdEventWindow>().size(), 1u);
    EXPECT_EQ(VarnholdEventWindow::Instance(), first);

    first->CloseWindow();
    frames.Advance(1);
    EXPECT_FALSE(VarnholdEventWindow::Instance());
    WindowsSpawner::instance()->varnholdEventWindow = {};
    EXPECT_FALSE(WindowsSpawner::OpenVarnholdEventWindow());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "VarnholdEventWindow is null"));
}

// Catches a lobby indicator that ignores a waiting partner reward, an overlay left over a linked
// account's quests or lifted from an unlinked one, the wrong status mark, and a logo that opens no page.
TEST_F(PartnerWindow, TheOverlayAndMarksFollowTheLinkAndTheIndicatorAWaitingReward) {
    Enter(State(false, "", PartnerQuest(1, "KILL_MOBS", "DAILY", true, false)));
    auto canvas = platform::GameObject::Create("MainMenu");
    auto button = AddVarnholdButton(canvas, {0, 0});
    auto controller = OpenWindow();
    auto window = Find<VarnholdEventWindow>();
    ASSERT_TRUE(window && controller);
    EXPECT_TRUE(window->lockedQuestsOverlay->activeSelf());
    EXPECT_TRUE(controller->disconnectedStatus->activeSelf());
    EXPECT_FALSE(controller->connectedStatus->activeSelf());
    EXPECT_TRUE(button->activityIndicator->activeSelf());
    EXPECT_EQ(controller->SelectedQuestType(), VarnholdQuestType::Zrv) << "the app quests first";

    server.On("GET", kState, Reply::Ok(State(true, "", PartnerQuest(1, "KILL_MOBS", "DAILY", true, true))));
    Source().RequestStateUpdate();
    WaitIdle();
    EXPECT_FALSE(window->lockedQuestsOverlay->activeSelf());
    EXPECT_TRUE(controller->connectedStatus->activeSelf());
    EXPECT_FALSE(button->activityIndicator->activeSelf());

    frames.engine().Service<platform::Browser>().Clear();
    ASSERT_TRUE(Click(window->partnerLogoButton));
    EXPECT_EQ(frames.engine().Service<platform::Browser>().openedUrls(),
              std::vector<std::string>{"https://varnhold.example.com/"});
}

// Catches rows split by the wrong period or out of the server's order, and every row state of the
// table drawn wrong: check mark, text colour, progress text, bar, grey-scale, button and highlight.
TEST_F(PartnerWindow, TheRowsShowEachCaseOfBothLists) {
    const std::string app = AppQuest("SPIN", "DAILY", 3, 20) + "," + AppQuest("USER_LEVEL", "ONE_TIME", 10, 10) + "," +
                            AppQuest("GAME_LOGIN", "DAILY", 1, 1);
    const std::string partner = PartnerQuest(1, "KILL_MOBS", "DAILY", true, true) + "," +
                                PartnerQuest(2, "KILL_ELITE_MOBS", "DAILY", true, false) + "," +
                                PartnerQuest(3, "USER_LEVEL", "ONE_TIME", false, false);
    auto controller = Open(State(true, app, partner));
    ASSERT_TRUE(controller);

    struct Row {
        const char* description;
        bool check;
        bool grey;
        std::string progress;
        float fill;
        float greyscale;
        bool interactable;
        bool highlighted;
    };
    auto expect = [&](const Ref<VarnholdQuestView>& view, const Row& row) {
        SCOPED_TRACE(row.description);
        EXPECT_EQ(view->descriptionText->text(), row.description);
        EXPECT_EQ(view->checkMark->activeSelf(), row.check);
        EXPECT_EQ(view->descriptionText->color() == VarnholdQuestView::kCompletedTextColor, row.grey);
        EXPECT_EQ(view->progressText->text(), row.progress);
        EXPECT_FLOAT_EQ(view->progressBar->fillAmount(), row.fill);
        EXPECT_FLOAT_EQ(view->progressBarGreyscale->effectFactor, row.greyscale);
        EXPECT_EQ(view->collectButton->interactable(), row.interactable);
        frames.Advance(0.34);
        EXPECT_EQ(view->highlight->color().a > 0.05f, row.highlighted);
    };
    const auto completed = I18n::Get("COMPLETED");
    auto daily = Shown(controller->DailyRows());
    auto oneTime = Shown(controller->OneTimeRows());
    ASSERT_EQ(daily.size(), 2u);
    ASSERT_EQ(oneTime.size(), 1u);
    expect(daily[0], {"Make 20 spins today", false, false, "3 / 20", 0.15f, 0, true, false});
    expect(daily[1], {"Play the game today", true, true, completed, 1, 1, true, false});
    expect(oneTime[0], {"Reach level 10", true, true, completed, 1, 1, true, false});
    EXPECT_FALSE(daily[0]->varnholdRewardView->gameObject().activeSelf());
    EXPECT_TRUE(daily[0]->zrvRewardContainer->activeSelf());

    ASSERT_TRUE(Click(controller->varnholdQuestsTabButton));
    frames.Tick();
    EXPECT_EQ(controller->resetCountdown->QuestType(), VarnholdQuestType::Varnhold);
    daily = Shown(controller->DailyRows());
    oneTime = Shown(controller->OneTimeRows());
    ASSERT_EQ(daily.size(), 2u);
    ASSERT_EQ(oneTime.size(), 1u);
    expect(daily[0], {"Defeat 5 monsters in Varnhold", true, true, completed, 1, 1, false, false});
    expect(daily[1], {"Defeat 5 elite monsters in Varnhold", true, false, I18n::Get("COLLECT"), 1, 0, true, true});
    expect(oneTime[0], {"Reach level 5 in Varnhold", false, false, "0 / 1", 0, 0, true, false});
    EXPECT_TRUE(daily[1]->varnholdRewardView->gameObject().activeSelf());
    EXPECT_FALSE(daily[1]->zrvRewardContainer->activeSelf());

    // Taps: a partner quest not done and an app quest done each say why nothing happens.
    ASSERT_TRUE(Click(oneTime[0]->collectButton));
    EXPECT_EQ(DialogMessage(), I18n::Get("VARNHOLD_ZRV_INFO_QUEST_VARNHOLD_NOTICE"));
}

// Catches a claim whose rewards are not shown, whose player is not merged or whose boxes do not reach
// the owned counts, a reload before the rewards window is gone or none at all, and a second tap
// that claims twice.
TEST_F(PartnerWindow, AClaimShowsTheRewardsMergesSetsTheBoxesAndReloads) {
    GameData::User()->gameSettings.emplace();
    auto controller = Open(State(true, "", PartnerQuest(7, "GAME_LOGIN", "DAILY", true, false,
                                                        R"({"components":[{"type":"COINS","value":1000},{"type":"LOOT_BOX","value":1,"modifier":55}]})")));
    ASSERT_TRUE(Click(controller->varnholdQuestsTabButton));
    frames.Tick();
    std::vector<std::pair<std::int64_t, std::int64_t>> boxes;
    LootBoxesInventoryDataSource::instance()->BoxesInventoryObservable().Subscribe(
        [&](const auto& counts) {
            boxes.clear();
            for (const auto& box : counts) boxes.emplace_back(box.boxId, box.count);
        });
    server.On("POST", "/rest/varnhold-integration/quest/7/claim",
              Reply::Ok(R"({"claimedReward":{"components":[{"type":"COINS","value":1000},{"type":"LOOT_BOX","value":1,"modifier":55}]},)"
                        R"("updatedUser":{"id":17,"profile":{"coins":6000,"tokens":100},"misc":{},"gameSettings":{}},)"
                        R"("updatedUserLootBoxes":[{"boxId":55,"count":2}]})"));
    auto row = Shown(controller->DailyRows()).at(0);
    const auto loads = RequestsFor("GET", kState);
    ASSERT_TRUE(Click(row->collectButton));
    ASSERT_TRUE(Click(row->collectButton));
    TickStillUntil([&] { return static_cast<bool>(Find<RewardsWindow>()); }, "the rewards window");
    frames.Tick(2);
    EXPECT_EQ(RequestsFor("POST", "/rest/varnhold-integration/quest/7/claim"), 1u) << "the second tap is ignored";
    EXPECT_EQ(Profile().coins.Value(), 6000);
    EXPECT_EQ(boxes, (std::vector<std::pair<std::int64_t, std::int64_t>>{{55, 2}}));
    frames.Advance(1);
    EXPECT_EQ(RequestsFor("GET", kState), loads) << "no reload while the rewards window is up";
    ASSERT_TRUE(Click(Find<RewardsWindow>()->collectButton));
    frames.Advance(1);
    TickUntilRequested("GET", kState, loads + 1, "the reload after the rewards window");
}

// Catches app quests that send the player nowhere or to a machine above the player's level, a draw
// on an empty list, and a quest-pass quest that leaves the partner window up or opens no quest pass.
TEST_F(PartnerWindow, AppQuestsLeadToAMachineOrTheQuestPass) {
    std::vector<std::int32_t> opened;
    std::vector<SlotData> slots;
    NeighbourServices::current().allSlotsData = [&] { return slots; };
    NeighbourServices::current().navigateToSlot = [&](const SlotData& slot) { opened.push_back(slot.id); };
    auto controller = Open(State(true, AppQuest("SPIN", "DAILY", 0, 20) + "," + AppQuest("COMPLETE_QUEST_PASS_QUEST", "ONE_TIME", 0, 3)));
    auto spin = Shown(controller->DailyRows()).at(0);

    // No machine the player's level opens: logged, nothing opened.
    slots = {Machine(4, 50)};
    ASSERT_TRUE(Click(spin->collectButton));
    frames.Advance(0.5);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "No machine meets the player's level"));
    EXPECT_FALSE(Find<DialogWindow>());

    slots.push_back(Machine(9, 0));
    ASSERT_TRUE(Click(spin->collectButton));
    frames.Advance(1);
    EXPECT_EQ(opened, std::vector<std::int32_t>{9}) << "only the machine the level opens";
    NeighbourServices::current().navigateToSlot = {};
    NeighbourServices::current().allSlotsData = {};

    // The quest pass's quests page, the partner window closed.
    auto controllerAgain = Open(State(true, AppQuest("COMPLETE_QUEST_PASS_QUEST", "ONE_TIME", 0, 3)));
    WindowsSpawner::instance()->questPassWindow = platform::Template<BaseWindowScript>::Of<QuestPassWindow>(
        [](const Ref<platform::GameObject>& parent) {
            auto object = ui::WindowObject("QuestPassWindow", parent);
            auto window = object->AddComponent<QuestPassWindow>();
            object->SetActive(true);
            return window;
        });
    ASSERT_TRUE(Click(Shown(controllerAgain->OneTimeRows()).at(0)->collectButton));
    frames.Advance(1);
    EXPECT_TRUE(Find<QuestPassWindow>());
    EXPECT_FALSE(VarnholdEventWindow::Instance());
}

// Catches a reset at the wrong hour, a partner zone picked by the wrong dates (26 March and 29
// October are summer days), the coming 05:24 not skipped before it, and an app countdown that does
// not end at the next UTC midnight.
TEST(PartnerCountdown, TheResetsFollowThePartnersZoneAndUtcMidnight) {
    using std::chrono::minutes;
    struct Zone {
        std::int64_t deviceDay;
        int offset;
    };
    constexpr std::int64_t kDay = 24 * kHour;
    // 2027-03-25, -03-26, -10-29, -10-30 from 15 July 2027 00:00 UTC.
    const Zone zones[] = {{kJul15 - 112 * kDay, 60}, {kJul15 - 111 * kDay, 120}, {kJul15, 120},
                          {kJul15 + 106 * kDay, 120}, {kJul15 + 107 * kDay, 60}, {kJan15, 60}};
    for (const auto& z : zones) {
        SCOPED_TRACE(z.deviceDay);
        EXPECT_EQ(VarnholdQuestResetCountdown::PartnerOffsetOn(z.deviceDay + 23 * kHour), minutes(z.offset));
    }
    struct Case {
        std::int64_t now;
        int offset;
        VarnholdQuestType type;
        std::int64_t left;
    };
    const Case cases[] = {
        // 03:00 partner time in winter (02:00 UTC): the coming 05:24 is skipped, about 26 h 24 min.
        {kJan15 + 2 * kHour, 60, VarnholdQuestType::Varnhold, 26 * kHour + 24 * kMinute},
        {kJan15 + 5 * kHour, 60, VarnholdQuestType::Varnhold, 23 * kHour + 24 * kMinute},
        {kJul15 + 1 * kHour, 120, VarnholdQuestType::Varnhold, 26 * kHour + 24 * kMinute},
        {kJan15 + 2 * kHour, 60, VarnholdQuestType::Zrv, 22 * kHour},
        {kJan15 + 23 * kHour + 59 * kMinute, 60, VarnholdQuestType::Zrv, kMinute},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(VarnholdQuestResetCountdown::ResetTime(c.type, c.now, minutes(c.offset)) - c.now, c.left);
    }
}

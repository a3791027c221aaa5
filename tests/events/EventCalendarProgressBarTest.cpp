// The event calendar's progress bar and main rewards: the parts cut at the main rewards and their two
// fills, the first drawing set at once and the later ones grown part after part, and what each main
// reward's view says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/calendar/EventCalendarProgressBar.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "support/game/GameServerFixture.h"
#include "ui/layout/ProgressBars.h"

using namespace game;

namespace {

std::vector<EventCalendarRewardWithRequirementsResponse> Thresholds(std::vector<std::int32_t> days) {
    std::vector<EventCalendarRewardWithRequirementsResponse> thresholds;
    for (auto d : days) thresholds.push_back({d, {}});
    return thresholds;
}

class CalendarBar : public testsupport::GameServerTest {
protected:
    void SetUp() override {
        StartLocalisation();
        frames.engine().scenes().Register("Bar", [] {});
        frames.engine().scenes().LoadScene("Bar");
        frames.Tick();
        auto root = platform::GameObject::Create("Bar");
        root->SetActive(false);
        root->AddComponent<platform::RectTransform>()->SetSizeDelta({600, 40});
        bar = root->AddComponent<EventCalendarProgressBar>();
        bar->rectTransform = root->GetComponent<platform::RectTransform>();
        bar->canvasGroup = root->AddComponent<platform::CanvasGroup>();
        auto fill = [&](const std::string& name) {
            auto o = platform::GameObject::Create(name, root);
            auto f = o->AddComponent<FillingProgressBar>();
            f->progressBar = o->AddComponent<platform::Image>();
            f->progressBar->SetFillAmount(0.5f);
            return f;
        };
        for (int i = 0; i < 2; ++i)
            bar->progressBarParts.push_back({fill("Progress" + std::to_string(i)), fill("Collected" + std::to_string(i))});
        for (int i = 0; i < 3; ++i) {
            auto o = platform::GameObject::Create("Threshold" + std::to_string(i), root);
            auto view = o->AddComponent<EventCalendarMainRewardThreshold>();
            view->image = o->AddComponent<platform::Image>();
            view->colorEffect = o->AddComponent<platform::UiColorEffect>();
            view->title = platform::GameObject::Create("Title", o)->AddComponent<platform::Text>();
            bar->thresholds.push_back(view);
        }
        root->SetActive(true);
    }
    std::vector<EventCalendarPartFill> Fills() const {
        std::vector<EventCalendarPartFill> fills;
        for (const auto& part : bar->progressBarParts)
            fills.push_back({part.collectedDaysProgressBar->Progress(), part.progressBar->Progress()});
        return fills;
    }
    static EventCalendarResponse Calendar(std::int32_t collected) {
        EventCalendarResponse calendar;
        calendar.collectedDaysCount = collected;
        calendar.lastDayRewards = Thresholds({5, 10, 20});
        return calendar;
    }

    platform::Ref<EventCalendarProgressBar> bar;
};

}  // namespace

// Catches parts cut at the first of several main rewards, fills above 1 or below 0, a progress fill
// without today's door, and a part of no length that divides by zero or fills before its end.
TEST(CalendarBarFills, PartsAreCutAtTheMainRewardsAndFilledByTheDays) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> thresholds;
        std::int32_t collected, withToday;
        std::vector<EventCalendarPartFill> fills;
    };
    const Case cases[] = {
        {"5, 10, 20 with 12 and today open", {5, 10, 20}, 12, 13, {{1, 1}, {0.2f, 0.3f}}},
        {"10 and 20 with 25: one part of 20", {10, 20}, 25, 26, {{1, 1}, {0, 0}}},
        {"one main reward of 7 with 3", {7}, 3, 3, {{3.f / 7, 3.f / 7}, {0, 0}}},
        {"two of one requirement, before it", {3, 5, 5}, 4, 4, {{0.8f, 0.8f}, {0, 0}}},
        {"two of one requirement, at it", {3, 5, 5}, 4, 5, {{0.8f, 1}, {0, 1}}},
        {"no main rewards", {}, 4, 5, {{0, 0}, {0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fills = EventCalendarPartFills(Thresholds(c.thresholds), c.collected, c.withToday, 2);
        ASSERT_EQ(fills.size(), c.fills.size());
        for (std::size_t i = 0; i < fills.size(); ++i) {
            EXPECT_FLOAT_EQ(fills[i].collected, c.fills[i].collected) << "part " << i;
            EXPECT_FLOAT_EQ(fills[i].progress, c.fills[i].progress) << "part " << i;
        }
    }
}

// Catches a first drawing that animates or stays hidden, a later one that fills every part at once
// or in the wrong order, and main-reward views that misname their state.
TEST_F(CalendarBar, TheFirstDrawingIsSetAtOnceAndLaterOnesGrowPartAfterPart) {
    EXPECT_EQ(Fills(), (std::vector<EventCalendarPartFill>{{0, 0}, {0, 0}})) << "empty when it wakes";
    EXPECT_FLOAT_EQ(bar->canvasGroup->alpha(), 0);

    bar->UpdateProgressBar(Calendar(8), false);  // today open: 9
    EXPECT_FLOAT_EQ(Fills()[0].collected, 0.8f);
    EXPECT_FLOAT_EQ(Fills()[0].progress, 0.9f);
    EXPECT_FLOAT_EQ(Fills()[1].collected, 0);
    frames.Advance(1);
    EXPECT_FLOAT_EQ(bar->canvasGroup->alpha(), 1) << "faded in";
    const auto title = [&](int k) { return bar->thresholds[k]->title->text(); };
    EXPECT_FALSE(bar->thresholds[0]->IsDarkened());
    EXPECT_EQ(title(0), "Your next prize");
    EXPECT_TRUE(bar->thresholds[1]->IsDarkened());
    EXPECT_EQ(title(1), "Open 2 more doors");
    EXPECT_EQ(title(2), "Open 12 more doors");

    // Today collected and two more days: part 0 grows to 1 over 0.2 s, then part 1 to 0.2.
    bar->UpdateProgressBar(Calendar(12), true);
    frames.Tick();
    EXPECT_LT(Fills()[0].progress, 1);
    EXPECT_FLOAT_EQ(Fills()[1].collected, 0);
    frames.Advance(0.22);
    EXPECT_FLOAT_EQ(Fills()[0].collected, 1);
    EXPECT_LT(Fills()[1].collected, 0.2f);
    frames.Advance(0.3);
    EXPECT_FLOAT_EQ(Fills()[1].collected, 0.2f);
    EXPECT_FLOAT_EQ(Fills()[1].progress, 0.2f);
    EXPECT_FALSE(bar->IsAnimating());
    EXPECT_EQ(title(0), "Prize reached");
    EXPECT_TRUE(bar->thresholds[0]->IsDarkened());
    EXPECT_EQ(title(1), "Your next prize");

    // Fewer days and main rewards (another calendar's page): the fills jump down at once, the view
    // without a main reward hides.
    auto other = Calendar(2);
    other.lastDayRewards = Thresholds({5, 10});
    bar->UpdateProgressBar(other, true);
    EXPECT_FALSE(bar->thresholds[2]->gameObject().activeSelf());
    frames.Tick();
    EXPECT_FLOAT_EQ(Fills()[0].collected, 0.2f) << "one part of 0 to 10";
    EXPECT_FLOAT_EQ(Fills()[1].collected, 0);
}

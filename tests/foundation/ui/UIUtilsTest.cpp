// Reused list rows: rows are made only when the data outgrows them, surplus rows hide, and a row
// destroyed behind the list's back neither makes the list grow at every update nor breaks the row
// order. The popup blocker must catch taps outside the popup through the real hit test.
#include "foundation/ui/UIUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/UiTestScene.h"
#include "platform/toolkit/EventSystem.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace uitest;
using game::UIUtils::CreateFullscreenBlockerForUiElement;
using game::UIUtils::UpdateListWithReusedItems;

namespace {

struct Row : Component {
    std::string item;
    int index = -1;
    int binds = 0;
};

class ReusedRows : public ::testing::Test {
protected:
    void Update(const std::vector<std::string>* data) {
        UpdateListWithReusedItems(data, rowTemplate, rows, container, [](Row& row, const std::string& item, int index) {
            row.item = item;
            row.index = index;
            ++row.binds;
        });
    }
    void Update(const std::vector<std::string>& data) { Update(&data); }

    // The live rows in the container's order, as "item@index" for shown rows and "-" for hidden ones.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& child : container->children()) {
            if (child->IsDestroyed() || child->IsDestroyRequested()) continue;
            auto row = child->GetComponent<Row>();
            out.push_back(child->activeSelf() ? row->item + "@" + std::to_string(row->index) : "-");
        }
        return out;
    }

    testsupport::FrameDriver frames;
    Ref<GameObject> container = GameObject::Create("List");
    int built = 0;
    Template<Row> rowTemplate = Template<Row>::Of<Row>([this](const Ref<GameObject>& parent) {
        ++built;
        return GameObject::Create("Row", parent)->AddComponent<Row>();
    });
    std::vector<Ref<Row>> rows;
    const std::vector<std::string> abc{"a", "b", "c"};
};

}  // namespace

TEST_F(ReusedRows, RowsAreMadeOnceThenShownHiddenAndReboundInPlace) {
    Update(abc);
    EXPECT_EQ(built, 3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a@0", "b@1", "c@2"}));

    const std::vector<std::string> one{"z"};
    Update(one);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"z@0", "-", "-"}));
    EXPECT_EQ(rows[1]->binds, 1);  // hidden rows are not bound

    Update(nullptr);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-", "-", "-"}));
    const std::vector<std::string>* missing = nullptr;
    Update(missing);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-", "-", "-"}));

    const std::vector<std::string> four{"a", "b", "c", "d"};
    Update(four);
    EXPECT_EQ(built, 4);  // three reused, one made
    EXPECT_EQ(rows.size(), 4u);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a@0", "b@1", "c@2", "d@3"}));
}

// The fault: a dead row stayed in the caller's list, so every update made a new row for its index
// and appended it, the list grew by one at each call and the item landed at the end of the container.
TEST_F(ReusedRows, DestroyedRowIsReplacedOnceAndTheOrderHolds) {
    Update(abc);
    GameObject::Destroy(rows[1]->gameObject().ref());
    frames.Tick();

    for (int call = 0; call < 5; ++call) Update(abc);
    EXPECT_EQ(built, 4);
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(container->childCount(), 3u);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a@0", "b@1", "c@2"}));
}

// Destruction lands at the end of the frame; a row whose destruction is asked must not take an item
// that would vanish with it.
TEST_F(ReusedRows, RowBeingDestroyedThisFrameIsNotBound) {
    Update(abc);
    auto dying = rows[0];
    GameObject::Destroy(dying->gameObject().ref());
    Update(abc);
    EXPECT_EQ(dying->binds, 1);
    frames.Tick();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a@0", "b@1", "c@2"}));
    EXPECT_EQ(rows.size(), 3u);

    GameObject::Destroy(rows[2]->gameObject().ref());  // the missing-list path drops dead rows too
    frames.Tick();
    Update(nullptr);
    EXPECT_EQ(rows.size(), 2u);
}

TEST_F(ReusedRows, BindThatDestroysALaterRowGetsItReplacedWhereItStood) {
    Update(abc);
    auto third = rows[2];
    UpdateListWithReusedItems(&abc, rowTemplate, rows, container, [&](Row& row, const std::string& item, int index) {
        if (index == 0) GameObject::Destroy(third->gameObject().ref());
        row.item = item;
        row.index = index;
    });
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_NE(rows[2].get(), third.get());
    EXPECT_EQ(rows[2]->item, "c");
}

namespace {

class Blocker : public ::testing::Test {
protected:
    void SetUp() override {
        ui = CanvasAt("UI", 0);
        // Another root canvas on the popup's layer, drawn above the UI canvas.
        auto hud = CanvasAt("HUD", 100, {}, true, 1);
        below = ButtonAt("Below", hud->gameObject().ref(), {0, 0, 1920, 1080});
        popup = CanvasAt("Tooltip", 30000, ui->gameObject().ref(), true, 1);
        inside = ButtonAt("Inside", popup->gameObject().ref(), {100, 100, 200, 100});
        belowClicks = CountClicks(below);
        insideClicks = CountClicks(inside);
    }
    void Tap(Vector2 p) {
        EventSystem::current().Tap(p);
        frames.Tick();
    }

    testsupport::FrameDriver frames;
    Ref<Canvas> ui, popup;
    Ref<Button> below, inside;
    std::shared_ptr<int> belowClicks, insideClicks;
};

}  // namespace

TEST_F(Blocker, CatchesEveryTapOutsideTheElementAndNoneOnIt) {
    auto blocker = CreateFullscreenBlockerForUiElement(ui, popup);
    ASSERT_TRUE(blocker);
    EXPECT_EQ(blocker->name(), "Blocker");
    EXPECT_EQ(blocker->parent().get(), &ui->gameObject());
    auto canvas = blocker->GetComponent<Canvas>();
    EXPECT_EQ(canvas->sortingOrder(), 29999);
    EXPECT_EQ(canvas->sortingLayerID(), 1);
    EXPECT_EQ(blocker->GetComponent<Image>()->color(), Color::clear());
    auto outside = CountClicks(blocker->GetComponent<Button>());

    for (Vector2 p : {Vector2{500, 500}, Vector2{0, 0}, Vector2{1919, 1079}}) Tap(p);
    EXPECT_EQ(*outside, 3);
    EXPECT_EQ(*belowClicks, 0);

    Tap({150, 150});
    EXPECT_EQ(*insideClicks, 1);
    EXPECT_EQ(*outside, 3);
}

TEST_F(Blocker, MissingCanvasGivesNoBlocker) {
    testsupport::LogCapture log;
    EXPECT_FALSE(CreateFullscreenBlockerForUiElement(ui, {}));
    EXPECT_FALSE(CreateFullscreenBlockerForUiElement({}, popup));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    Tap({500, 500});
    EXPECT_EQ(*belowClicks, 1);
}

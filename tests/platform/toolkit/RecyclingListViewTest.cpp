// The recycling list: only the rows inside the viewport exist, and rows that scroll out are reused
// for the rows that scroll in.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/toolkit/EventSystem.h"
#include "platform/toolkit/RecyclingListView.h"
#include "platform/toolkit/ScrollRect.h"
#include "support/FrameDriver.h"
#include "support/UiTestScene.h"

using namespace platform;
using namespace uitest;

namespace {

// Rows of 100 but the one of index 3, of 300; each row object is named by the index it shows.
class Rows : public IRecyclingListViewDataSource {
public:
    int count = 250;
    int made = 0;
    int GetRowCount(RecyclingListView&) override { return count; }
    float GetRowHeight(RecyclingListView&, int index) override { return index == 3 ? 300.0f : 100.0f; }
    Ref<GameObject> GetRowView(RecyclingListView& list, int index) override {
        auto row = list.DequeueReusableRow();
        if (!row) {
            ++made;
            row = GameObject::Create("Row", list.content()->gameObject().ref());
            auto rect = row->AddComponent<RectTransform>();
            rect->SetAnchors({0.5f, 1}, {0.5f, 1});
            rect->SetPivot({0.5f, 1});
        }
        row->SetName(std::to_string(index));
        return row;
    }
};

class RecyclingList : public ::testing::Test {
protected:
    void SetUp() override {
        auto ui = CanvasAt("UI", 0);
        auto view = Panel("List", ui->gameObject().ref(), {100, 100, 400, 700});
        view->AddComponent<Image>();
        content = GameObject::Create("Content", view)->AddComponent<RectTransform>();
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        list = view->AddComponent<RecyclingListView>();
        list->SetContent(content);
        list->SetDataSource(&rows);
        frames.Tick();
    }
    void TearDown() override { list->SetDataSource(nullptr); }

    std::set<std::string> ShownNames() const {
        std::set<std::string> names;
        for (const auto& child : content->gameObject().children())
            if (child->activeSelf()) names.insert(child->name());
        return names;
    }

    testsupport::FrameDriver frames;
    Rows rows;
    Ref<RectTransform> content;
    Ref<ScrollRect> scroll;
    Ref<RecyclingListView> list;
};

}  // namespace

// Catches a list that makes a row per data item, or misplaces the range around a taller row.
TEST_F(RecyclingList, ShowsOnlyTheRowsInTheViewport) {
    EXPECT_FLOAT_EQ(list->ContentHeight(), 249 * 100.0f + 300);
    EXPECT_EQ(list->VisibleRange(), std::make_pair(0, 5));  // 0-2, the tall 3 (300-600), 4 (600-700)
    EXPECT_EQ(ShownNames(), (std::set<std::string>{"0", "1", "2", "3", "4"}));
    EXPECT_EQ(rows.made, 5);
    list->SetScrollOffset(350);  // inside the tall row: 3 (to 600), then 4 to 8 (8 starts at 1000 < 1050)
    EXPECT_EQ(list->VisibleRange(), std::make_pair(3, 9));
    EXPECT_FLOAT_EQ(list->RowAt(5)->GetComponent<RectTransform>()->anchoredPosition().y, -700);
    list->SetScrollOffset(1e9f);  // held at the end
    EXPECT_FLOAT_EQ(list->ScrollOffset(), list->ContentHeight() - 700);
    EXPECT_EQ(list->VisibleRange(), std::make_pair(243, 250));
    EXPECT_EQ(list->RowAt(249)->name(), "249");
    EXPECT_LE(list->RowsCreated(), 8u);
}

// Catches rows made afresh while the pointer drags the list, instead of the ones that left reused.
TEST_F(RecyclingList, DraggingReusesTheRowsThatScrolledOut) {
    Vector2 at{300, 200};
    EventSystem::current().Press(at);
    frames.Tick();
    for (int i = 0; i < 60; ++i) {
        at.y += 40;  // up: the list scrolls down
        EventSystem::current().MoveTo(at);
        frames.Tick();
    }
    EventSystem::current().Release();
    frames.Tick();
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 2400);
    const auto [first, last] = list->VisibleRange();
    EXPECT_EQ(first, 22);  // 2400 is where row 22 starts (3 is 200 taller)
    for (int i = first; i < last; ++i) EXPECT_TRUE(list->RowAt(i)) << i;
    EXPECT_EQ(ShownNames().size(), static_cast<std::size_t>(last - first));
    EXPECT_LE(rows.made, 9) << "rows made while dragging instead of reused";
}

// Catches a reload that keeps showing rows the data source no longer has.
TEST_F(RecyclingList, ReloadReadsTheCountAgain) {
    rows.count = 2;
    list->ReloadData();
    EXPECT_EQ(list->VisibleRange(), std::make_pair(0, 2));
    EXPECT_EQ(ShownNames(), (std::set<std::string>{"0", "1"}));
    rows.count = 0;
    list->ReloadData();
    EXPECT_TRUE(ShownNames().empty());
    EXPECT_EQ(list->VisibleRange(), std::make_pair(0, 0));
}

// The sortable table built in code: the run-time layout of fixed and shared columns, and the header
// click cycle tapped through the hit test, with the criteria the table publishes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/toolkit/Button.h"
#include "platform/toolkit/EventSystem.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/UiTestScene.h"
#include "ui/widgets/KvTable.h"

using namespace game;
using namespace platform;
using namespace uitest;

namespace {

// The factor is a share of the width left once fixed widths and spacings are taken off, not of the
// whole row. The 10 of left spacing counts towards the fixed part, so each column made here also
// shrinks what is shared.
KvTableColumnData Flexible(const std::string& name, float factor, bool sortable = true) {
    KvTableColumnData c(name);
    c.widthFactor = factor;
    c.leftSpacing = 10;
    c.sortable = sortable;
    return c;
}

// Builds a complete table per test and records both of its streams, so a test can check what was
// published as well as what the cells look like.
class KvTableTest : public ::testing::Test {
protected:
    // A 1000-wide header place at y 500..600 and content of the same width; columns "name" (0.25),
    // "role" (0.75) and a fixed "level" of 100, each after 10 of spacing.
    void Build(KvTableColumns columns, Sprite asc = "asc", Sprite desc = "desc") {
        ui = CanvasAt("UI", 0);
        auto root = ui->gameObject().ref();
        auto o = GameObject::Create("Table", root);
        // The object stays inactive until the fields are set and the rows are filled, so the table
        // first becomes active in its finished form.
        o->SetActive(false);
        table = o->AddComponent<KvTable>();
        table->headerRowSpawnPlace = Panel("HeaderPlace", root, {0, 500, 1000, 100});
        table->contentContainer = Panel("Content", root, {0, 0, 1000, 400})->AddComponent<VerticalLayoutGroup>();
        table->exampleRowGraveyard = Panel("Graveyard", root, {0, 0, 0, 0});
        table->headerColumn = Template<KvTableColumn>::Of<KvTableHeaderColumn>([](const Ref<GameObject>& parent) {
            auto cell = Panel("Cell", parent, {0, 0, 50, 50});
            cell->AddComponent<Image>();
            cell->AddComponent<Button>();
            auto column = cell->AddComponent<KvTableHeaderColumn>();
            column->text = cell->AddComponent<Text>();
            // The indicator lies on top of the cell. With its raycast target off it cannot take a
            // tap meant for the cell's button, and it starts hidden because no sort is chosen yet.
            column->sortingIndicator = ImageAt("Indicator", cell, {0, 0, 10, 10});
            column->sortingIndicator->SetRaycastTarget(false);
            column->sortingIndicator->gameObject().SetActive(false);
            return column;
        });
        // Example cells carry text only. Sorting belongs to the header, so they need neither a
        // button nor an indicator.
        table->exampleRowColumn = Template<KvTableColumn>::Of<KvTableExampleRowColumn>([](const Ref<GameObject>& parent) {
            auto cell = Panel("Cell", parent, {0, 0, 50, 50});
            auto column = cell->AddComponent<KvTableExampleRowColumn>();
            column->text = cell->AddComponent<Text>();
            return column;
        });
        table->ascIndicator = std::move(asc);
        table->descIndicator = std::move(desc);
        table->columnsData = std::move(columns);
        // True makes the header row and false the example row. Both come before SpawnColumn, which
        // puts a cell for the field into the rows.
        table->InitRow(true);
        table->InitRow(false);
        // The loop reads the table's own list because the parameter has been moved from by now.
        for (const auto& c : table->columnsData) table->SpawnColumn(c.fieldName);
        // Subscribed before the activation below, so the ready event that follows it is recorded
        // too.
        table->OnTableReady().Subscribe([this](const Ref<Component>& row) { ready.push_back(row); });
        table->OnSortingCriteriaChanged().Subscribe([this](const SortingCriteria& c) { criteria.push_back(c); });
        o->SetActive(true);
        frames.Tick();
    }
    // Fixed part of the row: 100 for "level" plus three spacings of 10, which makes 130. The
    // "level" column is not marked sortable, which the click test relies on.
    static KvTableColumns StandardColumns() {
        KvTableColumnData level("level");
        level.constWidth = true;
        level.value = 100;
        level.leftSpacing = 10;
        return {Flexible("name", 0.25f), Flexible("role", 0.75f), level};
    }
    // Finds the cell by its object name, built from the column's own field name even when another
    // name is published for it. Gives an empty reference when there is no such cell.
    Ref<KvTableHeaderColumn> Header(const std::string& field) const {
        auto o = table->headerRow->gameObject().FindChild("Header_column_" + field);
        return o ? o->GetComponent<KvTableHeaderColumn>() : Ref<KvTableHeaderColumn>();
    }
    // The field must have a header cell, since the result of Header is used unchecked. The tap
    // goes to the middle of the cell through the event system, so anything lying over it would be
    // hit instead.
    void Click(const std::string& field) {
        auto r = Header(field)->GetComponent<RectTransform>()->WorldRect();
        EventSystem::current().Tap({r.x + r.width / 2, r.y + r.height / 2});
        frames.Tick();
    }
    // Joins field and direction with a space. An unsorted state has no direction text, so it shows
    // as the field with a trailing space, "name ".
    std::vector<std::string> Published() const {
        std::vector<std::string> out;
        for (const auto& c : criteria) out.push_back(c.sortingField + " " + c.sortingTypeString);
        return out;
    }

    testsupport::FrameDriver frames;
    Ref<Canvas> ui;
    Ref<KvTable> table;
    std::vector<Ref<Component>> ready;
    std::vector<SortingCriteria> criteria;
};

}  // namespace

// Catches shares taken of the whole row instead of what the fixed widths and spacings leave.
TEST_F(KvTableTest, ColumnsShareTheRowLeftByFixedWidthsAndSpacings) {
    Build(StandardColumns());
    EXPECT_FLOAT_EQ(table->TotalFixedWidth(), 130);
    struct Expect {
        const char* field;
        float width, x;
    };
    // Of 1000, 870 is left after the fixed 130: 0.25 of it is 217.5 and 0.75 is 652.5. The
    // positions add up from the left: 10, then 10 + 217.5 + 10 = 237.5, then 237.5 + 652.5 + 10 =
    // 900, and "level" ends exactly at 1000.
    const Expect expected[] = {{"name", 217.5f, 10}, {"role", 652.5f, 237.5f}, {"level", 100, 900}};
    for (auto* row : std::vector<KvTableRow*>{table->headerRow.get(), table->exampleRow.get()}) {
        SCOPED_TRACE(row->GetRowName());
        EXPECT_FLOAT_EQ(row->RowWidth(), 1000);
        for (const auto& e : expected) {
            auto cell = row->GetColumnByName(e.field);
            ASSERT_TRUE(cell) << e.field;
            EXPECT_FLOAT_EQ(cell->columnRT->rect().width, e.width) << e.field;
            EXPECT_FLOAT_EQ(cell->columnRT->anchoredPosition().x, e.x) << e.field;
            EXPECT_FLOAT_EQ(cell->columnRT->rect().height, 100) << "cells fill the row's height";
        }
    }
    // Readiness is told once, with the example row as its payload. By then that row is parked
    // inactive under the graveyard, yet it has kept the widths checked above.
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(ready[0].get(), static_cast<Component*>(table->exampleRow.get()));
    EXPECT_FALSE(table->exampleRow->gameObject().activeSelf());
    EXPECT_EQ(table->exampleRow->gameObject().parent(), table->exampleRowGraveyard);
    EXPECT_EQ(table->exampleRow->gameObject().name(), "ExampleRow");
    EXPECT_EQ(table->headerRow->GetColumnByName("role")->gameObject().name(), "Header_column_role");
}

// Catches a cycle that skips a state, a field lost on NONE, or a column not reset by another's click.
TEST_F(KvTableTest, HeaderClicksCycleAscDescNoneAndResetTheOtherColumns) {
    auto columns = StandardColumns();
    // Only the published name changes. The cell is still called after "role", which is why the
    // clicks below keep using that name.
    columns[1].overrideFieldName = true;
    columns[1].overridenFieldName = "memberRole";
    Build(columns);
    Click("name");
    EXPECT_TRUE(Header("name")->sortingIndicator->gameObject().activeSelf());
    EXPECT_EQ(Header("name")->sortingIndicator->sprite(), "asc");
    Click("name");
    EXPECT_EQ(Header("name")->sortingIndicator->sprite(), "desc");
    Click("name");
    EXPECT_FALSE(Header("name")->sortingIndicator->gameObject().activeSelf());
    EXPECT_EQ(Published(), (std::vector<std::string>{"name ASC", "name DESC", "name "}));

    criteria.clear();
    // The name column is back at ASC here. The click on "role" resets it silently, so the next
    // click on "name" starts the cycle again at ASC and does not go on to DESC.
    Click("name");
    Click("role");
    EXPECT_FALSE(Header("name")->sortingIndicator->gameObject().activeSelf());
    EXPECT_EQ(Header("name")->sortingType(), SortingType::NONE);
    Click("name");
    EXPECT_EQ(Published(), (std::vector<std::string>{"name ASC", "memberRole ASC", "name ASC"}));
    Click("level");
    EXPECT_EQ(criteria.size(), 3u) << "a column that does not sort publishes nothing";
}

TEST_F(KvTableTest, WithoutAnAscendingPictureTheFirstClickStillPublishesAsc) {
    Build(StandardColumns(), "", "desc");
    Click("name");
    // Picture and state are separate: the indicator stays hidden, but the criteria must still go
    // out.
    EXPECT_FALSE(Header("name")->sortingIndicator->gameObject().activeSelf());
    ASSERT_EQ(criteria.size(), 1u);
    EXPECT_EQ(criteria[0].type, SortingType::ASC);
    EXPECT_EQ(criteria[0].sortingTypeString, "ASC");
}

// Catches a sortable column without its header cell being dereferenced.
TEST_F(KvTableTest, SortableColumnWithoutHeaderCellIsLoggedAndSkipped) {
    testsupport::LogCapture log;
    auto columns = StandardColumns();
    // Build takes the columns by value, so this list is still whole for the second table.
    Build(columns);
    // A second table whose header lacks the "role" cell.
    auto o = GameObject::Create("Other", ui->gameObject().ref());
    o->SetActive(false);
    auto other = o->AddComponent<KvTable>();
    other->headerRowSpawnPlace = Panel("Place", ui->gameObject().ref(), {0, 700, 1000, 100});
    other->headerColumn = table->headerColumn;
    other->columnsData = columns;
    other->InitRow(true);
    // Only "name" gets a cell although the list still holds three columns. "level" lacks one as
    // well, but it does not sort, so the error concerns "role".
    other->SpawnColumn("name");
    o->SetActive(true);
    frames.Tick();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The sortable column role has no header cell Header_column_role"));
    // The columns without cells still count in the layout: the width is again a quarter of 870.
    EXPECT_FLOAT_EQ(other->headerRow->GetColumnByName("name")->columnRT->rect().width, 217.5f);
}

TEST(SortingCriteriaTest, ConstructorsFillTheDirectionText) {
    EXPECT_EQ(SortingCriteria().sortingTypeString, "");
    EXPECT_EQ(SortingCriteria().type, SortingType::NONE);
    EXPECT_EQ(SortingCriteria("role").sortingTypeString, "ASC");
    SortingCriteria c("level", SortingType::DESC);
    // The text is made to disagree with the type, as otherwise a plain copy and a recomputed one
    // would look the same.
    c.sortingTypeString = "stale";
    EXPECT_EQ(SortingCriteria(c).sortingTypeString, "DESC") << "a copy recomputes the text";
}

/*
 * Builds a table's header row and example row from column settings and lays them out. Cells are
 * found by object name, the row's prefix plus the field name, so adding, resizing, placing and
 * removing all depend on that name. Start wires the sorting, fixes widths and positions, then
 * publishes the example row as the template for content. A click travels from the header cell,
 * which advances its sorting type, to the header row, which publishes the criteria and resets the
 * other cells, and on to the table's own subject.
 */
#include "ui/widgets/KvTable.h"

#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/toolkit/Button.h"

namespace game {

using namespace platform;

// ---- criteria and column settings ------------------------------------------------------------

SortingCriteria::SortingCriteria(std::string field, SortingType type_)
    : sortingField(std::move(field)), type(type_), sortingTypeString(TypeString(type_)) {}

std::string SortingCriteria::TypeString(SortingType type) {
    switch (type) {
        case SortingType::ASC: return "ASC";
        case SortingType::DESC: return "DESC";
        case SortingType::NONE: break;
    }
    return "";
}

// Copies setting by setting: one added later must be listed here and in Equals, or copies would
// lose it and comparisons overlook it.
KvTableColumnData::KvTableColumnData(const KvTableColumnData& other)
    : fieldName(other.fieldName),
      overrideFieldName(other.overrideFieldName),
      overridenFieldName(other.overridenFieldName),
      sortable(other.sortable),
      constWidth(other.constWidth),
      value(other.value),
      leftSpacing(other.leftSpacing),
      widthFactor(other.widthFactor) {}

bool KvTableColumnData::Equals(const KvTableColumnData& o) const {
    return fieldName == o.fieldName && overrideFieldName == o.overrideFieldName &&
           overridenFieldName == o.overridenFieldName && sortable == o.sortable && constWidth == o.constWidth &&
           value == o.value && leftSpacing == o.leftSpacing && widthFactor == o.widthFactor;
}

// ---- cells -----------------------------------------------------------------------------------

void KvTableColumn::SetColumnName(const std::string& name) {
    if (text) text->SetText(name);
}

void KvTableColumn::Resize(float width) {
    if (columnRT) columnRT->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
}

void KvTableColumn::SetPositionX(float x) {
    if (columnRT) columnRT->SetAnchoredPosition({x, columnRT->anchoredPosition().y});
}

float KvTableColumn::CalculateWidthFactor(float rowWidth) const {
    // The negated test refuses zero, negative and NaN widths before the division. A cell 150 wide
    // in a row of 600 gives 0.25.
    if (!columnRT || !(rowWidth > 0)) return 0;
    return columnRT->rect().width / rowWidth;
}

// Call once per cell: every call adds a click subscription, and two would advance the sorting two
// steps per click. A cell without a button is left as it is.
void KvTableHeaderColumn::SetupSortableColumn(const Sprite& ascIndicator, const Sprite& descIndicator) {
    auto button = GetComponent<Button>();
    if (!button) return;
    auto self = RefAs<KvTableHeaderColumn>();
    button->onClick()
        .Subscribe([self, ascIndicator, descIndicator](Unit) {
            if (auto* column = self.get()) column->OnClicked(ascIndicator, descIndicator);
        })
        .AddTo(*this);
}

void KvTableHeaderColumn::ShowIndicator(const Sprite& picture) {
    if (!sortingIndicator) return;
    if (picture.empty()) {
        sortingIndicator->gameObject().SetActive(false);
        return;
    }
    sortingIndicator->SetSprite(picture);
    sortingIndicator->gameObject().SetActive(true);
}

// Successive clicks go from NONE to ASC to DESC and back to NONE, where the indicator is hidden.
void KvTableHeaderColumn::OnClicked(const Sprite& ascIndicator, const Sprite& descIndicator) {
    switch (_sortingType) {
        case SortingType::NONE:
            _sortingType = SortingType::ASC;
            ShowIndicator(ascIndicator);
            break;
        case SortingType::ASC:
            _sortingType = SortingType::DESC;
            ShowIndicator(descIndicator);
            break;
        case SortingType::DESC:
            _sortingType = SortingType::NONE;
            ShowIndicator({});
            break;
    }
    // Published after the type and picture have changed, so listeners meet the cell in its new
    // state. The return to NONE is published as well, which lets them drop the sorting.
    _onSort.OnNext(_sortingType);
}

// Resets without publishing: this runs because another column was clicked, and an event from here
// would overwrite that column's criteria with NONE.
void KvTableHeaderColumn::ResetSortingIndicator() {
    if (sortingIndicator) sortingIndicator->gameObject().SetActive(false);
    _sortingType = SortingType::NONE;
}

// ---- rows ------------------------------------------------------------------------------------

void KvTableRow::Init() {
    SetRowName();
    // With the pivot on the left edge, a change of width moves only the right edge.
    if (auto rect = RectTransform()) rect->SetPivot({0, 0.5f});
}

// The base row ignores the requested width and fills its parent instead.
void KvTableRow::SetTargetWidth(float) {
    if (auto rect = RectTransform()) SetWidth(rect->parentRect().width);
}

float KvTableRow::RowWidth() const {
    auto rect = RectTransform();
    return rect ? rect->rect().width : 0;
}

void KvTableRow::SetWidth(float width) {
    if (auto rect = RectTransform()) rect->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
}

void KvTableRow::SetRowName() { gameObject().SetName(GetRowName()); }

Ref<KvTableColumn> KvTableRow::AddColumn(const Template<KvTableColumn>& columnTemplate, const std::string& name) {
    auto column = columnTemplate.Instantiate(gameObject().ref());
    column->SetColumnName(name);
    // This name is the key that GetColumnByName and RemoveColumn search for, so field names must
    // be unique within a row.
    column->gameObject().SetName(GetColumnNamePrefix() + name);
    // A template with no rectangle assigned gets its own here; without one, resizing and
    // positioning would silently do nothing.
    if (!column->columnRT) column->columnRT = column->GetComponent<platform::RectTransform>();
    if (column->columnRT) ConfigureColumnAnchors(*column->columnRT);
    return column;
}

void KvTableRow::RemoveColumn(const std::string& name) {
    if (auto child = gameObject().FindChild(GetColumnNamePrefix() + name)) GameObject::Destroy(child);
}

Ref<KvTableColumn> KvTableRow::GetColumnByName(const std::string& name) const {
    auto child = gameObject().FindChild(GetColumnNamePrefix() + name);
    return child ? child->GetComponent<KvTableColumn>() : Ref<KvTableColumn>();
}

// Pins the cell to the row's left edge and stretches it over the full height; the zero height
// delta keeps it exactly as tall as the row. Width and x are kept for the later layout steps.
void KvTableRow::ConfigureColumnAnchors(platform::RectTransform& rect) {
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({rect.sizeDelta().x, 0});
    rect.SetAnchoredPosition({rect.anchoredPosition().x, 0});
}

void KvTableRow::SortColumnsHierarchy(const KvTableColumns& columns) {
    // Sending each cell to the end in turn leaves the cells in the order of the settings, behind
    // any children that are not listed.
    for (const auto& column : columns)
        if (auto cell = GetColumnByName(column.fieldName)) cell->gameObject().SetAsLastSibling();
}

void KvTableRow::ResizeColumn(KvTableColumn& view, const KvTableColumnData& column, float totalFixedWidth) {
    // Flexible columns share what the fixed widths and spacings leave: in a row of 1000 with 200
    // fixed, a factor of 0.25 gives 200, not 250.
    view.Resize(column.constWidth ? column.value : column.widthFactor * (RowWidth() - totalFixedWidth));
}

void KvTableRow::RefreshColumnSize(const KvTableColumnData& column, float totalFixedWidth) {
    if (auto cell = GetColumnByName(column.fieldName)) ResizeColumn(*cell, column, totalFixedWidth);
}

// Chains the cells from left to right, each placed from the position and width of the one before,
// so sizes must be set first. Widths 100 and 50 with left spacings 10 and 5 give x = 10 and x = 10
// + 100 + 5 = 115.
void KvTableRow::RefreshColumnPositions(const KvTableColumns& columns) {
    if (!(RowWidth() > 0)) return;
    const KvTableColumn* previous = nullptr;
    for (const auto& column : columns) {
        auto cell = GetColumnByName(column.fieldName);
        // A missing cell is skipped without becoming the previous one, so the next cell closes the
        // gap.
        if (!cell || !cell->columnRT) continue;
        const float x = previous ? previous->columnRT->anchoredPosition().x + previous->columnRT->rect().width + column.leftSpacing
                                 : column.leftSpacing;
        cell->SetPositionX(x);
        previous = cell.get();
    }
}

void KvTableHeaderRow::Init() {
    KvTableRow::Init();
    if (auto rect = RectTransform()) {
        // Both anchors at one point hold the header at the left edge and middle height of its
        // parent, with no stretching.
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetAnchoredPosition({0, 0});
    }
}

// Also none when the child exists but carries a plain cell component, as sorting needs the header
// kind.
Ref<KvTableHeaderColumn> KvTableHeaderRow::HeaderCell(const std::string& fieldName) const {
    auto child = gameObject().FindChild(GetColumnNamePrefix() + fieldName);
    return child ? child->GetComponent<KvTableHeaderColumn>() : Ref<KvTableHeaderColumn>();
}

void KvTableHeaderRow::SetupSorting(const KvTableColumns& columns, const Sprite& ascIndicator, const Sprite& descIndicator) {
    auto self = RefAs<KvTableHeaderRow>();
    for (const auto& column : columns) {
        if (!column.sortable) continue;
        auto cell = HeaderCell(column.fieldName);
        if (!cell) {
            Log::Error("The sortable column " + column.fieldName + " has no header cell " + GetColumnNamePrefix() +
                       column.fieldName);
            continue;
        }
        cell->SetupSortableColumn(ascIndicator, descIndicator);
        // The handler keeps its own copies of the column and the list, so settings changed after
        // this call do not reach it.
        cell->OnSort()
            .Subscribe([self, column, columns](SortingType type) {
                auto* row = self.get();
                if (!row) return;
                // The criteria go out before the other indicators are reset, so a listener that
                // runs at once may still see the previous column's arrow.
                row->onSortingCriteriaSelected.OnNext(SortingCriteria(column.SortKey(), type));
                row->RefreshSortingIndicators(columns, column);
            })
            .AddTo(*this);
    }
}

void KvTableHeaderRow::RefreshSortingIndicators(const KvTableColumns& columns, const KvTableColumnData& clicked) {
    for (const auto& column : columns) {
        // Sorting is by one column at a time: the clicked cell keeps the state it has just taken,
        // and the others fall back to NONE.
        if (column.fieldName == clicked.fieldName) continue;
        if (auto cell = HeaderCell(column.fieldName)) cell->ResetSortingIndicator();
    }
}

// ---- table -----------------------------------------------------------------------------------

void KvTable::InitRow(bool header) {
    // A row that is already set, by the scene or an earlier call, is kept, so repeated calls add
    // nothing.
    if (header ? static_cast<bool>(headerRow) : static_cast<bool>(exampleRow)) return;
    auto parent = header ? headerRowSpawnPlace : (contentContainer ? contentContainer->gameObject().ref() : Ref<GameObject>());
    if (!parent) return;
    auto o = GameObject::Create("", parent);
    // Comes before Init, which sets the pivot through the rectangle and would skip that without
    // one.
    o->AddComponent<platform::RectTransform>();
    Ref<KvTableRow> row;
    if (header) {
        headerRow = o->AddComponent<KvTableHeaderRow>();
        row = headerRow;
    } else {
        exampleRow = o->AddComponent<KvTableExampleRow>();
        row = exampleRow;
    }
    row->Init();
}

// Each row takes its cell from its own template; a row or template that is missing is passed over,
// so one of the two rows can be used alone.
void KvTable::SpawnColumn(const std::string& name) {
    if (headerRow && headerColumn) headerRow->AddColumn(headerColumn, name);
    if (exampleRow && exampleRowColumn) exampleRow->AddColumn(exampleRowColumn, name);
}

void KvTable::RemoveColumn(const std::string& name) {
    for (auto* row : Rows()) row->RemoveColumn(name);
}

bool KvTable::SortingOptionsNeeded() const {
    for (const auto& column : columnsData)
        if (column.sortable) return true;
    return false;
}

// Lists the rows that exist, header first. The pointers are not owning and are meant for immediate
// use, not for keeping.
std::vector<KvTableRow*> KvTable::Rows() const {
    std::vector<KvTableRow*> rows;
    if (auto* h = headerRow.get()) rows.push_back(h);
    if (auto* e = exampleRow.get()) rows.push_back(e);
    return rows;
}

void KvTable::Start() {
    if (headerRow) {
        // Works on the columns as they are now: a column that is added or made sortable later gets
        // no click handler from this pass.
        headerRow->SetupSorting(columnsData, ascIndicator, descIndicator);
        auto self = RefAs<KvTable>();
        headerRow->OnSortingCriteriaSelected()
            .Subscribe([self](const SortingCriteria& criteria) {
                if (auto* table = self.get()) table->onSortingCriteriaChangedSubject.OnNext(criteria);
            })
            .AddTo(*this);
    }
    SetupTable();
}

// The order matters: column widths are shares of the row width, positions add up column widths,
// and the example row must be fully laid out before it is handed over as the template.
void KvTable::SetupTable() {
    CalculateRowsWidth();
    RefreshColumnsSize();
    RefreshColumnsPosition();
    CreateContentItemTemplate();
}

void KvTable::CalculateRowsWidth() {
    if (!headerRow) return;
    headerRow->SetTargetWidth(0);
    // Runs second because it passes on the width the header has just taken. Without a header,
    // neither row is touched.
    if (exampleRow) exampleRow->SetTargetWidth(headerRow->RowWidth());
}

float KvTable::TotalFixedWidth() const {
    float total = 0;
    // Flexible columns add only their spacing: a fixed 120 with spacing 10 and a flexible one with
    // spacing 5 make 135.
    for (const auto& column : columnsData) total += (column.constWidth ? column.value : 0) + column.leftSpacing;
    return total;
}

void KvTable::RefreshColumnsSize() {
    const float fixed = TotalFixedWidth();
    for (auto* row : Rows()) {
        // A row with no width yet would give flexible columns negative sizes, such as 0.5 * (0 -
        // 135).
        if (!(row->RowWidth() > 0)) continue;
        for (const auto& column : columnsData) row->RefreshColumnSize(column, fixed);
    }
}

void KvTable::RefreshColumnsPosition() {
    for (auto* row : Rows()) row->RefreshColumnPositions(columnsData);
}

void KvTable::SortRowsColumnsHierarchy() {
    for (auto* row : Rows()) row->SortColumnsHierarchy(columnsData);
}

void KvTable::CreateContentItemTemplate() {
    if (!exampleRow) return;
    // Hidden first, so subscribers receive an inactive row; it serves as a pattern and is not
    // shown as content.
    exampleRow->gameObject().SetActive(false);
    onTableReadySubject.OnNext(Ref<Component>(exampleRow));
    // Moved only after the event, so subscribers still find the row under its original parent
    // while they handle it.
    if (exampleRowGraveyard) exampleRow->gameObject().SetParent(exampleRowGraveyard);
}

}  // namespace game

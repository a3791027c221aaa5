// A table whose columns show fields of one model (club members, clubs). At start it fits its columns
// to the width its header row gets from its parent (fixed columns keep their width, the others share
// what is left by their width factors, each column after its left spacing), hands the feature a
// laid-out example row to copy for its rows, and turns clicks on sortable header cells into sort
// criteria (field and direction) for the feature to send to the server: the table never sorts rows
// itself. Cells are found in their row by object name, the row's prefix followed by the field name.
// Scene components; main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"

namespace game {

enum class SortingType { ASC = 0, DESC = 1, NONE = 2 };

// A sort field and direction; the direction's text is "" for NONE, else "ASC" or "DESC".
class SortingCriteria {
public:
    SortingCriteria() : SortingCriteria("", SortingType::NONE) {}
    explicit SortingCriteria(std::string field) : SortingCriteria(std::move(field), SortingType::ASC) {}
    SortingCriteria(std::string field, SortingType type);
    SortingCriteria(const SortingCriteria& other) : SortingCriteria(other.sortingField, other.type) {}
    SortingCriteria& operator=(const SortingCriteria&) = default;

    std::string sortingField;
    SortingType type;
    std::string sortingTypeString;

    static std::string TypeString(SortingType type);
};

// A cell of a row.
class KvTableColumn : public platform::Component {
public:
    platform::Ref<platform::Text> text;
    platform::Ref<platform::RectTransform> columnRT;

    const platform::Ref<platform::RectTransform>& ColumnRt() const { return columnRT; }
    void SetColumnName(const std::string& name);
    void Resize(float width);
    void SetPositionX(float x);
    // The cell's share of the row's width.
    float CalculateWidthFactor(float rowWidth) const;
};

// A header cell: a click of its own button cycles NONE, ASC, DESC, NONE and publishes the new type.
class KvTableHeaderColumn : public KvTableColumn {
public:
    platform::Ref<platform::Image> sortingIndicator;

    SortingType sortingType() const { return _sortingType; }
    platform::Observable<SortingType> OnSort() const { return _onSort.AsObservable(); }
    void SetupSortableColumn(const platform::Sprite& ascIndicator, const platform::Sprite& descIndicator);
    // Hides the indicator and forgets the direction.
    void ResetSortingIndicator();

private:
    void OnClicked(const platform::Sprite& ascIndicator, const platform::Sprite& descIndicator);
    void ShowIndicator(const platform::Sprite& picture);

    SortingType _sortingType = SortingType::NONE;
    platform::Subject<SortingType> _onSort;
};

class KvTableExampleRowColumn : public KvTableColumn {};

class KvTableRow;

struct KvTableColumnData {
    std::string fieldName;
    bool overrideFieldName = false;
    std::string overridenFieldName;
    bool sortable = false;
    bool constWidth = false;
    float value = 0;
    float leftSpacing = 0;
    bool isCustomColumn = false;
    float widthFactor = 0;

    KvTableColumnData() = default;
    explicit KvTableColumnData(std::string name, bool custom = false)
        : fieldName(std::move(name)), isCustomColumn(custom) {}
    // The copy leaves isCustomColumn out, as the comparison does.
    KvTableColumnData(const KvTableColumnData& other);
    KvTableColumnData& operator=(const KvTableColumnData&) = default;
    KvTableColumnData Clone() const { return KvTableColumnData(*this); }
    bool Equals(const KvTableColumnData& other) const;
    // The field the criteria of a click name.
    const std::string& SortKey() const { return overrideFieldName ? overridenFieldName : fieldName; }
};

using KvTableColumns = std::vector<KvTableColumnData>;

class KvTableRow : public platform::Component {
public:
    virtual void Init();
    virtual void SetTargetWidth(float width);
    virtual std::string GetColumnNamePrefix() const = 0;
    virtual std::string GetRowName() const = 0;

    float RowWidth() const;
    platform::Ref<platform::RectTransform> RectTransform() const { return GetComponent<platform::RectTransform>(); }
    void SetWidth(float width);
    platform::Ref<KvTableColumn> AddColumn(const platform::Template<KvTableColumn>& columnTemplate, const std::string& name);
    void RemoveColumn(const std::string& name);
    platform::Ref<KvTableColumn> GetColumnByName(const std::string& name) const;
    // Orders the cells as the columns.
    void SortColumnsHierarchy(const KvTableColumns& columns);
    void RefreshColumnSize(const KvTableColumnData& column, float totalFixedWidth);
    void ResizeColumn(KvTableColumn& view, const KvTableColumnData& column, float totalFixedWidth);
    void RefreshColumnPositions(const KvTableColumns& columns);
    static void ConfigureColumnAnchors(platform::RectTransform& rect);
    void SetRowName();
};

class KvTableHeaderRow : public KvTableRow {
public:
    static constexpr const char* HEADER_COLUMN_NAME_PREFIX = "Header_column_";

    void Init() override;
    std::string GetColumnNamePrefix() const override { return HEADER_COLUMN_NAME_PREFIX; }
    std::string GetRowName() const override { return "Header"; }

    platform::Observable<SortingCriteria> OnSortingCriteriaSelected() const {
        return onSortingCriteriaSelected.AsObservable();
    }
    // A sortable column without a header cell of its name is logged and left out.
    void SetupSorting(const KvTableColumns& columns, const platform::Sprite& ascIndicator,
                      const platform::Sprite& descIndicator);
    void RefreshSortingIndicators(const KvTableColumns& columns, const KvTableColumnData& clicked);

private:
    platform::Ref<KvTableHeaderColumn> HeaderCell(const std::string& fieldName) const;

    platform::Subject<SortingCriteria> onSortingCriteriaSelected;
};

class KvTableExampleRow : public KvTableRow {
public:
    static constexpr const char* EXAMPLE_COLUMN_NAME_PREFIX = "Example_column_";

    void SetTargetWidth(float width) override { SetWidth(width); }
    std::string GetColumnNamePrefix() const override { return EXAMPLE_COLUMN_NAME_PREFIX; }
    std::string GetRowName() const override { return "ExampleRow"; }
};

class KvTable : public platform::Component {
public:
    using SortingType = game::SortingType;
    using ColumnData = KvTableColumnData;

    // Editor values.
    std::string modelClassName;
    platform::Ref<platform::GameObject> headerRowSpawnPlace;
    platform::Ref<KvTableHeaderRow> headerRow;
    platform::Ref<platform::VerticalLayoutGroup> contentContainer;
    platform::Ref<KvTableExampleRow> exampleRow;
    platform::Template<KvTableColumn> headerColumn;
    platform::Template<KvTableColumn> exampleRowColumn;
    platform::Ref<platform::GameObject> exampleRowGraveyard;
    KvTableColumns columnsData;
    bool showSortingIndicators = false;
    platform::Sprite ascIndicator;
    platform::Sprite descIndicator;

    void SetModelClassName(std::string name) { modelClassName = std::move(name); }
    // The example row, once laid out.
    platform::Observable<platform::Ref<platform::Component>> OnTableReady() const { return onTableReadySubject.AsObservable(); }
    platform::Observable<SortingCriteria> OnSortingCriteriaChanged() const {
        return onSortingCriteriaChangedSubject.AsObservable();
    }

    // Setting up in code: the header row (header) or the example row, when missing, and a cell of
    // the column in each row that exists.
    void InitRow(bool header);
    void SpawnColumn(const std::string& name);
    void RemoveColumn(const std::string& name);
    bool SortingOptionsNeeded() const;
    bool IndicatorsOptionsNeeded() const { return showSortingIndicators; }

    void SetupTable();
    void CalculateRowsWidth();
    void RefreshColumnsSize();
    void RefreshColumnsPosition();
    void CreateContentItemTemplate();
    void SortRowsColumnsHierarchy();
    // The fixed widths and every column's left spacing.
    float TotalFixedWidth() const;

protected:
    void Start() override;

private:
    std::vector<KvTableRow*> Rows() const;

    platform::Subject<platform::Ref<platform::Component>> onTableReadySubject;
    platform::Subject<SortingCriteria> onSortingCriteriaChangedSubject;
};

}  // namespace game

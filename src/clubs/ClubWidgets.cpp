/*
 * Builds the clubs' tables, rows and scroll views in code instead of loading them. Table makes a
 * header row and a hidden example row; Cell then copies the example's rectangles, which keeps list
 * rows in line with the header. Rows made by RowObject go into a container that LayOutRows
 * restacks and ClearRows empties. Apart from the flag in EndOfList, the helpers keep no state of
 * their own between calls.
 */
#include "clubs/ClubWidgets.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "clubs/assets/ClubAssets.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/ShineEffect.h"
#include "platform/toolkit/Text.h"
#include "ui/widgets/KvScrollRect.h"
#include "ui/windows/UiBuilders.h"

namespace game::clubui {

using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Template;
using platform::Text;

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetActive(const Ref<GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

std::optional<Club> OwnClub() {
    const auto& user = GameData::User();
    if (!user || !user->profile) return std::nullopt;
    return user->profile->club;
}

void ShowTier(const Ref<Image>& image, const std::optional<ClubLeagueKey>& key) {
    if (!image) return;
    const auto* tier = key ? ClubAssets::Get().leagues.GetClubLeagueSetDetails(key->league, key->leagueLevel) : nullptr;
    if (tier) image->SetSprite(tier->leagueArm);
    if (auto shine = image->GetComponent<platform::ShineEffect>()) shine->SetEnabled(tier && tier->isAnimated);
}

// The position runs down to 0 at the bottom. Positions 0.5, 0.01, 0, 0.3, 0.01 give false, true,
// false, false, true. The absolute value means that pulling past the bottom, say to -0.05, also
// counts as having left it and re-arms the rule.
bool EndOfList::Arrived(platform::Vector2 position) {
    if (std::fabs(position.y) > KvScrollRect::kEndThreshold) {
        _reachedEnd = false;
        return false;
    }
    return !std::exchange(_reachedEnd, true);
}

platform::Color RowColor(bool ownClub, std::int64_t rowIndex, platform::Color currentClubColor) {
    if (ownClub) return currentClubColor;
    return rowIndex % 2 == 0 ? platform::Color{4 / 255.0f, 10 / 255.0f, 18 / 255.0f, 1}
                             : platform::Color{8 / 255.0f, 10 / 255.0f, 28 / 255.0f, 1};
}

std::string StatusText(ClubStatus status) {
    // A status without a name falls back to the text for OPEN.
    return I18n::Get("CLUB_STATUS_" + std::string(EnumToName(status).value_or("OPEN")));
}

KvTableColumnData Column(const std::string& field, float width, bool flexible, bool sortable) {
    KvTableColumnData c(field);
    c.sortable = sortable;
    c.leftSpacing = 10;
    // A flexible column ignores the width passed in; all of them carry the same factor.
    if (flexible)
        c.widthFactor = 1;
    else {
        c.constWidth = true;
        c.value = width;
    }
    return c;
}

// An anchored position and a size delta have meaning only relative to the anchors and pivot, so
// the whole set is copied together.
void CopyRect(const platform::RectTransform& from, platform::RectTransform& to) {
    to.SetAnchors(from.anchorMin(), from.anchorMax());
    to.SetPivot(from.pivot());
    to.SetAnchoredPosition(from.anchoredPosition());
    to.SetSizeDelta(from.sizeDelta());
}

// Hands the table functions that build cells, not finished cells. Table calls this before InitRow
// and SpawnColumn, so that the templates are in place when columns are made.
void SetTableCells(KvTable& table) {
    table.headerColumn = Template<KvTableColumn>::Of<KvTableHeaderColumn>([](const Ref<GameObject>& cellParent) {
        auto cell = GameObject::Create("Cell", cellParent);
        ui::Centred(cell, {50, 60});
        cell->AddComponent<Image>();
        cell->AddComponent<platform::Button>();
        auto column = cell->AddComponent<KvTableHeaderColumn>();
        column->text = cell->AddComponent<Text>();
        auto indicator = GameObject::Create("Indicator", cell);
        ui::Centred(indicator, {20, 20});
        column->sortingIndicator = indicator->AddComponent<Image>();
        column->sortingIndicator->SetRaycastTarget(false);
        indicator->SetActive(false);
        return column;
    });
    // Example cells have no button or sorting picture: they serve as the layout pattern that Cell
    // looks up by name.
    table.exampleRowColumn = Template<KvTableColumn>::Of<KvTableExampleRowColumn>([](const Ref<GameObject>& cellParent) {
        auto cell = GameObject::Create("Cell", cellParent);
        ui::Centred(cell, {50, 60});
        auto column = cell->AddComponent<KvTableExampleRowColumn>();
        column->text = cell->AddComponent<Text>();
        return column;
    });
    table.showSortingIndicators = true;
    table.ascIndicator = "sort_ascending";
    table.descIndicator = "sort_descending";
}

Ref<KvTable> Table(const Ref<GameObject>& parent, float width, platform::Vector2 headerOffset, KvTableColumns columns,
                   const std::map<std::string, std::string>& headerKeys) {
    auto tableObject = GameObject::Create("Table", parent);
    ui::Stretch(tableObject);
    // The object stays inactive until its places, templates, columns and titles are set, so the
    // table is never active half built.
    tableObject->SetActive(false);
    auto table = tableObject->AddComponent<KvTable>();
    auto headerPlace = GameObject::Create("HeaderPlace", tableObject);
    ui::Centred(headerPlace, {width, 70}, headerOffset);
    table->headerRowSpawnPlace = headerPlace;
    auto graveyard = GameObject::Create("ExampleRows", tableObject);
    ui::Centred(graveyard, {0, 0});
    graveyard->SetActive(false);
    table->exampleRowGraveyard = graveyard;
    SetTableCells(*table);
    table->columnsData = std::move(columns);
    table->InitRow(true);
    table->InitRow(false);
    for (const auto& c : table->columnsData) {
        table->SpawnColumn(c.fieldName);
        // A field without a key still gets its column; only the translated title is left out.
        const auto key = headerKeys.find(c.fieldName);
        if (key == headerKeys.end() || !table->headerRow) continue;
        if (auto cell = table->headerRow->GetColumnByName(c.fieldName)) ui::Translate(cell->text, key->second);
    }
    tableObject->SetActive(true);
    return table;
}

Ref<GameObject> Cell(const Ref<GameObject>& row, const Ref<KvTableExampleRow>& example, const std::string& field) {
    // The prefix and field form the name under which the example's cell is searched below, so both
    // must be built alike. Without an example or a matching cell, the new cell is still returned,
    // with its rectangle as created.
    auto c = GameObject::Create(KvTableExampleRow::EXAMPLE_COLUMN_NAME_PREFIX + field, row);
    auto r = c->AddComponent<platform::RectTransform>();
    if (example)
        if (auto from = example->gameObject().FindChild(KvTableExampleRow::EXAMPLE_COLUMN_NAME_PREFIX + field))
            CopyRect(*from->GetComponent<platform::RectTransform>(), *r);
    return c;
}

Ref<platform::Text> TextCell(const Ref<GameObject>& row, const Ref<KvTableExampleRow>& example, const std::string& field) {
    auto text = Cell(row, example, field)->AddComponent<platform::Text>();
    text->SetRaycastTarget(false);
    return text;
}

Ref<GameObject> RowObject(const std::string& name, const Ref<GameObject>& parent, const Ref<platform::Component>& example,
                          float width, float height, std::size_t index) {
    auto o = GameObject::Create(name, parent);
    // The row is returned inactive, so the caller can fill it before turning it on.
    o->SetActive(false);
    auto rect = o->AddComponent<platform::RectTransform>();
    rect->SetSizeDelta({width, height});
    // Only the width delta survives from the example; the lines below replace its anchors, pivot,
    // height and position.
    if (example) CopyRect(*example->GetComponent<platform::RectTransform>(), *rect);
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    // The row is 6 shorter than its step, which leaves a gap. With height 80 and index 2 it starts
    // at -160 and ends at -234, and the next starts at -240.
    rect->SetSizeDelta({rect->sizeDelta().x, height - 6});
    rect->SetAnchoredPosition({0, -height * static_cast<float>(index)});
    return o;
}

void LayOutRows(const Ref<GameObject>& container, float rowHeight, const Ref<platform::ScrollRect>& scroll) {
    if (!container) return;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < container->childCount(); ++i) {
        auto child = container->GetChild(i);
        // Destroyed children can still be in the list, so places are counted by shown, not by i.
        // With rows of 80 and the middle of three marked, the third moves up to -80. Inactive
        // children do keep a place.
        if (child->IsDestroyRequested()) continue;
        if (auto rect = child->GetComponent<platform::RectTransform>())
            rect->SetAnchoredPosition({rect->anchoredPosition().x, -rowHeight * static_cast<float>(shown)});
        ++shown;
    }
    auto content = container->GetComponent<platform::RectTransform>();
    if (!content) return;
    float view = 0;
    if (scroll && scroll->viewport()) view = scroll->viewport()->rect().height;
    // In a view 500 high, three rows of 80 leave the content at 500, while ten make it 800.
    // Without a scroll view the rows alone decide.
    content->SetSizeDelta({content->sizeDelta().x, std::max(view, rowHeight * static_cast<float>(shown))});
}

void ClearRows(const Ref<GameObject>& container) {
    if (!container) return;
    // Goes from the last child to the first because detaching shrinks the list, and a forward walk
    // would skip children. The test comes before the decrement, so an empty container never wraps
    // the unsigned index.
    for (std::size_t i = container->childCount(); i-- > 0;) {
        auto child = container->GetChild(i);
        // Detached before Destroy, since a child awaiting destruction would otherwise still be
        // counted among the container's children.
        child->SetParent({});
        child->SetActive(false);
        GameObject::Destroy(child);
    }
}

template <class Scroll>
Ref<Scroll> ScrollView(const std::string& name, const Ref<GameObject>& parent, platform::Vector2 size, platform::Vector2 offset) {
    auto o = GameObject::Create(name, parent);
    ui::Centred(o, size, offset);
    o->AddComponent<Image>()->SetColor({0, 0, 0, 0.2f});
    auto scroll = o->AddComponent<Scroll>();
    scroll->SetHorizontal(false);
    auto content = GameObject::Create("Content", o);
    auto rect = content->AddComponent<platform::RectTransform>();
    // Stretched across the top edge with a width delta of 0, the content is as wide as its view;
    // with the pivot at the top, added height extends downwards.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, size.y});
    rect->SetAnchoredPosition({0, 0});
    scroll->SetContent(rect);
    return scroll;
}

// The template's body is in this source file, so each scroll type used elsewhere needs an
// instantiation here, or linking fails.
template Ref<KvScrollRect> ScrollView<KvScrollRect>(const std::string&, const Ref<GameObject>&, platform::Vector2, platform::Vector2);
template Ref<platform::ScrollRect> ScrollView<platform::ScrollRect>(const std::string&, const Ref<GameObject>&, platform::Vector2,
                                                                   platform::Vector2);

Ref<GameObject> Busy(const std::string& name, const Ref<GameObject>& parent, platform::Vector2 offset) {
    auto busy = GameObject::Create(name, parent);
    ui::Centred(busy, {120, 120}, offset);
    auto image = busy->AddComponent<Image>();
    image->SetSprite("loading_spinner");
    image->SetRaycastTarget(false);
    busy->SetActive(false);
    return busy;
}

}  // namespace game::clubui

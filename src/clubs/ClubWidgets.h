// The pieces the clubs' pages and windows build alike: a sortable table whose header cells carry
// translated titles, a row cell laid out as the table's example cell of the same field, and a list
// of rows one under another in a scroll view.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "foundation/model/Club.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/ScrollRect.h"
#include "platform/toolkit/Text.h"
#include "ui/widgets/KvTable.h"
#include "ui/windows/UiBuilders.h"

namespace game::clubui {

void SetText(const platform::Ref<platform::Text>& text, const std::string& value);
void SetActive(const platform::Ref<platform::GameObject>& o, bool on);
// The signed-in player's club; none without one.
std::optional<Club> OwnClub();
// A tier's emblem on a picture, with its shine on exactly when the tier is animated; a tier the data
// lacks keeps the picture as it was and its shine off.
void ShowTier(const platform::Ref<platform::Image>& image, const std::optional<ClubLeagueKey>& key);

// The end-of-list rule of the paged lists: true when the normalised vertical position comes within
// 0.02 of the bottom, once per arrival; any other position re-arms it.
class EndOfList {
public:
    bool Arrived(platform::Vector2 position);

private:
    bool _reachedEnd = false;
};

// The colour of a club row: the player's own club's, else by the row's parity.
platform::Color RowColor(bool ownClub, std::int64_t rowIndex, platform::Color currentClubColor);
// A club's joining policy in the player's language.
std::string StatusText(ClubStatus status);

// A sortable column: flexible columns share the width the fixed ones leave.
KvTableColumnData Column(const std::string& field, float width, bool flexible, bool sortable = true);

// The header and row cells of a club table, with its sorting pictures.
void SetTableCells(KvTable& table);
// A table under the parent: the header row at headerOffset, the example row in a hidden place, a
// cell per column, and each header cell titled with the translation of its field's key.
platform::Ref<KvTable> Table(const platform::Ref<platform::GameObject>& parent, float width, platform::Vector2 headerOffset,
                             KvTableColumns columns, const std::map<std::string, std::string>& headerKeys);

void CopyRect(const platform::RectTransform& from, platform::RectTransform& to);

// A hidden loading indicator under the parent that takes no touch.
platform::Ref<platform::GameObject> Busy(const std::string& name, const platform::Ref<platform::GameObject>& parent,
                                         platform::Vector2 offset = {});

// A cell of a row, named and laid out as the example row's cell of the field.
platform::Ref<platform::GameObject> Cell(const platform::Ref<platform::GameObject>& row, const platform::Ref<KvTableExampleRow>& example,
                                         const std::string& field);
// A cell of a row holding a text that takes no touch (the row's button takes it).
platform::Ref<platform::Text> TextCell(const platform::Ref<platform::GameObject>& row,
                                       const platform::Ref<KvTableExampleRow>& example, const std::string& field);
// A row object of the example row's width, placed at the index below the rows before it.
platform::Ref<platform::GameObject> RowObject(const std::string& name, const platform::Ref<platform::GameObject>& parent,
                                              const platform::Ref<platform::Component>& example, float width, float height,
                                              std::size_t index);

// A clubs window's frame: the window object under the parent, the shade over the screen and a panel
// of that size with its picture, which the window takes as its content.
template <class TWindow>
struct WindowFrame {
    platform::Ref<platform::GameObject> root;
    platform::Ref<platform::GameObject> panel;
    platform::Ref<TWindow> window;
};
template <class TWindow>
WindowFrame<TWindow> MakeWindowFrame(const std::string& name, const platform::Ref<platform::GameObject>& parent,
                                     platform::Vector2 size) {
    auto root = ui::WindowObject(name, parent);
    ui::Shade(root, {0, 0, 0, 0.6f});
    auto panel = platform::GameObject::Create("Panel", root);
    auto panelRect = ui::Centred(panel, size);
    panel->AddComponent<platform::Image>();
    auto window = root->AddComponent<TWindow>();
    window->contentWindow = panelRect;
    return {root, panel, window};
}

// Lays the container's rows of one height from the top of a scroll view's content, which grows to
// hold them and never gets smaller than its view.
void LayOutRows(const platform::Ref<platform::GameObject>& container, float rowHeight,
                const platform::Ref<platform::ScrollRect>& scroll);
// Takes the container's children out at once and destroys them, so that the rows built next have
// the container to themselves.
void ClearRows(const platform::Ref<platform::GameObject>& container);

// A scroll view of the given size with a content rectangle anchored at its top; the content is the
// returned view's content.
template <class Scroll>
platform::Ref<Scroll> ScrollView(const std::string& name, const platform::Ref<platform::GameObject>& parent,
                                 platform::Vector2 size, platform::Vector2 offset);

}  // namespace game::clubui

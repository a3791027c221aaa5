// A machine's info window: the pay table built from the machine's symbols, and a page on how wins
// are formed: each pay line drawn on a small grid, or the all-ways or symbol-group rules with an
// example picture. Everything is computed from the configuration on the window's first frame; it has
// no inputs and no results. Opened through WindowsSpawner from the machine's info button. Main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/Text.h"
#include "slots/engine/HitCheckers.h"
#include "slots/engine/SlotConfig.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

enum class LinesType { NORMAL = 0, MULTIWAYS = 1, CLUSTERS = 2 };

using PayLine = std::vector<std::int32_t>;

// One pay line on a grid of height × width cells: the cell of the line's row on each reel coloured.
class LineTable : public platform::Component {
public:
    static constexpr platform::Color kLineColor{1, 0.46f, 0.81f, 1};

    platform::Ref<platform::GridLayoutGroup> grid;
    // The cell template: an image.
    platform::Template<platform::Image> cell;

    void Init(std::int32_t height, std::int32_t width, const PayLine& line) { BuildLineTable(height, width, line); }
    void BuildLineTable(std::int32_t height, std::int32_t width, const PayLine& line);
};

class InfoWindowPayTable : public platform::Component {
public:
    // The row of symbol pictures, the grid of values, the value cell template (a text) and the
    // container rebuilt after filling.
    platform::Ref<platform::HorizontalLayoutGroup> symbolRow;
    platform::Ref<platform::GridLayoutGroup> valueRows;
    platform::Template<platform::Text> payRowCell;
    platform::Ref<platform::RectTransform> payTableContainer;

    void ConstructPayTables(const std::vector<std::shared_ptr<SlotSymbol>>& symbols);

    // The symbols the table shows, in configuration order: paying coins, one row tall, not wild, not
    // hidden, with a payout above 0.
    static std::vector<const SlotSymbol*> ShownSymbols(const std::vector<std::shared_ptr<SlotSymbol>>& symbols);
};

class SlotInfoWindowLinesPage : public platform::Component {
public:
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> linesAmountText;
    platform::Ref<platform::Text> descriptionText;
    platform::Ref<platform::GridLayoutGroup> linesSpawnPlace;
    platform::Template<LineTable> lineTable;
    platform::Ref<platform::Image> exampleImage;
    platform::Sprite multiwaysExample;
    platform::Sprite groupsExample;
    platform::Ref<platform::Text> additionalDescriptionText;

    // Throws std::out_of_range naming "linesType" for a type outside the three.
    void Setup(LinesType linesType, const std::vector<PayLine>& lines, const std::vector<std::int32_t>& reelSizes);
    // One line table per pay line (pay-line machines only).
    void TryToSpawnLines(LinesType linesType, std::int32_t height, std::int32_t width, const std::vector<PayLine>& lines);
    void Init(LinesType linesType, std::int32_t height, std::int32_t width, const std::vector<PayLine>& lines,
              const std::vector<std::int32_t>& reelSizes) {
        Setup(linesType, lines, reelSizes);
        TryToSpawnLines(linesType, height, width, lines);
    }
};

class SlotInfoWindow : public BaseWindowScript {
public:
    std::vector<platform::Ref<platform::Text>> headersSlotNames;
    platform::Ref<InfoWindowPayTable> payTable;
    LinesType linesType = LinesType::NORMAL;
    platform::Ref<SlotInfoWindowLinesPage> linesPage;
    // The machine's, set when the window is made; the scene outlives its windows.
    const BaseSlotConfig* config = nullptr;
    const KVSlotLineHitChecker* hitChecker = nullptr;

protected:
    void Start() override;
};

}  // namespace game

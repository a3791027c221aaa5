/*
 * Fills the info window from the machine's configuration. Start sets the headers, then has the
 * lines page explain how wins form and the pay table list what each symbol pays. The lines type
 * decides the page's content: pay lines get one small grid each, while the other two types get a
 * description and a picture. References to interface elements are mostly tested before use, so a
 * window may leave out parts. Filling adds objects and removes none, so it is meant to run once
 * per window.
 */
#include "slots/presentation/windows/SlotInfoWindow.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"

namespace game {

using platform::Ref;

namespace {

// Replaces the first "{0}" only: "{0} lines" with 20 becomes "20 lines". A text without the
// placeholder comes back unchanged.
std::string WithAmount(const std::string& format, std::int64_t amount) {
    auto text = format;
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(amount));
    return text;
}

// An empty key leaves the present text alone, and hiding never changes it. A missing text element
// is skipped.
void Show(const Ref<platform::Text>& text, bool shown, const std::string& key = {}) {
    if (!text) return;
    text->gameObject().SetActive(shown);
    if (shown && !key.empty()) text->SetText(I18n::Get(key));
}

}  // namespace

void LineTable::BuildLineTable(std::int32_t height, std::int32_t width, const PayLine& line) {
    if (!grid) return;
    const auto parent = grid->gameObject().ref();
    // Cells are created row by row, which is why the grid is then fixed to width columns. A line
    // holds one row index per reel, from 0: in {1, 0, 1, 2, 1} the second reel's cell is coloured
    // in the first row. Reels beyond the end of a short line get no coloured cell.
    for (std::int32_t r = 0; r < height; ++r)
        for (std::int32_t i = 0; i < width; ++i) {
            auto c = cell.Instantiate(parent);
            if (static_cast<std::size_t>(i) < line.size() && line[static_cast<std::size_t>(i)] == r) c->SetColor(kLineColor);
        }
    grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = width;
    if (auto rect = GetComponent<platform::RectTransform>())
        rect->SetSizeDelta({static_cast<float>(width) * 35 + 5, static_cast<float>(height) * 25 + 5});
}

// The returned pointers are borrowed from the shared pointers passed in and are valid only while
// those keep the symbols alive.
std::vector<const SlotSymbol*> InfoWindowPayTable::ShownSymbols(const std::vector<std::shared_ptr<SlotSymbol>>& symbols) {
    std::vector<const SlotSymbol*> shown;
    for (const auto& s : symbols) {
        if (!s || s->matchType == SlotSymbol::KVMatchType::WILD || s->payoutType != SlotSymbol::KVPayoutType::COINS ||
            s->symbolSize != 1 || s->hideInPaytable)
            continue;
        const auto& payouts = s->Payouts();
        if (std::any_of(payouts.begin(), payouts.end(), [](std::int64_t p) { return p > 0; })) shown.push_back(s.get());
    }
    return shown;
}

void InfoWindowPayTable::ConstructPayTables(const std::vector<std::shared_ptr<SlotSymbol>>& symbols) {
    const auto shown = ShownSymbols(symbols);
    if (symbolRow) {
        const auto row = symbolRow->gameObject().ref();
        // The corner above the length labels.
        auto corner = platform::GameObject::Create("Corner", row)->AddComponent<platform::Image>();
        corner->SetColor({1, 1, 1, 0});
        for (const auto* s : shown) {
            auto picture = platform::GameObject::Create(s->symbolName, row)->AddComponent<platform::Image>();
            picture->SetSprite(s->image);
        }
    }
    if (!valueRows) return;
    std::size_t longest = 0;
    // Starts at the largest value so that the first symbol's count replaces it; with no symbols it
    // must be 0.
    std::size_t zeros = shown.empty() ? 0 : SIZE_MAX;
    for (const auto* s : shown) {
        const auto& payouts = s->Payouts();
        longest = std::max(longest, payouts.size());
        zeros = std::min(zeros, static_cast<std::size_t>(std::count(payouts.begin(), payouts.end(), 0)));
    }
    // Leaves out the short lengths that pay nothing for any symbol, which relies on zeros standing
    // at the front of the payouts. With {0, 0, 50, 200, 1000} and {0, 5, 20, 80, 300}, longest is
    // 5 and zeros is 1, giving four rows, x5 down to x2; the first symbol shows 0 at x2.
    const auto rows = longest > zeros ? longest - zeros : 0;
    valueRows->constraint = platform::GridLayoutGroup::Constraint::FixedRowCount;
    valueRows->constraintCount = static_cast<int>(rows);
    const auto grid = valueRows->gameObject().ref();
    for (auto n = longest; n > zeros; --n) {
        payRowCell.Instantiate(grid)->SetText("x" + std::to_string(n));
        for (const auto* s : shown) {
            const auto& payouts = s->Payouts();
            // Entry n - 1 is the payout for n symbols; a symbol with a shorter list shows 0.
            payRowCell.Instantiate(grid)->SetText(std::to_string(n <= payouts.size() ? payouts[n - 1] : 0));
        }
    }
}

void SlotInfoWindowLinesPage::Setup(LinesType linesType, const std::vector<PayLine>& lines,
                                    const std::vector<std::int32_t>& reelSizes) {
    std::int64_t amount = 0;
    switch (linesType) {
        case LinesType::NORMAL:
            amount = static_cast<std::int64_t>(lines.size());
            Show(descriptionText, false);
            Show(additionalDescriptionText, false);
            if (exampleImage) exampleImage->gameObject().SetActive(false);
            Show(titleText, true, "PAY_LINES");
            break;
        case LinesType::MULTIWAYS:
            // The number of ways is the product of the reel sizes: five reels of 3 give 3 x 3 x 3
            // x 3 x 3 = 243. The product starts at 1, since 0 would wipe it out.
            amount = 1;
            for (const auto size : reelSizes) amount *= size;
            Show(descriptionText, true, "MULTIWAYS_DESCRIPTION");
            Show(additionalDescriptionText, false);
            if (exampleImage) {
                exampleImage->gameObject().SetActive(true);
                exampleImage->SetSprite(multiwaysExample);
            }
            Show(titleText, true, "ALL_LINES");
            break;
        case LinesType::CLUSTERS:
            Show(descriptionText, true, "SYMBOL_GROUPS_CONTENT_1");
            Show(additionalDescriptionText, true, "SYMBOL_GROUPS_CONTENT_2");
            if (exampleImage) {
                exampleImage->gameObject().SetActive(true);
                exampleImage->SetSprite(groupsExample);
            }
            Show(titleText, true, "SYMBOL_GROUPS");
            break;
        default:
            throw std::out_of_range("linesType");
    }
    if (linesAmountText) {
        // Symbol groups have no line count, so amount stays 0 and the text is hidden.
        linesAmountText->gameObject().SetActive(linesType != LinesType::CLUSTERS);
        linesAmountText->SetText(WithAmount(I18n::Get("PAYLINES_CONTENT"), amount));
    }
    if (linesSpawnPlace) linesSpawnPlace->gameObject().SetActive(linesType == LinesType::NORMAL);
}

void SlotInfoWindowLinesPage::TryToSpawnLines(LinesType linesType, std::int32_t height, std::int32_t width,
                                              const std::vector<PayLine>& lines) {
    if (linesType != LinesType::NORMAL || !linesSpawnPlace) return;
    const auto place = linesSpawnPlace->gameObject().ref();
    for (const auto& line : lines) lineTable.Instantiate(place)->Init(height, width, line);
    // Each table gets a cell of 50 units per reel and per row, less 5: 245 x 145 for 5 reels and 3
    // rows.
    linesSpawnPlace->cellSize = {static_cast<float>(width) * 50 - 5, static_cast<float>(height) * 50 - 5};
}

void SlotInfoWindow::Start() {
    if (!config) return;
    for (const auto& header : headersSlotNames)
        if (header) header->SetText(config->SlotData().name);
    if (linesPage) {
        const auto& sizes = config->ReelsSizes();
        // The first reel's size is taken as the height of the line grids, 0 if there are no reels.
        // Without a checker or lines manager the page gets an empty list and draws no line tables.
        const std::int32_t height = sizes.empty() ? 0 : sizes.front();
        const std::vector<PayLine> none;
        const auto* manager = hitChecker ? hitChecker->LinesManager() : nullptr;
        linesPage->Init(linesType, height, config->ReelsCount(), manager ? manager->Lines() : none, sizes);
    }
    if (payTable) payTable->ConstructPayTables(config->Symbols());
}

}  // namespace game

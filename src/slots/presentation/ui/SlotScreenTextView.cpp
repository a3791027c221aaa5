/*
 * Gathers what the screen text needs from two sources: events keep the hits, bet and free-spin
 * count in fields, while the reels are read live whenever TextViewLines is called. Awake makes the
 * subscriptions, so hits or counts sent before it runs are not recorded. The spin-start event
 * stores the bet that later hits are priced with and empties the hit list, so it has to arrive
 * before the hits of its spin.
 */
#include "slots/presentation/ui/SlotScreenTextView.h"

#include <algorithm>

#include "platform/services/NumberFormat.h"
#include "slots/presentation/reels/BaseReel.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

void SlotScreenTextView::Awake() {
    for (auto& presenter : presenters)
        if (presenter) presenter->OnLineHitObservable().Subscribe([this](const HitInfo& hit) { OnHit(hit); }).AddTo(*this);
    if (!ui) return;
    const auto& events = ui->UiEvents();
    events.OnSpinStarted.Subscribe([this](const SlotFullResult& result) {
        _bet = result.Bet;
        _hits.clear();
    }).AddTo(*this);
    events.OnFreeSpinsCountUpdated.Subscribe([this](std::int64_t left) { _freeSpinsLeft = left; }).AddTo(*this);
}

void SlotScreenTextView::OnHit(const HitInfo& hit) {
    // A hit without a symbol is named "?". A Length of 0 falls back to the number of hit
    // positions.
    const std::string symbol = hit.HitSymbol() ? hit.HitSymbol()->symbolName : "?";
    const auto count = hit.Length() > 0 ? hit.Length() : static_cast<std::int32_t>(hit.HitPositions().size());
    std::string line = hit.LineIndex() >= 0 ? "line " + std::to_string(hit.LineIndex() + 1) + ": " : "";
    line += std::to_string(count) + " x " + symbol;
    if (hit.Payout() > 0) line += ", " + platform::FormatNumber(CoinsForPayout(hit.Payout(), _bet), "#,##0") + " coins";
    _hits.push_back(std::move(line));
}

std::vector<std::string> SlotScreenTextView::TextViewLines() const {
    std::vector<std::string> lines;
    if (!ui || !ui->commonSlotUIConfiguration) return lines;
    // Columns of names, one per reel, padded to the widest name of its reel.
    std::vector<std::vector<std::string>> columns;
    std::size_t rows = 0;
    for (const auto& reel : ui->commonSlotUIConfiguration->Reels()) {
        // Null reels get no column, so later reels move left.
        if (!reel) continue;
        auto& column = columns.emplace_back();
        for (const auto& view : reel->VisibleSymbolViews()) {
            std::string name = view && view->Symbol() ? view->Symbol()->symbolName : "";
            if (name.empty()) name = "-";
            column.push_back(reel->IsInMotion() ? "~" + name + "~" : name);
        }
        rows = std::max(rows, column.size());
    }
    for (std::size_t row = 0; row < rows; ++row) {
        std::string line = "|";
        for (const auto& column : columns) {
            std::size_t width = 0;
            for (const auto& name : column) width = std::max(width, name.size());
            const std::string name = row < column.size() ? column[row] : "";
            // Names of 5 and 3 characters in one column get 0 and 2 spaces, which keeps the bars
            // aligned.
            line += " " + name + std::string(width - name.size(), ' ') + " |";
        }
        lines.push_back(std::move(line));
    }
    for (const auto& hit : _hits) lines.push_back("Won " + hit);
    if (ui->DuringFreeSpins) lines.push_back("Free spins left: " + std::to_string(_freeSpinsLeft));
    return lines;
}

}  // namespace game

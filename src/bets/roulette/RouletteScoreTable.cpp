/*
 * Turns bet lists and round history into table rows, header figures and dots. The table hands
 * every registered column the bets of its colour, the column fills rows it made in advance, and a
 * row compares the incoming bet with the one it holds to decide how much to redraw. A column's
 * rows and the table's colour map are set up by Start or by the first update, whichever comes
 * first. Dots are made on the first history update and reused afterwards.
 */
#include "bets/roulette/RouletteScoreTable.h"

#include <cctype>
#include <stdexcept>
#include <string>

#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"
#include "startup/common/Placeholders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

namespace {

std::string Amount(std::int64_t value) { return EngineeringNotation::Convert(static_cast<double>(value), 4); }

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// bytes above 127 become where char is signed.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

void RoulettePaymentRow::Start() {
    if (!avatarButton) return;
    avatarButton->onClick()
        .Subscribe([this](platform::Unit) {
            // The model is read at click time, so the one subscription made in Start serves
            // whichever player the row shows then. A reset row has no model and ignores the click.
            if (_betModel && WindowsSpawner::instanceExists()) WindowsSpawner::instance()->PlayerProfile(_betModel->userId);
        })
        .AddTo(*this);
}

void RoulettePaymentRow::SetupBackground(std::int32_t index) {
    // With the two default colours, rows 0, 2 and 4 get the first and rows 1 and 3 the second. The
    // empty check also prevents a modulo by zero.
    if (background && !itemColors.empty())
        background->SetColor(itemColors[static_cast<std::size_t>(index) % itemColors.size()]);
}

void RoulettePaymentRow::UpdateRow(const MiniRouletteBet& bet) {
    // For the same player, name and colour only the stake text is rewritten; any other difference
    // goes through UpdateUi.
    const bool same = _betModel && _betModel->userId == bet.userId && _betModel->username == bet.username &&
                      _betModel->betType == bet.betType;
    if (same) {
        _betModel->betValue = bet.betValue;
        if (paymentValue) paymentValue->SetText(Amount(bet.betValue));
        return;
    }
    // Must run before the model is replaced: UpdateAvatar compares the new bet with the old model,
    // and storing first would make every player look unchanged, so no avatar would be bound.
    UpdateUi(bet);
    _betModel = bet;
}

void RoulettePaymentRow::UpdateUi(const MiniRouletteBet& bet) {
    if (nickname) nickname->SetText(platform::EscapeRichText(bet.username));
    if (paymentValue) paymentValue->SetText(Amount(bet.betValue));
    UpdateAvatar(bet);
}

void RoulettePaymentRow::UpdateAvatar(const MiniRouletteBet& bet) {
    if (_betModel && _betModel->userId == bet.userId) return;
    ++_avatarBinds;
    if (avatar) avatar->Bind(bet.userId, bet.avatarId, bet.frameId, bet.avatarUrl);
}

void RoulettePaymentRow::ResetRow() {
    // Without a model the next UpdateRow redraws everything and binds the avatar again, even for
    // the same player.
    _betModel.reset();
    gameObject().SetActive(false);
}

void RouletteAggregatedPlayersRow::UpdateRow(const MiniRouletteColorBets& bets, std::int32_t index) {
    // The index is the number of top bets above this row, so it continues their alternation: after
    // five bets, 5 % 2 = 1 gives the second colour.
    if (background && itemColors.size() >= 2) background->SetColor(itemColors[static_cast<std::size_t>(index) % 2]);
    if (aggregatedPlayersText) aggregatedPlayersText->SetText(FormatPlaceholders(I18n::Get("MINI_ROULETTE_MORE_PLAYERS"), {std::to_string(bets.trimmedBetsCount)}));
    if (betsSum) betsSum->SetText(Amount(bets.trimmedBetsSum));
}

void RouletteScoreTableColumn::SetupColumn() {
    // Existing rows mark the setup as done, so a second call adds none. While the template or
    // container is missing nothing is made, and a later call tries again.
    if (!_rows.empty() || !rowTemplate || !paymentRowsContainer) return;
    for (std::int32_t i = 0; i < MaxRowsCount; ++i) {
        auto row = rowTemplate.Instantiate(paymentRowsContainer);
        row->SetupBackground(i);
        row->gameObject().SetActive(false);
        _rows.push_back(row);
    }
    if (aggregatedRowTemplate) {
        _aggregatedPlayersRow = aggregatedRowTemplate.Instantiate(paymentRowsContainer);
        _aggregatedPlayersRow->gameObject().SetActive(false);
    }
}

void RouletteScoreTableColumn::SetPaymentRows(const MiniRouletteColorBets& bets) {
    SetupColumn();
    // With no bets UpdateRows below activates nothing, so the rows are hidden here; the header is
    // still refreshed.
    if (bets.allBetsCount == 0) {
        for (auto& row : _rows)
            if (row) row->ResetRow();
        if (_aggregatedPlayersRow) _aggregatedPlayersRow->gameObject().SetActive(false);
    }
    UpdateRows(bets);
    UpdateHeader(bets);
}

void RouletteScoreTableColumn::UpdateRows(const MiniRouletteColorBets& bets) {
    // Fills as many rows as the smallest of three numbers: rows made, bets counted and top bets
    // received. With 5 rows, 8 bets and 3 top bets, three rows are filled, and since 3 < 8 the
    // summary row appears too.
    for (std::size_t i = 0; i < _rows.size() && static_cast<std::int64_t>(i) < bets.allBetsCount && i < bets.topBets.size(); ++i) {
        _rows[i]->gameObject().SetActive(true);
        _rows[i]->UpdateRow(bets.topBets[i]);
    }
    if (static_cast<std::int64_t>(bets.topBets.size()) < bets.allBetsCount && _aggregatedPlayersRow) {
        _aggregatedPlayersRow->gameObject().SetActive(true);
        _aggregatedPlayersRow->UpdateRow(bets, static_cast<std::int32_t>(bets.topBets.size()));
    }
}

void RouletteScoreTableColumn::UpdateHeader(const MiniRouletteColorBets& bets) {
    if (playersCount) playersCount->SetText(std::to_string(bets.allBetsCount));
    if (paymentsValue) paymentsValue->SetText(Amount(bets.allBetsSum));
}

void RouletteScoreTable::Start() { Register(); }

void RouletteScoreTable::Register() {
    // The map is built once, so columns must be assigned before the first call. If two share a
    // colour, the later one replaces the earlier.
    if (!_columnsDict.empty()) return;
    for (auto& column : columns)
        if (column) _columnsDict[column->BetType()] = column;
}

platform::Ref<RouletteScoreTableColumn> RouletteScoreTable::Column(MiniRouletteBetType type) const {
    auto it = _columnsDict.find(type);
    return it == _columnsDict.end() ? platform::Ref<RouletteScoreTableColumn>() : it->second;
}

void RouletteScoreTable::UpdatePayments(const MiniRouletteBetsList& betsList) {
    Register();
    for (auto& [type, column] : _columnsDict)
        if (column) column->SetPaymentRows(betsList.GetBetsByColorType(type));
}

void RouletteHistoryDot::Init(const MiniRouletteRoundHistoryEntry& entry) {
    const platform::Sprite* sprite = nullptr;
    switch (entry.betType) {
        case MiniRouletteBetType::BLACK: sprite = &blackDot; break;
        case MiniRouletteBetType::RED: sprite = &redDot; break;
        case MiniRouletteBetType::GREEN: sprite = entry.goldenRound ? &goldDot : &greenDot; break;
    }
    // A colour outside the three cases leaves the pointer null, and the throw comes before the
    // image or the stored entry changes.
    if (!sprite) throw std::out_of_range("betType: " + std::to_string(static_cast<int>(entry.betType)) + " has no dot");
    if (image) image->SetSprite(*sprite);
    _entry = entry;
}

void RouletteHistoryBoard::UpdateHistory(const std::vector<MiniRouletteRoundHistoryEntry>& entries) {
    if (!_initialized) {
        _initialized = true;
        // The maximum is read only here, on the first update, so a later change to it makes no
        // more dots.
        for (std::int32_t i = 0; i < maxHistoryCount && dotTemplate; ++i) {
            auto dot = dotTemplate.Instantiate(container ? container : gameObject().ref());
            dot->gameObject().SetActive(false);
            _historyDots.push_back(dot);
        }
    }
    UpdateDots(entries);
}

std::vector<std::string> RouletteHistoryBoard::TextViewLines() const {
    std::string line = "history, newest first:";
    for (const auto& dot : _historyDots) {
        if (!dot || !dot->gameObject().activeSelf() || !dot->entry()) continue;
        const auto& e = *dot->entry();
        const bool gold = e.betType == MiniRouletteBetType::GREEN && e.goldenRound;
        line += " " + std::to_string(e.drawnNumber) + (gold ? " gold" : " " + Lower(EnumToName(e.betType).value_or("?"))) + ",";
    }
    // With no dot shown the line still ends in its colon and stays as it is.
    if (line.back() == ',') line.pop_back();
    return {line};
}

void RouletteHistoryBoard::UpdateDots(const std::vector<MiniRouletteRoundHistoryEntry>& entries) {
    const auto n = std::min(entries.size(), _historyDots.size());
    for (std::size_t i = 0; i < n; ++i) {
        _historyDots[i]->gameObject().SetActive(true);
        // Entries are read from the end: with 12 entries and 10 dots, dot 0 gets entries[11] and
        // dot 9 gets entries[2], leaving out the two at the front.
        _historyDots[i]->Init(entries[entries.size() - 1 - i]);
    }
}

}  // namespace game

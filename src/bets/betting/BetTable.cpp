/*
 * Renders one table record into texts, sprites and a button, and turns a tap into a shared choice
 * plus an event. Init keeps a copy of the record for the tap, and the counts are stored as they
 * are drawn, so ReloadTranslations can write them again without the server.
 */
#include "bets/betting/BetTable.h"

#include <algorithm>
#include <string>

#include "bets/betting/BetsData.h"
#include "foundation/GameData.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"

namespace game {

namespace {

// The translation with its one placeholder filled.
std::string WithValue(const std::string& key, const std::string& value) {
    auto text = I18n::Get(key);
    // Only the first placeholder is filled; a translation without one is returned unchanged.
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// Without a user or profile the level is 0, so tables that need level 1 or more stay locked.
std::int32_t PlayerLevel() {
    const auto& user = GameData::User();
    return user && user->profile ? user->profile->level.Value() : 0;
}

}  // namespace

void BetTable::Init(std::int32_t index, const BetsTable& table) {
    _table = table;
    // The terminal and the tests name a tile by its table.
    gameObject().SetName("Table" + std::to_string(table.tableId));
    UpdatePlayersOnTable(table.usersOnTable);
    UpdatePlayersInQueue(table.usersInQueue);
    const bool tokens = table.tableType == BetCurrency::TOKENS;
    if (maxBetText) {
        maxBetText->SetText(table.maxBet ? WithValue("BETS_MAX_BET_LIMIT", EngineeringNotation::Convert(static_cast<double>(*table.maxBet)))
                                         : I18n::Get("BETS_NO_LIMIT"));
        maxBetText->SetColor(tokens ? tokenColor : coinColor);
    }
    const bool allowed = PlayerLevel() >= table.tableLevel;
    if (levelText) levelText->SetText(allowed ? "" : WithValue("BETS_TABLE_LEVEL", std::to_string(table.tableLevel)));
    for (auto& image : currencyImages)
        if (image) image->SetSprite(tokens ? tokenSprite : coinSprite);
    // The index is clamped to the pictures: with three, -1 gives the first and 5 the third. The
    // check for an empty list comes first because size() - 1 would wrap around to a huge number.
    if (thumb && !tableVariant.empty())
        thumb->SetSprite(tableVariant[std::min<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), tableVariant.size() - 1)]);
    if (!thumbButton) return;
    thumbButton->SetInteractable(allowed);
    thumbButton->onClick()
        .Subscribe([this](platform::Unit) {
            if (!_table) return;
            // Stored before the event goes out, so subscribers already find the chosen table in
            // BetsData.
            BetsData::SetTableData(*_table);
            _onTableClickSubject.OnNext(*_table);
        })
        .AddTo(*this);
}

void BetTable::UpdatePlayersOnTable(std::int32_t count) {
    _playersOnTable = count;
    if (usersOnTableText) usersOnTableText->SetText(std::to_string(count) + " " + I18n::Get("PLAYERS"));
}

void BetTable::UpdatePlayersInQueue(std::int32_t count) {
    _playersInQueue = count;
    if (playersInQueueText) playersInQueueText->SetText(std::to_string(count) + " " + I18n::Get("IN_QUEUE"));
}

void BetTable::ReloadTranslations() {
    UpdatePlayersOnTable(_playersOnTable);
    UpdatePlayersInQueue(_playersInQueue);
}

}  // namespace game

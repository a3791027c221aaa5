// The mini roulette's score table and history board.
//
// The score table has a column per colour: its header shows how many players bet on the colour and
// their sum; up to five rows show the largest bets (avatar, nickname, stake) and, when the server left
// bets out of its top list, a summary row says how many more players bet and how much ("+N Players").
// Rows are made once; a row keeps its avatar while it shows the same player, and rows beyond the count
// stay until the colour's count drops to 0. Nicknames are shown as plain text, never as markup.
//
// The history board shows the colours of the last drawn numbers as dots, newest first (a green number
// of a golden round in gold); dots beyond the history keep what they showed. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "bets/roulette/RouletteRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "platform/toolkit/TextView.h"
#include "startup/profile/PlayerAvatarView.h"

namespace game {

class RoulettePaymentRow : public platform::Component {
public:
    platform::Ref<platform::Image> background;
    platform::Ref<platform::Text> nickname;
    platform::Ref<platform::Text> paymentValue;
    platform::Ref<PlayerAvatarView> avatar;
    platform::Ref<platform::Button> avatarButton;
    std::vector<platform::Color> itemColors{{0.2f, 0.2f, 0.25f, 1}, {0.25f, 0.25f, 0.3f, 1}};

    void SetupBackground(std::int32_t index);
    void UpdateRow(const MiniRouletteBet& bet);
    void UpdateUi(const MiniRouletteBet& bet);
    void UpdateAvatar(const MiniRouletteBet& bet);
    void ResetRow();

    const std::optional<MiniRouletteBet>& betModel() const { return _betModel; }
    int avatarBinds() const { return _avatarBinds; }

protected:
    void Start() override;

private:
    std::optional<MiniRouletteBet> _betModel;
    int _avatarBinds = 0;
};

class RouletteAggregatedPlayersRow : public platform::Component {
public:
    platform::Ref<platform::Image> background;
    platform::Ref<platform::Text> aggregatedPlayersText;
    platform::Ref<platform::Text> betsSum;
    std::vector<platform::Color> itemColors{{0.2f, 0.2f, 0.25f, 1}, {0.25f, 0.25f, 0.3f, 1}};

    void UpdateRow(const MiniRouletteColorBets& bets, std::int32_t index);
};

class RouletteScoreTableColumn : public platform::Component {
public:
    static constexpr std::int32_t MaxRowsCount = 5;

    platform::Template<RoulettePaymentRow> rowTemplate;
    platform::Ref<platform::GameObject> paymentRowsContainer;
    platform::Ref<platform::Text> playersCount;
    platform::Ref<platform::Text> paymentsValue;
    platform::Template<RouletteAggregatedPlayersRow> aggregatedRowTemplate;
    MiniRouletteBetType betType = MiniRouletteBetType::GREEN;

    MiniRouletteBetType BetType() const { return betType; }
    void SetupColumn();
    void SetPaymentRows(const MiniRouletteColorBets& bets);
    void UpdateRows(const MiniRouletteColorBets& bets);
    void UpdateHeader(const MiniRouletteColorBets& bets);

    const std::vector<platform::Ref<RoulettePaymentRow>>& rows() const { return _rows; }
    const platform::Ref<RouletteAggregatedPlayersRow>& aggregatedRow() const { return _aggregatedPlayersRow; }

protected:
    void Start() override { SetupColumn(); }

private:
    std::vector<platform::Ref<RoulettePaymentRow>> _rows;
    platform::Ref<RouletteAggregatedPlayersRow> _aggregatedPlayersRow;
};

class RouletteScoreTable : public platform::Component {
public:
    std::vector<platform::Ref<RouletteScoreTableColumn>> columns;

    void UpdatePayments(const MiniRouletteBetsList& betsList);
    platform::Ref<RouletteScoreTableColumn> Column(MiniRouletteBetType type) const;

protected:
    void Start() override;

private:
    void Register();
    std::map<MiniRouletteBetType, platform::Ref<RouletteScoreTableColumn>> _columnsDict;
};

class RouletteHistoryDot : public platform::Component {
public:
    platform::Ref<platform::Image> image;
    platform::Sprite redDot = "MiniRoulette/dot_red";
    platform::Sprite blackDot = "MiniRoulette/dot_black";
    platform::Sprite greenDot = "MiniRoulette/dot_green";
    platform::Sprite goldDot = "MiniRoulette/dot_gold";

    // std::out_of_range for a colour that is none of the wheel's.
    void Init(const MiniRouletteRoundHistoryEntry& entry);
    const std::optional<MiniRouletteRoundHistoryEntry>& entry() const { return _entry; }

private:
    std::optional<MiniRouletteRoundHistoryEntry> _entry;
};

class RouletteHistoryBoard : public platform::Component, public platform::TextViewContent {
public:
    platform::Template<RouletteHistoryDot> dotTemplate;
    platform::Ref<platform::GameObject> container;
    std::int32_t maxHistoryCount = 10;

    void UpdateHistory(const std::vector<MiniRouletteRoundHistoryEntry>& entries);
    const std::vector<platform::Ref<RouletteHistoryDot>>& dots() const { return _historyDots; }
    std::vector<std::string> TextViewLines() const override;

private:
    void UpdateDots(const std::vector<MiniRouletteRoundHistoryEntry>& entries);

    std::vector<platform::Ref<RouletteHistoryDot>> _historyDots;
    bool _initialized = false;
};

}  // namespace game

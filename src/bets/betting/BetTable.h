// One tile of the pot-bets tables list: the table's currency, its max bet (or "NO LIMIT"), the level
// it needs while the player is below it, and the live counts of seated and queued players, which a
// change of language renders again. A tap, allowed from the table's level, chooses the table in
// BetsData and is published on OnTableClickObservable. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "bets/betting/BetsRecords.h"
#include "foundation/i18n/ITranslationsReloader.h"
#include "platform/engine/Component.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"

namespace game {

class BetTable : public platform::Component, public ITranslationsReloader {
public:
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Text> usersOnTableText;
    platform::Ref<platform::Text> playersInQueueText;
    platform::Ref<platform::Text> maxBetText;
    platform::Ref<platform::Image> thumb;
    platform::Ref<platform::Button> thumbButton;
    platform::Sprite tokenSprite = "Bets/token";
    platform::Sprite coinSprite = "Bets/coin";
    platform::Color tokenColor{0.55f, 0.8f, 1, 1};
    platform::Color coinColor{1, 0.85f, 0.3f, 1};
    std::vector<platform::Ref<platform::Image>> currencyImages;
    // Tile pictures by the tile's position in the list (the last one serves every later tile).
    std::vector<platform::Sprite> tableVariant{"Bets/table_1", "Bets/table_2", "Bets/table_3"};

    void Init(std::int32_t index, const BetsTable& table);
    void UpdatePlayersOnTable(std::int32_t count);
    void UpdatePlayersInQueue(std::int32_t count);
    platform::Observable<BetsTable> OnTableClickObservable() const { return _onTableClickSubject.AsObservable(); }
    void ReloadTranslations() override;

    std::int32_t playersOnTable() const { return _playersOnTable; }
    std::int32_t playersInQueue() const { return _playersInQueue; }

private:
    std::int32_t _playersOnTable = 0;
    std::int32_t _playersInQueue = 0;
    std::optional<BetsTable> _table;
    platform::Subject<BetsTable> _onTableClickSubject;
};

}  // namespace game

// Two small views around the treasure hunt. The probability table, in the window's information
// panel, lists every field but the jackpot with its chance, one section per ring ("OUTSIDE_TRACK" for
// the lowest, "INSIDE_TRACK" for the others), rows by ascending chance. The free-spins indicator is
// the badge on what opens the treasure hunt: shown while the player has free compasses or the advert
// compass can be taken, with the number of free compasses when so configured. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "events/treasure/TreasureHuntBoard.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "server/rest/StoreRecords.h"

namespace game {

class TreasureHuntProbabilityTableRow : public platform::Component {
public:
    platform::Ref<platform::Image> background;
    platform::Ref<TreasureHuntBoardField> field;
    platform::Ref<platform::Text> probabilityText;
    platform::Color color1{1, 1, 1, 0.1f};
    platform::Color color2{1, 1, 1, 0.2f};

    void Init(const FieldData& fieldData, std::size_t index);
};

class TreasureHuntProbabilityTablePart : public platform::Component {
public:
    platform::Ref<platform::Text> headerText;
    platform::Template<TreasureHuntProbabilityTableRow> rowTemplate;
    platform::Ref<platform::GameObject> spawnPlace;

    void Init(const std::vector<FieldData>& fieldsData, std::int32_t level, std::int32_t minLevel);
};

class TreasureHuntProbabilityTable : public platform::Component {
public:
    platform::Template<TreasureHuntProbabilityTablePart> tablePartTemplate;
    platform::Ref<platform::GameObject> spawnPlace;

    void Init(const std::vector<FieldData>& fieldsData, std::int32_t minLevel);
};

class TreasureHuntFreeSpinsIndicator : public platform::Component {
public:
    platform::Ref<platform::Text> freeSpinsValueText;
    platform::Ref<platform::GameObject> indicator;
    bool showFreeSpinsValue = false;

protected:
    void Start() override;
    void Update() override;

private:
    void Refresh(bool shown);

    std::optional<StoreStateProduct> _compassesForAdProduct;
    std::int32_t _lastFreeSpinsValue = 0;
    bool _following = false;
};

// The last product of the list priced AD: the advert compass offer.
std::optional<StoreStateProduct> AdCompassProduct(const std::vector<StoreStateProduct>& products);

// The badge on a treasure-hunt button: a dot with the count, following the map state.
platform::Ref<TreasureHuntFreeSpinsIndicator> AddTreasureHuntFreeSpinsIndicator(const platform::Ref<platform::GameObject>& button,
                                                                               platform::Vector2 offset);

}  // namespace game

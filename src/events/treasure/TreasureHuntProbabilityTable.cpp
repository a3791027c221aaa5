/*
 * Fills the probability table and drives the free-compass badge. The table splits the fields by
 * ring level and makes a part for each level; each part sorts its fields and makes their rows, so
 * one call on the table rebuilds the whole list. The badge takes its count and advert offer from
 * the map state's stream, then polls that offer between states, since it can become available
 * without a new one.
 */
#include "events/treasure/TreasureHuntProbabilityTable.h"

#include <algorithm>
#include <map>

#include "events/treasure/TreasureHuntMapDataSource.h"
#include "foundation/GameData.h"
#include "platform/engine/GameObject.h"
#include "stickers/lootboxes/LootBoxesEq.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;

std::optional<StoreStateProduct> AdCompassProduct(const std::vector<StoreStateProduct>& products) {
    // Searching from the end makes the first match the last advert product: for AD, another type,
    // AD it returns the third.
    for (auto it = products.rbegin(); it != products.rend(); ++it)
        if (it->priceType == StorePriceType::AD) return *it;
    return std::nullopt;
}

void TreasureHuntProbabilityTableRow::Init(const FieldData& fieldData, std::size_t index) {
    if (background) background->SetColor(index % 2 == 0 ? color1 : color2);
    if (field) field->Init(fieldData, false, false);
    if (probabilityText) probabilityText->SetText(LootBoxRewardProbabilityRow::FormatProbability(fieldData.Field.probability));
}

void TreasureHuntProbabilityTablePart::Init(const std::vector<FieldData>& fieldsData, std::int32_t level,
                                            std::int32_t minLevel) {
    // With minLevel 1, level 1 gets the outside header and levels 2 and 3 the inside one.
    if (headerText) ui::Translate(headerText, level == minLevel ? "OUTSIDE_TRACK" : "INSIDE_TRACK");
    auto rows = fieldsData;
    // Sorts a copy, as the input is const; stable, so equal chances keep their given order: 0.2,
    // 0.05, 0.2 becomes 0.05, then both 0.2 as they came.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const FieldData& a, const FieldData& b) { return a.Field.probability < b.Field.probability; });
    if (!rowTemplate) return;
    for (std::size_t i = 0; i < rows.size(); ++i)
        rowTemplate.Instantiate(spawnPlace ? spawnPlace : gameObject().ref())->Init(rows[i], i);
}

void TreasureHuntProbabilityTable::Init(const std::vector<FieldData>& fieldsData, std::int32_t minLevel) {
    auto place = spawnPlace ? spawnPlace : gameObject().ref();
    // Clears everything under the place, not only earlier parts, so keep unrelated objects out of
    // it.
    for (const auto& child : place->children()) GameObject::Destroy(child->ref());
    // The map's ascending keys put the lowest level's section first.
    std::map<std::int32_t, std::vector<FieldData>> byLevel;
    for (const auto& data : fieldsData) byLevel[data.Field.position.level].push_back(data);
    if (!tablePartTemplate) return;
    for (const auto& [level, fields] : byLevel) tablePartTemplate.Instantiate(place)->Init(fields, level, minLevel);
}

void TreasureHuntFreeSpinsIndicator::Start() {
    if (!GameData::WasProperlyLaunched()) return;
    auto* source = TreasureHuntMapDataSource::Current();
    if (!source) {
        if (indicator) indicator->SetActive(false);
        return;
    }
    _following = true;
    // The subscriber ignores an empty state, so the badge must be hidden here until the first
    // answer.
    if (!source->MapState().Value() && indicator) indicator->SetActive(false);
    source->MapState()
        .Subscribe([self = RefAs<TreasureHuntFreeSpinsIndicator>()](const TreasureHuntMapDataSource::State& state) {
            if (!self || !state) return;
            self->_compassesForAdProduct = AdCompassProduct(*state->userProducts);
            self->_lastFreeSpinsValue = state->mapUser->compasses;
            self->Refresh(self->_lastFreeSpinsValue > 0 ||
                          (self->_compassesForAdProduct && self->_compassesForAdProduct->IsNextPurchaseAvailable()));
        })
        .AddTo(*this);
}

void TreasureHuntFreeSpinsIndicator::Refresh(bool shown) {
    if (indicator) indicator->SetActive(shown);
    if (!freeSpinsValueText) return;
    // At zero compasses the badge can still show for the advert, but without a number.
    const bool count = showFreeSpinsValue && _lastFreeSpinsValue > 0;
    freeSpinsValueText->gameObject().SetActive(count);
    if (count) freeSpinsValueText->SetText(std::to_string(_lastFreeSpinsValue));
}

void TreasureHuntFreeSpinsIndicator::Update() {
    // Only turns the badge on; turning it off waits for the next state.
    if (!_following || !_compassesForAdProduct || !_compassesForAdProduct->IsNextPurchaseAvailable()) return;
    if (indicator && indicator->activeSelf()) return;
    Refresh(true);
}

Ref<TreasureHuntFreeSpinsIndicator> AddTreasureHuntFreeSpinsIndicator(const Ref<GameObject>& button, Vector2 offset) {
    auto badge = button->AddComponent<TreasureHuntFreeSpinsIndicator>();
    auto dot = GameObject::Create("FreeCompassesBadge", button);
    ui::Centred(dot, {44, 44}, offset);
    dot->AddComponent<Image>()->SetSprite("badge_dot");
    badge->freeSpinsValueText = ui::Label("FreeCompasses", dot, {44, 44}, {});
    badge->showFreeSpinsValue = true;
    // The component sits on the button and switches only the dot, whose label goes with it, so
    // hiding the badge leaves the component's own object active.
    badge->indicator = dot;
    return badge;
}

}  // namespace game

/*
 * Reads the table type in Start, so a type set afterwards changes nothing here; any type other
 * than COINS gets the token look, and empty references are skipped.
 */
#include "bets/common/BetCurrencyImages.h"

#include "bets/betting/BetsData.h"
#include "platform/engine/GameObject.h"

namespace game {

void BetCurrencyImages::Start() {
    const bool coins = BetsData::TableType == BetCurrency::COINS;
    for (auto& image : images)
        if (image) image->SetSprite(coins ? coinSprite : tokenSprite);
    for (auto& particles : tokenParticles)
        if (particles) particles->gameObject().SetActive(!coins);
    for (auto& particles : coinsParticles)
        if (particles) particles->gameObject().SetActive(coins);
}

}  // namespace game

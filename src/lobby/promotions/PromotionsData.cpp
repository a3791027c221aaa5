/*
 * Lists the fields by which each promotion record is read from JSON; a member added to a struct
 * must be named here too.
 */
#include "lobby/promotions/PromotionsData.h"

#include "foundation/json/JsonRecord.h"

namespace game {

JSON_RECORD(MainAd, adSprite, actionType, sceneToMove, url, slotId, windowToOpen, textKey, productId)
JSON_RECORD(MainAdsConfiguration, beforeFirstPurchaseRandomAdKeys, afterFirstPurchaseRandomAdKeys, eventAdKeys, eventInfoAd,
            clubTournamentAd)
JSON_RECORD(AdsSliderAdConfig, adSprite, action, sceneName, slotId, windowToOpen)
JSON_RECORD(AdsSliderData, ads)

}  // namespace game

// The store window's groups as this layer builds them in code: the group with its title strip, every
// sub-group template and the styles of each kind of offer, the safe's group among them.
#pragma once

#include "platform/engine/Template.h"
#include "store/groups/LootBoxesOfferSubGroup.h"
#include "store/groups/QuestPassOfferSubGroup.h"
#include "store/groups/StoreDailyOfferSubGroup.h"
#include "store/groups/StoreOfferGroup.h"
#include "store/groups/StoreHighlightedOffers.h"

namespace game {

platform::Template<StoreSpecialOfferSubGroup> StoreSpecialOfferSubGroupTemplate();
platform::Template<StoreDailyOfferSubGroup> StoreDailyOfferSubGroupTemplate();
platform::Template<QuestPassOfferSubGroup> QuestPassOfferSubGroupTemplate();
platform::Template<StoreLootBoxProductView> StoreLootBoxProductViewTemplate();
platform::Template<LootBoxesOfferSubGroup> LootBoxesOfferSubGroupTemplate();
// A 900 x 860 group: the title strip above the sub-group.
platform::Template<StoreOfferGroup> StoreOfferGroupTemplate();

}  // namespace game

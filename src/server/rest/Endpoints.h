// The endpoint objects of the game server that have no operations yet, one per feature. Each will
// hold the operations of its feature, built by the recipe of EndpointRecipe.h; a class moves to a
// file of its own when it gains them. Endpoint objects keep no state between calls.
#pragma once

#include "server/rest/BaseWS.h"

namespace game {

class GlobalRankingWS : public BaseWS {};
class SlotTournamentWS : public BaseWS {};
class WheelOfFortuneWS : public BaseWS {};
class DailyRewardsWS : public BaseWS {};
class GameEventWS : public BaseWS {};
class EventCalendarWS : public BaseWS {};
class StickersWs : public BaseWS {};
class EventRandomRewardWS : public BaseWS {};
class VarnholdWS : public BaseWS {};
class SlotRoomsWS : public BaseWS {};
class TreasureHuntWS : public BaseWS {};

}  // namespace game

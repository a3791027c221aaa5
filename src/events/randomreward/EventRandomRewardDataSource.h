// The random-reward event's state for one event window: the day's grid, the free draw, opening the
// drawn reward and the order for the remaining rewards, with the state the window acts on derived
// from the record. Each call raises the busy flag when it is made (the caller subscribes to the cold
// request) and clears it on the answer or the error; an error leaves the record as it was. The tile
// the player tapped for the last successful draw is kept in the preferences per player. Main thread
// only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/rx/Observable.h"
#include "server/rest/EventRandomRewardWS.h"

namespace game {

class EventRandomRewardDataSource : public platform::Component {
public:
    enum class State { NOT_DRAWN = 0, REWARD_DRAWN = 1, REWARD_COLLECTED = 2, ORDER_STARTED = 3, COMPLETED = 4 };
    static const char* StateName(State state);
    // The state of a record (none: NOT_DRAWN).
    static State StateOf(const std::optional<EventRandomRewardState>& record);

    // The endpoint of the calls; none: a default one.
    std::shared_ptr<EventRandomRewardWS> endpoint;

    const std::optional<EventRandomRewardState>& CurrentState() const { return state_; }
    // The window marks a finished purchase's order COMPLETED here.
    std::optional<EventRandomRewardState>& MutableState() { return state_; }
    bool IsUpdatingState() const { return updating_; }
    State CurrentStateAbstraction() const { return StateOf(state_); }

    platform::Observable<EventRandomRewardState> LoadState();
    platform::Observable<Reward> DrawReward();
    platform::Observable<EventRandomRewardCollectRewardResponse> ClaimReward(bool doubledForAd, bool useAdCoupon);
    platform::Observable<CreateOrderResponse> PlaceOrderForAllDailyRewards();

    // The tapped tile of the signed-in player's last successful draw; 0 when never stored.
    static std::string DrawnRewardObjectIndexKey();
    static std::int32_t DrawnRewardObjectIndex();
    static void SetDrawnRewardObjectIndex(std::int32_t index);

private:
    EventRandomRewardWS& Ws();
    template <class T>
    platform::Observable<T> Tracked(platform::Observable<T> request);

    std::optional<EventRandomRewardState> state_;
    bool updating_ = false;
};

class EventRandomRewardUtils {
public:
    // The states in which the action button has nothing to do.
    static bool IsStateWithoutActions(EventRandomRewardDataSource::State state);
    // The stored tile index as an index of a list of count entries: one outside it counts as 0.
    static std::int32_t TileIndexWithin(std::int32_t stored, std::size_t count);
    // The day's rewards in the player's own arrangement: shuffled by the player's own seeded
    // generator (the id's signed remainder by 2^31 - 1), so every opening lays them out alike, with
    // the drawn one (the first equal to baseReward, else the first) swapped onto the stored tile.
    static std::vector<Reward> CreateAdjustedRewardsList(const std::vector<Reward>& dailyRewards,
                                                         const std::optional<Reward>& baseReward,
                                                         std::int64_t userId, std::int32_t storedTileIndex);
};

}  // namespace game

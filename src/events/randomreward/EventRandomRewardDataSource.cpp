/*
 * Keeps one record of the event's state and changes it only from successful answers or through the
 * mutable accessor. Each request passes through the same wrapper, which raises the busy flag,
 * while a Do step writes the answer into the record before the subscriber sees it. The state the
 * window acts on is computed from that record at each question and not stored. The utility
 * functions at the end turn the day's rewards into a tile order that stays the same from one
 * opening to the next.
 */
#include "events/randomreward/EventRandomRewardDataSource.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

#include "foundation/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/services/Preferences.h"
#include "platform/services/Random.h"

namespace game {

const char* EventRandomRewardDataSource::StateName(State state) {
    switch (state) {
        case State::NOT_DRAWN: return "NOT_DRAWN";
        case State::REWARD_DRAWN: return "REWARD_DRAWN";
        case State::REWARD_COLLECTED: return "REWARD_COLLECTED";
        case State::ORDER_STARTED: return "ORDER_STARTED";
        case State::COMPLETED: return "COMPLETED";
    }
    return "?";
}

EventRandomRewardDataSource::State EventRandomRewardDataSource::StateOf(
    const std::optional<EventRandomRewardState>& record) {
    if (!record) return State::NOT_DRAWN;
    // Only an order with status NEW counts as open; an order with another status is treated as
    // finished once the reward is collected.
    const bool orderNew = record->orderStatus && record->orderStatus->status == StoreOrderStatus::NEW;
    if (!record->rewardCollected) {
        // An open order wins over a drawn reward, so a record with both gives ORDER_STARTED.
        if (orderNew) return State::ORDER_STARTED;
        return record->drawnReward ? State::REWARD_DRAWN : State::NOT_DRAWN;
    }
    // From here the reward is collected: no order gives REWARD_COLLECTED, a NEW one ORDER_STARTED,
    // one marked COMPLETED gives COMPLETED.
    if (!record->orderStatus) return State::REWARD_COLLECTED;
    return orderNew ? State::ORDER_STARTED : State::COMPLETED;
}

EventRandomRewardWS& EventRandomRewardDataSource::Ws() {
    if (!endpoint) endpoint = std::make_shared<EventRandomRewardWS>();
    return *endpoint;
}

template <class T>
platform::Observable<T> EventRandomRewardDataSource::Tracked(platform::Observable<T> request) {
    // The flag goes up before anything is subscribed, so a caller that drops the returned request
    // without subscribing would leave the source busy.
    updating_ = true;
    auto self = RefAs<EventRandomRewardDataSource>();
    return request.Finally([self] {
        if (self) self->updating_ = false;
    });
}

platform::Observable<EventRandomRewardState> EventRandomRewardDataSource::LoadState() {
    auto self = RefAs<EventRandomRewardDataSource>();
    return Tracked(Ws().GetRewardState().Do([self](const EventRandomRewardState& state) {
        if (!self) return;
        // Finally runs only when the request ends, after the subscriber got the answer. Clearing
        // the flag here as well lets the subscriber's handler already find the source idle.
        self->updating_ = false;
        self->state_ = state;
    }));
}

platform::Observable<Reward> EventRandomRewardDataSource::DrawReward() {
    auto self = RefAs<EventRandomRewardDataSource>();
    return Tracked(Ws().DrawReward().Do([self](const Reward& reward) {
        if (!self) return;
        self->updating_ = false;
        // The draw is written only into a loaded record; without one the reward still reaches the
        // subscriber.
        if (self->state_) self->state_->drawnReward = reward;
    }));
}

platform::Observable<EventRandomRewardCollectRewardResponse> EventRandomRewardDataSource::ClaimReward(bool doubledForAd,
                                                                                                   bool useAdCoupon) {
    auto self = RefAs<EventRandomRewardDataSource>();
    return Tracked(Ws().CollectReward(doubledForAd, useAdCoupon).Do([self](const EventRandomRewardCollectRewardResponse& answer) {
        if (!self) return;
        self->updating_ = false;
        if (!self->state_) return;
        // These fields are set before the subscriber's handler runs, which lays out the other
        // tiles from this very record.
        self->state_->rewardCollected = true;
        self->state_->dailyRewards = answer.rewards;
        self->state_->baseReward = answer.baseReward;
        if (auto& user = GameData::User()) user->UpdateAll(answer.claimInfo.updatedUser);
    }));
}

platform::Observable<CreateOrderResponse> EventRandomRewardDataSource::PlaceOrderForAllDailyRewards() {
    auto self = RefAs<EventRandomRewardDataSource>();
    return Tracked(Ws().PlaceOrderForAllDailyRewards().Do([self](const CreateOrderResponse& order) {
        if (!self) return;
        self->updating_ = false;
        if (!self->state_) return;
        // The new order is noted as NEW, which moves the state to ORDER_STARTED without another
        // load.
        self->state_->orderStatus = StoreOrderStatusResponse{order.id, StoreOrderStatus::NEW};
        self->state_->orderReward = order.reward;
    }));
}

std::string EventRandomRewardDataSource::DrawnRewardObjectIndexKey() {
    const auto& user = GameData::User();
    return "event_random_reward_last_drawn_reward_index_user_" + std::to_string(user ? user->id : 0);
}

std::int32_t EventRandomRewardDataSource::DrawnRewardObjectIndex() {
    const auto stored = platform::Engine::Current().Service<platform::Preferences>().GetInt(DrawnRewardObjectIndexKey(), 0);
    // A value that is no 32-bit index counts as none stored.
    return stored < std::numeric_limits<std::int32_t>::min() || stored > std::numeric_limits<std::int32_t>::max()
               ? 0
               : static_cast<std::int32_t>(stored);
}

void EventRandomRewardDataSource::SetDrawnRewardObjectIndex(std::int32_t index) {
    auto& preferences = platform::Engine::Current().Service<platform::Preferences>();
    preferences.SetInt(DrawnRewardObjectIndexKey(), index);
    preferences.Save();
}

// ---- EventRandomRewardUtils ----

bool EventRandomRewardUtils::IsStateWithoutActions(EventRandomRewardDataSource::State state) {
    return state == EventRandomRewardDataSource::State::NOT_DRAWN || state == EventRandomRewardDataSource::State::COMPLETED;
}

std::int32_t EventRandomRewardUtils::TileIndexWithin(std::int32_t stored, std::size_t count) {
    // The sign is tested first, since a negative number cast to size_t would become huge. A count
    // of 0 also gives 0, so callers must not index an empty list with the result.
    return stored >= 0 && static_cast<std::size_t>(stored) < count ? stored : 0;
}

std::vector<Reward> EventRandomRewardUtils::CreateAdjustedRewardsList(const std::vector<Reward>& dailyRewards,
                                                                      const std::optional<Reward>& baseReward,
                                                                      std::int64_t userId, std::int32_t storedTileIndex) {
    // An empty list has no element 0, which the swap below would touch.
    if (dailyRewards.empty()) return {};
    // The remainder lies within ±2147483646, so the cast to 32 bits loses nothing: the id
    // 2147483650 gives the seed 3.
    platform::SubtractiveRandomSource random(static_cast<std::int32_t>(userId % 2147483647));
    std::vector<std::pair<double, std::size_t>> order;
    order.reserve(dailyRewards.size());
    // Each reward gets one number, in the order of the incoming list, and is sorted by it. Numbers
    // 0.7, 0.2 and 0.5 for A, B and C give B, C, A. The result repeats only if the incoming order
    // does too.
    for (std::size_t i = 0; i < dailyRewards.size(); ++i) order.emplace_back(random.NextDouble(), i);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Reward> list;
    list.reserve(order.size());
    for (const auto& [number, index] : order) list.push_back(dailyRewards[index]);
    std::size_t drawn = 0;
    if (baseReward) {
        const auto found = std::find(list.begin(), list.end(), *baseReward);
        if (found != list.end()) drawn = static_cast<std::size_t>(found - list.begin());
    }
    // With the list B, C, A, the base reward A at index 2 and the stored tile 0, the swap gives A,
    // C, B. The drawn reward thus lies on the tile the player tapped.
    std::swap(list[drawn], list[static_cast<std::size_t>(TileIndexWithin(storedTileIndex, list.size()))]);
    return list;
}

}  // namespace game

/*
 * Gives views one way into the quest pass data source without holding it themselves. Each Follow
 * function looks the source up once, subscribes and binds the subscription to the owner component.
 * With no source at that moment it returns without subscribing and doesn't try again later. The
 * remaining functions turn a state or a translation into what the badges and labels show.
 */
#include "questpass/window/QuestPassStateFeed.h"

#include "foundation/i18n/I18n.h"
#include "platform/services/NumberFormat.h"

namespace game::QuestPassStateFeed {

QuestPassDataSource* Source() {
    return QuestPassDataSource::instanceExists() ? QuestPassDataSource::instance() : nullptr;
}

// The returned pointer owns nothing: read it straight away rather than keeping it past the next
// publication.
const QuestPassState* Latest() {
    auto* source = Source();
    if (!source) return nullptr;
    return source->LastPublishedState().get();
}

void Follow(platform::Component& owner, std::function<void(const QuestPassState&)> onState) {
    auto* source = Source();
    if (!source) return;
    // A publication may carry an empty state; it is dropped here, so callbacks can take a
    // reference and need no null check.
    source->DataChangedObservable()
        .Subscribe([onState = std::move(onState)](const QuestPassDataSource::State& state) {
            if (state) onState(*state);
        })
        .AddTo(owner);
}

void FollowRefreshing(platform::Component& owner, std::function<void(bool)> onRefreshing) {
    auto* source = Source();
    if (!source) return;
    source->IsRefreshingData().Subscribe(std::move(onRefreshing)).AddTo(owner);
}

bool IsRefreshing() {
    auto* source = Source();
    return source && source->IsRefreshingData().Value();
}

void FollowRewardCollected(platform::Component& owner, std::function<void(const RewardCollectData&)> onCollected) {
    auto* source = Source();
    if (!source) return;
    source->OnRewardCollectedEvent().Subscribe(std::move(onCollected)).AddTo(owner);
}

void FollowQuestsReset(platform::Component& owner, std::function<void()> onReset) {
    auto* source = Source();
    if (!source) return;
    source->OnQuestsReset().Subscribe([onReset = std::move(onReset)](platform::Unit) { onReset(); }).AddTo(owner);
}

void FollowRequestFailed(platform::Component& owner, std::function<void(std::exception_ptr)> onFailed) {
    auto* source = Source();
    if (!source) return;
    source->OnRequestFailed().Subscribe(std::move(onFailed)).AddTo(owner);
}

// 9 gives "9" and 10 gives "9+". A count of 0 still gives "0", so hiding an empty badge is up to
// the caller.
std::string BadgeText(std::int64_t count) { return count >= 10 ? "9+" : platform::FormatNumber(count, "#0"); }

std::int64_t WaitingItems(const QuestPassState& state) {
    return static_cast<std::int64_t>(state.AvailableCollectibleRewardsCount()) +
           static_cast<std::int64_t>(state.AvailableCollectibleQuestsCount());
}

std::string FormatKey(const std::string& key, const std::string& value) {
    auto text = I18n::Get(key);
    // The search resumes after the inserted value, so a value that itself contains "{0}" can't
    // loop forever. With "{0}/{0}" and "12", the first hit at 0 gives "12/{0}", the search goes on
    // from 2, finds the next at 3 and ends with "12/12".
    for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

}  // namespace game::QuestPassStateFeed

// What the quest pass's views read of the data source: the published states, the in-flight flag and
// the two events, each followed for as long as the view lives, and the counts shown on badges. The
// views never change the state: they call the data source and redraw from the next publication.
// Without a data source in the scene nothing is ever published. Main thread only.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/rx/Unit.h"
#include "questpass/data/QuestPassDataSource.h"

namespace game::QuestPassStateFeed {

// The data source of the scene, or none.
QuestPassDataSource* Source();
// The state last published, or none.
const QuestPassState* Latest();
// The last published state at once when there is one, then every publication, while owner lives.
void Follow(platform::Component& owner, std::function<void(const QuestPassState&)> onState);
// The in-flight flag at once and on every change, while owner lives.
void FollowRefreshing(platform::Component& owner, std::function<void(bool)> onRefreshing);
bool IsRefreshing();
void FollowRewardCollected(platform::Component& owner, std::function<void(const RewardCollectData&)> onCollected);
void FollowQuestsReset(platform::Component& owner, std::function<void()> onReset);
void FollowRequestFailed(platform::Component& owner, std::function<void(std::exception_ptr)> onFailed);

// Badge texts: the count formatted "#0" below 10 and "9+" from 10 on.
std::string BadgeText(std::int64_t count);
// Level rewards and quests waiting for the player, as the lobby's badge counts them.
std::int64_t WaitingItems(const QuestPassState& state);
// The translation of key with every "{0}" replaced by the value.
std::string FormatKey(const std::string& key, const std::string& value);

}  // namespace game::QuestPassStateFeed

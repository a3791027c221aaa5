// The game tutorial's completion reward: asks what is on offer, claims it and presents the answer.
// A normal completion shows the dimming loading screen during the claim, then the rewards window
// titled "TUTORIAL_FINISH_MESSAGE" (when something was granted), merges the server's player, and
// shows the level-up effect when the claim raised the level; a skip claims without any of that and
// only merges. A refusal for good of either call ends the tutorial as an answer without a reward
// would, so the player is never left under the loading screen. A scene component; main thread.
#pragma once

#include <optional>

#include "foundation/model/User.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Canvas.h"
#include "ui/levelup/LevelUpEffect.h"

namespace game {

class GameTutorialRewardController : public platform::Component {
public:
    // Editor value.
    platform::Template<LevelUpEffect> levelUpEffect;

    // Normal completion: query, then the claim unless one is running.
    void CheckRewardAvaibality();
    // Skip: query, then the claim at once.
    void CheckRewardAvaibalityInstant();
    // The presentation of a normal completion for a claim answer (none: the claim failed for good).
    platform::Routine ShowRewardCollectionEffects(std::optional<CollectRewardResponse> answer);
    void AssignRewardCanvas(const platform::Ref<platform::Canvas>& canvas) { _menuCanvas = canvas; }
    // Merges the pending player record into the current player once; nothing when none is pending.
    void TryToUpdateUserData();

    platform::Observable<platform::Unit> OnTutorialRewardReedemed() const { return _onReedemed.AsObservable(); }
    platform::Observable<platform::Unit> OnInstantTutorialRewardReedemed() const {
        return _onInstantReedemed.AsObservable();
    }

protected:
    // The skip's end: merges the answer's player (none: nothing to merge), forgets the tutorial, hides
    // the skip button at once and fires the instant stream.
    void FinishInstant(const std::optional<CollectRewardResponse>& answer);

private:
    void TryToCollectReward();
    void TryToCollectRewardInstant();

    platform::Ref<platform::Canvas> _menuCanvas;
    std::optional<User> _pendingUserUpdate;
    platform::Signal _onReedemed;
    platform::Signal _onInstantReedemed;
};

}  // namespace game

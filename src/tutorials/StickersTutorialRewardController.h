// The stickers tutorial's completion reward, which the server grants with the prepared pack's
// opening: the claim answer is kept when the results arrive and presented as the game tutorial
// presents its own (the rewards window titled "TUTORIAL_FINISH_MESSAGE" when something was granted,
// the merge of the server's player, the level-up effect on the album's canvas when the claim raised
// the level); a skip only merges. A scene component; main thread.
#pragma once

#include <optional>

#include "tutorials/GameTutorialRewardController.h"

namespace game {

class StickersTutorialRewardController : public GameTutorialRewardController {
public:
    void AssignRewardResult(const CollectRewardResponse& answer) { _claim = answer; }
    void AssignStickersSceneCanvas(const platform::Ref<platform::Canvas>& canvas) { AssignRewardCanvas(canvas); }
    // Presents the kept claim answer (an answer without one presents nothing but still ends).
    void ReedemReward() { StartRoutine(ShowRewardCollectionEffects(_claim)); }
    // The skip: merges the kept answer's player and ends at once.
    void ReedemRewardInstant() { FinishInstant(_claim); }
    const std::optional<CollectRewardResponse>& Claim() const { return _claim; }

private:
    std::optional<CollectRewardResponse> _claim;
};

}  // namespace game

/*
 * Wraps two REST calls in observables that hold a flag up while they run. The flags and the
 * refusal sit in one engine service reached through current(), so the managers of different scenes
 * all read the same state.
 */
#include "tutorials/StickersTutorialDataSource.h"

#include "foundation/GameData.h"
#include "platform/engine/Engine.h"
#include "server/rest/RestClient.h"

namespace game {

StickersTutorialDataSource& StickersTutorialDataSource::current() {
    return platform::Engine::Current().Service<StickersTutorialDataSource>();
}

bool StickersTutorialDataSource::collectingInitialData() { return current()._collectingInitialData; }
bool StickersTutorialDataSource::collectingResultData() { return current()._collectingResultData; }
bool StickersTutorialDataSource::refused() { return current()._refused; }
// The flag is only raised here and never lowered, which makes a refusal final for the life of the
// service.
void StickersTutorialDataSource::SetRefused() { current()._refused = true; }

platform::Observable<StickersTutorialAvailableResponse> StickersTutorialDataSource::GetStickersTutorialAvaiabilityAndReward() {
    // Building the observable sends nothing and raises no flag; both happen on subscription.
    return platform::Observable<StickersTutorialAvailableResponse>::Defer(
               [] { return RestClient::StickersTutorialWS().GetTutorialAvaiability(); })
        .WhileRunning([] { current()._collectingInitialData = true; }, [] { current()._collectingInitialData = false; });
}

platform::Observable<StickersTutorialResultsResponse>
StickersTutorialDataSource::CollectStickersTutorialRewardAndPackOpeningResult() {
    return platform::Observable<StickersTutorialResultsResponse>::Defer(
               [] { return RestClient::StickersTutorialWS().CollectTutorialResults(); })
        .Do([](const StickersTutorialResultsResponse& answer) {
            // An answer without a level update leaves the previously stored one in place, and
            // without a user the update is not stored.
            if (answer.claimRewardResponse.levelUpdate)
                if (const auto& user = GameData::User()) user->LastLevelUpReward = answer.claimRewardResponse.levelUpdate;
        })
        .WhileRunning([] { current()._collectingResultData = true; }, [] { current()._collectingResultData = false; });
}

}  // namespace game

/*
 * Answers a spin report on the spot with an invented response and sends no request. The handler
 * runs before SendResult returns, so a caller must be ready for the answer by then.
 */
#include "slots/engine/results/EditorDebuggingSlotResultsHandler.h"

#include "foundation/GameData.h"
#include "foundation/json/JsonRecord.h"

namespace game {

SlotSpinResponse EditorDebuggingSlotResultsHandler::MakeAnswer(const SlotFullResult& result) {
    const auto& current = GameData::User();
    // Without a user or a profile the balance starts from 0.
    const std::int64_t coins = current && current->profile ? current->profile->coins.Value() : 0;
    SlotSpinResponse answer;
    auto& user = answer.userResponse;
    user.id = current ? current->id : 0;
    user.profile.emplace();
    user.profile->id = user.id;
    user.profile->level.SetValue(999);
    // Adds the win to the balance GameData holds now: 500 coins and a win of 120 give 620.
    user.profile->coins.SetValue(CheckedAdd(coins, result.WonCoins));
    user.misc.emplace();
    user.gameSettings.emplace();
    user.notificationSettings.emplace();
    user.ClubMemberRole.emplace();
    // Fixed figures, independent of the coins computed above.
    answer.safe = OpaqueJson(Json{{"balance", 1'000'000},
                                  {"limits", {{"coinsMaximum", 2'000'000}, {"coinsMinimum", 100'000}}},
                                  {"product", nullptr}});
    return answer;
}

void EditorDebuggingSlotResultsHandler::SendResult(platform::Component&, const SlotFullResult& result,
                                                   AnswerHandler updatedUserOnCompleted) {
    if (updatedUserOnCompleted) updatedUserOnCompleted(MakeAnswer(result));
}

}  // namespace game

#include "slots/engine/results/DefaultSlotResultsHandler.h"

#include <memory>
#include <string>
#include <utility>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/rx/Disposable.h"
#include "platform/services/Log.h"
#include "server/rest/RestClient.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/NavigationManager.h"

namespace game {
namespace {

std::int32_t Count(std::size_t n) { return static_cast<std::int32_t>(n); }

}  // namespace

SlotSpinPayload DefaultSlotResultsHandler::CreatePayload(const SlotFullResult& result) {
    const std::int64_t spinTime = AbsoluteTime::GetUTCTimeMillis();
    std::int32_t lineHits = 0;
    std::int32_t hitsWithWild = 0;
    for (const auto& round : result.RoundResult) {
        if (!round) continue;
        lineHits += Count(round->LineHitResults.size());
        for (const auto& hit : round->LineHitResults)
            if (hit.HitWithWild) ++hitsWithWild;
    }
    SlotSpinPayload payload;
    const auto& slot = GameData::CurrentSlot();
    payload.sid = slot ? slot->id : 0;
    payload.b = result.Bet;
    payload.bpc = result.PurchasedBonusGame ? result.GamePrice : 0;
    payload.wc = result.WonCoins;
    payload.st = spinTime;
    payload.h = "";
    payload.mb = result.CurrentMaxPossibleBet;
    payload.s = {lineHits, result.BigWinIndex, hitsWithWild};
    return payload;
}

void DefaultSlotResultsHandler::SendResult(platform::Component& sender, const SlotFullResult& result,
                                           AnswerHandler updatedUserOnCompleted) {
    platform::Log::Info("<color=green>RESULT WON: " + std::to_string(result.WonCoins) +
                        ", RESULT BET: " + std::to_string(result.Bet) +
                        ", FREE SPINS: " + (result.HasFreeSpins ? "True" : "False") + "</color>");
    platform::Observable<SlotSpinResponse> report;
    try {
        report = RestClient::Jackpot().SlotSpin(CreatePayload(result));
    } catch (...) {
        // A cipher or key failure comes before any request; the player is told like any failure.
        ShowReportFailedDialog(std::current_exception());
        return;
    }
    // Ended as soon as the answer or the failure is in, so a machine that spins for hours does not
    // collect finished subscriptions; closing the machine ends it earlier and drops the answer.
    auto subscription = std::make_shared<platform::Disposable>();
    *subscription = report.Subscribe(
        [subscription, handler = std::move(updatedUserOnCompleted)](const SlotSpinResponse& answer) {
            auto keep = subscription;
            if (handler) handler(answer);
            keep->Dispose();
        },
        [subscription](std::exception_ptr error) {
            auto keep = subscription;
            ShowReportFailedDialog(error);
            keep->Dispose();
        });
    subscription->AddTo(sender);
}

void DefaultSlotResultsHandler::ShowReportFailedDialog(std::exception_ptr error) {
    platform::Log::Error("The spin report failed: " + platform::Log::Describe(error));
    // The machine keeps waiting for the answer until the lobby replaces it, so every way out of the
    // dialog leads there, and only once.
    auto toLobby = [gone = std::make_shared<bool>(false)] {
        if (std::exchange(*gone, true)) return;
        LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN,
                                                [] { NavigationManager::LoadSceneOrFail(LobbySceneName); });
    };
    DialogBuilder(I18n::Get("INFORMATION"), I18n::Get("ERROR_OCCURRED"), true).Simple(toLobby).OnDismissed(toLobby).Show();
}

}  // namespace game

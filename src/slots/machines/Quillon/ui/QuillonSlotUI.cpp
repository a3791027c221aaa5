/*
 * Presents a finished round as one coroutine whose steps wait for each other: reels, line hits,
 * then for a jackpot its line and overlay. The UI can be destroyed during a wait, so the coroutine
 * checks a reference to itself before it touches members again. The shop window is opened apart
 * from the round and gets its address from the configuration.
 */
#include "slots/machines/Quillon/ui/QuillonSlotUI.h"

#include <array>

#include "platform/engine/GameObject.h"
#include "slots/machines/Quillon/QuillonConfiguration.h"
#include "slots/machines/Quillon/QuillonRoundResult.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {
namespace {

constexpr std::array<std::int32_t, QuillonConfiguration::Reels> kJackpotLine{1, 1, 1, 1, 1, 1};

}  // namespace

KVSlotLinesHitResult QuillonSlotUI::JackpotLineHit() {
    std::vector<SlotPosition> positions;
    for (std::int32_t reel = 0; reel < QuillonConfiguration::Reels; ++reel)
        positions.emplace_back(reel, QuillonConfiguration::JackpotRow);
    return KVSlotLinesHitResult(0, kJackpotLine, QuillonConfiguration::Reels, std::move(positions), 0, nullptr, 0);
}

void QuillonSlotUI::Awake() {
    BaseSlotUI::Awake();
    // The stop sequence is given this UI only after the base class has woken.
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void QuillonSlotUI::Start() {
    BaseSlotUI::Start();
    if (quillonStoreButton)
        quillonStoreButton->onClick().Subscribe([this](platform::Unit) { OpenShopWindow(); }).AddTo(*this);
}

platform::Ref<QuillonShopWindow> QuillonSlotUI::OpenShopWindow() {
    auto* spawner = WindowsSpawner::instance();
    if (spawner == nullptr || !quillonShopWindow) return {};
    auto window = spawner->OpenWindow(quillonShopWindow);
    // The address is set on the opened instance, not on the template; another kind of
    // configuration leaves it unset.
    if (const auto* config = dynamic_cast<const QuillonConfiguration*>(Configuration()); window && config)
        window->shopAddress = config->ShopAddress();
    return window;
}

platform::Routine QuillonSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                               std::int64_t freeSpinsCount) {
    const auto self = RefAs<QuillonSlotUI>();
    // This plain pointer stays valid over the waits because the coroutine holds the round by value
    // as a shared pointer.
    const auto* presented = dynamic_cast<const QuillonRoundResult*>(round.get());
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (reelsAnimationController) co_await reelsAnimationController->ShowReelsAnimation(round->FirstDraw, std::nullopt);
    if (!self) co_return;
    TakeDisplayedSymbolsFromReels();
    co_await ShowLineHits(round->LineHitResults);
    if (!self || presented == nullptr || (!presented->IsJackpot && !presented->IsMiniJackpot)) co_return;
    std::vector<KVSlotLinesHitResult> jackpotLine;
    jackpotLine.push_back(JackpotLineHit());
    co_await ShowLineHits(std::move(jackpotLine));
    if (!self) co_return;
    // The jackpot's overlay goes first should both flags be set.
    const auto& overlay = presented->IsJackpot ? jackpotEffect : miniJackpotEffect;
    const auto container = EffectsContainer();
    if (!overlay) co_return;
    _overlay = overlay.Instantiate(container ? container->gameObject().ref() : gameObject().ref());
    if (!_overlay) co_return;
    LockAcceleration();
    // The condition holds its own copy of the reference and nothing follows the wait, so no
    // further check of the UI is needed.
    platform::WaitUntil gone{[overlay = _overlay] { return !overlay; }};
    co_await gone;
}

}  // namespace game

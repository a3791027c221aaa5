/*
 * Presents a finished round step by step as coroutines, without changing its result. When the
 * round has multipliers to show, souls fly from the skulls and reveal them on overlays before the
 * reels stop; once the symbols have landed, their own badges take over and the overlays go.
 * Overlays are placed by reel and row, while badges are matched by instance serial, so both read
 * the same round data by different keys. Hits follow one after another, and the switch of reels
 * for free spins comes last.
 */
#include "slots/machines/DadedeDurevidu/ui/DadedeDureviduSlotUI.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Random.h"
#include "platform/tween/WaitForTween.h"
#include "slots/machines/DadedeDurevidu/DadedeDureviduSlotController.h"

namespace game {

void DadedeDureviduSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void DadedeDureviduSlotUI::UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }

// Starts every skull at once and then waits a single time. The wait is the length reported by the
// last skull present, which fits skulls built with the same clips; without skulls the routine ends
// at once.
platform::Routine DadedeDureviduSlotUI::DoSkullAnimation(bool open) {
    float wait = 0;
    for (const auto& skull : skulls)
        if (skull) wait = open ? skull->ShowSkullOpenAnim() : skull->ShowSkullCloseAnim();
    if (wait > 0) co_await platform::WaitSeconds{wait};
}

// Returns an empty reference when there is no layer or the template yields nothing, so callers
// must test it.
platform::Ref<SlotDadedeDureviduSymbolMultiplier> DadedeDureviduSlotUI::SpawnSymbolMultiplierOverlayOnScreen(std::int32_t reel,
                                                                                                           std::int32_t row) {
    if (!symbolsMultipliersOverlayContainer) return {};
    auto badge = symbolMultiplierOverlayTemplate.Instantiate(symbolsMultipliersOverlayContainer->gameObject().ref());
    if (!badge) return {};
    // Hidden until its soul arrives, otherwise the number would be given away early.
    badge->gameObject().SetActive(false);
    if (auto rect = badge->RectTransform()) {
        const auto size = SymbolSize();
        // With pivot and anchors at the top left, the offset is whole cells and rows count
        // downwards: at 200 by 150, reel 2 and row 1 land at (400, -150).
        rect->SetPivot({0, 1});
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetAnchoredPosition({size.x * static_cast<float>(reel), -size.y * static_cast<float>(row)});
        rect->SetSizeDelta(size);
    }
    return badge;
}

// The round is held by reference across every wait, so the caller must keep it alive until this
// routine ends.
platform::Routine DadedeDureviduSlotUI::ShowMultipliersOnMachineScreen(const DadedeDureviduRoundResult& round) {
    co_await DoSkullAnimation(true);
    _flights.clear();
    // A copy, because the loop removes each cell it has used and the round is const.
    auto remaining = round.MultipliedSymbolsInfo.MultipliedSymbolsPositions;
    // Taken before the loop, since remaining shrinks with each pass.
    const auto count = remaining.size();
    auto& random = platform::Engine::Current().Service<platform::Random>();
    const auto size = SymbolSize();
    double lastFlight = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The souls fly to their cells in random order.
        const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(remaining.size())));
        // Copied before the erase, which would invalidate a reference into the list.
        const SlotPosition cell = remaining[index];
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(index));
        auto overlay = SpawnSymbolMultiplierOverlayOnScreen(cell.first, cell.second);
        const auto& instance =
            round.FirstDraw[static_cast<std::size_t>(cell.first)][static_cast<std::size_t>(cell.second)];
        // Looked up by serial, since the random order breaks any link between i and the stored
        // lists.
        const auto multiplier = round.MultipliedSymbolsInfo.MultiplierOf(instance.Serial()).value_or(1);
        if (!skulls.empty()) {
            // Skulls take turns: with three of them, souls 0 to 4 leave from skulls 0, 1, 2, 0, 1.
            const auto skullIndex = i % skulls.size();
            _flights.push_back({skullIndex, cell});
            platform::Vector3 target{};
            if (overlay && overlay->RectTransform()) {
                // The cell's centre: half a symbol right of and below the overlay's top-left pivot.
                target = overlay->RectTransform()->position();
                target.x += size.x / 2;
                target.y -= size.y / 2;
            }
            if (const auto& skull = skulls[skullIndex]) {
                auto flight = skull->ShowSoulMoveAnimation(target, soulMoveAnimationDuration, soulShowAnimationDuration,
                                                           soulDestroyAnimationDuration);
                // Overwritten on each launch, so after the loop it holds the length of the latest
                // flight started.
                lastFlight = flight.Duration();
                const float fade = multiplierShowAnimationDuration;
                // The callback runs after this pass of the loop is over, so it holds its own
                // copies of the overlay, the number and the fade time.
                flight.OnComplete([overlay, multiplier, fade] {
                    if (overlay) overlay->ShowMultiplierWithAnimation(multiplier, fade);
                });
            }
        } else if (overlay) {
            // With no skulls there is no flight to wait for, so the number appears directly.
            overlay->ShowMultiplier(multiplier);
        }
        // Spaces the launches without waiting for a soul to land, so flights can overlap.
        co_await platform::WaitSeconds{soulShowAnimationDuration + SoulInterval};
    }
    // Covers the last flight and the fade that follows it, so the skulls do not close over a badge
    // still appearing.
    co_await platform::WaitSeconds{lastFlight + multiplierShowAnimationDuration};
    co_await DoSkullAnimation(false);
}

// Goes through the views and not the stored positions, so a badge follows its symbol instance
// wherever the view sits in the grid.
void DadedeDureviduSlotUI::ShowMultipliersOnSymbols(const MultipliedSymbolsData& multipliers, const SymbolViewsGrid& views) {
    for (const auto& reel : views)
        for (const auto& view : reel) {
            const auto* withBadge = dynamic_cast<SlotDadedeDureviduSymbolWithMultiplierView*>(view.get());
            if (withBadge == nullptr || !withBadge->Multiplier() || withBadge->SymbolInstance().IsEmpty()) continue;
            if (const auto multiplier = multipliers.MultiplierOf(withBadge->SymbolInstance().Serial()))
                withBadge->Multiplier()->ShowMultiplier(*multiplier);
        }
}

// The shared pointer is taken by value, so the coroutine itself keeps the round alive for the
// routines it awaits by reference.
platform::Routine DadedeDureviduSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                                      std::int64_t freeSpinsCount) {
    auto* controller = dynamic_cast<DadedeDureviduSlotController*>(SlotController());
    const auto* presented = dynamic_cast<const DadedeDureviduRoundResult*>(round.get());
    // Another controller or result type still gets the common presentation, without multipliers.
    if (controller == nullptr || presented == nullptr) {
        co_await PresentPlainRound(round, freeSpinsCount, reelsAnimationController.get(), true);
        co_return;
    }
    const bool showsMultipliers =
        presented->IsFeatureHit || (freeSpinsCount > 0 && presented->HasMultipliedSymbolsInfo);
    // The current spin is already taken off: a count of 5 is announced as 4.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (showsMultipliers) co_await ShowMultipliersOnMachineScreen(*presented);
    if (reelsAnimationController) co_await reelsAnimationController->ShowReelsAnimation(presented->FirstDraw, std::nullopt);
    // Must come after the reels have stopped and before the badges, which are set on the
    // DisplayedSymbols refreshed here.
    UpdateVisibleSymbols();
    if (showsMultipliers) {
        // Badges go on before the overlays are destroyed, so the numbers stay visible through the
        // change.
        ShowMultipliersOnSymbols(presented->MultipliedSymbolsInfo, DisplayedSymbols);
        if (symbolsMultipliersOverlayContainer) {
            auto& container = symbolsMultipliersOverlayContainer->gameObject();
            // Going from the last child to the first keeps the remaining indices valid if a child
            // leaves at once, and testing i > 0 before using i - 1 avoids unsigned wrap-around.
            for (std::size_t i = container.childCount(); i > 0; --i) platform::GameObject::Destroy(container.GetChild(i - 1));
        }
    }
    co_await ShowLineHits(presented->LineHitResults);
    co_await ShowScatterSymbolHits(presented->ScatterHitResults, SlotSymbol::KVPayoutType::COINS);
    co_await ShowScatterFreeSpinHits(presented->ScatterHitResults);
    // Left to the end so that this round's symbols and hits are fully shown before the reels
    // change provider.
    SwitchReelsForFreeSpins(*presented, freeSpinsCount, controller->BonusGameSymbolsProvider(), controller->SymbolsProvider());
}

}  // namespace game

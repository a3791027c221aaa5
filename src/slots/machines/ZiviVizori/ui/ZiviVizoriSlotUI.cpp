/*
 * Presents a round as one coroutine chain in which each step is awaited before the next begins, so
 * copies move, reels stop, new copies appear and hits show in a fixed order. The round's sticky
 * grid drives both copy steps: its indexes select reel and row, and symbol serials tie a wild to
 * the copy made for it earlier. Cell positions are measured once in Start and serve as glide
 * targets. A switch between base and bonus look comes last, after the hits of the round that
 * causes it.
 */
#include "slots/machines/ZiviVizori/ui/ZiviVizoriSlotUI.h"

#include <cstdint>
#include <unordered_map>

#include "foundation/sound/SoundController.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"
#include "slots/machines/ZiviVizori/ZiviVizoriRoundResult.h"
#include "slots/machines/ZiviVizori/ui/ZiviVizoriWildSymbolView.h"

namespace game {

using platform::Ref;
using platform::Routine;
using platform::Tween;

void ZiviVizoriSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
    _stickyReels = StickyReel::FromReels(Reels(), "ZiviVizori");
}

void ZiviVizoriSlotUI::Start() {
    BaseSlotUI::Start();
    CreateReelSymbolsPositionsMatrix();
}

void ZiviVizoriSlotUI::CreateReelSymbolsPositionsMatrix() {
    // Cleared first, so another call rebuilds the table instead of appending to it. Without a
    // configuration it stays empty, and MoveStickySymbols then binds copies without gliding them.
    _reelSymbolPositions.clear();
    const auto* config = Configuration();
    if (config == nullptr || config->ReelsSizes().empty()) return;
    const auto rows = config->ReelsSizes().front();
    const auto symbol = SymbolSize();
    for (const auto& reel : Reels()) {
        auto& column = _reelSymbolPositions.emplace_back();
        // A null reel keeps its empty column, so the column indexes still match the indexes of
        // Reels().
        if (!reel) continue;
        auto& rect = reel->rectTransform();
        const auto area = rect.rect();
        for (std::int32_t y = 0; y < rows; ++y) {
            // Rows count downwards from the top edge of the reel. With 100 x 100 symbols and an
            // area of x -50, y -150 and height 300, row 0 lies at local (0, 150) and row 1 at (0,
            // 50), before the conversion to world space.
            const auto world = rect.TransformPoint(
                {area.x + symbol.x / 2, area.y + area.height - symbol.y * static_cast<float>(y), 0});
            column.push_back({world.x, world.y});
        }
    }
}

void ZiviVizoriSlotUI::UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }

Routine ZiviVizoriSlotUI::MoveStickySymbols(const StickyGrid* grid) {
    if (grid == nullptr) co_return;
    // Every copy is unbound before any is bound again, so a wild can move into a cell that another
    // wild is just leaving.
    std::unordered_map<std::uint64_t, Ref<KVSlotSymbolView>> copies;
    for (const auto& reel : _stickyReels) {
        if (!reel) continue;
        for (std::int32_t row = 0; row < reel->RowCount(); ++row)
            if (reel->HasStickySymbolAt(row)) {
                auto copy = reel->UnsetSymbolSticky(row);
                copies[copy->SymbolInstance().Serial()] = copy;
            }
    }
    std::vector<Tween> moves;
    for (std::size_t x = 0; x < grid->size() && x < _stickyReels.size(); ++x) {
        const auto& cells = (*grid)[x];
        for (std::size_t y = 0; y < cells.size(); ++y) {
            if (!cells[y]) continue;
            // A wild without a copy has landed in this round. It is passed over here because its
            // reel has not stopped on it yet.
            const auto found = copies.find(cells[y]->SymbolInstance().Serial());
            if (found == copies.end()) continue;
            auto copy = found->second;
            // Taken out of the map, so one copy is bound to at most one cell.
            copies.erase(found);
            // A hit pulse that ends in this very frame may still hold the copy above the reels: it ends now.
            platform::Tweens::Kill(*copy, true);
            if (const auto& overlay = _stickyReels[x]->reelsOverlay;
                overlay && copy->gameObject().parent() != overlay->gameObject().ref()) {
                auto& rect = copy->rectTransform();
                // The world position is read before the parent changes and written back
                // afterwards, so the glide starts where the copy was seen.
                const auto place = rect.position();
                copy->gameObject().SetParent(overlay->gameObject().ref());
                rect.SetPosition(place);
            }
            if (x < _reelSymbolPositions.size() && y < _reelSymbolPositions[x].size()) {
                auto& rect = copy->rectTransform();
                const auto cell = _reelSymbolPositions[x][y];
                // The tween is only collected here, not awaited, which lets all copies travel at
                // the same time. Depth stays as it was.
                moves.push_back(platform::MoveTo(rect, {cell.x, cell.y, rect.position().z}, StickyMoveDuration));
            }
            // Bound before the glide ends, so UpdateStickySymbols later finds the row taken and
            // makes no second copy.
            _stickyReels[x]->BindStickySymbol(copy, static_cast<std::int32_t>(y));
        }
    }
    if (!moves.empty()) SoundsExtensions::PlaySound(symbolMoveSound);
    // The glides overlap, so awaiting them in turn takes as long as the longest: three copies need
    // 0.8 s, not 2.4 s.
    for (const auto& move : moves) {
        auto moved = platform::WaitForTween(move);
        co_await moved;
    }
}

Routine ZiviVizoriSlotUI::UpdateStickySymbols(const StickyGrid* grid) {
    if (grid == nullptr) co_return;
    for (std::size_t x = 0; x < grid->size() && x < _stickyReels.size(); ++x) {
        const auto& cells = (*grid)[x];
        for (std::size_t y = 0; y < cells.size(); ++y) {
            const auto row = static_cast<std::int32_t>(y);
            auto reel = _stickyReels[x];
            // Rows that already hold a copy are skipped, so a repeated call with the same grid
            // adds nothing.
            if (!cells[y] || !reel || reel->HasStickySymbolAt(row)) continue;
            auto copy = reel->SetSymbolSticky(row);
            if (auto* wild = dynamic_cast<ZiviVizoriWildSymbolView*>(copy.get())) {
                // Awaited inside the loop, which makes the badges grow in sequence: two wilds with
                // multipliers 2 and 3 take 0.3 s each. A multiplier of 1 causes no such wait.
                auto grown = platform::WaitForTween(wild->UpdateMultiplier(cells[y]->Multiplier()));
                co_await grown;
            }
        }
    }
}

void ZiviVizoriSlotUI::UnsetStickySymbols() {
    for (const auto& reel : _stickyReels)
        if (reel) reel->UnsetAllSymbolsSticky();
}

Routine ZiviVizoriSlotUI::ChangeBonusGameUIState(bool isBonusGame) {
    LockAcceleration();
    if (slotMachineCanvasGroup) {
        auto hidden = platform::WaitForTween(platform::FadeTo(*slotMachineCanvasGroup, 0, MachineFadeDuration));
        co_await hidden;
    }
    if (backgroundTransition)
        co_await backgroundTransition->StartBonusGameTransition(isBonusGame, backgroundTransitionAnimationDuration);
    // Swapped between the two fades, while the canvas group is at alpha 0, so the change of frame
    // picture is not seen.
    if (slotMachineFrameImage) slotMachineFrameImage->SetSprite(isBonusGame ? slotFameBonus : slotFrameNormal);
    if (slotMachineCanvasGroup) {
        auto shown = platform::WaitForTween(platform::FadeTo(*slotMachineCanvasGroup, 1, MachineFadeDuration));
        co_await shown;
    }
}

// The round is held by value, which keeps the grid pointer taken from it valid across every
// suspension below. A freeSpinsCount of 0 means a paid round; otherwise it includes the spin being
// shown.
Routine ZiviVizoriSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                        std::int64_t freeSpinsCount) {
    const auto* zivi = dynamic_cast<const ZiviVizoriRoundResult*>(round.get());
    // A round of another type gives no grid, and both copy steps then return at once.
    const StickyGrid* grid = zivi != nullptr ? zivi->StickyWildsMatrix() : nullptr;
    co_await MoveStickySymbols(grid);

    // The running spin is already used up: a count of 5 reports 4, and the last spin reports 0.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (reelsAnimationController) {
        reelsAnimationController->ChangeDrawEffectsEnabledState(freeSpinsCount == 0);
        co_await reelsAnimationController->ShowReelsAnimation(round->FirstDraw, std::nullopt);
    }
    // A paid round skips this, since the wilds that start the bonus are copied only after the
    // switch to the bonus look.
    if (freeSpinsCount > 0) co_await UpdateStickySymbols(grid);
    // Follows the copying, so the displayed symbols include the new copies before the hits are
    // shown.
    UpdateVisibleSymbols();
    co_await ShowLineHits(round->LineHitResults);
    co_await ShowScatterFreeSpinHits(round->ScatterHitResults);

    const bool wonFreeSpins = round->WonFreeSpins() > 0;
    // Free spins won on the last one keep the bonus running, so its copies, strips and music stay.
    if (freeSpinsCount == 1 && !wonFreeSpins) {
        UnsetStickySymbols();
        if (auto* controller = SlotController()) OverrideSymbolsProviderForAllReels(controller->SymbolsProvider());
        if (SoundController::instanceExists()) SoundController::ChangeBackgroundMusicToSceneDefault();
        co_await ChangeBonusGameUIState(false);
    }
    // Only a paid round enters the bonus look; a win during free spins finds it in place.
    if (freeSpinsCount == 0 && wonFreeSpins) {
        if (bonusGameSymbolsProvider) OverrideSymbolsProviderForAllReels(bonusGameSymbolsProvider);
        if (bonusGameBackground && SoundController::instanceExists())
            SoundController::ChangeBackgroundMusic(bonusGameBackground);
        co_await ChangeBonusGameUIState(true);
        co_await UpdateStickySymbols(grid);
    }
}

}  // namespace game

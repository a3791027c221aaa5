/*
 * Turns a finished round result into a timed sequence of coroutines: nothing is decided here, the
 * passes, hits and wild cells all come from the result. RoundSimulationResultAnimation is the
 * spine; it plays the passes in order, then the scatter hits, then the start or end of free spins.
 * The wild views are kept beside the reels in two members, one for the fixed wild and one list
 * pairing each extra wild with its cell, and that list is how hits find their views. Routines hold
 * references into the result, which the shared pointer in the outer coroutine keeps alive.
 */
#include "slots/machines/RaduvOzud/ui/RaduvOzudSlotUI.h"

#include <algorithm>

#include "foundation/extensions/RectTransformExtensions.h"
#include "foundation/sound/SoundController.h"
#include "platform/engine/Engine.h"
#include "slots/machines/common/CascadeViews.h"
#include "platform/services/Random.h"
#include "platform/tween/WaitForTween.h"
#include "slots/machines/RaduvOzud/RaduvOzudConfiguration.h"

namespace game {

void RaduvOzudSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void RaduvOzudSlotUI::UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }

// The type of the result decides: a result of another kind gets no early fall, in line with the
// cast in the routine below.
bool RaduvOzudSlotUI::HasPreResultsFall(const BaseSlotRoundResult& firstRound) const {
    return dynamic_cast<const RaduvOzudRoundResult*>(&firstRound) != nullptr;
}

platform::Routine RaduvOzudSlotUI::PlayGroups(std::span<const FallingSymbolsActionGroup> groups) {
    return PlayCascadeGroups(*this, reelsAnimationController, groups);
}

platform::Routine RaduvOzudSlotUI::RunPreResultsAnimationFallingReels(std::shared_ptr<const BaseSlotRoundResult> firstRound) {
    const auto* round = dynamic_cast<const RaduvOzudRoundResult*>(firstRound.get());
    if (round == nullptr) co_return;
    // Only the address is kept, as a mark for ShowRespinRound that this result's first fall needs
    // no second showing.
    _fallShownFor = firstRound.get();
    const auto passes = round->FallingSymbolsRoundResult.Respins();
    if (!passes.empty()) co_await PlayGroups(passes.front().PreHitResultsActions());
}

platform::Routine RaduvOzudSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> presented,
                                                                 std::int64_t freeSpinsCount) {
    // The count includes the round being shown: with 3 passed in, 2 is reported as left.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    const auto* round = dynamic_cast<const RaduvOzudRoundResult*>(presented.get());
    if (round == nullptr) co_return;
    co_await ShowRespinsResults(*round);
    // Cleared once the passes are shown, since a later result could lie at the same address and
    // would then lose its first fall.
    _fallShownFor = nullptr;
    // Extra wilds belong to one round, so those no hit has used go before the next round places
    // its own.
    if (freeSpinsCount > 0) DeleteUndestroyedAdditionalWilds();
    co_await ShowScatterFreeSpinHits(round->ScatterHitResults);
    LockAcceleration();
    // A count of 0 is a paid round and 1 is the last free spin. If that last spin wins more,
    // neither branch runs, so the fixed wild and the music carry on.
    if (freeSpinsCount == 0 && round->WonFreeSpins() > 0) co_await StartFreeSpins();
    if (freeSpinsCount == 1 && round->WonFreeSpins() == 0) co_await FinishFreeSpins();
}

platform::Routine RaduvOzudSlotUI::ShowRespinsResults(const RaduvOzudRoundResult& round) {
    const std::size_t passes = round.FallingSymbolsRoundResult.Respins().size();
    for (std::size_t i = 0; i < passes; ++i) {
        CanChangeTimeScale = true;
        co_await ShowRespinRound(round, i);
    }
}

// One pass in a fixed order: extra wilds (first free-spin pass), falls, line hits, the hit wilds'
// removal, then the destroy, fall and refill groups.
platform::Routine RaduvOzudSlotUI::ShowRespinRound(const RaduvOzudRoundResult& round, std::size_t index) {
    const auto& pass = round.FallingSymbolsRoundResult.Respins()[index];
    if (DuringFreeSpins && index == 0) {
        co_await platform::WaitSeconds{FreeSpinWildsDelay};
        co_await ApplyAdditionalWilds(round.AdditionalWildsPositionsRoundResult);
    }
    // The paid round's first fall already played while the answer was awaited.
    const bool fallShown = index == 0 && !DuringFreeSpins && _fallShownFor == &round;
    if (!fallShown) co_await PlayGroups(pass.PreHitResultsActions());
    // The falls have changed which views lie in the cells, so the displayed symbols are taken
    // again before hits are shown on them.
    UpdateVisibleSymbols();
    if (!pass.LineHitResults().empty()) co_await ShowLineHits(pass.LineHitResults());
    // The hit list belongs to the round, not to the pass. The first pass removes the matching
    // wilds, and later calls with the same list find no entries for them. The destroy animations
    // are started, not awaited, so they run beside the groups below.
    if (DuringFreeSpins) DestroyAdditionalWildsHit(round.FreeSpinsLineHitsRoundResult);
    co_await PlayGroups(pass.AfterHitResultsActions());
}

// Offset from the fixed cell's centre in whole symbol sizes. Rows count downwards while y grows
// upwards, hence the reversed row difference. With 100 by 100 symbols, reel 4, row 0 gives (200,
// 100), and the fixed cell itself (reel 2, row 1) gives (0, 0).
platform::Vector2 RaduvOzudSlotUI::CellOffset(const SlotPosition& cell) const {
    const auto size = SymbolSize();
    const auto [fixedReel, fixedRow] = RaduvOzudConfiguration::GuarantedWildPositionInSymbolsMatrix;
    return {size.x * static_cast<float>(cell.first - fixedReel), size.y * static_cast<float>(fixedRow - cell.second)};
}

// Takes the positions by value because it uses them up: each turn draws one at random and removes
// it, so no cell is served twice.
platform::Routine RaduvOzudSlotUI::ApplyAdditionalWilds(std::vector<SlotPosition> positions) {
    auto& random = platform::Engine::Current().Service<platform::Random>();
    while (!positions.empty()) {
        const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(positions.size())));
        const SlotPosition cell = positions[index];
        auto view = SpawnAdditionalWild({0, 0});
        // Removed before the view is tested, so the loop still ends when no view can be made.
        positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(index));
        if (!view) continue;
        _additionalWildsOnScreen.emplace_back(view, cell);
        // Not awaited: the fixed wild's pulse (0.3 s by default) runs during the flight (0.35 s).
        // The flight is awaited, so wilds leave one after another, and three take about 1.05 s.
        if (_guarantedWildOnScreen) _guarantedWildOnScreen->AnimateWhenApllyingWild(guarantedWildScaleAnimationDuration);
        co_await platform::WaitForTween(view->SendToDestination(CellOffset(cell), wildAnimationFlyDuration));
    }
}

void RaduvOzudSlotUI::OnLineHit(const HitInfo& hitInfo) {
    BaseSlotUI::OnLineHit(hitInfo);
    // The wild views lie in their own container rather than in the reels, so their pulse is
    // started separately.
    if (DuringFreeSpins) PlayAdditionalWildPreHitAnimation(hitInfo.HitPositions());
}

void RaduvOzudSlotUI::PlayAdditionalWildPreHitAnimation(const std::vector<SlotPosition>& hitPositions) {
    const float duration = defaultLineHitAnimationDuration;
    for (const auto& position : hitPositions) {
        if (position == RaduvOzudConfiguration::GuarantedWildPositionInSymbolsMatrix) {
            if (_guarantedWildOnScreen) _guarantedWildOnScreen->StartSymbolHitAnimation(duration);
            return;
        }
        for (auto& [view, cell] : _additionalWildsOnScreen)
            if (cell == position && view) view->StartSymbolHitAnimation(duration);
    }
}

void RaduvOzudSlotUI::DestroyAdditionalWildsHit(const std::vector<KVSlotLinesHitResult>& lineHits) {
    std::vector<SlotPosition> positions;
    // Cells are gathered without repeats first: two lines crossing in one cell give one removal.
    for (const auto& hit : lineHits)
        for (const auto& position : hit.HitPositions)
            if (std::find(positions.begin(), positions.end(), position) == positions.end()) positions.push_back(position);
    for (const auto& position : positions) {
        const auto found = std::find_if(_additionalWildsOnScreen.begin(), _additionalWildsOnScreen.end(),
                                        [&](const auto& entry) { return entry.second == position; });
        // The fixed wild is not in this list, so a hit through its cell ends here and leaves it on
        // screen.
        if (found == _additionalWildsOnScreen.end()) continue;
        if (found->first) StartRoutine(found->first->DestroyObjectWithDestroyAnimation());
        // The entry goes at once, while the view plays on and destroys its own object afterwards.
        _additionalWildsOnScreen.erase(found);
    }
}

void RaduvOzudSlotUI::DeleteUndestroyedAdditionalWilds() {
    for (auto& [view, cell] : _additionalWildsOnScreen)
        if (view) view->DestroyObjectWithFadeAnim(guarantedWildEntryAndExitAnimationDuration);
    // The fading views destroy their own objects, so the list can be emptied without waiting. A
    // second call then finds nothing to do.
    _additionalWildsOnScreen.clear();
}

platform::Routine RaduvOzudSlotUI::StartFreeSpins() {
    // Without a running sound controller (no music) the free spins still play.
    if (SoundController::instanceExists() && bonusGameBackgroundSound)
        SoundController::ChangeBackgroundMusic(bonusGameBackgroundSound);
    co_await ApplyGuarantedWild();
}

platform::Routine RaduvOzudSlotUI::ApplyGuarantedWild() {
    // Keeps a single fixed wild: a repeated start leaves the present one untouched.
    if (_guarantedWildOnScreen) co_return;
    // The container's origin is the fixed cell's centre, wherever the reels are laid out.
    const auto [fixedReel, fixedRow] = RaduvOzudConfiguration::GuarantedWildPositionInSymbolsMatrix;
    // The displayed symbols may not cover the fixed cell; the container then stays where it is and
    // the wild is still spawned.
    if (freeSpinsWildContainer && static_cast<std::size_t>(fixedReel) < DisplayedSymbols.size() &&
        static_cast<std::size_t>(fixedRow) < DisplayedSymbols[static_cast<std::size_t>(fixedReel)].size()) {
        const auto& cell = DisplayedSymbols[static_cast<std::size_t>(fixedReel)][static_cast<std::size_t>(fixedRow)];
        if (cell) {
            if (auto rect = cell->GetComponent<platform::RectTransform>()) {
                // The rectangle's centre is used, not its position, so the symbol's own pivot has
                // no influence.
                const auto centre = rect->WorldRect().center();
                freeSpinsWildContainer->SetPosition({centre.x, centre.y, 0});
            }
        }
    }
    _guarantedWildOnScreen = SpawnAdditionalWild({0, 0});
    if (_guarantedWildOnScreen)
        co_await platform::WaitForTween(_guarantedWildOnScreen->AnimateEntry(guarantedWildEntryAndExitAnimationDuration));
}

platform::Routine RaduvOzudSlotUI::FinishFreeSpins() {
    if (SoundController::instanceExists()) SoundController::ChangeBackgroundMusicToSceneDefault();
    DeleteUndestroyedAdditionalWilds();
    co_await DeleteGuarantedWild();
}

platform::Routine RaduvOzudSlotUI::DeleteGuarantedWild() {
    if (!_guarantedWildOnScreen) co_return;
    // The member is emptied before the fade is awaited, so GuarantedWildOnScreen already reports
    // none while the local reference serves the tween.
    auto view = std::move(_guarantedWildOnScreen);
    _guarantedWildOnScreen = {};
    co_await platform::WaitForTween(view->DestroyObjectWithFadeAnim(guarantedWildEntryAndExitAnimationDuration));
}

platform::Ref<RaduvOzudWildSymbolView> RaduvOzudSlotUI::SpawnAdditionalWild(platform::Vector2 localPosition) {
    // Callers have to expect an empty reference, which is returned without a template or a
    // container.
    if (!wildSymbolView || !freeSpinsWildContainer) return {};
    auto view = wildSymbolView.Instantiate(freeSpinsWildContainer->gameObject().ref());
    const auto* config = SlotController() != nullptr
                             ? dynamic_cast<const RaduvOzudConfiguration*>(&SlotController()->Config())
                             : nullptr;
    if (config != nullptr && config->WildSymbolReference() != nullptr) view->Init(config->WildSymbolReference());
    // Comes after Init, which resets the content. This call hides the root instead, and the view
    // stays unseen until AnimateEntry or SendToDestination brings it in.
    view->InitializeAdditionalWild(SymbolSize());
    if (auto rect = view->GetComponent<platform::RectTransform>()) {
        // The pivot is centred before the position is set, so that the local position means the
        // wild's centre, as CellOffset assumes.
        rect->SetPivot({0.5f, 0.5f});
        rect->SetLocalPosition({localPosition.x, localPosition.y, 0});
    }
    return view;
}

}  // namespace game

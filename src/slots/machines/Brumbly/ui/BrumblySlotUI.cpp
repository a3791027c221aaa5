/*
 * Plays a finished round result on screen; the outcome is already decided, and this code only
 * shows it. RoundSimulationResultAnimation stores the round and its multiplier, then spins the
 * reels. While they spin, the reel callbacks subscribed in Awake read that stored state to dress
 * new symbol views and to refresh DisplayedSymbols. The later steps, such as collecting and the
 * points, find their views by cell through DisplayedSymbols, so it must be current before they
 * start. Routines hold a Ref to the UI and leave after a wait if it is gone.
 */
#include "slots/machines/Brumbly/ui/BrumblySlotUI.h"

#include "foundation/random/WeightedRandom.h"
#include "platform/tween/WaitForTween.h"
#include "foundation/sound/SoundController.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "slots/machines/Brumbly/BrumblyConfiguration.h"
#include "slots/machines/Brumbly/BrumblySlotController.h"

namespace game {

using platform::Ref;
using platform::Routine;


void BrumblySlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
    // Null when the machine's configuration is of another type; DecorativeVariant and Start then
    // leave out what depends on it.
    _config = dynamic_cast<const BrumblyConfiguration*>(Configuration());
    for (const auto& reel : Reels()) {
        if (!reel) continue;
        // Both subscriptions are tied to this component's lifetime because their lambdas capture a
        // raw this.
        reel->OnSymbolInstantiatedObservable().Subscribe([this](const Ref<KVSlotSymbolView>& view) { OnSymbolViewCreated(view); }).AddTo(*this);
        reel->OnReelAnimationCompletedObservable().Subscribe([this](std::int32_t index) { OnReelStopped(index); }).AddTo(*this);
    }
}

// Draws by weight one of the configured variants, for looks only. Returns null without a
// configuration or variants, and callers then leave the view as it is. The pointer refers into the
// configuration, so it isn't owned here.
const MoneySymbolConfig* BrumblySlotUI::DecorativeVariant() const {
    if (_config == nullptr || _config->MoneySymbol().MoneySymbolVariants().empty()) return nullptr;
    const auto& variants = _config->MoneySymbol().MoneySymbolVariants();
    return &variants[WeightedRandom::DrawIndex(variants, &MoneySymbolConfig::Weight,
                                               platform::Engine::Current().Service<platform::Random>())];
}

void BrumblySlotUI::Start() {
    BaseSlotUI::Start();
    if (partnerButton && websiteWindow)
        partnerButton->onClick()
            .Subscribe([window = websiteWindow](platform::Unit) {
                if (window) window->ShowWindow();
            })
            .AddTo(*this);
    // Fills DisplayedSymbols from the resting reels first, since the loop below decorates the
    // views found there.
    UpdateVisibleSymbols();
    auto& random = platform::Engine::Current().Service<platform::Random>();
    const std::int64_t bet = SlotController() != nullptr ? SlotController()->Bet : 0;
    for (const auto& reel : DisplayedSymbols)
        for (const auto& view : reel) {
            auto money = view ? view->RefAs<BrumblyMoneySymbolView>() : Ref<BrumblyMoneySymbolView>();
            const auto* variant = money ? DecorativeVariant() : nullptr;
            if (variant == nullptr) continue;
            // A second weighted draw picks one of the variant's multipliers, and the tag shows bet
            // times that: a bet of 100 with multiplier 5 shows 500. Without a controller the bet
            // counts as 0.
            const auto& multiple = variant->Multipliers()[WeightedRandom::DrawIndex(variant->Multipliers(), &MoneySymbolMultiplier::Weight, random)];
            money->ShowVariantWithCoinsValue(variant->MoneySymbolImage(), bet * multiple.multiplier);
        }
    if (bonusPointsScreen && _config != nullptr) {
        std::vector<std::int32_t> values;
        // One value per stage, in configuration order; the screen is given its stages before its
        // checkpoints are reset.
        for (const auto& stage : _config->BonusGameStages()) values.push_back(stage.moneySymbolsCoinsMultiplier);
        bonusPointsScreen->Init(values);
        bonusPointsScreen->ResetCheckpoints();
    }
}

// Called for each view a reel creates, also in the middle of a spin. A money symbol the round
// knows by its serial gets the variant drawn for it; others, and those created before the first
// round, get a decorative one.
void BrumblySlotUI::OnSymbolViewCreated(const Ref<KVSlotSymbolView>& view) {
    if (!view) return;
    const auto* round = dynamic_cast<const BrumblyRoundResult*>(_round.get());
    if (auto money = view->RefAs<BrumblyMoneySymbolView>()) {
        const auto* drawn = round != nullptr ? round->MoneySymbolFor(view->SymbolInstance().Serial()) : nullptr;
        const auto* variant = drawn != nullptr ? drawn->SymbolVariant : DecorativeVariant();
        if (variant != nullptr) money->SetVariant(variant->MoneySymbolImage());
    } else if (auto wild = view->RefAs<BrumblyWildSymbolView>()) {
        // Already the new round's multiplier, because it is stored before the reels start.
        wild->ShowMultiplier(_currentMoneySymbolsValueMultiplier);
    }
}

// Replaces only the stopped reel's entry in DisplayedSymbols, then starts the price tags on that
// reel, so tags appear reel by reel instead of after the whole spin.
void BrumblySlotUI::OnReelStopped(std::int32_t reel) {
    const auto& reels = Reels();
    if (reel < 0 || static_cast<std::size_t>(reel) >= reels.size() || !reels[static_cast<std::size_t>(reel)]) return;
    // Grown to the full reel count so that reels may stop in any order.
    if (DisplayedSymbols.size() < reels.size()) DisplayedSymbols.resize(reels.size());
    auto& shown = DisplayedSymbols[static_cast<std::size_t>(reel)];
    shown = reels[static_cast<std::size_t>(reel)]->VisibleSymbolViews();
    const auto* round = dynamic_cast<const BrumblyRoundResult*>(_round.get());
    // Before the first round there are no drawn values, so only the view list is refreshed.
    if (round == nullptr) return;
    for (const auto& view : shown)
        if (auto money = view ? view->RefAs<BrumblyMoneySymbolView>() : Ref<BrumblyMoneySymbolView>())
            if (const auto* drawn = round->MoneySymbolFor(money->SymbolInstance().Serial()))
                money->ShowCoinsValueWithAnimation(drawn->CoinsValue, moneySymbolPriceTagShowAnimDuration);
}

// The cell is (reel, row). Anything outside the displayed symbols gives an empty Ref, which
// callers treat as a wrong position: they log it and skip that symbol.
Ref<KVSlotSymbolView> BrumblySlotUI::ViewAt(SlotPosition cell) const {
    const auto reel = static_cast<std::size_t>(cell.first);
    const auto row = static_cast<std::size_t>(cell.second);
    if (cell.first < 0 || cell.second < 0 || reel >= DisplayedSymbols.size() || row >= DisplayedSymbols[reel].size()) return {};
    return DisplayedSymbols[reel][row];
}

// Handles collectors strictly one after another, and their money symbols likewise. The round is
// taken by reference, so the caller must keep it alive until the routine ends;
// RoundSimulationResultAnimation does so through its shared pointer.
Routine BrumblySlotUI::RunCollectors(const BrumblyRoundResult& round) {
    const auto self = RefAs<BrumblySlotUI>();
    const std::int32_t multiplier = round.CurrentMoneySymbolsValueMultiplier;
    for (const auto& collector : round.MoneySymbolCollectors) {
        auto wild = ViewAt(collector.CollectorSymbolPosition);
        auto collectorView = wild ? wild->RefAs<BrumblyWildSymbolView>() : Ref<BrumblyWildSymbolView>();
        if (!collectorView) {
            platform::Log::Error("Wrong Collector Symbol position!");
            continue;
        }
        // Starts from zero for each wild, so every collector counts up its own sum. Values 200 and
        // 500 show 200, then 700; a round multiplier of 3 then makes it 2100.
        std::int64_t total = 0;
        if (collector.CollectedMoneySymbols != nullptr)
            for (const auto& money : *collector.CollectedMoneySymbols) {
                auto shown = ViewAt(money.SymbolPosition);
                auto moneyView = shown ? shown->RefAs<BrumblyMoneySymbolView>() : Ref<BrumblyMoneySymbolView>();
                if (!moneyView) {
                    platform::Log::Error("Wrong Money Symbol position!");
                    continue;
                }
                _tagFlights.push_back({collector.CollectorSymbolPosition, money.SymbolPosition});
                const auto target = collectorView->PriceTagPosition();
                // Named first: temporaries inside a co_await expression are not safe with every compiler.
                auto flight = platform::WaitForTween(moneyView->MovePriceTagToDestination(target.x, target.y, movingPriceTagsContainer,
                                                                            priceTagMoveAnimationDuration));
                co_await flight;
                // The wild's view may have gone during the wait as well as the UI; in either case
                // the rest of the collection is dropped.
                if (!self || !collectorView) co_return;
                co_await platform::WaitSeconds{CollectPause};
                if (!self || !collectorView) co_return;
                total = CheckedAdd(total, money.CollectedValue);
                collectorView->UpdateCollectedCoinsValue(total, collectorValueUpdateAnimationDuration);
                // The flown tag is removed as its value begins to count up in the wild's tag, and
                // the wait below lets that count finish before the next tag leaves.
                moneyView->DestroyPriceTagClone();
                co_await platform::WaitSeconds{collectorValueUpdateAnimationDuration};
                if (!self || !collectorView) co_return;
            }
        // A multiplier of 1 or an empty collection would change nothing, so no flight is shown.
        if (collector.TotalCollectedCoinsValue > 0 && multiplier > 1) {
            ++_multiplierFlights;
            auto flight = platform::WaitForTween(collectorView->ShowMultiplierAnimation(collectorMultiplierMoveAnimationDuration));
            co_await flight;
            if (!self || !collectorView) co_return;
            auto pulse = platform::WaitForTween(collectorView->UpdateCollectedCoinsValue(CheckedMul(total, multiplier), collectorValueUpdateAnimationDuration));
            co_await pulse;
            if (!self) co_return;
        }
    }
    co_await platform::WaitSeconds{AfterCollectors};
}

// Turns the growth from before to after into one particle flight per new point. A total of zero,
// or one that hasn't changed, returns at once without any wait.
Routine BrumblySlotUI::RunBonusGamePointsUpdateAnimation(std::int32_t after, std::int32_t before,
                                                         const std::vector<MoneySymbolCollector>& collectors) {
    if (after == 0 || after == before) co_return;
    const auto self = RefAs<BrumblySlotUI>();
    // Bounded by the collector list too, as each flight needs a wild to start from.
    for (std::int32_t i = 0; i < after - before && static_cast<std::size_t>(i) < collectors.size(); ++i) {
        auto shown = ViewAt(collectors[static_cast<std::size_t>(i)].CollectorSymbolPosition);
        auto wild = shown ? shown->RefAs<BrumblyWildSymbolView>() : Ref<BrumblyWildSymbolView>();
        if (!wild) {
            platform::Log::Error("Wrong Collector Symbol position!");
            continue;
        }
        // Points are numbered from 1 and continue the old count: before 3 and after 5 send the
        // first wild's particles to point 4 and the second's to point 5.
        const std::int32_t point = before + i + 1;
        _pointFlights.push_back(point);
        const auto target = bonusPointsScreen ? bonusPointsScreen->GetPointObjectPosition(point) : platform::Vector3{};
        auto points = bonusPointsScreen;
        // Not waited for, so flights overlap and the next starts after the delay alone. The
        // callback that fills the point holds its own Ref to the points screen, not to this UI.
        wild->ShowParticlesEffect(target.x, target.y, movingPriceTagsContainer, bonusPointMoveAnimationDuration,
                                  bonusPointMoveAnimationDelay, [points, point] {
                                      if (points) points->UpdatePointsValue(point);
                                  });
        co_await platform::WaitSeconds{bonusPointMoveAnimationDelay};
        if (!self) co_return;
    }
    // Lets the last particles arrive before the round goes on: 0.6 + 0.15 = 0.75 seconds with the
    // default duration.
    co_await platform::WaitSeconds{bonusPointMoveAnimationDuration + AfterPoints};
}

Routine BrumblySlotUI::ShowBonusGameStageUpdateEffect(std::int64_t freeSpins, std::int32_t multiplier) {
    // Recorded before the check below, so the request is listed even when there is no template or
    // container to show it in.
    _stageOverlays.emplace_back(freeSpins, multiplier);
    if (!bonusGameStageUpdateEffect || !EffectsContainer()) co_return;
    const auto self = RefAs<BrumblySlotUI>();
    LockAcceleration();
    auto overlay = bonusGameStageUpdateEffect.Instantiate(EffectsContainer()->gameObject().ref());
    if (overlay) overlay->Init(freeSpins, multiplier);
    // The wait ends when the overlay object is gone, however long it stays up. If none was
    // instantiated, the condition holds at once.
    platform::WaitUntil removed{[overlay] { return !overlay; }};
    co_await removed;
    if (!self) co_return;
    CanChangeTimeScale = true;
}

// The freeSpinsCount includes the round being shown: 0 marks a paid round and 1 the last free
// spin. The order of the steps matters, as each one builds on what earlier ones left on screen.
Routine BrumblySlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) {
    const auto self = RefAs<BrumblySlotUI>();
    const auto* presented = dynamic_cast<const BrumblyRoundResult*>(round.get());
    auto* controller = dynamic_cast<BrumblySlotController*>(SlotController());
    if (presented == nullptr || controller == nullptr) {
        // A round or controller of another type has no Brumbly data to show, so the common
        // presentation takes over completely.
        co_await PresentPlainRound(round, freeSpinsCount, reelsAnimationController.get(), true);
        co_return;
    }
    // Set before the reels start, because the view and stop callbacks read both during the spin.
    // The shared pointer keeps the round alive until the next one replaces it.
    _round = round;
    _currentMoneySymbolsValueMultiplier = presented->CurrentMoneySymbolsValueMultiplier;
    // Reports the spins left after this one: 5 becomes 4, and a paid round passes -1.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (reelsAnimationController) {
        co_await reelsAnimationController->ShowReelsAnimation(presented->FirstDraw, std::nullopt);
        if (!self) co_return;
    }
    UpdateVisibleSymbols();
    const float after = reelsAnimationController ? reelsAnimationController->AdditionalTimeAfterReelsAnimation() : 0;
    // The last reel's price tags begin as it stops, so the controller's own extra time is topped
    // up to their full animation: 0.2 seconds of 0.6 leaves 0.4 to wait.
    if (after < moneySymbolPriceTagShowAnimDuration) {
        co_await platform::WaitSeconds{moneySymbolPriceTagShowAnimDuration - after};
        if (!self) co_return;
    }
    co_await ShowLineHits(presented->LineHitResults);
    if (!self) co_return;
    co_await ShowScatterFreeSpinHits(presented->ScatterHitResults);
    if (!self) co_return;
    // Points come after collecting, so a wild's particles leave once the tags have been gathered.
    if (!presented->MoneySymbolCollectors.empty()) {
        auto collecting = RunCollectors(*presented);
        co_await std::move(collecting);
        if (!self) co_return;
        auto points = RunBonusGamePointsUpdateAnimation(presented->SumOfCollectedWilds, presented->CollectedWildsOnRoundStart,
                                                        presented->MoneySymbolCollectors);
        co_await std::move(points);
        if (!self) co_return;
    }
    if (const auto& update = presented->BonusGameStageUpdateData) {
        co_await ShowBonusGameStageUpdateEffect(update->AdditionalFreeSpins, update->MoneySymbolsValueMultiplier);
        if (!self) co_return;
    }
    if (freeSpinsCount == 0 && presented->WonFreeSpins() > 0) {
        // The reels' symbol source changes before the overlay and the transition, so it is already
        // in place when the first free spin starts.
        OverrideSymbolsProviderForAllReels(controller->BonusGameSymbolsProvider());
        co_await ShowBonusGameStageUpdateEffect(presented->WonFreeSpins(), 1);
        if (!self) co_return;
        if (SoundController::instanceExists()) SoundController::ChangeBackgroundMusic(bonusGameThemeSound);
        ++_entries;
        // The overlay routine has just released fast mode, so it is locked again for the
        // transition.
        LockAcceleration();
        if (screenTransition) {
            auto entry = screenTransition->RunBonusGameEntryScreenTransition();
            co_await std::move(entry);
        }
        if (!self) co_return;
        CanChangeTimeScale = true;
    } else if (freeSpinsCount == 1 && presented->WonFreeSpins() == 0) {
        // The exit needs a last spin that won no free spins; if that spin wins more, the bonus
        // game goes on and neither the symbols nor the music change back.
        OverrideSymbolsProviderForAllReels(controller->SymbolsProvider());
        if (SoundController::instanceExists()) SoundController::ChangeBackgroundMusicToSceneDefault();
        ++_exits;
        LockAcceleration();
        if (screenTransition) {
            auto exit = screenTransition->RunBonusGameExitTransition();
            co_await std::move(exit);
        }
        if (!self) co_return;
        // Cleared only after the exit has finished, so the reached points stay marked while it
        // runs.
        if (bonusPointsScreen) bonusPointsScreen->ResetCheckpoints();
        CanChangeTimeScale = true;
    }
}

}  // namespace game

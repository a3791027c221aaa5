/*
 * Plays one group of cascade actions on a reel by turning each action into a delayed fall or a
 * timed destroy. StartActionsAnimation checks the rows, then passes falls to Fall, whose end
 * callback either writes the view into the window (Landing) or gives it back (Pool); a destroy
 * reaches Pool through a timer instead. The window vector is the shared state: it must be filled
 * before actions start, and it keeps its size while they run, because the callbacks index it by
 * row. A running count of falls and destroys tells whether the reel is in motion. Callbacks hold a
 * ref to the reel and test it, since they can run after the reel has gone.
 */
#include "slots/presentation/reels/FallingSymbolsReel.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "slots/presentation/symbols/KvSlotDestroyableFallingSymbolView.h"

namespace game {

using platform::Ref;

namespace {

// A view is pooled this long after its destroy animation ends.
constexpr double kPoolAfterDestroy = 0.02;

}  // namespace

// The configuration wins when it has an entry for this reel; otherwise the sizes given to Init
// decide. The negative test comes before the cast, which would turn -1 into a huge index.
std::int32_t FallingSymbolsReel::SymbolsCountOnReel() const {
    if (slotConfig != nullptr && reelIndex >= 0 && static_cast<std::size_t>(reelIndex) < slotConfig->ReelsSizes().size())
        return slotConfig->ReelsSizes()[static_cast<std::size_t>(reelIndex)];
    return RowCount();
}

// StartActionsAnimation reads only the interval and Fall only the ease. The duration and start
// delay are merely kept for their getters, as StartActionsAnimation takes its own as arguments.
void FallingSymbolsReel::SetValuesForAnimation(float interval, float reelAnimationDuration, float reelStartAnimationDelay,
                                               platform::Ease animationEase) {
    _interval = interval;
    _reelAnimationDuration = reelAnimationDuration;
    _reelStartAnimationDelay = reelStartAnimationDelay;
    _animationEase = animationEase;
}

std::vector<Ref<KVSlotSymbolView>> FallingSymbolsReel::VisibleSymbolViews() const { return _visibleSymbols; }

// Replaces the base behaviour without calling it, so no extra rows above or below the window are
// made. Old views go back to the pool before the vector is cleared, while the reel still has refs
// to them.
void FallingSymbolsReel::ShowInitialSymbols(std::int32_t initialIndex) {
    for (const auto& view : _visibleSymbols) RemoveSymbolViewInstance(view);
    _visibleSymbols.clear();
    const std::int32_t rows = SymbolsCountOnReel();
    for (std::int32_t row = 0; row < rows; ++row) {
        // The index is widened before the addition, so a large initialIndex cannot overflow 32
        // bits.
        auto view = InstantiateSymbol(_reelSymbols[StripIndex(std::int64_t{initialIndex} + row)]);
        // The pivot is at the bottom edge, so row 0 rests one full height down: with a height of
        // 100, three rows sit at -100, -200 and -300.
        view->rectTransform().SetAnchoredPosition({0, -SymbolSize.y * static_cast<float>(row + 1)});
        _visibleSymbols.push_back(view);
    }
}

// The base setup runs first so that the pivot and position set here are the ones that hold. A
// reused view may still carry the position where its last fall ended.
void FallingSymbolsReel::SetupInstantiatedSymbol(const Ref<KVSlotSymbolView>& symbolView,
                                                 const SlotSymbolInstance& symbolInstance) {
    BaseReel::SetupInstantiatedSymbol(symbolView, symbolInstance);
    auto& rect = symbolView->rectTransform();
    rect.SetPivot({0.5f, 0.0f});
    rect.SetAnchoredPosition({0, 0});
}

// The bound is the window as it stands, not the configured row count, so an empty window refuses
// every row.
void FallingSymbolsReel::CheckRow(std::int32_t row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= _visibleSymbols.size())
        throw std::out_of_range("Row " + std::to_string(row) + " is outside the " + std::to_string(_visibleSymbols.size()) +
                                " rows of falling reel " + std::to_string(reelIndex));
}

Ref<KVSlotSymbolView> FallingSymbolsReel::EntryAt(std::int32_t row) const {
    CheckRow(row);
    return _visibleSymbols[static_cast<std::size_t>(row)];
}

float FallingSymbolsReel::StartActionsAnimation(std::span<const FallingSymbolsAction> actions, float startDelay,
                                                float animationDuration) {
    using Type = FallingSymbolsAction::Type;
    // Held as a double so that the row fractions below are not cut to zero by integer division.
    const auto rows = static_cast<double>(SymbolsCountOnReel());
    const double height = SymbolSize.y;
    const double total = animationDuration;
    const auto self = RefAs<FallingSymbolsReel>();
    // Every row is checked before anything starts, so a bad list animates nothing.
    for (const auto& action : actions) {
        // A created symbol has no row in the window yet, so its target row is checked; the other
        // kinds act on the view in their start row.
        const auto& position = action.ActionType() == Type::CREATE ? action.AfterActionPosition() : action.StartPosition();
        if (!position) throw std::out_of_range("A falling-symbols action without the row this reel reads");
        CheckRow(position->second);
        if (action.ActionType() == Type::MOVE) {
            if (!action.AfterActionPosition()) throw std::out_of_range("A falling-symbols move without its target row");
            CheckRow(action.AfterActionPosition()->second);
        }
    }
    double longest = 0;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const auto& action = actions[i];
        // The index counts every action in the list, skipped ones and destroys included, so a
        // skipped action still leaves its gap in the stagger.
        const double intervalTerm = static_cast<double>(_interval) * static_cast<double>(i);
        switch (action.ActionType()) {
            case Type::CREATE: {
                const std::int32_t row = action.AfterActionPosition()->second;
                auto view = InstantiateSymbol(action.SymbolInstance());
                // Time grows with distance, so all new symbols fall at the same average speed.
                // With R = 3, T = 0.6, interval 0.1 and startDelay 0.15, row 0 at index 1 takes
                // 0.2 s after a delay of 0.1 + 0.15 + 0.4 = 0.65 s and lands at 0.85 s.
                const double duration = (row + 1) / rows * total;
                const double delay = intervalTerm + startDelay + (total - duration);
                Fall(view, static_cast<float>(-height * (row + 1)), delay, duration, Landing(view, row));
                longest = std::max(longest, delay + duration);
                break;
            }
            case Type::MOVE: {
                const std::int32_t from = action.StartPosition()->second;
                const std::int32_t to = action.AfterActionPosition()->second;
                auto view = EntryAt(from);
                if (!view) break;
                // The added one keeps the time above zero: a move by one row of three takes 2/3 of
                // T, and a move onto its own row still takes 1/3.
                const double duration = (std::abs(from - to) + 1) / rows * total;
                const double delay = intervalTerm + startDelay + (total - duration);
                // Row `from` keeps its entry for the action that fills it.
                Fall(view, static_cast<float>(-height * (to + 1)), delay, duration, Landing(view, to));
                longest = std::max(longest, delay + duration);
                break;
            }
            case Type::DESTROY: {
                const std::int32_t row = action.StartPosition()->second;
                auto view = EntryAt(row);
                if (!view) break;
                double destroyTime = 0;
                // A view of another kind leaves destroyTime at 0 and still goes through the timer
                // below, so its row empties 0.02 s later.
                if (auto* destroyable = dynamic_cast<KvSlotDestroyableFallingSymbolView*>(view.get()))
                    destroyTime = destroyable->DestroyWithAnimation();
                else
                    platform::Log::Error("Falling reel " + std::to_string(reelIndex) + " was asked to destroy a view that " +
                                         "has no destroy animation; it is pooled at once");
                PlayDestroySound();
                const double after = destroyTime + kPoolAfterDestroy;
                // The callback needs to find its own record, but the timer handle exists only once
                // Schedule has returned, so an id chosen beforehand links the two.
                const auto id = _nextDestroyId++;
                ++_animating;
                auto timer = platform::Engine::Current().timers().Schedule(after, [self, id, view, row] {
                    auto* reel = self.get();
                    if (!reel) return;
                    std::erase_if(reel->_pendingDestroys, [id](const PendingDestroy& d) { return d.id == id; });
                    --reel->_animating;
                    reel->Pool(view, row);
                });
                _pendingDestroys.push_back({id, timer});
                longest = std::max(longest, after);
                break;
            }
            case Type::REMOVE: {
                const std::int32_t row = action.StartPosition()->second;
                auto view = EntryAt(row);
                if (!view) break;
                // The stagger depends on list order as well as row. With R = 3, rows listed 2, 1,
                // 0 wait 1, 3 and 5 intervals; listed 0, 1, 2 they all wait 3.
                const double delay = intervalTerm + static_cast<double>(_interval) * (rows - row) + startDelay;
                const double duration = (rows - row) / rows * total;
                // Measured from where the view is now. From rest, every row ends at -(R + 1)
                // heights: with R = 3 and a height of 100, row 0 goes from -100 to -400 and row 2
                // from -300 to -400, just below the window.
                const float y = view->rectTransform().anchoredPosition().y - static_cast<float>(height * (rows - row));
                Fall(view, y, delay, duration, [self, view, row] {
                    if (auto* reel = self.get()) reel->Pool(view, row);
                });
                longest = std::max(longest, delay + duration);
                break;
            }
        }
    }
    return static_cast<float>(longest);
}

// The row is not checked again on landing, as StartActionsAnimation has already done so. The entry
// is overwritten without pooling what it held, so a view still shown there has to be moved or
// pooled by its own action.
std::function<void()> FallingSymbolsReel::Landing(const Ref<KVSlotSymbolView>& view, std::int32_t row) {
    return [self = RefAs<FallingSymbolsReel>(), view, row] {
        auto* reel = self.get();
        if (!reel) return;
        reel->PlayFallingSound();
        reel->_visibleSymbols[static_cast<std::size_t>(row)] = view;
    };
}

void FallingSymbolsReel::Fall(const Ref<KVSlotSymbolView>& view, float y, double delay, double duration,
                              std::function<void()> landed) {
    // Counted from the call, not from the first movement, so the reel is in motion during the
    // delay too.
    ++_animating;
    const auto self = RefAs<FallingSymbolsReel>();
    auto done = [self, landed = std::move(landed)] {
        // The count drops before the landing code runs, so that code already sees this fall as
        // finished.
        if (auto* reel = self.get()) --reel->_animating;
        landed();
    };
    // Callers must pass a real view, because it is dereferenced as the tween's target. The
    // horizontal position is held at 0 throughout.
    platform::Tweens::To<float>([view] { return view ? view->rectTransform().anchoredPosition().y : 0.0f; },
                                [view](const float& value) {
                                    if (auto* v = view.get()) v->rectTransform().SetAnchoredPosition({0, value});
                                },
                                y, duration)
        .SetDelay(delay)
        .SetEase(_animationEase)
        .SetTarget(*view)
        .OnComplete(std::move(done));
}

// The comparison protects a newer symbol: if a destroy ends at 0.52 s and a new view landed in the
// row at 0.4 s, the entry stays and only the old view is pooled.
void FallingSymbolsReel::Pool(const Ref<KVSlotSymbolView>& view, std::int32_t row) {
    auto& entry = _visibleSymbols[static_cast<std::size_t>(row)];
    if (entry == view) entry = Ref<KVSlotSymbolView>{};
    RemoveSymbolViewInstance(view);
}

// Runs once, at the first sound, so the pickers keep the list sizes of that moment. Empty falling
// clips are dropped before counting: three entries with one empty give a picker over two.
void FallingSymbolsReel::PrepareSounds() {
    if (_soundsPrepared) return;
    _soundsPrepared = true;
    std::erase_if(symbolsFallingSounds, [](const platform::AudioClipPtr& clip) { return !clip; });
    if (symbolsFallingSounds.size() >= 2) _symbolsFallingRandomRobin.emplace(static_cast<int>(symbolsFallingSounds.size()));
    if (symbolDestroySounds.size() >= 2) _symbolsDestroyRandomRobin.emplace(static_cast<int>(symbolDestroySounds.size()));
}

namespace {

// Without a picker the first clip plays. The early return matters for the clamp, where size() - 1
// would wrap on an empty list; the clamp covers a list that shrank after its picker was made.
void PlayOneOf(const std::vector<platform::AudioClipPtr>& clips, std::optional<RandomRobin>& picker) {
    if (clips.empty()) return;
    const auto index = picker ? static_cast<std::size_t>(picker->Next()) : 0;
    SoundsExtensions::PlaySound(clips[std::min(index, clips.size() - 1)]);
}

}  // namespace

void FallingSymbolsReel::PlayFallingSound() {
    PrepareSounds();
    PlayOneOf(symbolsFallingSounds, _symbolsFallingRandomRobin);
}

void FallingSymbolsReel::PlayDestroySound() {
    PrepareSounds();
    PlayOneOf(symbolDestroySounds, _symbolsDestroyRandomRobin);
}

// Throws before touching any state, so falls already running go on; StartActionsAnimation is the
// entry point for this reel.
float FallingSymbolsReel::StartReelAnimation(const std::vector<SlotSymbolInstance>&, float, float) {
    throw std::logic_error("Default API should not be used in FallingSymbolsReel");
}

void FallingSymbolsReel::SkipAnimation(const std::vector<SlotSymbolInstance>&) {
    throw std::logic_error("Skipping is not implemented in FallingSymbolsReel");
}

// Pending destroy timers are cancelled before the base tears down. Falls are not tracked here;
// their callbacks find the reel gone and do nothing to it.
void FallingSymbolsReel::OnDestroy() {
    for (auto& pending : _pendingDestroys) pending.timer.Dispose();
    _pendingDestroys.clear();
    BaseReel::OnDestroy();
}

}  // namespace game

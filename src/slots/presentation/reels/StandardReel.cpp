/*
 * Scrolls a looping strip by recycling views: the bottom view is pooled and a new one enters at
 * the top each time the position passes a whole entry. Both the waiting spin and the stop compute
 * a position and hand it to UpdateVisibleSymbols, the one place that shifts the window along the
 * strip. The spin keeps its progress as an offset that grows while the position falls, and the
 * stop tween starts from that offset. A stop first rebuilds the strip and finds its target there,
 * then waits on a timer, tweens, and announces completion. The target is an index into that strip,
 * so the strip must stay the same until the stop has finished.
 */
#include "slots/presentation/reels/StandardReel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

using platform::Ref;

namespace {

// The real-valued modulo, never negative.
double PositiveModulo(double value, double n) {
    // fmod keeps the sign of its first argument: for -3 and 20 it gives -3, which becomes 17.
    const double r = std::fmod(value, n);
    return r < 0 ? r + n : r;
}

}  // namespace

void StandardReel::ShowInitialSymbols(std::int32_t initialIndex) {
    BaseReel::ShowInitialSymbols(initialIndex);
    // Set before the update so that, for an index inside the strip, no view is recycled and the
    // call only places the views.
    _currentSymbolIndex = initialIndex;
    UpdateVisibleSymbols(initialIndex);
}

// Works towards the target in one direction only. On a strip of 20, going from 5 to 4 recycles one
// view, while going from 5 to 6 recycles 19, so callers pass falling positions.
void StandardReel::UpdateVisibleSymbols(double p) {
    if (_reelSymbols.empty() || _visibleSymbols.empty()) return;
    const auto n = static_cast<std::int64_t>(_reelSymbols.size());
    const double whole = std::floor(p);
    const auto target = static_cast<std::int32_t>(StripIndex(static_cast<std::int64_t>(whole)));
    // A strip replaced by a shorter one can leave the index beyond its end; it comes back in range
    // on the way down.
    while (_currentSymbolIndex != target) {
        // The test is <= 0 so that the starting value -1 wraps to the last entry as 0 does.
        _currentSymbolIndex = _currentSymbolIndex <= 0 ? static_cast<std::int32_t>(n - 1) : _currentSymbolIndex - 1;
        RemoveSymbolViewInstance(_visibleSymbols.back());
        _visibleSymbols.pop_back();
        // The first view sits M - 1 entries above the window, so that is the entry to create. With
        // M = 3, index 0 and 20 entries, -2 wraps to 18.
        const auto entry = StripIndex(std::int64_t{_currentSymbolIndex} - MaxSymbolSize + 1);
        _visibleSymbols.insert(_visibleSymbols.begin(), InstantiateSymbol(_reelSymbols[entry]));
    }
    const double fraction = p - whole;
    const bool vertical = reelOrientation == ReelOrientation::VERTICAL;
    for (std::size_t k = 0; k < _visibleSymbols.size(); ++k) {
        auto* view = _visibleSymbols[k].get();
        if (!view) continue;
        // View M - 1 is the window's first row, at s = fraction. When p goes from 5.0 to 4.9,
        // entry 5 moves from 0 to -0.1 and entry 4 comes in at 0.9, so nothing jumps as the views
        // are recycled.
        const auto s = static_cast<float>(MaxSymbolSize - 1 - static_cast<double>(k) + fraction);
        view->rectTransform().SetAnchoredPosition(vertical ? platform::Vector2{0, s * SymbolSize.y}
                                                            : platform::Vector2{-s * SymbolSize.x, 0});
    }
}

// Does nothing while a stop is running, since a new strip would make the stop's target index
// meaningless. Views already on screen stay until they scroll out.
void StandardReel::TryToStartPreResultAnimation() {
    if (_isTransitioningToResult) return;
    UpdateReelSymbolsList(FreshReelSymbols());
    _preResultAnimation = true;
    // Chosen so that the spin begins at the entry now shown: with 20 entries and index 5 the
    // offset is 15 and the position 20 - 15 = 5. An index beyond a shorter new strip gives a
    // negative offset, which the modulo in the spin brings back into range.
    _preResultAnimationOffset = static_cast<double>(_reelSymbols.size()) - _currentSymbolIndex;
}

void StandardReel::Update() { UpdatePreResultReelAnimation(); }

void StandardReel::UpdatePreResultReelAnimation() {
    if (!_preResultAnimation || _isTransitioningToResult || _reelSymbols.empty()) return;
    const auto n = static_cast<double>(_reelSymbols.size());
    // At 20 entries per second, a frame of 0.05 s adds one entry to the offset. An offset of 0
    // gives position n, which StripIndex maps to entry 0.
    _preResultAnimationOffset =
        PositiveModulo(_preResultAnimationOffset + preResultSpeed * platform::Time::deltaTime(), n);
    UpdateVisibleSymbols(n - _preResultAnimationOffset);
}

float StandardReel::StartReelAnimation(const std::vector<SlotSymbolInstance>& targetSymbolSubset, float startDelay,
                                       float animationDuration) {
    // The strip is replaced at once, not after the delay, so the spin carries on over the new
    // strip. A subset that cannot be found throws here, before any timer exists.
    UpdateReelSymbolsList(targetSymbolSubset);
    const std::int32_t target = targetSymbolSubset.empty() ? 0 : FindSymbolSubsetIndex(targetSymbolSubset);
    // With no instances to land on, the reel rests half an entry past index 0, between two
    // symbols.
    const double extra = targetSymbolSubset.empty() ? 0.5 : 0.0;
    const auto id = _nextStopId++;
    auto self = RefAs<StandardReel>();
    auto timer = platform::Engine::Current().timers().Schedule(startDelay, [self, id, target, extra, animationDuration] {
        auto* reel = self.get();
        if (!reel) return;
        // The record goes first, so OnDestroy disposes only timers that have yet to fire.
        std::erase_if(reel->_pendingStops, [id](const PendingStop& stop) { return stop.id == id; });
        reel->BeginStopTween(target, extra, animationDuration);
    });
    _pendingStops.push_back({id, timer});
    return startDelay + animationDuration;
}

void StandardReel::BeginStopTween(std::int32_t target, double extra, float animationDuration) {
    // Raised before the waiting flag is dropped; from here the spin no longer moves the views, and
    // the tween alone does.
    _isTransitioningToResult = true;
    _preResultAnimation = false;
    const auto n = static_cast<double>(_reelSymbols.size());
    const double laps = std::ceil(animationDuration) + 1;
    // Whole laps leave the picture unchanged, so the tween starts where the spin was. With 20
    // entries, offset 15 and 1.5 s, laps is 3 and from is 5 + 60 = 65, which shows entry 5; a
    // target of 8 is then 57 entries away. The added laps also keep from above to, as the position
    // may only fall.
    const double from = (n - _preResultAnimationOffset) + n * laps;
    const double to = target + extra;
    auto self = RefAs<StandardReel>();
    platform::Tweens::To<double>([from] { return from; },
                                 // Never past the rest position, which a rounding error at the end
                                 // could floor a whole row further.
                                 [self, to](const double& p) {
                                     if (auto* reel = self.get()) reel->UpdateVisibleSymbols(std::max(p, to));
                                 },
                                 to, animationDuration)
        .SetEase(platform::Ease::OutSine)
        .SetTarget(*this)
        .OnComplete([self, target, to] {
            if (auto* reel = self.get()) reel->CompleteStop(target, to);
        });
}

void StandardReel::CompleteStop(std::int32_t target, double restPosition) {
    // The tween's last step can stop a rounding error above the rest position; the rest position
    // itself is applied.
    UpdateVisibleSymbols(restPosition);
    _currentSymbolIndex = target;
    SoundsExtensions::PlaySound(reelStopSound);
    // Cleared before subscribers are told, because one that starts the next spin from its handler
    // would otherwise be turned away by TryToStartPreResultAnimation.
    _isTransitioningToResult = false;
    OnReelAnimationCompletedSubject.OnNext(reelIndex);
}

// Lands within the call by recycling views down to the target, without the stop sound. An empty
// subset rests exactly on entry 0, not half an entry past it. Completion is announced as for a
// normal stop.
void StandardReel::SkipAnimation(const std::vector<SlotSymbolInstance>& targetSymbolSubset) {
    UpdateReelSymbolsList(targetSymbolSubset);
    const std::int32_t target = targetSymbolSubset.empty() ? 0 : FindSymbolSubsetIndex(targetSymbolSubset);
    _preResultAnimation = false;
    UpdateVisibleSymbols(target);
    _currentSymbolIndex = target;
    _isTransitioningToResult = false;
    OnReelAnimationCompletedSubject.OnNext(reelIndex);
}

// Tries each non-empty entry as the start and returns the first that fits, following the strip
// across its end. For the strip A, B, empty, C, the subset B, C gives 1 and C, A gives 3. An empty
// subset would match the first non-empty entry, so callers handle that case themselves.
std::int32_t StandardReel::FindSymbolSubsetIndex(const std::vector<SlotSymbolInstance>& subset) const {
    const std::size_t n = _reelSymbols.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (_reelSymbols[i].IsEmpty()) continue;
        std::size_t j = i;
        // Counts the entries passed, skipped ones included, so one attempt covers the strip at
        // most once: a subset longer than the strip fails, and a strip entry is never matched
        // twice.
        std::size_t walked = 0;
        bool matched = true;
        for (const auto& wanted : subset) {
            while (walked < n && _reelSymbols[j].IsEmpty()) {
                j = (j + 1) % n;
                ++walked;
            }
            // Copies of one instance share its serial, hence its id.
            if (walked >= n || _reelSymbols[j].Serial() != wanted.Serial()) {
                matched = false;
                break;
            }
            j = (j + 1) % n;
            ++walked;
        }
        if (matched) return static_cast<std::int32_t>(i);
    }
    // The message prints names while the match is by serial, so the subset can seem to be present
    // in the strip listed here and still not be found.
    std::string message = "Symbols subset not found in reel symbols set\n";
    for (const auto& entry : _reelSymbols)
        if (!entry.IsEmpty()) message += entry.Symbol()->symbolName + " ";
    message += "\n";
    for (const auto& wanted : subset) message += (wanted.IsEmpty() ? std::string() : wanted.Symbol()->symbolName) + " ";
    throw std::logic_error(message);
}

// An index outside the views throws std::out_of_range. The old view is destroyed, not pooled,
// unless it is the very view passed in. An empty ref leaves a gap, which UpdateVisibleSymbols
// skips when placing views.
void StandardReel::ReplaceSymbolAt(std::size_t index, const Ref<KVSlotSymbolView>& symbolView) {
    auto& slot = _visibleSymbols.at(index);
    if (slot && slot != symbolView) platform::GameObject::Destroy(slot->gameObject().ref());
    slot = symbolView;
    if (!symbolView) return;
    auto& rect = symbolView->rectTransform();
    // Read before the parent changes and written back after, so the view stays put on screen
    // whatever its new parent's position.
    const auto world = rect.position();
    symbolView->gameObject().SetParent(gameObject().ref());
    rect.SetPosition(world);
}

// Cancels stops still waiting for their delay. A tween already running is not tracked here; its
// callbacks test the ref to the reel.
void StandardReel::OnDestroy() {
    for (auto& stop : _pendingStops) stop.timer.Dispose();
    _pendingStops.clear();
    BaseReel::OnDestroy();
}

}  // namespace game

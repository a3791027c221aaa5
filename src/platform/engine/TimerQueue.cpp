/*
 * Holds delayed actions in a shared list. Schedule adds an entry and returns a Disposable that
 * erases it by id, and Tick removes the due entries before running them in order of due time.
 */
#include "platform/engine/TimerQueue.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Safe.h"

namespace platform {

Disposable TimerQueue::Schedule(double delaySeconds, std::function<void()> action, bool unscaled) {
    const auto& t = engine_.time();
    auto id = nextId_++;
    // A negative delay counts as zero, making the action due at the next Tick.
    entries_->push_back({id, (unscaled ? t.unscaledTime : t.time) + std::max(0.0, delaySeconds), unscaled, std::move(action)});
    std::weak_ptr<std::vector<Entry>> weak = entries_;
    return Disposable([weak, id] {
        if (auto entries = weak.lock()) std::erase_if(*entries, [id](const Entry& e) { return e.id == id; });
    });
}

void TimerQueue::Tick() {
    const auto& t = engine_.time();
    // Due entries are moved out first, so an action may call Schedule without disturbing the loop;
    // what it adds waits for a later Tick.
    std::vector<Entry> due;
    auto& entries = *entries_;
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->due <= (it->unscaled ? t.unscaledTime : t.time)) {
            due.push_back(std::move(*it));
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) { return a.due < b.due; });
    for (auto& e : due) SafeInvoke("timer", e.action);
}

}  // namespace platform

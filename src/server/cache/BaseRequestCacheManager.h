// A queue of requests that must reach the server although sending them failed: a feature hands a
// failed request to CacheRequestFailure, the queue stores it in the player's preferences at once (so
// it survives a restart) and sends the queued requests one at a time, head first, each until it
// succeeds, waiting RetryTimeInSeconds of game time after every failure. A concrete queue supplies
// the preference key's stem, the wait, the server call for one request and what follows a success or
// a failure (the store's queue of purchase completions is one).
//
// The stored form is one JSON array, head first, under "<PrefsKey>_<player id>". The queue belongs to
// the player whose requests it holds: it is saved only under that player's key, and when another
// player signs in the old queue stays where it is and the new player's is loaded and sent. Before
// sign-in nothing is stored. A stored text that cannot be read, or a stored value that is not text,
// is moved aside under a key of its own and logged, so no later save overwrites it. A failure the concrete queue calls a refusal for good
// takes the request out (OnRefusedForGood keeps it) and the next one goes at once.
// A request the caller sends itself can be held: it is stored with the queue (after the queued
// ones), so a restart sends it, but this run leaves it to the caller until it is dropped (accepted)
// or queued (failed). A single-instance component; main thread only.
// (Templates need the JSON helpers, so this header brings in the JSON library.)
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"

namespace game {

namespace detail {
// The id of the signed-in player, if any.
std::optional<std::int64_t> SignedInPlayerId();
// "<stem>_<id>".
std::string RequestCacheKey(const std::string& stem, std::int64_t playerId);
// The stored text under the key ("" when nothing is stored). A value of another kind under the key
// is moved to a key of its own as it is ("<key>_UNREADABLE", numbered when taken) and logged, and
// reads as nothing stored.
std::string LoadStoredRequests(const std::string& key);
void StoreRequests(const std::string& key, std::string jsonArray);
// Moves an unreadable stored text to a key of its own ("<key>_UNREADABLE", numbered when taken),
// logs the parser's error with that key and returns it.
std::string QuarantineStoredRequests(const std::string& key, const std::string& text, const std::string& error);
void LogLoadedRequests(const std::string& objectName, std::size_t count);
}  // namespace detail

template <class TRequest, class TResponse>
class BaseRequestCacheManager : public Singleton<BaseRequestCacheManager<TRequest, TResponse>> {
public:
    ~BaseRequestCacheManager() override { _request.Dispose(); }

    // Queues a failed request at the tail, stores the queue and starts sending unless a send or its
    // wait is under way.
    // A request already queued is not queued twice; a held one moves to the queue.
    void CacheRequestFailure(const TRequest& requestData) {
        FollowSignedInPlayer();
        auto same = [&](const TRequest& r) { return IsSameRequest(r, requestData); };
        if (std::any_of(queue.begin(), queue.end(), same)) return;
        std::erase_if(held, same);
        queue.push_back(requestData);
        SaveData();
        if (!isRunning) TryToSendData();
    }

    // The key of the signed-in player's stored queue; none before sign-in.
    std::optional<std::string> GetPrefsKey() const {
        const auto id = detail::SignedInPlayerId();
        if (!id) return std::nullopt;
        return detail::RequestCacheKey(PrefsKey(), *id);
    }

    bool IsRunning() const { return isRunning; }
    const std::deque<TRequest>& Queue() const { return queue; }
    const std::vector<TRequest>& Held() const { return held; }

    using Match = std::function<bool(const TRequest&)>;

    // Stores a request the caller is sending itself.
    void Hold(const TRequest& requestData) {
        FollowSignedInPlayer();
        held.push_back(requestData);
        SaveData();
    }
    // The held request was accepted: it leaves the store.
    void DropHeld(const Match& match) {
        if (std::erase_if(held, match) > 0) SaveData();
    }
    // The held request failed: it joins the queue's tail and is sent as any queued one.
    void QueueHeld(const Match& match) {
        auto found = std::find_if(held.begin(), held.end(), match);
        if (found == held.end()) return;
        TRequest request = *found;
        held.erase(found);
        CacheRequestFailure(request);
    }
    // Whether a queued or held request matches.
    bool Holds(const Match& match) const {
        return std::any_of(queue.begin(), queue.end(), match) || std::any_of(held.begin(), held.end(), match);
    }

protected:
    virtual std::string PrefsKey() const = 0;
    virtual float RetryTimeInSeconds() const = 0;
    virtual platform::Observable<TResponse> RequestObservable(const TRequest& requestData) = 0;
    virtual void OnDataSent(const TResponse& response, const TRequest& requestData) = 0;
    virtual void OnSendingFail(std::exception_ptr exception) = 0;
    // Whether two requests are one (queued once); none are by default.
    virtual bool IsSameRequest(const TRequest&, const TRequest&) const { return false; }
    // A failure that sending again cannot mend; none by default.
    virtual bool IsRefusedForGood(std::exception_ptr) const { return false; }
    virtual void OnRefusedForGood(const TRequest&, std::exception_ptr) {}

    void Start() override {
        LoadData();
        TryToSendData();
    }

    // Another player signing in while the queue lives takes over with that player's own queue.
    void Update() override {
        if (detail::SignedInPlayerId() != _owner) {
            FollowSignedInPlayer();
            if (!isRunning) TryToSendData();
        }
    }

    void OnDestroy() override { _request.Dispose(); }

private:
    // The player whose queue is in memory (none: loaded before sign-in).
    void FollowSignedInPlayer() {
        if (detail::SignedInPlayerId() == _owner) return;
        _request.Dispose();
        _request = platform::Disposable();
        if (_wait) this->StopRoutine(*_wait);
        _wait.reset();
        isRunning = false;
        LoadData();
    }

    void LoadData() {
        _owner = detail::SignedInPlayerId();
        queue.clear();
        held.clear();
        const auto key = GetPrefsKey();
        if (!key) return;
        const std::string text = detail::LoadStoredRequests(*key);
        if (text.empty()) return;
        std::vector<TRequest> stored;
        try {
            const Json json = JsonSettings::Parse(text);
            if (json.is_null()) return;
            stored = JsonSettings::Deserialize<std::vector<TRequest>>(text);
        } catch (const std::exception& e) {
            detail::QuarantineStoredRequests(*key, text, e.what());
            return;
        }
        for (auto& request : stored) queue.push_back(std::move(request));
        detail::LogLoadedRequests(this->gameObject().name(), queue.size());
    }

    void SaveData() {
        const auto key = GetPrefsKey();
        if (!key || detail::SignedInPlayerId() != _owner) return;
        std::vector<TRequest> stored(queue.begin(), queue.end());
        stored.insert(stored.end(), held.begin(), held.end());
        detail::StoreRequests(*key, JsonSettings::Serialize(stored));
    }

    void TryToSendData() {
        if (queue.empty()) {
            isRunning = false;
            return;
        }
        isRunning = true;
        const TRequest head = queue.front();
        _request.Dispose();
        _request = RequestObservable(head).Subscribe(
            [this, head](const TResponse& response) {
                Dequeue();
                OnDataSent(response, head);
                TryToSendData();
            },
            [this, head](std::exception_ptr error) {
                if (IsRefusedForGood(error)) {
                    Dequeue();
                    OnRefusedForGood(head, error);
                    TryToSendData();
                    return;
                }
                _wait = this->StartRoutine(TryDelayedDequeue());
                OnSendingFail(error);
            });
    }

    void Dequeue() {
        if (!queue.empty()) queue.pop_front();
        SaveData();
    }

    platform::Routine TryDelayedDequeue() {
        co_await platform::WaitSeconds{static_cast<double>(RetryTimeInSeconds())};
        _wait.reset();
        TryToSendData();
    }

    bool isRunning = false;
    std::deque<TRequest> queue;
    std::vector<TRequest> held;
    std::optional<std::int64_t> _owner;
    platform::Disposable _request;
    std::optional<platform::RoutineHandle> _wait;
};

}  // namespace game

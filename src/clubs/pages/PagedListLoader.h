// Keeps a paged list of one server list in step with the page that shows it. One request at a
// time; Restart forgets the pages and asks for page 0, at once or, while a page is still loading, as
// soon as that request ends; the rows of a page asked for before a Restart are dropped. Main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "foundation/paging/IDataSource.h"
#include "foundation/paging/PageManager.h"
#include "platform/rx/Disposable.h"

namespace game {

template <class T>
class PagedListLoader {
public:
    explicit PagedListLoader(IDataSource<T>& source) : _manager(source) {}
    PagedListLoader(const PagedListLoader&) = delete;
    PagedListLoader& operator=(const PagedListLoader&) = delete;
    ~PagedListLoader() { Dispose(); }

    PageManager<T>& Manager() { return _manager; }
    bool Loading() const { return _manager.IsLoadingData().Value(); }

    // Asks for the next page when the manager is ready; each row of an arriving page goes to onRow,
    // then afterPage runs.
    void LoadNext(const std::string& filter, const std::string& sortBy, const std::string& order,
                  std::function<void(const T&)> onRow, std::function<void()> afterPage = {}) {
        if (!_manager.IsReadyForLoadingNextPage()) return;
        auto shared = _shared;
        const auto generation = shared->generation;
        _request = _manager.LoadNextPage(filter, sortBy, order)
                       .Subscribe(
                           [shared, generation, onRow, afterPage](const Page<T>& page) {
                               if (!shared->alive || shared->generation != generation) return;
                               for (const auto& row : page.content) onRow(row);
                               if (afterPage) afterPage();
                           },
                           [shared](std::exception_ptr) { shared->RunPending(); }, [shared] { shared->RunPending(); });
    }
    // Back to before page 0; next runs now when nothing loads, else once the running request ends.
    void Restart(std::function<void()> next) {
        _manager.Reset();
        ++_shared->generation;
        if (Loading())
            _shared->pending = std::move(next);
        else if (next)
            next();
    }
    void Dispose() {
        _shared->alive = false;
        _shared->pending = {};
        _request.Dispose();
    }

private:
    struct Shared {
        bool alive = true;
        std::uint64_t generation = 0;
        std::function<void()> pending;
        void RunPending() {
            if (!alive) return;
            if (auto next = std::exchange(pending, {})) next();
        }
    };

    PageManager<T> _manager;
    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
    platform::Disposable _request;
};

}  // namespace game

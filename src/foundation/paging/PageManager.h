// Loads a long server list one page at a time for a scrolling view: remembers the last page the
// server delivered and whether it was the last one, and asks the data source for the page after it.
// The view checks IsReadyForLoadingNextPage before LoadNextPage, subscribes to what LoadNextPage
// returns, appends each page's content itself, and calls Reset when its filter or sort changes.
// The data source is only called inside LoadNextPage; it must outlive the manager. Main thread only.
#pragma once

#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "foundation/ExceptionExtensions.h"
#include "foundation/paging/IDataSource.h"
#include "foundation/paging/Page.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"

namespace game {

template <class T>
class PageManager {
public:
    explicit PageManager(IDataSource<T>& dataSource) : _dataSource(dataSource), _state(std::make_shared<State>()) {}

    // True from LoadNextPage until its request ends (delivered and completed, failed, or disposed).
    // A result never subscribed to never ends, so the manager stays busy.
    platform::ReadOnlyReactiveProperty<bool> IsLoadingData() const { return _state->isLoadingData.AsReadOnly(); }

    bool IsLastPageLoaded() const { return _state->isLastPageLoaded; }
    void SetIsLastPageLoaded(bool value) { _state->isLastPageLoaded = value; }

    bool IsReadyForLoadingNextPage() const { return !_state->isLastPageLoaded && !_state->isLoadingData.Value(); }

    // The cold request for the page after the one the server last reported (page 0 first). A delivered
    // page moves the position to the page's own number and last flag before the subscriber sees it;
    // a failure is logged, leaves the position as it was and is passed on. IsLoadingData turns false
    // before the subscriber hears the end, so its handlers may load again. A page asked for before
    // the last Reset still reaches its subscriber but does not move the position.
    platform::Observable<Page<T>> LoadNextPage(const std::string& filter, const std::string& sortedBy,
                                               const std::string& order) {
        _state->isLoadingData.SetValue(true);
        auto request = _dataSource.LoadData(_state->currentPage + 1, filter, sortedBy, order);
        auto state = _state;
        const std::uint64_t generation = state->generation;
        return platform::Observable<Page<T>>::Create([state, request, generation](const platform::Observer<Page<T>>& o) {
            auto ended = std::make_shared<bool>(false);
            auto end = [state, ended] {
                if (std::exchange(*ended, true)) return;
                state->isLoadingData.SetValue(false);
            };
            auto subscription = request.Subscribe(
                [state, generation, o](const Page<T>& page) {
                    // A page asked for before a Reset belongs to the old filter: it must not move the
                    // new listing past its first page.
                    if (state->generation == generation) {
                        state->currentPage = page.number;
                        // No page can follow the largest index a page request can name.
                        state->isLastPageLoaded = page.last || page.number == std::numeric_limits<std::int32_t>::max();
                    }
                    o.OnNext(page);
                },
                [end, o](std::exception_ptr error) {
                    ExceptionExtensions::LogException(error);
                    end();
                    o.OnError(error);
                },
                [end, o] {
                    end();
                    o.OnCompleted();
                });
            return platform::Disposable([subscription, end] {
                subscription.Dispose();
                end();
            });
        });
    }

    // Back to before the first page. A load still running keeps IsLoadingData as it is.
    void Reset() {
        _state->isLastPageLoaded = false;
        _state->currentPage = -1;
        ++_state->generation;
    }

private:
    // Shared with the requests in flight, which may end after the manager is gone.
    struct State {
        platform::ReactiveProperty<bool> isLoadingData{false};
        bool isLastPageLoaded = false;
        std::int32_t currentPage = -1;
        std::uint64_t generation = 0;
    };

    IDataSource<T>& _dataSource;
    std::shared_ptr<State> _state;
};

}  // namespace game

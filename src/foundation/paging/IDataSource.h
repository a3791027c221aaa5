// The source of a paged list, implemented by the list's owner: LoadData returns the cold request for
// one page (page index, filter text, sort field name, sort order text) that yields that page and
// completes, or fails. PageManager decides which page to ask for.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/paging/Page.h"
#include "platform/rx/Observable.h"

namespace game {

template <class T>
class IDataSource {
public:
    virtual ~IDataSource() = default;
    virtual platform::Observable<Page<T>> LoadData(std::int32_t page, const std::string& filter,
                                                   const std::string& sortBy, const std::string& order) = 0;
};

}  // namespace game

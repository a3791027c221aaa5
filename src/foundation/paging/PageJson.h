// The JSON form of Page<T>, for the .cpp files that read or write pages (it brings in the JSON
// helpers). Keys are the member names; the rows are read with T's own JSON form.
#pragma once

#include <iterator>
#include <string_view>

#include "foundation/json/JsonRecord.h"
#include "foundation/paging/Page.h"

namespace game {

template <class T>
void to_json(Json& json, const Page<T>& page) {
    detail::BeginObject(json, 7);
    WriteJson(detail::AppendMember(json, "content"), page.content);
    WriteJson(detail::AppendMember(json, "number"), page.number);
    WriteJson(detail::AppendMember(json, "size"), page.size);
    WriteJson(detail::AppendMember(json, "totalElements"), page.totalElements);
    WriteJson(detail::AppendMember(json, "firstPage"), page.firstPage);
    WriteJson(detail::AppendMember(json, "last"), page.last);
    WriteJson(detail::AppendMember(json, "lastCacheRefresh"), page.lastCacheRefresh);
}

template <class T>
void from_json(const Json& json, Page<T>& page) {
    static constexpr std::string_view names[] = {"content",   "number", "size",            "totalElements",
                                                 "firstPage", "last",   "lastCacheRefresh"};
    ReadRecord(json, "Page", names, [&page](std::size_t index, const Json& item) {
        switch (index) {
            case 0: ReadJson(item, page.content); break;
            case 1: ReadJson(item, page.number); break;
            case 2: ReadJson(item, page.size); break;
            case 3: ReadJson(item, page.totalElements); break;
            case 4: ReadJson(item, page.firstPage); break;
            case 5: ReadJson(item, page.last); break;
            default: ReadJson(item, page.lastCacheRefresh); break;
        }
    });
}

}  // namespace game

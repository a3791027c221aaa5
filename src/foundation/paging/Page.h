// One page of a long server list (club lists and rankings, applications, player searches, the global
// ranking), as the server sends it. Only content, number and last drive the client (PageManager);
// the other members are carried along. The JSON form is a template in PageJson.h, for .cpp files.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/json/JsonFwd.h"

namespace game {

template <class T>
struct Page {
    std::vector<T> content;
    // This page's index; the first page is 0.
    std::int32_t number = 0;
    std::int32_t size = 0;
    std::int32_t totalElements = 0;
    bool firstPage = false;
    bool last = false;
    // The server's time stamp of the list data.
    std::int64_t lastCacheRefresh = 0;
};

template <class T>
void to_json(Json& json, const Page<T>& page);
template <class T>
void from_json(const Json& json, Page<T>& page);

}  // namespace game

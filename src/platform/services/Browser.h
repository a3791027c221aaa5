// Opening a web address outside the game: the phone hands it to the browser, or to the store app for a
// store page. An engine service. The desktop opens nothing: it records each address (tests read them
// back) and logs it without its query. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace platform {

class Engine;

class Browser {
public:
    explicit Browser(Engine&) {}
    void OpenURL(const std::string& url);

    const std::vector<std::string>& openedUrls() const { return opened_; }
    void Clear() { opened_.clear(); }

private:
    std::vector<std::string> opened_;
};

}  // namespace platform

// The phone's deep links: the link the game was launched with, and the links that open it while it
// runs, each handed to every listener at once. An engine service; the desktop's launch link comes from
// the client's command line and its later links from the terminal, tests set and deliver both.
// Links are outside input: listeners check them. Main thread only.
#pragma once

#include <string>

#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace platform {

class Engine;

class DeepLinks {
public:
    explicit DeepLinks(Engine&) {}

    // The launch link; empty when the game was started without one.
    const std::string& absoluteURL() const { return launch_; }
    void SetLaunchLink(std::string url) { launch_ = std::move(url); }

    // A link opening the running game: every listener hears it now (none listening: it is lost, as on
    // a phone with nobody registered).
    void Activate(const std::string& url) { activated_.OnNext(url); }
    Observable<std::string> OnDeepLinkActivated() const { return activated_.AsObservable(); }

private:
    std::string launch_;
    Subject<std::string> activated_;
};

}  // namespace platform

// The system clipboard. On the desktop the text is kept in memory for the engine's life (tests read
// it back). Main thread only.
#pragma once

#include <string>

namespace platform {

class Engine;

class Clipboard {
public:
    explicit Clipboard(Engine&) {}

    // The current engine's clipboard.
    static void SetText(std::string text);
    static std::string text();

private:
    std::string text_;
};

}  // namespace platform

// A text on the screen. Headless: the text is kept as state that tests and the text view read.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace platform {

class Text : public Component {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace platform

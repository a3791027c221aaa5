// The header's small balloon of text (the experience still needed, the boost's details): shown with
// its text, gone again after a few seconds or at the next show's end.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Text.h"

namespace game {

class HeaderTooltip : public platform::Component {
public:
    static constexpr double kShowSeconds = 5;

    platform::Ref<platform::GameObject> balloon;
    platform::Ref<platform::Text> text;

    void Show(const std::string& message);
    void Hide();
    bool IsShown() const { return balloon && balloon->activeSelf(); }

protected:
    void OnDestroy() override { _hide.Dispose(); }

private:
    platform::SerialDisposable _hide;
};

}  // namespace game

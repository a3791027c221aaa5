// When the displayed player was last active: a diode (green within the day, orange within the week,
// red beyond) and a text in days, hours or minutes with their plural forms, or "active recently"
// under 20 minutes and for a last login ahead of the clock. Without a last login the diode and its
// text are hidden. A scene component of the profile window; main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"

namespace game {

enum class DiodeTimeSpan { GREEN_HOURS = 0, ORANGE_7_DAYS = 1, RED_MORE_THEN_7_DAYS = 2 };

struct ActivityDiode {
    platform::Sprite diodeSprite;
    DiodeTimeSpan timeSpan = DiodeTimeSpan::GREEN_HOURS;
    platform::VertexGradient textColor;
};

class PlayerProfileActivityIndicatorView : public platform::Component {
public:
    static constexpr int RedDiodeDaysBorder = 7;
    static constexpr int OrangeDiodeDaysBorder = 1;
    static constexpr int WhileAgoTextMinutesBorder = 20;

    platform::Ref<platform::Image> diodeImage;
    platform::Ref<platform::Text> lastActiveText;
    std::vector<ActivityDiode> diodes;

    // Milliseconds since 1970-01-01 UTC against the server-anchored clock.
    void UpdateView(std::optional<std::int64_t> lastLogin, std::optional<bool> gender);
    void UpdateActivity(std::int64_t elapsedMillis, std::optional<bool> gender);
    void SetDiode(DiodeTimeSpan kind, const std::string& text);
};

}  // namespace game

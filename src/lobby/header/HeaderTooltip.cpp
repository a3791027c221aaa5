/*
 * Shows a message in a balloon and schedules its hiding; a new show replaces the pending timer, so
 * the older one cannot cut it short.
 */
#include "lobby/header/HeaderTooltip.h"

#include "platform/engine/Engine.h"

namespace game {

void HeaderTooltip::Show(const std::string& message) {
    if (text) text->SetText(message);
    if (balloon) balloon->SetActive(true);
    auto self = RefAs<HeaderTooltip>();
    _hide.Set(platform::Engine::Current().timers().Schedule(kShowSeconds, [self] {
        if (self) self->Hide();
    }));
}

void HeaderTooltip::Hide() {
    if (balloon) balloon->SetActive(false);
}

}  // namespace game

/*
 * Keeps the latest free-pack state from the stream and compares it with the clock on a one-second
 * timer, so the badge can light without a new status arriving.
 */
#include "lobby/menu/StickersFreeBadge.h"

#include "foundation/time/AbsoluteTime.h"
#include "platform/rx/Scheduling.h"

namespace game {

void StickersFreeBadge::Start() {
    stickersStatus
        .Subscribe([this](const std::optional<StickersFreePackState>& state) { _freePacksState = state; })
        .AddTo(*this);
    platform::Interval(1.0).Subscribe([this](std::int64_t) { Refresh(); }).AddTo(*this);
    // The timer's first tick is a second away; this sets the badge at once.
    Refresh();
}

void StickersFreeBadge::Refresh() {
    const auto now = AbsoluteTime::GetUTCTimeMillis();
    auto before = [now](const std::optional<std::int64_t>& at) { return at && *at < now; };
    const bool shown = _freePacksState && (before(_freePacksState->adAvailableAt) || before(_freePacksState->freePackAvailableAt));
    if (badgeGraphics) badgeGraphics->SetActive(shown);
}

}  // namespace game

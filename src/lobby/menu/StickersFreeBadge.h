// The lobby's dot for a free sticker pack: once a second it shows while the stickers status holds a
// free-pack record whose free pack or advert pack became available before now (server-anchored).
// The status comes from the sticker album's data source once that feature is in the build; until
// then nothing feeds it and the badge stays hidden.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/rx/Observable.h"

namespace game {

// The free-pack part of the stickers status: when each kind of free pack becomes available (ms).
struct StickersFreePackState {
    std::optional<std::int64_t> freePackAvailableAt;
    std::optional<std::int64_t> adAvailableAt;
};

class StickersFreeBadge : public platform::Component {
public:
    platform::Ref<platform::GameObject> badgeGraphics;
    // The stickers status's free-pack part as it changes (none: no record).
    platform::Observable<std::optional<StickersFreePackState>> stickersStatus;

    void Refresh();

protected:
    void Start() override;

private:
    std::optional<StickersFreePackState> _freePacksState;
};

}  // namespace game

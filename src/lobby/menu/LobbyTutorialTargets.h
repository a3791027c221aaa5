// What of the lobby the first-game tutorial points at or moves, as the lobby's builder made it: the
// tall slots tile, the slot list's scroll view and content, the header, the lobby's canvas and the
// promotions tile's picture. Kept on the lobby's canvas for the tutorial's lobby step, which sits in
// a layer above the lobby. A scene component; main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/ScrollRect.h"

namespace game {

class LobbyTutorialTargets : public platform::Component {
public:
    platform::Ref<platform::Button> slotsTallTile;
    platform::Ref<platform::RectTransform> scrollContent;
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<platform::GameObject> header;
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::GameObject> adsTileImage;
};

}  // namespace game

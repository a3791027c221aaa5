// One gift of VudiraDadurude's bonus screen: a lid (the open button's picture) over a box that holds a
// jackpot symbol or nothing, in a variant of lid and box pictures drawn anew each time it is reset. An
// opened gift takes no more taps until it is reset. Its label reads "Gift" while closed, then what it
// held. A scene component; main thread.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Sprites.h"
#include "platform/toolkit/Text.h"

namespace game {

struct GiftVariant {
    platform::Sprite lidTexture;
    platform::Sprite boxTexture;
    const platform::Sprite& LidTexture() const { return lidTexture; }
    const platform::Sprite& BoxTexture() const { return boxTexture; }
};

class SlotVudiraDadurudeBonusGameGift : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::Button> openButton;
    platform::Ref<platform::RectTransform> jackpotSymbol;
    platform::Ref<platform::Image> boxImage;
    platform::AudioClipPtr giftOpenWiningSound;
    platform::AudioClipPtr giftOpenLoseSound;
    std::vector<GiftVariant> variants;
    platform::Ref<platform::Text> label;

    const platform::Ref<platform::Button>& OpenButton() const { return openButton; }
    bool Opened() const { return _opened; }

    void OpenGift(float animationDuration, bool jackpotSymbolCollected);
    void SetRandomGiftVariant();
    // Closed, the lid shown, a new variant; the open button reacts again.
    void ResetState();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void TakeParts();

    platform::Ref<platform::Image> _lidImage;
    bool _partsTaken = false;
    bool _opened = false;
};

}  // namespace game

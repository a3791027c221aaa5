/*
 * Shows one gift as closed or opened by switching its lid, box, symbol, label and button together.
 * Awake, Start, OpenGift and ResetState all go through TakeParts first, so the lid picture is
 * found once, as soon as the open button is set. OpenGift fades the lid out with a tween that
 * carries this gift as its target; ResetState and OnDestroy end it through that target.
 */
#include "slots/machines/VudiraDadurude/ui/SlotVudiraDadurudeBonusGameGift.h"

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "ui/windows/UiBuilders.h"

namespace game {

void SlotVudiraDadurudeBonusGameGift::Awake() { TakeParts(); }

void SlotVudiraDadurudeBonusGameGift::Start() { TakeParts(); }

void SlotVudiraDadurudeBonusGameGift::TakeParts() {
    // A gift made from a template wakes before its builder has set its parts: they are taken on the
    // first call that finds them.
    if (_partsTaken || !openButton) return;
    _partsTaken = true;
    _lidImage = openButton->GetComponent<platform::Image>();
    // Comes after _lidImage is set, as SetRandomGiftVariant skips a lid that is not known yet.
    SetRandomGiftVariant();
    if (jackpotSymbol) jackpotSymbol->gameObject().SetActive(false);
    if (label) ui::Translate(label, "VUDIRADADURUDE_GIFT");
}

void SlotVudiraDadurudeBonusGameGift::OnDestroy() { platform::Tweens::Kill(*this); }

void SlotVudiraDadurudeBonusGameGift::SetRandomGiftVariant() {
    if (variants.empty()) return;
    // The pick indexes variants, so with 3 variants it has to be 0, 1 or 2; an empty list has
    // already returned.
    const auto pick = platform::Engine::Current().Service<platform::Random>().Range(0, static_cast<int>(variants.size()));
    const auto& variant = variants[static_cast<std::size_t>(pick)];
    if (_lidImage) _lidImage->SetSprite(variant.LidTexture());
    if (boxImage) boxImage->SetSprite(variant.BoxTexture());
}

void SlotVudiraDadurudeBonusGameGift::OpenGift(float animationDuration, bool jackpotSymbolCollected) {
    TakeParts();
    _opened = true;
    if (openButton) openButton->SetInteractable(false);
    if (jackpotSymbol) jackpotSymbol->gameObject().SetActive(jackpotSymbolCollected);
    SoundsExtensions::PlaySound(jackpotSymbolCollected ? giftOpenWiningSound : giftOpenLoseSound);
    if (label) ui::Translate(label, jackpotSymbolCollected ? "VUDIRADADURUDE_GIFT_JACKPOT" : "VUDIRADADURUDE_GIFT_EMPTY");
    if (_lidImage) platform::FadeTo(*_lidImage, 0, animationDuration).SetTarget(*this);
}

void SlotVudiraDadurudeBonusGameGift::ResetState() {
    TakeParts();
    // A fade still running would go on lowering the alpha that is set back to 1 below.
    platform::Tweens::Kill(*this);
    _opened = false;
    if (_lidImage) {
        auto color = _lidImage->color();
        color.a = 1;
        _lidImage->SetColor(color);
    }
    if (jackpotSymbol) jackpotSymbol->gameObject().SetActive(false);
    if (label) ui::Translate(label, "VUDIRADADURUDE_GIFT");
    SetRandomGiftVariant();
    if (openButton) openButton->SetInteractable(true);
}

}  // namespace game

#include "slots/machines/Brumbly/ui/BrumblyViews.h"

#include <memory>

#include "foundation/format/EngineeringNotation.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// A text of its own in container at the source's world position: the flying copy of a tag or label.
Ref<platform::RectTransform> CopyLabel(const Ref<platform::RectTransform>& container, const platform::RectTransform& source,
                                       const std::string& text, const std::string& name) {
    auto label = ui::Label(name, container->gameObject().ref(), source.sizeDelta(), {0, 0}, text);
    auto rect = label->gameObject().GetComponent<platform::RectTransform>();
    // The container can have another parent and layout than the source, so the world position is
    // assigned after creation to make the copy start exactly over the source.
    rect->SetPosition(source.position());
    return rect;
}

}  // namespace

void BrumblyMoneySymbolView::Init(const SlotSymbolInstance& symbolInstance) {
    KVSlotSymbolView::Init(symbolInstance);
    // Each symbol starts with its tag hidden; ShowCoinsValueWithAnimation or
    // ShowVariantWithCoinsValue brings it up once a value is known.
    if (priceTag) priceTag->gameObject().SetActive(false);
}

void BrumblyMoneySymbolView::SetVariant(const std::string& picture) {
    _variant = picture;
    // An empty picture is still recorded as the variant, but the image keeps its current sprite.
    if (symbolImage && !picture.empty()) symbolImage->SetSprite(picture);
}

void BrumblyMoneySymbolView::ShowCoinsValueWithAnimation(std::int64_t value, float duration) {
    if (coinsValueText) coinsValueText->SetText(EngineeringNotation::Convert(static_cast<double>(value), 4));
    if (!priceTag) return;
    // The small scale is set before activation, so the tag never appears at its previous size for
    // a moment.
    priceTag->SetLocalScale({0.2f, 0.2f, 0});
    priceTag->gameObject().SetActive(true);
    // One third goes to growing and two thirds to the joined shakes, which run together. A
    // duration of 0.9 gives 0.3 of growth and 0.6 of shaking, so the whole sequence lasts exactly
    // the requested time.
    const float d = duration / 3;
    platform::Tweens::NewSequence()
        .Append(platform::ScaleTo(*priceTag, 1.0f, d))
        .Append(platform::ShakeAnchored(*priceTag, {0, 10}, 2 * d, 10, 90))
        .Join(platform::ShakeRotation(*priceTag, 5, 2 * d, 10, 90))
        .SetTarget(*priceTag);
}

void BrumblyMoneySymbolView::ShowVariantWithCoinsValue(const std::string& picture, std::int64_t value) {
    if (priceTag) priceTag->gameObject().SetActive(true);
    SetVariant(picture);
    if (coinsValueText) coinsValueText->SetText(EngineeringNotation::Convert(static_cast<double>(value), 2));
}

platform::Tween BrumblyMoneySymbolView::MovePriceTagToDestination(float x, float y, const Ref<platform::RectTransform>& container,
                                                                   float duration) {
    SoundsExtensions::PlaySound(moveSound);
    // Removing the earlier copy first keeps at most one per view; otherwise overwriting the field
    // would leave the old one in the container with nothing to destroy it.
    DestroyPriceTagClone();
    if (!priceTag || !container) return platform::Tweens::NewSequence().AppendInterval(duration);
    _priceTagClone = CopyLabel(container, *priceTag, coinsValueText ? coinsValueText->text() : "", "PriceTagCopy");
    // Only x and y are replaced, so the copy keeps the depth it took from the tag. It also stays
    // at the destination when the move ends, since the tween does not destroy it.
    auto position = _priceTagClone->position();
    position.x = x;
    position.y = y;
    return platform::MoveTo(*_priceTagClone, position, duration).SetEase(platform::Ease::Linear);
}

void BrumblyMoneySymbolView::DestroyPriceTagClone() {
    if (_priceTagClone) GameObject::Destroy(_priceTagClone->gameObject().ref());
    // Clearing the reference makes repeated calls harmless, because the next one finds nothing to
    // destroy.
    _priceTagClone = {};
}

void BrumblyWildSymbolView::Awake() {
    KVSlotSymbolView::Awake();
    if (particlesContainer) particlesContainer->gameObject().SetActive(false);
}

void BrumblyWildSymbolView::Init(const SlotSymbolInstance& symbolInstance) {
    KVSlotSymbolView::Init(symbolInstance);
    // The count restarts with every symbol, so ShownCoins does not report the total of the symbol
    // shown before.
    _shownCoins = 0;
    if (priceTag) priceTag->gameObject().SetActive(false);
}

void BrumblyWildSymbolView::ShowMultiplier(std::int32_t multiplier) {
    if (!multiplierValueText) return;
    multiplierValueText->SetText("X" + std::to_string(multiplier));
    multiplierValueText->gameObject().SetActive(multiplier > 1);
}

platform::Vector3 BrumblyWildSymbolView::PriceTagPosition() const {
    // Without a tag the view's own position serves as the target, so money tags still have a place
    // to fly to.
    return priceTag ? priceTag->position() : rectTransform().position();
}

platform::Tween BrumblyWildSymbolView::UpdateCollectedCoinsValue(std::int64_t value, float duration) {
    SoundsExtensions::PlaySound(valueUpdateSound);
    // The total changes at once, before the pulse plays, so ShownCoins already returns the new
    // value while the returned tween is running.
    _shownCoins = value;
    if (collectedCoinsValueText) collectedCoinsValueText->SetText(EngineeringNotation::Convert(static_cast<double>(value), 4));
    if (!priceTag) return platform::Tweens::NewSequence().AppendInterval(duration);
    priceTag->gameObject().SetActive(true);
    return platform::Tweens::NewSequence()
        .Append(platform::ScaleTo(*priceTag, 1.2f, duration / 2))
        .Append(platform::ScaleTo(*priceTag, 1.0f, duration / 2))
        .SetTarget(*priceTag);
}

platform::Tween BrumblyWildSymbolView::ShowMultiplierAnimation(float duration) {
    const auto source = multiplierValueText ? multiplierValueText->gameObject().GetComponent<platform::RectTransform>()
                                            : Ref<platform::RectTransform>();
    // The wait stands in for the flight, so whatever is sequenced after it starts at the same time
    // as it would with the labels present.
    if (!source || !collectedCoinsValueText) return platform::Tweens::NewSequence().AppendInterval(duration);
    auto copy = CopyLabel(gameObject().GetComponent<platform::RectTransform>(), *source, multiplierValueText->text(), "MultiplierCopy");
    copy->SetPivot({0.5f, 0.5f});
    auto group = copy->gameObject().AddComponent<platform::CanvasGroup>();
    const auto target = collectedCoinsValueText->gameObject().GetComponent<platform::RectTransform>()->position();
    // The fade starts halfway through the move: for a duration of 0.8 it runs from 0.4 to 0.8, so
    // the copy vanishes just as it reaches the coin value. The target was read once beforehand and
    // is not followed if the label moves.
    return platform::Tweens::NewSequence()
        .Append(platform::MoveTo(*copy, target, duration).SetEase(platform::Ease::Linear))
        .Insert(duration / 2, platform::FadeTo(*group, 0, duration / 2).SetEase(platform::Ease::Linear))
        .OnComplete([copy] {
            if (copy) GameObject::Destroy(copy->gameObject().ref());
        });
}

void BrumblyWildSymbolView::ShowParticlesEffect(float x, float y, const Ref<platform::RectTransform>& layer, float duration,
                                                float delay, std::function<void()> onArrival) {
    SoundsExtensions::PlaySound(particlesStartSound);
    if (!layer || !particlesContainer) {
        // With nothing to fly, the callback still runs, but immediately and without the delay, so
        // a caller waiting for the arrival is not left hanging.
        if (onArrival) onArrival();
        return;
    }
    auto copy = CopyLabel(layer, *particlesContainer, "", "ParticlesCopy");
    auto position = copy->position();
    position.x = x;
    position.y = y;
    // The arrival is reported before the copy goes away. With delay 0.5 and duration 1, onArrival
    // runs at 1.5 and the copy is destroyed at 1.8.
    platform::Tweens::NewSequence()
        .AppendInterval(delay)
        .Append(platform::MoveTo(*copy, position, duration).SetEase(platform::Ease::Linear))
        .AppendCallback([onArrival = std::move(onArrival)] {
            if (onArrival) onArrival();
        })
        .AppendInterval(0.3)
        .OnComplete([copy] {
            if (copy) GameObject::Destroy(copy->gameObject().ref());
        });
}

void BrumblyBonusPointsScreen::Init(const std::vector<std::int32_t>& values) {
    std::size_t next = 0;
    for (const auto& checkpoint : checkpoints) {
        // Checkpoints without a text use up no value: with texts at positions 3 and 6, the first
        // value goes to 3 and the second to 6.
        if (!checkpoint.text) continue;
        // When there are fewer values than text checkpoints, the remaining ones keep the text they
        // had; surplus values are ignored.
        if (next == values.size()) break;
        checkpoint.text->SetText("X" + std::to_string(values[next++]));
    }
}

platform::Vector3 BrumblyBonusPointsScreen::GetPointObjectPosition(std::int32_t point) const {
    // Points are 1-based, so point 1 is checkpoints[0]. Point 0 would wrap to a huge index, and
    // the range test below turns it away along with points past the end.
    const auto index = static_cast<std::size_t>(point - 1);
    if (point < 1 || index >= checkpoints.size() || !checkpoints[index].object) return {};
    return checkpoints[index].object->GetComponent<platform::RectTransform>()->position();
}

void BrumblyBonusPointsScreen::UpdatePointsValue(std::int32_t point) {
    SoundsExtensions::PlaySound(pointsUpdateSound);
    const auto index = static_cast<std::size_t>(point - 1);
    if (point < 1 || index >= checkpoints.size()) return;
    // Recorded only after the range test, so ReachedPoints holds valid points, even those whose
    // checkpoint has neither text nor image to change.
    _reached.push_back(point);
    const auto& checkpoint = checkpoints[index];
    if (checkpoint.text)
        checkpoint.text->SetColor(bonusGameStageReachedTextColor);
    else if (checkpoint.image)
        checkpoint.image->SetSprite(burgerPointReachedTexture);
}

void BrumblyBonusPointsScreen::ResetCheckpoints() {
    // The record and the visuals are reset together, so ReachedPoints matches what the screen
    // shows.
    _reached.clear();
    for (const auto& checkpoint : checkpoints) {
        if (checkpoint.text)
            checkpoint.text->SetColor(bonusGameStageDisabledTextColor);
        else if (checkpoint.image)
            checkpoint.image->SetSprite(burgerPointTexture);
    }
}

void BrumblyBonusGameStageUpdateEffect::Init(std::int64_t freeSpins, std::int32_t multiplier) {
    if (freeSpinsValueText) freeSpinsValueText->SetText(std::to_string(freeSpins));
    if (multiplierValueText) multiplierValueText->SetText("X" + std::to_string(multiplier));
}

void BrumblyBonusGameStageUpdateEffect::PlayFirstHitSound() { SoundsExtensions::PlaySound(firstHitSound); }
void BrumblyBonusGameStageUpdateEffect::PlaySecondHitSound() { SoundsExtensions::PlaySound(secondHitSound); }
void BrumblyBonusGameStageUpdateEffect::PlayThirdHitSound() { SoundsExtensions::PlaySound(thirdHitSound); }

void BrumblyBackground::PlayGateOpenCloseSound() { SoundsExtensions::PlaySound(gateOpenCloseSound); }
void BrumblyBackground::PlayTeleportSound() { SoundsExtensions::PlaySound(teleportSound); }

}  // namespace game

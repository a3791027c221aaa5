/*
 * Draws a product as a store tile, or its reward as a row of views for a larger offer. The tile's
 * Bind sorts the reward's components once and hands that list to BindReward and BindPromotion,
 * which both treat the first component as the main one. Bind also remembers the component behind
 * the info button, and OpenInfo reads it when the button is tapped. SetBackground is separate, as
 * the list chooses the picture.
 */
#include "store/views/StoreProductView.h"

#include <algorithm>
#include <cmath>

#include "foundation/i18n/I18n.h"
#include "foundation/rewards/RewardsExtensions.h"
#include "platform/engine/GameObject.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

// Sorts a copy, so the product keeps its own order. A missing reward gives an empty list, and
// callers must test for that before they use front().
std::vector<RewardComponent> ComponentsByTypeNumber(const std::optional<Reward>& reward) {
    if (!reward) return {};
    auto components = reward->components;
    std::stable_sort(components.begin(), components.end(), [](const RewardComponent& a, const RewardComponent& b) {
        return static_cast<std::int32_t>(a.type) < static_cast<std::int32_t>(b.type);
    });
    return components;
}

std::string StoreProductView::PromotionText(std::int64_t rewardValue, std::int64_t baseValue) {
    // The casts come before the division: in whole numbers 1500 / 1000 would be 1 and the result 0
    // instead of 50. A base of 0 is caught first, as dividing by it gives no usable percentage.
    const double percent =
        baseValue == 0 ? 0.0 : static_cast<double>(rewardValue) / static_cast<double>(baseValue) * 100.0 - 100.0;
    return "+" + std::to_string(static_cast<long long>(std::round(percent))) + "%";
}

// Subscribes once for the life of the tile. The tap reads the component bound at that moment, so a
// new Bind needs no new subscription.
void StoreProductView::Start() {
    if (!infoButton) return;
    infoButton->onClick()
        .Subscribe([self = RefAs<StoreProductView>()](Unit) {
            if (self) self->OpenInfo();
        })
        .AddTo(*this);
}

void StoreProductView::Bind(const StoreStateProduct& product, bool isProductAvailable,
                            std::optional<std::int32_t> productTier) {
    const auto components = ComponentsByTypeNumber(product.reward);
    BindReward(components, productTier);
    if (priceButton) priceButton->UpdatePrice(product);
    if (purchaseButton) purchaseButton->Bind(product, isProductAvailable);
    // BindPromotion calls front() on the list, so it must not be reached with an empty one.
    if (!components.empty()) BindPromotion(components, product);

    if (attributeObject) attributeObject->SetActive(product.attribute.has_value());
    if (product.attribute && attributeText)
        attributeText->SetText(
            I18n::Get(*product.attribute == StoreProductAttribute::BEST_VALUE ? "BEST_VALUE" : "MOST_POPULAR"));

    // Cleared first, so a tile bound again does not keep the component of its earlier product. A
    // lone sticker pack gets the info button; a pack together with coins does not, as the button
    // can open the odds of one item.
    _infoComponent.reset();
    if (components.size() == 1 &&
        (components.front().type == RewardType::STICKERS_PACK || components.front().type == RewardType::LOOT_BOX))
        _infoComponent = components.front();
    if (infoButton) infoButton->gameObject().SetActive(_infoComponent.has_value());

    if (activityBadge) activityBadge->SetActive(isProductAvailable && product.IsFreeAndAvailable());
}

void StoreProductView::BindReward(const std::vector<RewardComponent>& components,
                                  std::optional<std::int32_t> productTier) {
    if (components.empty()) return;
    std::optional<Sprite> tierSprite;
    if (productTier) tierSprite = currencyByTierSprites.GetCurrencySpriteByTier(components.front().type, *productTier);
    // Exactly two components get a view each, and the tier picture goes to the first. With one, or
    // with three or more, the main view shows the whole reward and the additional view is hidden.
    if (components.size() == 2) {
        if (rewardComponentObject) rewardComponentObject->BindWithSingleComponent(components[0], tierSprite);
        if (additionalRewardComponentObject) {
            additionalRewardComponentObject->gameObject().SetActive(true);
            additionalRewardComponentObject->BindWithSingleComponent(components[1]);
        }
        // Without this return the code below would put both components in the main view and hide
        // the second view again.
        return;
    }
    if (rewardComponentObject) rewardComponentObject->BindReward(Reward{0, 0, components}, tierSprite);
    if (additionalRewardComponentObject) additionalRewardComponentObject->gameObject().SetActive(false);
}

void StoreProductView::BindPromotion(const std::vector<RewardComponent>& components, const StoreStateProduct& product) {
    const auto& first = components.front();
    // Sorted like the reward itself, so the first components of both are compared. A reward of
    // 1500 against a base of 1000 is promoted; 1000 against 1000 is not.
    const auto base = ComponentsByTypeNumber(product.baseReward);
    // Without a base reward there is nothing to compare with: no promotion.
    const bool promoted = !base.empty() && base.front().value != first.value;
    // Visibility and alignment are set in both cases, before the early return, so a tile bound
    // again without a promotion loses the marks of the earlier one.
    if (baseQuantityText) baseQuantityText->gameObject().SetActive(promoted);
    if (promoSizeObject) promoSizeObject->SetActive(promoted);
    const auto mainText = rewardComponentObject ? rewardComponentObject->Text() : Ref<Text>{};
    if (mainText) mainText->SetAlignment(promoted ? TextAlignment::Left : TextAlignment::Center);
    if (!promoted) return;
    if (baseQuantityText) baseQuantityText->SetText(RewardsExtensions::GetComponentText(base.front()));
    if (promoSizeText) promoSizeText->SetText(PromotionText(first.value, base.front().value));
}

void StoreProductView::SetBackground(const Sprite& picture) {
    if (backgroundImage) backgroundImage->SetSprite(picture);
}

void StoreProductView::OpenInfo() {
    if (!_infoComponent) return;
    // The modifier serves as the pack or box id, with 0 when it is absent. Bind stores no other
    // kinds, so the else branch below is a loot box.
    const auto id = _infoComponent->modifier.value_or(0);
    if (_infoComponent->type == RewardType::STICKERS_PACK)
        WindowsSpawner::OpenStickersProbabilities(id);
    else
        WindowsSpawner::OpenLootBoxProbabilities(id);
}

void StoreSpecialOfferRewardContainer::Bind(const std::optional<StoreStateProduct>& product) {
    if (!product || !product->reward || !rewardComponentObject) return;
    const auto parent = rewardContainer ? rewardContainer : Ref<GameObject>(gameObject().shared_from_this());
    // This order comes from OrderByComponent, not from the kind numbers that the tiles sort by.
    const auto ordered = RewardsExtensions::OrderByComponent(product->reward->components,
                                                             [](const RewardComponent& c) { return &c; });
    for (const auto& component : ordered.ToList()) {
        auto view = rewardComponentObject.Instantiate(parent);
        view->BindWithSingleComponent(component);
        // Without an override the view keeps the background it came with. With one, an Image
        // already on the view is reused, and one is added where there is none.
        if (!itemBackgroundOverride.empty()) {
            auto background = view->GetComponent<Image>();
            if (!background) background = view->gameObject().AddComponent<Image>();
            background->SetSprite(itemBackgroundOverride);
        }
        _views.push_back(view);
    }
}

}  // namespace game

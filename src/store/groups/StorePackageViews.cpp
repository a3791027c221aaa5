/*
 * Turns product records into card visuals and purchase clicks, and lays out a group of cards under
 * a tiled header. Each card part is bound on its own through Init, so the code that fills a card
 * must give its parts the same product and availability. The group's Init replaces its cards and
 * numbers them, but does not bind the cards or their parts. Start hooks subscribe the purchase
 * button and set the header going, after which the header checks its width on each update. The
 * factories at the end build the object trees in code.
 */
#include "store/groups/StorePackageViews.h"

#include <cmath>

#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/remote/RemoteConfig.h"
#include "foundation/ui/CommonUtils.h"
#include "platform/services/NumberFormat.h"
#include "store/payment/Purchaser.h"
#include "store/purchase/StorePurchasesController.h"
#include "store/purchase/StoreQuantitySelectorWindow.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;

namespace {

// Code points, not bytes.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    // A UTF-8 continuation byte has the form 10xxxxxx, so counting the other bytes gives one per
    // code point: an accented letter stored as C3 A9 adds 1, not 2.
    for (const unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// Time coupons carry their quantity in hours and have their own format, for which digits is
// ignored.
std::string QuantityText(StoreProductType type, std::int64_t quantity, int digits) {
    return type == StoreProductType::TIME_AD_COUPON ? CommonUtils::FormatAdCouponTimeFromHours(quantity)
                                                    : ToEngineeringNotation(quantity, digits);
}

}  // namespace

void StoreIapPackageController::Start() {
    if (auto rect = gameObject().GetComponent<RectTransform>()) rect->SetLocalScale(Vector3::one());
}

// IsValid is false until this has run, and later changes to the catalogue do not alter the stored
// answer.
void StoreIapPackageController::Init(const StoreStateProduct& product, std::int32_t productIndex) {
    index = productIndex;
    _valid = ValidatePackage(product);
}

bool StoreIapPackageController::ValidatePackage(const StoreStateProduct& product) {
    return !product.iapPackage || product.iapPackage->empty() || Purchaser::GetIapPackageById(*product.iapPackage).has_value();
}

// An index past the end shows the last picture and a negative one the first: with five pictures,
// index 7 shows the fifth. A type without pictures keeps the sprite it had, but the greyscale is
// still set.
void StoreIapPackageImage::Init(StoreProductType type, std::int32_t index, bool available) {
    const std::vector<Sprite>* pictures = nullptr;
    switch (type) {
        case StoreProductType::COINS: pictures = &coinsPictures; break;
        case StoreProductType::TOKENS: pictures = &tokensPictures; break;
        case StoreProductType::AD_COUPONS: pictures = &adCouponsPictures; break;
        case StoreProductType::TIME_AD_COUPON: pictures = &timeAdCouponsPictures; break;
        default: break;
    }
    if (image && pictures && !pictures->empty()) {
        const auto at = index < 0 ? 0 : static_cast<std::size_t>(index);
        image->SetSprite(at < pictures->size() ? (*pictures)[at] : pictures->back());
    }
    if (grayscaleEffect) grayscaleEffect->SetEnabled(!available);
}

void StoreIapPackageBestsellerRibbon::Init(StoreProductType type, std::int32_t index) {
    // The index counts from 0, so the ribbon goes to the third token product.
    if (ribbon) ribbon->SetActive(type == StoreProductType::TOKENS && index == kBestsellerIndex);
}

// The multiplier is a factor, shown as the gain over 1: 1.25 gives 1.25 * 100 - 100, or +25%. The
// text is written for tokens even while the sticker is hidden.
void StoreIapPackagePromoSticker::Init(StoreProductType type, double promotionalMultiplier) {
    const bool shown = type == StoreProductType::TOKENS && promotionalMultiplier > 1;
    if (sticker) sticker->SetActive(shown);
    if (type == StoreProductType::TOKENS && text)
        text->SetText("+" + FormatNumber(promotionalMultiplier * 100 - 100) + "%");
}

// Both quantities come ready from the product; the multiplier only decides whether the base one is
// shown struck through beside the final one.
void StoreIapPackageQuantityText::Init(const StoreProduct& product) {
    if (!text) return;
    const auto quantity = QuantityText(product.type, product.quantity, 4);
    if (product.promotionalMultiplier > 1)
        text->SetText("<s>" + QuantityText(product.type, product.baseQuantity, 4) + "</s>  <color=#FFD600>" + quantity +
                      "</color>");
    else
        text->SetText(quantity);
}

void StoreIapPackageSmallButtonBackground::Init(StoreProductType type, bool available) {
    if (grayscaleEffect) grayscaleEffect->SetEnabled(!available);
    if (!image) return;
    if (type != StoreProductType::TOKENS) {
        image->SetSprite(greenBackground);
        return;
    }
    // Only token cards take their colour from the remote setting; a value other than 1 or 2,
    // including an unset one that reads as 0, gives red.
    switch (RemoteConfig::GetLong(RemoteConfig::Keys::StorePackagesButtonColorIndex)) {
        case 1: image->SetSprite(greenBackground); break;
        case 2: image->SetSprite(blueBackground); break;
        default: image->SetSprite(redBackground); break;
    }
}

void StoreIapPackageSmallButtonText::Init(const StoreProduct& product, bool available) {
    const bool tokens = product.price.priceType == StorePriceType::TOKENS;
    if (tokenIcon) tokenIcon->SetActive(tokens && available);
    if (!text) return;
    // The wider left margin makes room for the token icon, so its condition must stay the same as
    // the one that shows the icon.
    text->SetMargin({tokens && available ? kTokensLeftMargin : kMargin, 0, kMargin, 0});
    if (!available) {
        text->SetText(I18n::Get("UNAVAILABLE"));
        return;
    }
    // The discount is the share of the price still paid: 0.8 means 20% off and 1 means none. Token
    // prices arrive already reduced, while in-app prices are reduced below. Another price type
    // leaves the text as it was.
    const bool discounted = product.priceDiscount < 1;
    if (tokens) {
        text->SetText(discounted ? "<s>" + FormatNumber(product.basePrice.value) + "</s>  <color=#FFD600>" +
                                       FormatNumber(product.price.value) + "</color>"
                                 : FormatNumber(product.price.value));
    } else if (product.price.priceType == StorePriceType::IAP) {
        const auto package = Purchaser::GetIapPackageById(product.price.iapPackageName);
        const std::string localized = package ? package->LocalizedPrice : std::string();
        // This return also protects the package accesses below: a product missing from the
        // catalogue ends here with an empty text.
        if (!discounted || !package) {
            text->SetText(localized);
            return;
        }
        // The reduced price is worked out from the numeric catalogue price, so 10 at 0.8 shows 8.
        // The currency code is added because that number has no currency sign of its own.
        const auto& metadata = package->Product.metadata;
        text->SetText("<s>" + localized + " " + metadata.isoCurrencyCode + "</s>  <color=#FFD600>" +
                      FormatNumber(metadata.localizedPrice * product.priceDiscount) + " " + metadata.isoCurrencyCode +
                      "</color>");
    }
}

void StoreIapPackagePurchaseButton::Start() {
    if (!button) return;
    // The handler tests its reference before use, and the subscription is tied to this component's
    // lifetime.
    auto self = RefAs<StoreIapPackagePurchaseButton>();
    button->onClick()
        .Subscribe([self](Unit) {
            if (self) self->OnClick();
        })
        .AddTo(*this);
}

// Keeps a copy, so a click acts on the product as it was at the last Init.
void StoreIapPackagePurchaseButton::Init(const StoreStateProduct& product, bool available) {
    _product = product;
    _available = available;
}

void StoreIapPackagePurchaseButton::OnClick() {
    // A click before Init has nothing to buy and is ignored. An unavailable product still answers
    // with a message, so the button is not disabled.
    if (!_product) return;
    if (!_available) {
        DialogBuilder(I18n::Get("INFORMATION"), I18n::Get("PACKAGE_UNAVAILABLE_MESSAGE")).Simple({}).Show();
        return;
    }
    // Products that allow several orders ask for a quantity first; the others start a purchase of
    // one at once.
    if (_product->multipleProductOrdersSupported)
        StoreQuantitySelectorWindow::Open(*_product, PurchaseInvoker::STORE);
    else
        StorePurchasesController::StartPurchase(*_product, 1, PurchaseInvoker::STORE);
}

void StoreHeader::Initialize() {
    _initialized = true;
    const auto rect = gameObject().GetComponent<RectTransform>();
    Rebuild(rect ? rect->sizeDelta().x : 0);
}

void StoreHeader::Update() {
    if (!_initialized) return;
    const auto rect = gameObject().GetComponent<RectTransform>();
    const float width = rect ? rect->sizeDelta().x : 0;
    if (width != _lastWidth) Rebuild(width);
}

void StoreHeader::Rebuild(float width) {
    // Recorded before the early return, so a header without a container is not rebuilt on every
    // update at an unchanged width.
    _lastWidth = width;
    if (!container) return;
    if (!_partOfHeaderWidth) {
        // Measured once from a copy of the template.
        auto probe = partTemplate.Instantiate(gameObject().ref());
        if (probe) {
            const auto rect = probe->gameObject().GetComponent<RectTransform>();
            _partOfHeaderWidth = rect ? rect->sizeDelta().x : 0;
            GameObject::DestroyImmediate(probe->gameObject().ref());
        } else {
            // The 0 is remembered too, so a template that fails is not probed again and the count
            // falls back to one.
            _partOfHeaderWidth = 0;
        }
    }
    // Without a width to divide by, one part.
    const float partWidth = *_partOfHeaderWidth;
    // Rounding up covers the whole strip: a width of 1000 with parts of 240 gives 4.17, so five
    // parts.
    const std::size_t wanted =
        partWidth > 0 && width > 0 ? static_cast<std::size_t>(std::ceil(width / partWidth)) : std::size_t{1};
    // Surplus parts must go immediately, because the loop reads the child count again; with a
    // deferred destroy it would not end.
    auto parent = container->gameObject().ref();
    while (parent->childCount() > wanted) GameObject::DestroyImmediate(parent->GetChild(parent->childCount() - 1));
    while (parent->childCount() < wanted) {
        auto part = partTemplate.Instantiate(parent);
        // A failed copy adds no child, so going on would loop forever.
        if (!part) break;
        // The count already includes the new part: with two variants the first part takes
        // variants[1] and the second variants[0]. The choice depends on position alone, so parts
        // kept from an earlier width still alternate with new ones.
        const auto n = parent->childCount();
        if (part->image && !part->variants.empty()) part->image->SetSprite(part->variants[n % part->variants.size()]);
    }
}

void BaseStoreGroup::Start() {
    if (header) header->Initialize();
}

void DefaultStoreGroup::Init(const StoreGroupDetails& group) {
    const auto name = I18n::Get(group.groupName);
    if (tmpOnCircle) {
        if (tmpOnCircle->text) tmpOnCircle->text->SetText(name);
        // The arc grows with the name: 12 characters take 30 degrees.
        tmpOnCircle->arcDegrees = static_cast<float>(CharacterCount(name)) * kDegreesPerCharacter;
    }
    for (const auto& package : _packages)
        if (package) GameObject::Destroy(package->gameObject().ref());
    _packages.clear();
    // Forgetting the last product makes a repeated Init count from 0 again instead of continuing
    // the previous run.
    _lastSpawnedProduct.reset();
    std::int32_t runningIndex = 0;
    for (const auto& product : group.products) {
        // The index restarts whenever the type changes, so tokens, tokens, coins, tokens get 0, 1,
        // 0, 0. Products of one type must be adjacent to be counted together.
        runningIndex = _lastSpawnedProduct && _lastSpawnedProduct->type == product.type ? runningIndex + 1 : 0;
        auto copy = storePackageTemplate.Instantiate(packagesContainer ? packagesContainer : gameObject().ref());
        if (!copy) continue;
        copy->index = runningIndex;
        _packages.push_back(copy);
        _lastSpawnedProduct = product;
    }
}

Template<StoreIapPackageController> StoreIapPackageTemplate() {
    return Template<StoreIapPackageController>::Of<StoreIapPackageController>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("StoreIapPackage", parent);
        ui::Centred(object, {300, 420});
        object->AddComponent<Image>();
        return object->AddComponent<StoreIapPackageController>();
    });
}

Template<DefaultStoreGroup> DefaultStoreGroupTemplate() {
    return Template<DefaultStoreGroup>::Of<DefaultStoreGroup>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("DefaultStoreGroup", parent);
        ui::Centred(object, {1000, 600});
        auto group = object->AddComponent<DefaultStoreGroup>();
        auto label = GameObject::Create("CurvedLabel", object);
        group->tmpOnCircle = label->AddComponent<TextOnCircle>();
        group->tmpOnCircle->text = ui::Label("Text", label, {600, 60}, {0, 260});
        auto headerObject = GameObject::Create("Header", object);
        ui::Centred(headerObject, {1000, 80}, {0, 260});
        group->header = headerObject->AddComponent<StoreHeader>();
        // The tiles get an object of their own, since the header counts and destroys the
        // container's children as parts; nothing else should be placed in it.
        auto parts = GameObject::Create("Parts", headerObject);
        group->header->container = ui::Stretch(parts);
        group->header->partTemplate = Template<PartOfHeader>::Of<PartOfHeader>([](const Ref<GameObject>& at) {
            auto partObject = GameObject::Create("PartOfHeader", at);
            ui::Centred(partObject, {240, 80});
            auto part = partObject->AddComponent<PartOfHeader>();
            part->image = partObject->AddComponent<Image>();
            part->variants = {"Store/header_part_a", "Store/header_part_b"};
            return part;
        });
        auto packages = GameObject::Create("Packages", object);
        ui::Stretch(packages);
        group->packagesContainer = packages;
        group->storePackageTemplate = StoreIapPackageTemplate();
        return group;
    });
}

}  // namespace game

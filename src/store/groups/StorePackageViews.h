// The views of the grouped store layout: the in-app package card with its parts, the groups of cards
// with their curved label and their tiled header, and the row of other packages. Nothing in the game
// feeds them a store-details record yet; each part is bound by its own Init.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/GreyscaleEffect.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "server/rest/StoreRecords.h"
#include "store/groups/StoreDetails.h"

namespace game {

// A card of one in-app package; Init only checks that the phone-store catalogue has its package.
class StoreIapPackageController : public platform::Component {
public:
    // The position among the products of the same type in a row, as the group counted it.
    std::int32_t index = 0;

    void Init(const StoreStateProduct& product, std::int32_t productIndex);
    void InitPackageComponents() {}
    bool IsValid() const { return _valid; }
    // True when the product names no package or the catalogue has it.
    static bool ValidatePackage(const StoreStateProduct& product);

protected:
    void Start() override;

private:
    bool _valid = false;
};

class StoreIapPackageImage : public platform::Component {
public:
    platform::Ref<platform::Image> image;
    platform::Ref<platform::GreyscaleEffect> grayscaleEffect;
    std::vector<platform::Sprite> coinsPictures;
    std::vector<platform::Sprite> tokensPictures;
    std::vector<platform::Sprite> adCouponsPictures;
    std::vector<platform::Sprite> timeAdCouponsPictures;

    void Init(StoreProductType type, std::int32_t index, bool available);
};

class StoreIapPackageBestsellerRibbon : public platform::Component {
public:
    static constexpr std::int32_t kBestsellerIndex = 2;
    platform::Ref<platform::GameObject> ribbon;

    void Init(StoreProductType type, std::int32_t index);
};

class StoreIapPackagePromoSticker : public platform::Component {
public:
    platform::Ref<platform::GameObject> sticker;
    platform::Ref<platform::Text> text;

    void Init(StoreProductType type, double promotionalMultiplier);
};

class StoreIapPackageQuantityText : public platform::Component {
public:
    platform::Ref<platform::Text> text;

    void Init(const StoreProduct& product);
};

class StoreIapPackageSmallButtonBackground : public platform::Component {
public:
    platform::Ref<platform::Image> image;
    platform::Ref<platform::GreyscaleEffect> grayscaleEffect;
    platform::Sprite redBackground;
    platform::Sprite greenBackground;
    platform::Sprite blueBackground;

    void Init(StoreProductType type, bool available);
};

class StoreIapPackageSmallButtonText : public platform::Component {
public:
    static constexpr float kTokensLeftMargin = 36;
    static constexpr float kMargin = 10;

    platform::Ref<platform::Text> text;
    platform::Ref<platform::GameObject> tokenIcon;

    void Init(const StoreProduct& product, bool available);
};

class StoreIapPackagePurchaseButton : public platform::Component {
public:
    platform::Ref<platform::Button> button;

    void Init(const StoreStateProduct& product, bool available);

protected:
    void Start() override;

private:
    void OnClick();

    std::optional<StoreStateProduct> _product;
    bool _available = false;
};

// A label laid along an arc; the arc's angle is what the group sets.
class TextOnCircle : public platform::Component {
public:
    platform::Ref<platform::Text> text;
    float arcDegrees = 0;
};

class PartOfHeader : public platform::Component {
public:
    platform::Ref<platform::Image> image;
    std::vector<platform::Sprite> variants;
};

// The header strip of a group, tiled with as many parts as its width needs (rounded up), their
// pictures alternating; it follows its width every frame once initialised.
class StoreHeader : public platform::Component {
public:
    platform::Ref<platform::RectTransform> container;
    platform::Template<PartOfHeader> partTemplate;

    void Initialize();
    std::size_t PartCount() const { return container ? container->gameObject().childCount() : 0; }

protected:
    void Update() override;

private:
    void Rebuild(float width);

    bool _initialized = false;
    float _lastWidth = 0;
    std::optional<float> _partOfHeaderWidth;
};

class BaseStoreGroup : public platform::Component {
public:
    platform::Ref<StoreHeader> header;

protected:
    void Start() override;
};

class DefaultStoreGroup : public BaseStoreGroup {
public:
    static constexpr float kDegreesPerCharacter = 2.5f;

    platform::Template<StoreIapPackageController> storePackageTemplate;
    platform::Ref<platform::GameObject> packagesContainer;
    platform::Ref<TextOnCircle> tmpOnCircle;

    void Init(const StoreGroupDetails& group);
    const std::vector<platform::Ref<StoreIapPackageController>>& Packages() const { return _packages; }

private:
    std::optional<StoreProduct> _lastSpawnedProduct;
    std::vector<platform::Ref<StoreIapPackageController>> _packages;
};

// A package card of placeholder pictures, and a group with its header, for the grouped layout.
platform::Template<StoreIapPackageController> StoreIapPackageTemplate();
platform::Template<DefaultStoreGroup> DefaultStoreGroupTemplate();

}  // namespace game

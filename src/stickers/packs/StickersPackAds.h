// The pack promotion after a free pack: StickersPackAdsManager picks one pack for sale that has
// promotion settings (StickersPackAd, per pack id: data/stickers/pack_ads.json) and a real-money
// package in the phone store, the one named by the remote setting "stickers_advertised_store_pack" or
// a random one ("RANDOM"; an unknown name is reported to analytics and falls back to random), draws
// three sample stickers of the season by the pack's rarities and opens StickersAdWindow, whose buy
// button goes through the album's purchase road. A rarity asked for more often than the season holds,
// or one it lacks, draws from every sticker of the season; a season without stickers promotes nothing.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Text.h"
#include "stickers/album/StickersLists.h"
#include "stickers/packs/StickersPacks.h"
#include "store/payment/IapRecords.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

struct StickersPackAd {
    std::string descriptionKey;
    platform::Color textColorGradient = platform::Color::white();
    StickerRarity firstStickerRarity = StickerRarity::BRONZE;
    StickerRarity secondStickerRarity = StickerRarity::SILVER;
    StickerRarity thirdStickerRarity = StickerRarity::GOLD;
};

class StickersAdWindow : public BaseWindowScript {
public:
    platform::Ref<platform::Text> stickersInPackText;
    platform::Ref<platform::Text> descriptionText;
    platform::Ref<platform::Text> priceText;
    platform::Ref<platform::Button> startPurchaseButton;
    platform::Ref<platform::Button> closeButton;
    platform::Ref<StickerListItem> firstSticker;
    platform::Ref<StickerListItem> secondSticker;
    platform::Ref<StickerListItem> thirdSticker;

    void Initialize(const StickersPackAd& ad, const StickersPackResponse& pack, const IapPackage& package,
                    const platform::Ref<StickersPurchaseUIManager>& purchaseManager,
                    const std::vector<SharedCompoundSticker>& stickers);
    void OnPurchaseButtonClick();

protected:
    void Start() override;

private:
    platform::Ref<StickersPurchaseUIManager> _purchaseUIManager;
    std::optional<IapPackage> _iapPackage;
};

class StickersPackAdsManager : public platform::Component {
public:
    struct Promotion {
        StickersPackAd ad;
        StickersPackResponse pack;
        IapPackage package;
    };

    platform::Ref<StickersPurchaseUIManager> purchaseUIManager;
    platform::Ref<StickersPackDataProvider> packDataProvider;
    platform::Ref<StickersUIManager> stickersUIManager;
    platform::Template<StickersAdWindow> windowTemplate;
    std::map<std::int64_t, StickersPackAd> adByPackId;

    void RequestAd();
    std::optional<Promotion> GetPackToPromote();
    std::vector<SharedCompoundSticker> GetRandomStickersByRarities(const std::vector<StickerRarity>& rarities);
    SharedCompoundSticker GetRandomSticker(const std::vector<SharedCompoundSticker>& stickers);
    void Seed(std::uint64_t seed) { _random.seed(seed); }

    // The shipped settings (data/stickers/pack_ads.json: {"ads": [{packId, descriptionKey, rarities}]});
    // none when they cannot be read, which is logged.
    static std::map<std::int64_t, StickersPackAd> LoadShippedAds();

private:
    std::mt19937 _random;
};

}  // namespace game

// A sticker pack's chances per drawn sticker and the album's poster page. StickersProbabilityInfoWindow
// lists one row per rarity of a pack (BRONZE first), each a StickersProbabilityView in its rarity's
// look; the album's pack views give it the pack, the store's information button only the pack id, and
// it then loads the pack list itself (the free pack's chances when the list lacks that id; it closes
// when nothing can be shown or the list cannot be loaded). StickersPosterController and
// StickersPosterSticker make up a designed poster of one collection; StickersPosterSoftMask frames it
// to the screen's shape, softening the edges that are wider or taller than 16:9. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectMask2D.h"
#include "platform/toolkit/Text.h"
#include "stickers/album/StickersModel.h"
#include "ui/windows/StickersWindows.h"

namespace game {

class StickersProbabilityView : public platform::Component {
public:
    struct SpriteByRarityConfig {
        platform::Sprite sprite;
        StickerRarity rarity = StickerRarity::BRONZE;
        platform::Color backgroundPrimaryColor = platform::Color::white();
        platform::Color backgroundDarkColor = platform::Color::black();
    };

    platform::Ref<platform::Text> percentageChanceText;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Image> backgroundImage;
    platform::Ref<platform::Image> valueBackgroundImage;
    // The rarity's name, for screens that draw no pictures (the terminal).
    platform::Ref<platform::Text> rarityText;
    std::vector<SpriteByRarityConfig> configuration;

    void Bind(const StickersPackProbabilityResponse& entry);
    void UpdateUI(StickerRarity rarity);
    bool IsConfigValid() const;
    // "{0:0.#}%" of the fraction × 100.
    static std::string PercentText(double probability);
};

class StickersProbabilityInfoWindow : public IStickersProbabilityInfoWindow {
public:
    platform::Ref<platform::GameObject> probabilitiesContainer;
    platform::Template<StickersProbabilityView> rowTemplate;
    platform::Ref<platform::GameObject> loadingScreen;
    platform::Ref<platform::Button> closeButton;

    void Initialize(std::int64_t packId) override;
    void Initialize(const StickersPackResponse& pack);
    void OnDataLoaded(std::int64_t packId, const StickersPackListResponse& packs);
    const std::vector<platform::Ref<StickersProbabilityView>>& Rows() const { return _rows; }
    // Ordered by rarity, entries of one rarity in their order.
    static std::vector<StickersPackProbabilityResponse> Ordered(std::vector<StickersPackProbabilityResponse> entries);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Clear();

    std::vector<platform::Ref<StickersProbabilityView>> _rows;
    platform::Disposable _request;
    bool _answered = false;
};

class StickersPosterSticker : public platform::Component {
public:
    platform::Sprite stickerSprite;
    std::int64_t stickerId = 0;
    platform::Ref<platform::Image> stickerImage;
    platform::Ref<platform::Image> stickerBackgroundImage;

    std::int64_t StickerId() const { return stickerId; }
    void Bind(std::int64_t id, const platform::Sprite& picture);
};

class StickersPosterController : public platform::Component {
public:
    StickersSeason season;
    std::int64_t collectionId = 0;
    platform::Ref<platform::GameObject> stickersContainer;
    platform::Template<StickersPosterSticker> stickerTemplate;
    std::vector<platform::Ref<StickersPosterSticker>> stickerItems;

    bool ValidateCollectionIdInput() const;
    bool ValidateStickerItemsList() const;
};

class StickersPosterSoftMask : public platform::Component {
public:
    std::int32_t targetSoftness = 200;
    std::int32_t padding = 0;
    platform::Ref<platform::RectMask2D> mask;

    // The softness and padding for a screen of that shape.
    void Apply(float width, float height);

protected:
    void Start() override;
};

}  // namespace game

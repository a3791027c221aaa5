// The album's three data panels and the season timer. The season list has one row per active and one
// per completed season (a row loads its season); the collection grid one tile per collection of the
// selected season with its progress, flashing while its reward waits; the sticker grid one tile per
// sticker of the selected collection, found ones with picture and name, the others a silhouette and
// "???". Lists reuse their items. The timer shows how much of the season has passed and what is left.
// Fills stay within 0 and 1: an empty collection or a season that ends at its start shows a full bar.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/HsvAdjustmentEffect.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ScrollRect.h"
#include "platform/toolkit/ShineEffect.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "stickers/album/StickersScene.h"

namespace game {

class StickersSeasonsListItem : public platform::Component {
public:
    platform::Ref<platform::Image> seasonThumbnailImage;
    platform::Ref<platform::Button> button;
    // The season's first and last day, for screens that draw no pictures (the terminal).
    platform::Ref<platform::Text> seasonDatesText;

    void Bind(const StickersSeasonResponse& season, const StickersAssetsManager* assets,
              const platform::Ref<StickersUIManager>& uiManager);
    const StickersSeasonResponse& Season() const { return season_; }

protected:
    void Start() override;

private:
    StickersSeasonResponse season_;
    platform::Ref<StickersUIManager> uiManager_;
};

class SeasonsListController : public platform::Component {
public:
    platform::Ref<StickersUIManager> stickersUIManager;
    platform::Ref<StickersDataManager> stickersDataManager;
    platform::Ref<StickersAssetsManager> stickersAssetsManager;
    platform::Template<StickersSeasonsListItem> rowTemplate;
    platform::Ref<platform::GameObject> currentSeasonsListContainer;
    platform::Ref<platform::GameObject> completedSeasonsListContainer;

    const std::vector<platform::Ref<StickersSeasonsListItem>>& ActiveRows() const { return active_; }
    const std::vector<platform::Ref<StickersSeasonsListItem>>& CompletedRows() const { return completed_; }

protected:
    void Start() override;

private:
    std::vector<platform::Ref<StickersSeasonsListItem>> active_;
    std::vector<platform::Ref<StickersSeasonsListItem>> completed_;
};

class CollectionListItem : public platform::Component {
public:
    platform::Sprite completedProgressBarSprite = "Stickers/bar_completed";
    platform::Sprite inProgressProgressBarSprite = "Stickers/bar_in_progress";
    platform::Ref<platform::Image> thumbnailImage;
    // The thumbnail's saturation and brightness offsets.
    platform::Ref<platform::HsvAdjustmentEffect> thumbnailColorModifier;
    platform::Ref<platform::Image> progressBarImage;
    platform::Ref<platform::Text> progressText;
    platform::Ref<platform::Button> button;
    // The collection's name, for screens that draw no pictures (the terminal).
    platform::Ref<platform::Text> nameText;

    void Bind(const SharedCompoundCollection& collection, const platform::Ref<StickersUIManager>& uiManager);
    void ChangeThumbnailFlashAnimation(bool on);
    void SubscribeOnClick(std::function<void()> action);
    bool Flashing() const { return flash_.IsActive(); }
    // Found over all, within 0 and 1; full for a collection of no stickers.
    static float Fill(std::int32_t found, std::int32_t count);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    SharedCompoundCollection collection_;
    platform::Ref<StickersUIManager> uiManager_;
    platform::Tween flash_;
};

class CollectionsListController : public platform::Component {
public:
    platform::Ref<StickersUIManager> uiManager;
    platform::Ref<platform::GameObject> gridLayout;
    platform::Template<CollectionListItem> tileTemplate;

    const std::vector<platform::Ref<CollectionListItem>>& Tiles() const { return tiles_; }

protected:
    void Start() override;

private:
    std::vector<platform::Ref<CollectionListItem>> tiles_;
};

struct RarityUI {
    StickerRarity rarity = StickerRarity::BRONZE;
    platform::Sprite background;
    platform::Color textColor = platform::Color::white();
    bool showShinyAnimation = false;
    bool showParticles = false;
};

class StickerListItem : public platform::Component {
public:
    std::vector<RarityUI> raritySettings;
    platform::Ref<platform::Image> backgroundImage;
    platform::Ref<platform::Image> stickerImage;
    // The silhouette, with its outline.
    platform::Ref<platform::Image> stickerOutlineImage;
    platform::Ref<platform::Outline> stickerOutline;
    platform::Ref<platform::Text> stickerNameText;
    platform::Ref<platform::ShineEffect> shineEffect;
    platform::Ref<platform::GameObject> particles;
    platform::Sprite placeholderSprite = "Stickers/placeholder";

    // The sticker's face without the player's progress.
    void BindWithNonUserData(const StickersCompoundSticker& sticker);
    // The album tile: the picture and name only when found.
    void Bind(const StickersCompoundSticker& sticker);
    // One entry per rarity, in rarity order, the existing ones kept.
    void ValidateList();

private:
    const RarityUI* Lookup(StickerRarity rarity);

    std::optional<std::map<StickerRarity, RarityUI>> lookup_;
};

class StickersListController : public platform::Component {
public:
    platform::Ref<StickersUIManager> uiManager;
    platform::Ref<platform::GameObject> gridLayout;
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Template<StickerListItem> tileTemplate;

    const std::vector<platform::Ref<StickerListItem>>& Tiles() const { return tiles_; }

protected:
    void Start() override;

private:
    std::vector<platform::Ref<StickerListItem>> tiles_;
};

class StickersSeasonProgressController : public platform::Component {
public:
    platform::Ref<StickersUIManager> uiManager;
    platform::Ref<platform::Image> progressBarImage;
    platform::Ref<platform::Text> timeLeftText;
    platform::Ref<platform::GameObject> redTimerBackground;
    platform::Sprite greenBar = "Stickers/timer_green";
    platform::Sprite redBar = "Stickers/timer_red";

    void UpdateUI();
    // "{0}D {1}H {2:00}M" of a duration in milliseconds (none below 0).
    static std::string TimeLeftText(std::int64_t leftMillis);

protected:
    void Start() override;

private:
    SharedCompoundSeason season_;
};

}  // namespace game

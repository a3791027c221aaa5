// The album's pack row, pack-opening page, promotion window, rewards panel, poster and probabilities
// window as this library builds them in code, and the step that hands the probabilities window to a
// scene's windows spawner (so the store's information button opens it).
#pragma once

#include "platform/engine/Template.h"
#include "stickers/album/StickersLists.h"
#include "stickers/packs/StickersPackAds.h"
#include "stickers/packs/StickersPackOpening.h"
#include "stickers/packs/StickersPacks.h"
#include "stickers/packs/StickersProbabilities.h"

namespace game {

class WindowsSpawner;

// What the album scene hands the builders below.
struct StickersAlbumParts {
    platform::Ref<platform::GameObject> managers;
    platform::Ref<StickersUIManager> ui;
    platform::Ref<StickersNavigationManager> navigation;
    platform::Ref<StickersDataManager> data;
    platform::Ref<StickersOpeningDataProvider> opening;
    platform::Ref<StickersPackDataProvider> packs;
    platform::Ref<StickersRewardsDataProvider> rewards;
    platform::Ref<StickersPageTransitionManager> pages;
    platform::Ref<platform::GameObject> albumPage;
    platform::Ref<platform::GameObject> openingPage;
    platform::Ref<platform::GameObject> posterPage;
    platform::Ref<platform::GameObject> topPanel;
    platform::Ref<platform::GameObject> bottomPanel;
    platform::Ref<platform::GameObject> rewardsPanel;
};

// The pack row (in the navigation's packs container), the opening page, the promotion and the
// purchases; the rewards panel's controller; the poster.
void BuildStickersPacks(const StickersAlbumParts& parts);
void BuildStickersRewardsPanel(const StickersAlbumParts& parts);
void BuildStickersPoster(const StickersAlbumParts& parts);

platform::Template<StickerListItem> StickerTileTemplate();
platform::Template<StickersProbabilityInfoWindow> StickersProbabilityInfoWindowTemplate();
platform::Template<StickersAdWindow> StickersAdWindowTemplate();
// Sets the spawner's sticker-pack probabilities template.
void InstallStickersWindows(WindowsSpawner& spawner);

}  // namespace game

// One skin kind of the skins gallery: a statistics row with the shown player's count of the kind
// against the viewer's, and the shown player's skins in one section per rarity (in the skin list
// order without the rarity key), each marked when the viewer owns it too. A section without a
// skin is hidden. A scene component; main thread.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "foundation/i18n/I18n.h"
#include "foundation/skins/SkinAssetsRepository.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "profile/PlayerProfileVisibilityMode.h"
#include "profile/gallery/SkinGallerySkinView.h"
#include "profile/skins/SkinRaritySection.h"
#include "profile/stats/UserProfileStatsItem.h"
#include "server/rest/UserWs.h"

namespace game {

class SkinGallerySubPage : public platform::Component {
public:
    platform::Ref<UserProfileStatsItem> skinStatsRow;
    std::vector<platform::Ref<SkinRaritySection>> raritySectionsList;
    std::string statNameTranslationKey;
    platform::Template<SkinGallerySkinView> skinViewTemplate;

    template <class T>
    void Initialize(const SkinsGalleryResponse& gallery, PlayerProfileVisibilityMode mode, std::optional<bool> gender,
                    const SkinAssetsRepository<T>& repository) {
        InitStatRow(gallery, mode);
        std::vector<SkinsShowcaseUserSkinResponse> sorted = gallery.showcaseUserSkins;
        SkinListOrder order;
        order.assetOrder = [&repository](std::optional<std::int32_t> id) { return repository.GetSkinAssetById(id).Order(); };
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&order](const SkinsShowcaseUserSkinResponse& a, const SkinsShowcaseUserSkinResponse& b) {
                             return order(a.skin, b.skin);
                         });
        for (const auto& entry : sorted)
            SpawnSkinView(entry.skin, repository.GetSkinAssetById(entry.skin.id), entry.ownedByCurrentUser, gender);
        ShowFilledSections();
    }

    // The row: the shown player's count, the viewer's, and the viewer's standing.
    void InitStatRow(const SkinsGalleryResponse& gallery, PlayerProfileVisibilityMode mode);
    // A view of the skin as the last entry of its rarity's section (COMMON without a rarity); a
    // rarity without a section is logged and the skin left out.
    void SpawnSkinView(const SkinsUserSkinResponse& skin, const SkinAssetData& asset, bool ownedByCurrentUser,
                       std::optional<bool> gender);

    // The viewer's count against the shown player's: GREATER when the viewer owns more.
    static ComparisonResult Compare(std::int32_t viewerCount, std::int32_t shownCount);

private:
    void ShowFilledSections();
};

}  // namespace game

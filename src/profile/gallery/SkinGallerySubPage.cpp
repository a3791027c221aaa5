/*
 * Fills the gallery page of one skin kind. The header's Initialize writes the statistics row,
 * sorts the skins and calls SpawnSkinView for each, and ShowFilledSections comes last. That order
 * matters: a view's place in its section follows the order of the spawn calls, and a section's
 * visibility depends on how many skins it holds at the end.
 */
#include "profile/gallery/SkinGallerySubPage.h"

#include "foundation/ExceptionExtensions.h"
#include "foundation/json/JsonEnum.h"
#include "platform/services/Log.h"

namespace game {

ComparisonResult SkinGallerySubPage::Compare(std::int32_t viewerCount, std::int32_t shownCount) {
    if (viewerCount == shownCount) return ComparisonResult::EQUAL;
    return viewerCount > shownCount ? ComparisonResult::GREATER : ComparisonResult::SMALLER;
}

void SkinGallerySubPage::InitStatRow(const SkinsGalleryResponse& gallery, PlayerProfileVisibilityMode mode) {
    if (!skinStatsRow) return;
    skinStatsRow->Init(I18n::Get(statNameTranslationKey), std::to_string(gallery.showcaseUserSkinCount),
                       std::to_string(gallery.currentUserSkinCount),
                       Compare(gallery.currentUserSkinCount, gallery.showcaseUserSkinCount), mode);
}

void SkinGallerySubPage::SpawnSkinView(const SkinsUserSkinResponse& skin, const SkinAssetData& asset,
                                       bool ownedByCurrentUser, std::optional<bool> gender) {
    const SkinRarity rarity = skin.rarity.value_or(SkinRarity::COMMON);
    for (const auto& section : raritySectionsList) {
        if (!section || section->SectionRarity() != rarity) continue;
        // A view that throws while it is made or filled is logged and passed over, so the
        // remaining skins still get theirs.
        try {
            if (auto view = section->InstantiateSkin(skinViewTemplate))
                view->Initialize(skin, ownedByCurrentUser, gender, asset);
        } catch (...) {
            ExceptionExtensions::LogException(std::current_exception());
        }
        // Leaves after the first matching section, even when its view failed, so the warning below
        // is logged only when no section matched.
        return;
    }
    platform::Log::Warning("The skins gallery has no section for the rarity " + std::string(EnumToName(rarity).value_or("?")) + " of skin " +
                           std::to_string(skin.id.value_or(0)));
}

void SkinGallerySubPage::ShowFilledSections() {
    for (const auto& section : raritySectionsList)
        if (section) section->gameObject().SetActive(section->GetSkinsCount() > 0);
}

}  // namespace game

/*
 * Loads four JSON lists of skins and answers a showcase call by comparing each skin's level with
 * the levels of two players. FromDataDir fills the lists; Showcase walks them without changing
 * them and serializes the result. File names, skin types, stored lists and the answer's galleries
 * are matched only by index, so all four must keep the same order.
 */
#include "apps/game-server/StandInShowcase.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "foundation/json/JsonEnum.h"
#include "foundation/json/JsonSettings.h"
#include "server/rest/UserWs.h"

namespace gameserver {

namespace {

constexpr const char* kFiles[] = {"avatars.json", "frames.json", "backgrounds.json", "titles.json"};
constexpr game::SkinType kTypes[] = {game::SkinType::AVATAR, game::SkinType::FRAME, game::SkinType::BACKGROUND,
                                     game::SkinType::PLAYER_TITLE};

std::vector<StandInShowcase::Skin> ReadKind(const std::filesystem::path& file) {
    std::vector<StandInShowcase::Skin> skins;
    std::ifstream in(file);
    if (!in) return skins;
    // With exceptions off, a syntax error gives a discarded value, which the next check turns into
    // an empty list.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("skins") || !json["skins"].is_array()) return skins;
    for (const auto& entry : json["skins"]) {
        // An entry without an integer id is skipped on its own; the rest of the list still loads.
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer()) continue;
        StandInShowcase::Skin skin;
        skin.id = entry["id"].get<std::int32_t>();
        // An entry without an order counts as the first of its list, so LevelOf gives it level 1.
        skin.order = entry.value("order", 1);
        skin.rarity = entry.value("rarity", std::string("COMMON"));
        skins.push_back(skin);
    }
    return skins;
}

}  // namespace

StandInShowcase StandInShowcase::FromDataDir(const std::filesystem::path& dataDir) {
    StandInShowcase showcase;
    for (std::size_t i = 0; i < showcase.kinds_.size(); ++i) showcase.kinds_[i] = ReadKind(dataDir / "skins" / kFiles[i]);
    return showcase;
}

std::string StandInShowcase::Showcase(std::int32_t viewerLevel, std::int32_t shownLevel) const {
    game::SkinsShowcaseResponse answer;
    game::SkinsGalleryResponse* galleries[] = {&answer.avatars, &answer.frames, &answer.backgrounds, &answer.playerTitles};
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        auto& gallery = *galleries[i];
        for (const auto& skin : kinds_[i]) {
            const bool viewerOwns = viewerLevel >= LevelOf(skin.order);
            // Counted before the shown player's level is checked, so the viewer's count covers the
            // whole kind. With orders 1, 2 and 3 (levels 1, 11 and 21), a viewer at 25 and a shown
            // player at 12 get counts of 3 and 2, and two entries.
            gallery.currentUserSkinCount += viewerOwns ? 1 : 0;
            if (shownLevel < LevelOf(skin.order)) continue;
            ++gallery.showcaseUserSkinCount;
            game::SkinsShowcaseUserSkinResponse entry;
            entry.skin.id = skin.id;
            entry.skin.name = "skin_" + std::to_string(skin.id);
            entry.skin.skinType = kTypes[i];
            entry.skin.rarity = game::EnumFromName<game::SkinRarity>(skin.rarity);
            entry.skin.obtainingType = game::SkinObtainingType::NORMAL;
            entry.skin.requirements.minLevel = LevelOf(skin.order);
            entry.skin.available = true;
            entry.ownedByCurrentUser = viewerOwns;
            gallery.showcaseUserSkins.push_back(entry);
        }
    }
    return game::JsonSettings::Serialize(answer);
}

}  // namespace gameserver

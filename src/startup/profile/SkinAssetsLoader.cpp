/*
 * Turns the shipped JSON files into repositories. For each kind, LoadRepository runs LoadFile,
 * then Fill, which passes every object through Entry; Entry combines ReadCommon with the Read
 * overload of the asset's type. The built-in player avatars are reshaped to go through the same
 * Fill, while club avatars have a loop of their own. Bad data costs an entry or a file and is
 * logged, and the callers still receive repositories, never null.
 */
#include "startup/profile/SkinAssetsLoader.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"

namespace game {

namespace {

using nlohmann::json;

std::optional<json> LoadFile(const std::string& name) {
    auto text = platform::Engine::Current().Service<platform::Resources>().LoadText(name);
    if (!text) {
        platform::Log::Error("Skin file " + name + " is missing");
        return std::nullopt;
    }
    // With exceptions switched off, a syntax error comes back as a discarded value. A root that is
    // not an object is refused too, because the callers look up members by key.
    auto parsed = json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        platform::Log::Error("Skin file " + name + " is not a JSON object");
        return std::nullopt;
    }
    return parsed;
}

// A missing key and a value that is not text both give "", so a caller that needs the text tests
// for empty.
std::string Text(const json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Anything but an array of exactly four gives opaque white, and a part that is not a number counts
// as 1. So [0.2, "x", 0, 1] becomes 0.2, 1, 0, 1, while [0.2, 0, 1] becomes white.
platform::Color Colour(const json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 4) return {1, 1, 1, 1};
    platform::Color c;
    float* parts[] = {&c.r, &c.g, &c.b, &c.a};
    for (std::size_t i = 0; i < 4; ++i) *parts[i] = (*it)[i].is_number() ? (*it)[i].get<float>() : 1.0f;
    return c;
}

void ReadCommon(const json& j, SkinAssetData& asset) {
    // The id is required: at() throws when it is missing, and Entry turns that into a skipped
    // entry. A missing order is 0, but an order given as text throws as well.
    asset.id = j.at("id").get<std::int32_t>();
    asset.order = j.value("order", 0);
    asset.descriptionI18nKey = Text(j, "descriptionI18nKey");
}

// Entry picks one of these overloads by the asset's type. An overload for a new kind must be
// declared above Entry, or the template will not find it. Missing fields become empty text or
// white here and do not reject the entry.
void Read(const json& j, AvatarAssetData& a) { a.avatar = Text(j, "avatar"); }
void Read(const json& j, FrameSkinAssetData& a) { a.frame = Text(j, "frame"); }
void Read(const json& j, BackgroundSkinAssetData& a) {
    a.backgroundThumbnail = Text(j, "backgroundThumbnail");
    a.background = Text(j, "background");
    a.mainColor = Colour(j, "mainColor");
    a.accentColor = Colour(j, "accentColor");
}
void Read(const json& j, TitleSkinAssetData& a) {
    a.titleFrame = Text(j, "titleFrame");
    a.titleFrameBadge = Text(j, "titleFrameBadge");
    a.i18nKeyMale = Text(j, "i18nKeyMale");
    a.i18nKeyFemale = Text(j, "i18nKeyFemale");
    a.mainColor = Colour(j, "mainColor");
    a.accentColor = Colour(j, "accentColor");
}

template <class T>
std::optional<T> Entry(const json& j, const std::string& file) {
    // Catches what the JSON accessors throw, so one bad entry is given up whole and the rest of
    // the file is still read.
    try {
        T asset;
        ReadCommon(j, asset);
        Read(j, asset);
        return asset;
    } catch (const std::exception& e) {
        platform::Log::Error("Skin file " + file + ": an entry does not parse: " + e.what());
        return std::nullopt;
    }
}

template <class T, class Repository>
void Fill(Repository& repository, const std::string& file, const json& j, const char* listKey) {
    for (const char* key : {"default", "placeholder"}) {
        std::optional<T> asset;
        if (const auto it = j.find(key); it != j.end() && it->is_object()) asset = Entry<T>(*it, file);
        // On a missing or unreadable object the repository keeps the asset it already had.
        if (!asset) {
            platform::Log::Error("Skin file " + file + " has no " + key + " asset");
            continue;
        }
        (std::string(key) == "default" ? repository.defaultAsset : repository.placeholderAsset) = *asset;
    }
    const auto list = j.find(listKey);
    if (list == j.end() || !list->is_array()) return;
    // Covers the list only, so a listed skin may carry the id of the default or placeholder. With
    // ids 3, 5, 3 the repository receives 3 and 5 in file order, and the second 3 is logged.
    std::set<std::int32_t> seen;
    for (const auto& item : *list) {
        auto asset = Entry<T>(item, file);
        if (!asset) continue;
        if (!seen.insert(asset->id).second) {
            platform::Log::Error("Skin file " + file + ": repeated id " + std::to_string(asset->id) + " dropped");
            continue;
        }
        repository.skinAssets.push_back(*asset);
    }
}

template <class T, class Repository>
std::shared_ptr<const Repository> LoadRepository(const std::string& file) {
    auto repository = std::make_shared<Repository>();
    // When the file cannot be read the repository is returned unfilled, so callers need no null
    // check.
    if (auto j = LoadFile(file)) Fill<T>(*repository, file, *j, "skins");
    return repository;
}

}  // namespace

SkinRepositories SkinAssetsLoader::LoadRepositories() {
    // The values fill SkinRepositories by position, so their order must match its fields.
    return {LoadRepository<AvatarAssetData, AvatarAssetsRepository>("skins/avatars"),
            LoadRepository<FrameSkinAssetData, FrameAssetsRepository>("skins/frames"),
            LoadRepository<BackgroundSkinAssetData, BackgroundAssetsRepository>("skins/backgrounds"),
            LoadRepository<TitleSkinAssetData, TitleSkinAssetsRepository>("skins/titles")};
}

DefaultAvatarSets SkinAssetsLoader::LoadDefaultAvatars() {
    DefaultAvatarSets sets;
    const std::string file = "skins/default_avatars";
    auto players = std::make_shared<AvatarAssetsRepository>();
    // Handed over before the file is read, so the early return below still gives a repository.
    // Both pointers share one object: this function fills it through the writable one, and the
    // caller sees it as const.
    sets.playerAvatars = players;
    const auto j = LoadFile(file);
    if (!j) return sets;
    // Without a name in the file, the built-in name that DefaultAvatarSets starts with stays.
    if (auto picture = Text(*j, "defaultPlayerAvatar"); !picture.empty()) sets.defaultPlayerAvatar = picture;
    else platform::Log::Error("Skin file " + file + " has no default player avatar");
    if (auto picture = Text(*j, "defaultClubAvatar"); !picture.empty()) sets.defaultClubAvatar = picture;
    else platform::Log::Error("Skin file " + file + " has no default club avatar");
    players->defaultAsset = AvatarAssetData(0, sets.defaultPlayerAvatar);
    players->placeholderAsset = AvatarAssetData(-1, sets.defaultPlayerAvatar);
    // Wraps the player list in the shape of a skin file, so Fill applies the same entry and
    // duplicate checks. A "playerAvatars" value that is not an array is passed on and ignored
    // there.
    Fill<AvatarAssetData>(*players, file, json{{"default", json::object({{"id", 0}, {"avatar", sets.defaultPlayerAvatar}})},
                                               {"placeholder", json::object({{"id", -1}, {"avatar", sets.defaultPlayerAvatar}})},
                                               {"skins", j->value("playerAvatars", json::array())}},
                          "skins");
    // Separate from the player ids, so a club avatar and a player avatar may share an id.
    std::set<std::int32_t> seen;
    if (const auto clubs = j->find("clubAvatars"); clubs != j->end() && clubs->is_array())
        for (const auto& item : *clubs) {
            // Checked by hand because no Entry catches exceptions here; an id such as 1.5 or "7"
            // is refused.
            if (!item.is_object() || !item.contains("id") || !item["id"].is_number_integer()) {
                platform::Log::Error("Skin file " + file + ": a club avatar does not parse");
                continue;
            }
            ClubAvatar avatar{Text(item, "avatar"), item["id"].get<std::int32_t>()};
            if (!seen.insert(avatar.id).second) {
                platform::Log::Error("Skin file " + file + ": repeated club avatar id " + std::to_string(avatar.id) + " dropped");
                continue;
            }
            sets.clubAvatars.clubAvatars.push_back(avatar);
        }
    return sets;
}

}  // namespace game

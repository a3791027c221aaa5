// The skins showcase of the stand-in server: the skins of data/skins/ (avatars, frames, backgrounds,
// titles), each owned by every player whose level has reached it: the first skin of a kind's list at
// level 1, each further one ten levels later. A player's showcase lists the skins they own with the
// viewer's ownership of each and both players' counts per kind.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gameserver {

class StandInShowcase {
public:
    struct Skin {
        std::int32_t id = 0;
        std::int32_t order = 0;
        std::string rarity;
    };

    // The kinds' skin files under dataDir/skins/; a missing or malformed file is a kind without skins.
    static StandInShowcase FromDataDir(const std::filesystem::path& dataDir);

    // The level at which the skin of that list place (from 1) is owned.
    static std::int32_t LevelOf(std::int32_t order) { return 1 + 10 * (order - 1); }

    // The answer of the showcase call: the shown player's skins against the viewer's.
    std::string Showcase(std::int32_t viewerLevel, std::int32_t shownLevel) const;

private:
    // Avatars, frames, backgrounds, titles.
    std::array<std::vector<Skin>, 4> kinds_;
};

}  // namespace gameserver

// The stand-in server's on-demand content: the bundles that data/content/bundles.json groups from
// files of the data folder, each with its version, served with the catalogue that lists their sizes
// and SHA-256 hashes (platform/services/ContentCatalogue.h). The bodies are made once, when the server
// starts, so a changed file is served after a restart; only the current version of a bundle is
// served. Immutable once made, so it needs no lock.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/ContentCatalogue.h"

namespace gameserver {

class StandInContent {
public:
    // No bundles: an empty catalogue.
    StandInContent() = default;
    // Reads the bundle list "content/bundles.json" of the data folder (none: no bundles):
    //   {"bundles": [{"name", "version", "files": ["promotions/main_ads.json", ...]}]}
    // where each file is a path inside the data folder, which is also its content reference. Throws
    // ServerSetupError for a list it cannot take (a name unfit for a file, a file outside the folder
    // or missing, a reference in two bundles).
    static StandInContent FromDataDir(const std::filesystem::path& dataDir);

    const std::string& Catalogue() const { return catalogue_; }
    // The body of the bundle's version; none when it is not the one served.
    const std::string* Bundle(const std::string& name, std::int64_t version) const;

private:
    std::string catalogue_ = platform::ContentCatalogueJson({});
    std::map<std::string, std::pair<std::int64_t, std::string>> bodies_;
};

}  // namespace gameserver

/*
 * Turns the bundle list of the data folder into finished bundle bodies and one catalogue that
 * describes them. FromDataDir checks each entry, reads its files, builds the body and takes size
 * and hash from those same bytes, so the catalogue matches what Bundle later hands out. The first
 * bad entry throws, so a half-loaded content object never reaches the caller. Bundle afterwards is
 * a plain lookup that reads no files.
 */
#include "apps/game-server/StandInContent.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "apps/game-server/StandInServer.h"
#include "platform/crypto/Sha256.h"

namespace gameserver {

namespace {

// A path inside the folder: relative, without "..", ".", empty or hidden parts.
bool InsideFolder(const std::string& path) {
    // A leading slash must be refused, because joining an absolute path to the data folder with
    // the / operator would drop the folder. Backslashes are refused since the split below knows
    // only '/'.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::stringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');)
        if (part.empty() || part.front() == '.') return false;
    // std::getline yields no empty last part for "a/b/", so a trailing slash has to be caught
    // here.
    return path.back() != '/';
}

}  // namespace

StandInContent StandInContent::FromDataDir(const std::filesystem::path& dataDir) {
    StandInContent content;
    const auto listFile = dataDir / "content" / "bundles.json";
    std::error_code missing;
    // With the error_code overload a failing check does not throw; it counts as no list and leaves
    // the empty catalogue.
    if (!std::filesystem::exists(listFile, missing)) return content;
    const auto where = listFile.string();
    std::ifstream in(listFile);
    // Parsing without exceptions returns a discarded value on bad JSON, which the next check turns
    // into a ServerSetupError naming the file.
    auto list = nlohmann::json::parse(in, nullptr, false);
    if (list.is_discarded() || !list.is_object() || !list.contains("bundles") || !list["bundles"].is_array())
        throw ServerSetupError(where + " is not a list of \"bundles\"");
    std::vector<platform::ContentBundleInfo> bundles;
    for (const auto& entry : list["bundles"]) {
        platform::ContentBundleInfo info;
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            !platform::IsSafeBundleName(entry["name"].get<std::string>()))
            throw ServerSetupError(where + ": a bundle has no name of letters, digits, '-' and '_' (at most 64)");
        info.name = entry["name"].get<std::string>();
        if (!entry.contains("version") || !entry["version"].is_number_unsigned())
            throw ServerSetupError(where + ": bundle '" + info.name + "' has no whole non-negative version");
        info.version = entry["version"].get<std::int64_t>();
        if (!entry.contains("files") || !entry["files"].is_array())
            throw ServerSetupError(where + ": bundle '" + info.name + "' lists no files");
        std::map<std::string, std::string> files;
        for (const auto& file : entry["files"]) {
            const auto path = file.is_string() ? file.get<std::string>() : std::string();
            if (!InsideFolder(path))
                throw ServerSetupError(where + ": bundle '" + info.name + "' lists a file that is not a path inside the data folder");
            // Binary mode keeps line endings as they are on disk, so size and hash do not depend
            // on the platform.
            std::ifstream text(dataDir / path, std::ios::binary);
            if (!text) throw ServerSetupError(where + ": bundle '" + info.name + "' lists " + path + ", which cannot be read");
            std::ostringstream bytes;
            bytes << text.rdbuf();
            files[path] = bytes.str();
            info.references.push_back(path);
        }
        std::string body;
        try {
            body = platform::MakeContentBundle(files);
        } catch (const std::exception& e) {
            throw ServerSetupError(where + ": bundle '" + info.name + "' holds a file that is not UTF-8 text: " + e.what());
        }
        // Size and hash have to be taken before the body is moved into bodies_ below.
        info.size = static_cast<std::int64_t>(body.size());
        info.sha256 = platform::Sha256Hex(body);
        content.bodies_[info.name] = {info.version, std::move(body)};
        bundles.push_back(std::move(info));
    }
    content.catalogue_ = platform::ContentCatalogueJson(bundles);
    // The client's own reading of the catalogue names a name or reference given twice.
    try {
        platform::ParseContentCatalogue(content.catalogue_);
    } catch (const std::exception& e) {
        throw ServerSetupError(where + ": " + e.what());
    }
    return content;
}

const std::string* StandInContent::Bundle(const std::string& name, std::int64_t version) const {
    const auto it = bodies_.find(name);
    // An outdated or future version is treated like an unknown name. The pointer returned below
    // refers into bodies_, so it lives no longer than this object.
    if (it == bodies_.end() || it->second.first != version) return nullptr;
    return &it->second.second;
}

}  // namespace gameserver

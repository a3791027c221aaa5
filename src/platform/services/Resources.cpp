/*
 * Turns a resource name into file text by trying each folder and suffix in turn and returning the
 * first file that opens.
 */
#include "platform/services/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {

std::filesystem::path Resources::DefaultRoot() {
    if (const char* set = std::getenv("KV_DATA_DIR"); set && *set) return set;
    return "data";
}

Resources::Resources(Engine&) : root_(DefaultRoot()) {}

std::optional<std::string> Resources::LoadText(const std::string& name) const {
    std::filesystem::path relative(name);
    if (name.empty() || relative.is_absolute() || relative.has_root_name()) return std::nullopt;
    // Any ".." part is refused, even in "a/../b", which would stay inside the folder.
    for (auto& part : relative)
        if (part == "..") return std::nullopt;
    for (const auto* folder : {&overlay_, &root_}) {
        // An unset overlay is skipped; joined with a name, its empty path would point into the
        // working folder.
        if (folder->empty()) continue;
        for (const char* suffix : {"", ".json", ".txt"}) {
            auto file = *folder / (name + suffix);
            // The error code keeps a failed file check from throwing.
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            std::ifstream in(file, std::ios::binary);
            if (!in) continue;
            std::stringstream buffer;
            buffer << in.rdbuf();
            return buffer.str();
        }
    }
    return std::nullopt;
}

}  // namespace platform

// Text resources shipped with the build, loaded by name from the data folder: "build_info",
// "server_config", "I18n/en". A name maps to the file of that name, or with ".json" or ".txt" added.
// Names are relative and may not leave the data folder. An overlay folder (a build flavour's own
// files, such as the production build description) is searched before the root.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class Engine;

class Resources {
public:
    // The engine's resources, rooted at the KV_DATA_DIR setting or "data" in the working folder.
    explicit Resources(Engine& engine);
    explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

    static std::filesystem::path DefaultRoot();

    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& root() const { return root_; }
    void SetOverlay(std::filesystem::path overlay) { overlay_ = std::move(overlay); }

    // The resource's text, or nothing when it is missing or the name is not a plain relative name.
    std::optional<std::string> LoadText(const std::string& name) const;

private:
    std::filesystem::path root_;
    std::filesystem::path overlay_;
};

}  // namespace platform

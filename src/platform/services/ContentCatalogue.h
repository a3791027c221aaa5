// What a content server and the client agree on: the catalogue of content bundles and the bundle's
// body.
// The catalogue, GET "{server}/content/catalogue":
//   {"bundles": [{"name", "version", "size", "sha256", "references": [...]}]}
// lists each bundle with its version (a whole number that grows when the content changes), the size
// of its body in bytes, the body's SHA-256 as lower-case hexadecimal and the content references it
// holds. The body of one version, GET "{server}/content/bundles/{name}/{version}", is
//   {"files": {"<reference>": "<text>", ...}}
// holding the text of every reference the catalogue lists for it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ContentBundleInfo {
    std::string name;
    std::int64_t version = 0;
    std::int64_t size = 0;
    std::string sha256;
    std::vector<std::string> references;
};

// A bundle name fit to be a file name on every system: 1 to 64 ASCII letters, digits, '-' and '_'.
bool IsSafeBundleName(std::string_view name);

// Throws std::runtime_error saying what is wrong: not JSON, a bundle without a safe name, a negative
// version or size, a hash that is not 64 lower-case hexadecimal digits, a name or a reference listed
// twice.
std::vector<ContentBundleInfo> ParseContentCatalogue(std::string_view text);
std::string ContentCatalogueJson(const std::vector<ContentBundleInfo>& bundles);

// The body of a bundle holding these texts (reference to text; texts are UTF-8).
std::string MakeContentBundle(const std::map<std::string, std::string>& files);
// The texts of a body; throws std::runtime_error when it is not such a body or lacks a reference the
// catalogue lists for it.
std::map<std::string, std::string> ReadContentBundle(std::string_view body, const ContentBundleInfo& info);

}  // namespace platform

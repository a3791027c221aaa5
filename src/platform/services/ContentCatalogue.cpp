/*
 * Writes and reads the two JSON documents, the catalogue and the bundle body. Reading is strict:
 * each field is checked before it is stored, and the first problem throws std::runtime_error, so a
 * caller gets a complete result or none. The bundle reader takes its list of expected references
 * from an entry of the catalogue.
 */
#include "platform/services/ContentCatalogue.h"

#include <nlohmann/json.hpp>

#include <set>
#include <stdexcept>

#include "platform/json/JsonValues.h"

namespace platform {

namespace {

// Parsing runs with exceptions off, so malformed text comes back as a discarded value and is
// reported as the same std::runtime_error as a wrong shape. The UTF-8 check comes first to give
// bad bytes their own message.
nlohmann::json ParseObject(std::string_view text, const char* what) {
    if (!IsValidUtf8(text)) throw std::runtime_error(std::string(what) + " is not valid UTF-8");
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw std::runtime_error(std::string(what) + " is not a JSON object");
    return json;
}

bool IsHash(const std::string& text) {
    if (text.size() != 64) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// A number written as 3.0 is held as floating point and refused, while 3 passes.
// 9223372036854775808 is one too large for the signed type: it is held as unsigned, turns negative
// in the conversion and is refused by the same test as -1.
std::int64_t WholeNumber(const nlohmann::json& bundle, const char* key, const std::string& where) {
    const auto it = bundle.find(key);
    if (it == bundle.end() || !it->is_number_integer() || it->get<std::int64_t>() < 0)
        throw std::runtime_error(where + " has no whole non-negative \"" + key + "\"");
    return it->get<std::int64_t>();
}

}  // namespace

bool IsSafeBundleName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    // Plain range comparisons keep the test independent of the locale. Dots and slashes fail it,
    // so a name can't carry a path or an extension.
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

std::vector<ContentBundleInfo> ParseContentCatalogue(std::string_view text) {
    const auto json = ParseObject(text, "the catalogue");
    const auto list = json.find("bundles");
    if (list == json.end() || !list->is_array()) throw std::runtime_error("the catalogue lists no \"bundles\"");
    std::vector<ContentBundleInfo> bundles;
    // Both sets span the whole catalogue, so a reference belongs to one bundle at most; a repeat
    // in another bundle throws just as one within the same bundle does.
    std::set<std::string> names, references;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        // Errors name the bundle by its position, counted from 0, until its name has passed the
        // checks.
        std::string where = "bundle " + std::to_string(i);
        if (!entry.is_object()) throw std::runtime_error(where + " is not an object");
        ContentBundleInfo info;
        const auto name = entry.find("name");
        if (name == entry.end() || !name->is_string() || !IsSafeBundleName(name->get<std::string>()))
            throw std::runtime_error(where + " has no name of letters, digits, '-' and '_' (at most 64)");
        info.name = name->get<std::string>();
        where = "bundle '" + info.name + "'";
        if (!names.insert(info.name).second) throw std::runtime_error(where + " is listed twice");
        info.version = WholeNumber(entry, "version", where);
        info.size = WholeNumber(entry, "size", where);
        const auto hash = entry.find("sha256");
        if (hash == entry.end() || !hash->is_string() || !IsHash(hash->get<std::string>()))
            throw std::runtime_error(where + " has no SHA-256 of 64 lower-case hexadecimal digits");
        info.sha256 = hash->get<std::string>();
        const auto refs = entry.find("references");
        if (refs == entry.end() || !refs->is_array()) throw std::runtime_error(where + " lists no \"references\"");
        for (const auto& reference : *refs) {
            if (!reference.is_string() || reference.get<std::string>().empty())
                throw std::runtime_error(where + " lists a reference that is not a text");
            if (!references.insert(reference.get<std::string>()).second)
                throw std::runtime_error(where + " lists '" + reference.get<std::string>() + "', listed already");
            info.references.push_back(reference.get<std::string>());
        }
        // Added only after all its fields have passed. An empty "bundles" array is valid and gives
        // an empty result.
        bundles.push_back(std::move(info));
    }
    return bundles;
}

// Checks nothing itself: a bundle with a bad name or hash is written as it stands and refused when
// parsed. Text that isn't UTF-8 makes dump() throw.
std::string ContentCatalogueJson(const std::vector<ContentBundleInfo>& bundles) {
    auto list = nlohmann::json::array();
    for (const auto& info : bundles)
        list.push_back({{"name", info.name},
                        {"version", info.version},
                        {"size", info.size},
                        {"sha256", info.sha256},
                        {"references", info.references}});
    return nlohmann::json{{"bundles", list}}.dump();
}

std::string MakeContentBundle(const std::map<std::string, std::string>& files) {
    // Object keys are written in sorted order, so the same texts give the same bytes, which keeps
    // the size and hash listed for a body repeatable.
    return nlohmann::json{{"files", files}}.dump();
}

std::map<std::string, std::string> ReadContentBundle(std::string_view body, const ContentBundleInfo& info) {
    const auto json = ParseObject(body, "the bundle");
    const auto files = json.find("files");
    if (files == json.end() || !files->is_object()) throw std::runtime_error("the bundle holds no \"files\"");
    std::map<std::string, std::string> texts;
    // The catalogue's list drives the loop: files beyond it are ignored, and a listed file may
    // hold an empty text but must be present.
    for (const auto& reference : info.references) {
        const auto file = files->find(reference);
        if (file == files->end() || !file->is_string())
            throw std::runtime_error("the bundle lacks '" + reference + "'");
        texts[reference] = file->get<std::string>();
    }
    return texts;
}

}  // namespace platform

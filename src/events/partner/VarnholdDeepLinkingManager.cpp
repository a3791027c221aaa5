/*
 * Turns a link from outside into a pending integration request, or refuses it. The launch link and
 * later ones take the same path: OnDeepLinkActivated calls AcceptLink, which checks the raw text,
 * splits it with Parse, compares scheme, host and path, and then reads the token from the query.
 * Each helper reports bad input as an empty optional, and one such result refuses the whole link.
 * An accepted request replaces the pending one, while a refused link leaves it as it was and is
 * only logged.
 */
#include "events/partner/VarnholdDeepLinkingManager.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "foundation/config/BuildInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/DeepLinks.h"
#include "platform/services/Log.h"
#include "startup/auth/AuthController.h"

namespace game {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values other than EOF, so the character has to arrive
    // as unsigned.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Gives -1 for a character that is no hex digit; the caller must test for it before combining two
// digits.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The path with its percent escapes replaced; none for a broken escape.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        // Both digits must be there: "%4" has size 2 and is refused at i = 0, while "%41" has size
        // 3 and passes.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out.push_back(static_cast<char>(high * 16 + low));
        // Skips the two digits, so the output is never unescaped twice: "%41" becomes "A" (4 * 16
        // + 1 = 65), but "%2541" becomes "%41".
        i += 2;
    }
    return out;
}

// A scheme must start with a letter; digits, "+", "-" and "." count only after the first
// character.
bool SchemeCharacter(char c, bool first) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letter || (!first && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
}

// Serves both the token check and the log text, so widening this set also widens what Described
// prints unchanged.
bool TokenCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~=%+/").find(c) != std::string_view::npos;
}

struct ParsedLink {
    std::string scheme;  // lower case
    std::string host;    // lower case
    std::string path;    // unescaped
    std::string query;   // as written, without the "?"
};

// An absolute hierarchical URI: scheme "://" [userinfo "@"] host [":" port] path ["?" query] ["#" fragment].
std::optional<ParsedLink> Parse(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    for (std::size_t i = 0; i < colon; ++i)
        if (!SchemeCharacter(text[i], i == 0)) return std::nullopt;
    ParsedLink link;
    link.scheme = Lower(text.substr(0, colon));
    auto rest = text.substr(colon + 1);
    if (!rest.starts_with("//")) return std::nullopt;
    rest.remove_prefix(2);
    // The fragment goes first, so a "/", "?" or "@" inside it cannot be taken for a part of the
    // host, path or query.
    if (const auto hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    const auto authorityEnd = rest.find_first_of("/?");
    auto authority = rest.substr(0, authorityEnd);
    rest = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
    // Userinfo is cut at the last "@" and before the port is looked for; otherwise the colon in
    // "user:word@zrv" would be read as the port's.
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (const auto portAt = authority.rfind(':'); portAt != std::string_view::npos) {
        const auto port = authority.substr(portAt + 1);
        // Up to five digits or none at all pass, and the port is then dropped: "zrv:80" and "zrv:"
        // both give the host "zrv".
        if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }) || port.size() > 5)
            return std::nullopt;
        authority = authority.substr(0, portAt);
    }
    // Brackets rule out IPv6 literals. A percent sign is refused because the host, unlike the
    // path, is not unescaped.
    if (authority.empty() || authority.find_first_of("[]%") != std::string_view::npos) return std::nullopt;
    link.host = Lower(authority);
    const auto question = rest.find('?');
    // The path is unescaped only after the split at "?", so an escaped "%3F" stays in the path and
    // does not start a query.
    const auto path = Unescape(rest.substr(0, question));
    if (!path) return std::nullopt;
    link.path = *path;
    if (question != std::string_view::npos) link.query = std::string(rest.substr(question + 1));
    return link;
}

// The query's pieces by key (every "?" removed, split on "&", the key before the first "=", a piece
// without "=" both key and value); none when a key repeats.
std::optional<std::map<std::string, std::string>> ParseQueryString(std::string query) {
    std::erase(query, '?');
    std::map<std::string, std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const auto end = query.find('&', start);
        const auto piece = query.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const auto equals = piece.find('=');
        const auto key = piece.substr(0, equals);
        const auto value = equals == std::string::npos ? piece : piece.substr(equals + 1);
        // Empty pieces count as keys too. An empty query gives one empty key and passes, but
        // "a=1&&" gives the empty key twice and is refused.
        if (!pieces.emplace(key, value).second) return std::nullopt;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return pieces;
}

// What of a refused link may be logged: its scheme and host, or nothing of a text that is no link.
std::string Described(std::string_view text) {
    // The same limits as in AcceptLink are tested again, because a text refused there for its size
    // or control characters arrives here unparsed.
    if (text.size() > VarnholdDeepLinkingManager::kMaxLinkLength ||
        std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }))
        return "a link too long or with control characters";
    const auto link = Parse(text);
    if (!link) return "a text that is no link";
    auto printable = [](const std::string& part) {
        std::string out;
        // Other characters become "?", so a host cannot bring spaces or quotes into the log line.
        for (const char c : part) out.push_back(TokenCharacter(c) || c == ':' ? c : '?');
        return out;
    };
    return "a link of " + printable(link->scheme) + "://" + printable(link->host);
}

}  // namespace

std::optional<VarnholdIntegrationRequest> VarnholdDeepLinkingManager::AcceptLink(const std::string& text,
                                                                                const std::string& partnerHost) {
    if (text.size() > kMaxLinkLength) return std::nullopt;
    if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; })) return std::nullopt;
    const auto link = Parse(text);
    if (!link) return std::nullopt;
    if (link->scheme != "zrvdl" && link->scheme != "https") return std::nullopt;
    // Parse has lower-cased the link's host, so partnerHost must be lower case to match. Either
    // host goes with either scheme.
    if (link->host != "zrv" && (partnerHost.empty() || link->host != partnerHost)) return std::nullopt;
    if (link->path != "/varnhold-integration") return std::nullopt;
    const auto pieces = ParseQueryString(link->query);
    if (!pieces) return std::nullopt;
    VarnholdIntegrationRequest request;
    // A link without the key is accepted with no token, but a bad token refuses the whole link.
    // "vtoken=" is refused as empty, while a bare "vtoken" has its own name as value. The value is
    // not unescaped.
    if (const auto token = pieces->find("vtoken"); token != pieces->end()) {
        const auto& value = token->second;
        if (value.empty() || value.size() > kMaxTokenLength || !std::all_of(value.begin(), value.end(), TokenCharacter))
            return std::nullopt;
        request.vToken = value;
    }
    return request;
}

bool VarnholdDeepLinkingManager::OnDeepLinkActivated(const std::string& link) {
    // The configured host is lower-cased here to meet AcceptLink's precondition.
    auto request = AcceptLink(link, Lower(BuildInfo::Get().partnerLinkHost));
    if (!request) {
        platform::Log::Info("[VarnholdDeepLinkingManager] Ignored " + Described(link));
        return false;
    }
    _pending.SetValueAndForceNotify(std::move(request));
    return true;
}

void VarnholdDeepLinkingManager::Start() {
    auto& links = platform::Engine::Current().Service<platform::DeepLinks>();
    auto self = RefAs<VarnholdDeepLinkingManager>();
    links.OnDeepLinkActivated()
        .Subscribe([self](const std::string& link) {
            if (self) self->OnDeepLinkActivated(link);
        })
        .AddTo(*this);
    // The link that launched the game is read from the service after subscribing, and it passes
    // the same checks as later links.
    if (!links.absoluteURL().empty()) OnDeepLinkActivated(links.absoluteURL());
}

void AddVarnholdDeepLinkingManager() {
    // A second call does nothing. Without an AuthController the root stays empty and the object is
    // created with no parent.
    if (VarnholdDeepLinkingManager::instanceExists()) return;
    platform::Ref<platform::GameObject> root;
    if (AuthController::instanceExists()) root = AuthController::instance()->gameObject().parent();
    auto object = platform::GameObject::Create("VarnholdDeepLinkingManager", root);
    object->AddComponent<VarnholdDeepLinkingManager>();
}

}  // namespace game

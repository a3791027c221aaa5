/*
 * Turns rich text into the shown text and its link ranges, then measures and hit-tests that result
 * with one fixed advance per code point and a line height equal to the font size. SetText and
 * SetRichText both parse again, so parsed_ and links_ match the current text. Lines break only at
 * a newline; nothing wraps. PictureText runs the same parser a second time to learn where the
 * pictures sit.
 */
#include "platform/toolkit/Text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/toolkit/Camera.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/TextView.h"

namespace platform {

namespace {

// A name missing from this list makes its brackets ordinary text. Entries are lower case because
// ParseTag lowers the name before looking it up.
constexpr std::array<std::string_view, 37> kTags = {
    "align",   "alpha",       "b",           "br",     "color",    "cspace",    "font",      "font-weight",
    "gradient", "i",          "indent",      "line-height", "line-indent", "link", "lowercase", "margin",
    "mark",    "material",    "mspace",      "nobr",   "noparse",  "page",      "pos",       "rotate",
    "s",       "size",        "smallcaps",   "space",  "sprite",   "strikethrough", "style", "sub",
    "sup",     "u",           "uppercase",   "voffset", "width"};

// In UTF-8 every byte of a character after its first has the form 10xxxxxx, so counting the other
// bytes counts code points: a two-byte letter counts once.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int CodePoints(std::string_view s) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return !IsContinuation(c); }));
}

struct Tag {
    bool closing = false;
    std::string name;
    std::string value;
};

// A recognised tag, or nothing when the brackets hold something else (shown as written).
std::optional<Tag> ParseTag(std::string_view body) {
    Tag tag;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    // The short colour form, as in <#ff0000>; the value keeps its '#'.
    if (!tag.closing && !body.empty() && body.front() == '#') return Tag{false, "color", std::string(body)};
    // The name ends at '=' or a blank: link="shop" gives the name link and the value shop, while
    // "3 hearts" gives the name 3, which is no tag and is shown.
    std::size_t end = 0;
    while (end < body.size() && body[end] != '=' && body[end] != ' ') ++end;
    for (char c : body.substr(0, end)) tag.name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (std::find(kTags.begin(), kTags.end(), tag.name) == kTags.end()) return std::nullopt;
    if (end < body.size() && body[end] == '=') {
        auto value = body.substr(end + 1);
        // The length test keeps a single quote mark from serving as both the opening and the
        // closing one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        tag.value = std::string(value);
    }
    return tag;
}

// The picture an opening sprite tag names: its name attribute, else the tag's own value (an asset
// or an index), else "sprite".
std::string SpriteName(std::string_view body) {
    // The value after `key=` up to its closing quote, or up to the next blank when unquoted.
    auto valueAt = [&](std::size_t at) {
        auto value = body.substr(at);
        if (!value.empty() && (value.front() == '"' || value.front() == '\'')) {
            // The search starts after the opening quote; without a closing one the value runs to
            // the end of the tag.
            const auto close = value.find(value.front(), 1);
            return value.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
        }
        return value.substr(0, value.find(' '));
    };
    // Only searched, never returned: it has the same length as body, so a position found here fits
    // body, where the name keeps its case.
    std::string lower;
    for (char c : body) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    std::string_view name;
    // The leading blank keeps a longer attribute ending in "name" from matching. The tag
    // sprite="icons" name="coin" gives coin, and sprite=3 gives 3.
    if (const auto at = lower.find(" name="); at != std::string::npos)
        name = valueAt(at + 6);
    else if (lower.rfind("sprite=", 0) == 0)
        name = valueAt(7);
    return name.empty() ? "sprite" : std::string(name);
}

// The shown text of rich text and its links; with `pictures`, where in the shown text each inline
// picture sits, with its name.
void ParseRich(std::string_view text, std::string& parsed, std::vector<TextLink>& links,
               std::vector<std::pair<std::size_t, std::string>>* pictures) {
    // The link being read. Its start is kept twice, in code points for hit-testing and in bytes
    // for cutting its text out of parsed.
    struct Open {
        std::string id;
        int first;
        std::size_t byte;
    };
    std::optional<Open> open;
    int count = 0;
    // Also called when another link opens and at the end of the text, so links never nest or
    // overlap and an unclosed one still counts. "Go <link=a>here</link>" gives the id a, the text
    // "here", first index 3 and length 4.
    auto closeLink = [&] {
        if (!open) return;
        links.push_back({open->id, parsed.substr(open->byte), open->first, count - open->first});
        open.reset();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const auto close = text.find('>', i + 1);
            if (close != std::string::npos) {
                if (auto tag = ParseTag(text.substr(i + 1, close - i - 1))) {
                    if (tag->name == "noparse" && !tag->closing) {
                        constexpr std::string_view kEnd = "</noparse>";
                        // Everything up to the closing tag is copied unread, tags included;
                        // without one, the rest of the text is.
                        const auto end = text.find(kEnd, close + 1);
                        const auto verbatim = text.substr(close + 1, end == std::string::npos ? std::string::npos : end - close - 1);
                        for (char c : verbatim)
                            if (!IsContinuation(c)) ++count;
                        parsed += verbatim;
                        i = end == std::string::npos ? text.size() : end + kEnd.size();
                        continue;
                    }
                    if (tag->name == "br" && !tag->closing) {
                        parsed.push_back('\n');
                        ++count;
                    } else if (tag->name == "link") {
                        closeLink();
                        if (!tag->closing) open = Open{tag->value, count, parsed.size()};
                    } else if (tag->name == "sprite" && !tag->closing && pictures) {
                        pictures->emplace_back(parsed.size(), SpriteName(text.substr(i + 1, close - i - 1)));
                    }
                    // A recognised tag with no branch above, such as b or color, just disappears
                    // from the shown text.
                    i = close + 1;
                    continue;
                }
            }
        }
        // Also reached by a '<' that starts no known tag. Only that one character is copied, so a
        // real tag further on is still found: "<x <b>" shows "<x ".
        if (!IsContinuation(text[i])) ++count;
        parsed.push_back(text[i]);
        ++i;
    }
    closeLink();
}

}  // namespace

void Text::SetText(std::string text) {
    text_ = std::move(text);
    Parse();
}

void Text::SetRichText(bool value) {
    richText_ = value;
    Parse();
}

void Text::Parse() {
    parsed_.clear();
    links_.clear();
    // Plain text is shown as written and has no links.
    if (!richText_) {
        parsed_ = text_;
        return;
    }
    ParseRich(text_, parsed_, links_, nullptr);
}

// Puts each picture's name between colons where the picture sits: "Win <sprite name=coin> now"
// becomes "Win :coin: now".
std::string PictureText(const Text& text) {
    if (!text.richText()) return text.text();
    // Most texts hold no picture: their shown text as it is.
    const std::string_view raw = text.text();
    bool sprite = false;
    // A cheap test that may say yes too often, for example inside noparse; that only costs the
    // full parse below, which decides.
    for (auto at = raw.find('<'); !sprite && at != std::string_view::npos; at = raw.find('<', at + 1)) {
        std::string name;
        for (char c : raw.substr(at + 1, 6)) name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        sprite = name == "sprite";
    }
    if (!sprite) return text.parsedText();
    std::string parsed;
    std::vector<TextLink> links;
    std::vector<std::pair<std::size_t, std::string>> pictures;
    ParseRich(text.text(), parsed, links, &pictures);
    std::string out;
    std::size_t from = 0;
    // The parser adds pictures in text order, so their positions never go back and each step
    // copies the text between two of them.
    for (const auto& [at, name] : pictures) {
        out.append(parsed, from, at - from);
        out += ":" + name + ":";
        from = at;
    }
    out.append(parsed, from);
    return out;
}

std::string EscapeRichText(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Only '<' can start a tag, so it alone needs wrapping: "a<b" becomes
        // "a<noparse><</noparse>b", which parses back to "a<b".
        if (c == '<') out += "<noparse><</noparse>";
        else out.push_back(c);
    }
    return out;
}

float Text::preferredWidth() const {
    int widest = 0;
    std::string_view rest = parsed_;
    for (;;) {
        const auto nl = rest.find('\n');
        // For the last line nl is npos, and substr then takes all that is left.
        widest = std::max(widest, CodePoints(rest.substr(0, nl)));
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
    return static_cast<float>(widest) * kAdvance * fontSize_;
}

float Text::preferredHeight() const {
    if (parsed_.empty()) return 0;
    // One line more than there are newlines, so "a\n" is two lines high.
    return static_cast<float>(std::count(parsed_.begin(), parsed_.end(), '\n') + 1) * fontSize_;
}

int Text::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const {
    auto rt = rectTransform();
    const float advance = kAdvance * fontSize_;
    // The divisions below need a positive, finite advance.
    if (!rt || links_.empty() || !(advance > 0) || !std::isfinite(advance)) return -1;
    Vector3 world(screenPoint);
    // The depth handed over is the text's distance from the camera along z, which puts the point
    // on the text's plane. Without a camera the screen pixels serve as world units.
    if (camera) world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, rt->position().z - camera->position().z});
    const auto p = rt->InverseTransformPoint(world);
    const auto r = rt->rect();
    // Counted in lines from the top edge: with font size 20, a point 50 below it gives 2.5, which
    // is the third line, index 2. The negated test below also turns away NaN.
    const float down = (r.yMax() - p.y) / fontSize_;
    if (!(down >= 0)) return -1;
    const auto lineIndex = static_cast<std::size_t>(down);

    // Find the line and where its first code point sits in the shown text.
    std::string_view rest = parsed_;
    int first = 0;
    for (std::size_t l = 0; l < lineIndex; ++l) {
        const auto nl = rest.find('\n');
        if (nl == std::string_view::npos) return -1;
        // The extra one is the newline, which ParseRich counted as a character too; without it the
        // index would drift from the links' by one per line.
        first += CodePoints(rest.substr(0, nl)) + 1;
        rest.remove_prefix(nl + 1);
    }
    const int length = CodePoints(rest.substr(0, rest.find('\n')));
    const float width = static_cast<float>(length) * advance;
    // Each line is aligned by its own width. A centred line of 10 characters with advance 10 round
    // x = 0 starts at -50, so a point at -15 gives column 3.5, the character at index 3.
    float x0 = r.xMin();
    if (alignment_ == TextAlignment::Center) x0 = r.center().x - width / 2;
    if (alignment_ == TextAlignment::Right) x0 = r.xMax() - width;
    const float column = (p.x - x0) / advance;
    if (!(column >= 0) || column >= static_cast<float>(length)) return -1;
    const int index = first + static_cast<int>(column);
    // The ranges do not overlap, so the first match is the only one; a link without text has
    // length 0 and is never hit.
    for (std::size_t i = 0; i < links_.size(); ++i)
        if (index >= links_[i].firstCharacterIndex && index < links_[i].firstCharacterIndex + links_[i].characterLength)
            return static_cast<int>(i);
    return -1;
}

}  // namespace platform

// A text on the screen. Headless: the text is kept as state that tests and the text view read. Rich
// text markup ("<b>", "<color=#fff>", "<link=\"id\">...</link>") is recognised by tag name and left
// out of the shown text; anything else between angle brackets is shown as written. Measurement is a
// fixed metric, so layouts and link hit tests are deterministic: every shown code point advances
// kAdvance x fontSize, a line is fontSize high, and lines run down from the top of the rectangle.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/toolkit/Graphic.h"

namespace platform {

class Camera;

enum class TextAlignment { Left, Center, Right };

// The four corner colours of a text's gradient.
struct VertexGradient {
    Color topLeft = Color::white();
    Color topRight = Color::white();
    Color bottomLeft = Color::white();
    Color bottomRight = Color::white();
    friend bool operator==(const VertexGradient&, const VertexGradient&) = default;
};

// Text that others type (nicknames, club names) made safe for a rich text: every "<" is shown as
// written, so no tag the writer typed is read. Between "<noparse>" and "</noparse>" nothing is markup.
std::string EscapeRichText(std::string_view text);

// A linked span of a rich text, in code points of the shown text.
struct TextLink {
    std::string id;
    std::string text;
    int firstCharacterIndex = 0;
    int characterLength = 0;
    friend bool operator==(const TextLink&, const TextLink&) = default;
};

// The space kept free inside a text's rectangle on each side.
struct TextMargins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    friend bool operator==(const TextMargins&, const TextMargins&) = default;
};

class Text : public Graphic {
public:
    static constexpr float kAdvance = 0.5f;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    bool richText() const { return richText_; }
    void SetRichText(bool value);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAlignment alignment() const { return alignment_; }
    // A gradient over the text's own colour; none draws the colour alone.
    const std::optional<VertexGradient>& colorGradient() const { return colorGradient_; }
    void SetColorGradient(std::optional<VertexGradient> gradient) { colorGradient_ = gradient; }
    // A shared gradient preset the text takes; none for the text's own.
    const std::optional<VertexGradient>& colorGradientPreset() const { return colorGradientPreset_; }
    void SetColorGradientPreset(std::optional<VertexGradient> preset) { colorGradientPreset_ = preset; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    const TextMargins& margin() const { return margin_; }
    void SetMargin(TextMargins margin) { margin_ = margin; }

    // The text as shown: markup removed, "<br>" as a line break.
    const std::string& parsedText() const { return parsed_; }
    const std::vector<TextLink>& links() const { return links_; }
    // Width of the widest line and height of all lines, in the text's own units.
    float preferredWidth() const;
    float preferredHeight() const;

    // The index in links() of the link under a screen point, or -1. Without a camera the screen is
    // the world (an overlay canvas); with one, the point is taken on the plane of the text.
    int FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const;

private:
    void Parse();

    std::string text_;
    std::string parsed_;
    std::vector<TextLink> links_;
    bool richText_ = true;
    float fontSize_ = 36;
    TextAlignment alignment_ = TextAlignment::Left;
    TextMargins margin_;
    std::optional<VertexGradient> colorGradient_;
    std::optional<VertexGradient> colorGradientPreset_;
};

}  // namespace platform

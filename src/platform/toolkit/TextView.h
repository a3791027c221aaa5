// A text picture of what the screen shows, the headless stand-in for a display: the client program
// prints it and tests may compare it. Read-only and deterministic: the same tree gives the same text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"

namespace platform {

class GameObject;
class Text;

// A component that draws something the toolkit cannot describe (reels of symbols, a counted win)
// also derives from this and says in lines what it shows; the text view writes them under its
// object, one line each, while the object is visible.
class TextViewContent {
public:
    virtual ~TextViewContent() = default;
    virtual std::vector<std::string> TextViewLines() const = 0;
};

// A text as the text view writes it: its shown text with each inline picture ("<sprite name=coin>")
// written by its name between colons (":coin:") where a display draws the picture.
std::string PictureText(const Text& text);

// The current engine's screen as text; empty when nothing is shown. Every visible canvas gets a
// section, bottom first in drawing order (so windows come in their stacking order, the newest last);
// under it, indented by depth, the objects that show texts or buttons. A text shows its shown string
// in quotes (a text of several lines goes on over lines of its own, one step deeper); a button shows
// its label (the first text inside it) in brackets, then "(off)" when it does not react; either is
// followed by "(grey)" when its object is greyed out (an enabled GreyscaleEffect on it). Inactive
// subtrees, subtrees under a canvas group of alpha 0, objects that show nothing and canvases that
// show nothing are left out; a chain of objects leading to one shown object is written as one path.
// Lines end with '\n'.
//
//   UI (canvas 0)
//     Windows/DialogWindow
//       Title "INFORMATION"
//       NeutralButton [Ok]
//       CloseButton [] (off)
std::string RenderTextView();

// One shown child of a canvas (a window, a header, a machine's board), as the text view writes it.
struct TextViewPart {
    // The canvas's line: "Windows (canvas 10)".
    std::string canvas;
    // The part's path: "StoreWindow/Panel".
    std::string label;
    // The first object of the path.
    Ref<GameObject> object;
    // The part written one step deep, its label line first, each line ending with '\n'.
    std::string text;
};

// The screen of RenderTextView cut into its canvases' parts, in the same order; a canvas's own texts
// and drawn lines are a part of their own, labelled with the canvas's name. With a width, runs of
// sibling leaves of one line each (a row of buttons, a label and its value) share lines of at most
// that many characters.
std::vector<TextViewPart> RenderTextViewParts(std::size_t width = 0);

}  // namespace platform

#include "platform/toolkit/TextView.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "platform/Diagnostics.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Controls.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/GreyscaleEffect.h"
#include "platform/toolkit/Text.h"
#include "platform/toolkit/detail/DrawOrder.h"

namespace platform {

namespace {

struct Node {
    std::string label;
    std::string content;
    std::vector<Node> children;
    // A line of a TextViewContent: written as it is, never joined to a path.
    bool verbatim = false;
    // The first object of the node's path.
    GameObject* object = nullptr;
};

bool HasLiveCanvas(const GameObject& o) {
    auto canvas = o.GetComponent<Canvas>();
    return canvas && canvas->enabled();
}

bool Transparent(const GameObject& o) {
    for (auto& c : o.components())
        if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->enabled() && !(group->alpha() > 0))
            return true;
    return false;
}

bool ShownInHierarchy(const GameObject& o) {
    for (auto* p = &o; p; p = p->parent().get())
        if (Transparent(*p)) return false;
    return true;
}


class Renderer {
public:
    // The object's own texts and buttons, then its children, all within one canvas.
    Node Visit(GameObject& o) {
        Node node{o.name(), Own(o), {}, false, &o};
        for (auto& c : o.components())
            if (auto* drawn = dynamic_cast<const TextViewContent*>(c.get()); drawn && c->enabled())
                for (auto& line : drawn->TextViewLines()) node.children.push_back({line, {}, {}, true, &o});
        for (auto& child : o.children()) {
            if (!child->activeSelf() || child->IsDestroyed() || Transparent(*child) || HasLiveCanvas(*child)) continue;
            auto sub = Visit(*child);
            if (!sub.content.empty() || !sub.children.empty()) node.children.push_back(Collapse(std::move(sub)));
        }
        return node;
    }

    // With a width, a node that fits on one line with all it holds is written so, its children in
    // braces, and runs of such siblings share lines up to that width, two blanks apart.
    static void Write(const Node& node, int depth, std::string& out, std::size_t width = 0) {
        const std::size_t margin = static_cast<std::size_t>(depth) * 2;
        if (width > margin)
            if (auto line = Inline(node, width - margin)) {
                out.append(margin, ' ');
                out += *line;
                out += "\n";
                return;
            }
        out.append(margin, ' ');
        out += node.label;
        if (!node.content.empty()) {
            // A text of several lines goes on over lines of its own, one step deeper.
            const std::string indent = "\n" + std::string(margin + 2, ' ');
            out += " ";
            for (const char c : node.content) {
                if (c == '\n')
                    out += indent;
                else
                    out.push_back(c);
            }
        }
        out += "\n";
        std::string line;
        auto flush = [&] {
            if (line.empty()) return;
            out.append(margin + 2, ' ');
            out += line;
            out += "\n";
            line.clear();
        };
        for (auto& child : node.children) {
            // A drawn line (a row of reels) keeps a line of its own.
            auto item = width > margin + 2 && !child.verbatim ? Inline(child, width - margin - 2) : std::nullopt;
            if (!item) {
                flush();
                Write(child, depth + 1, out, width);
                continue;
            }
            if (!line.empty() && margin + 2 + line.size() + 2 + item->size() > width) flush();
            line += (line.empty() ? "" : "  ") + *item;
        }
        flush();
    }

private:
    // The node on one line of at most `room` characters, when it fits: its texts of one line each and
    // at most one drawn line (a machine's reels keep their rows).
    static std::optional<std::string> Inline(const Node& node, std::size_t room) {
        if (node.content.find('\n') != std::string::npos) return std::nullopt;
        std::string text = node.content.empty() ? node.label : node.label + " " + node.content;
        if (!node.children.empty()) {
            const auto drawn = std::count_if(node.children.begin(), node.children.end(), [](const Node& n) { return n.verbatim; });
            if (drawn > 1) return std::nullopt;
            text += " {";
            for (auto& child : node.children) {
                if (text.size() + 4 > room) return std::nullopt;
                auto inner = Inline(child, room - text.size() - 4);
                if (!inner) return std::nullopt;
                text += (text.back() == '{' ? " " : "  ") + *inner;
            }
            text += " }";
        }
        if (text.size() > room) return std::nullopt;
        return text;
    }

    static Node Collapse(Node node) {
        while (node.content.empty() && node.children.size() == 1 && !node.children.front().verbatim) {
            auto child = std::move(node.children.front());
            node.label += "/" + child.label;
            node.content = std::move(child.content);
            node.children = std::move(child.children);
        }
        return node;
    }

    std::string Own(GameObject& o) {
        std::string content;
        auto button = o.GetComponent<Button>();
        if (button) {
            std::string label;
            for (auto& text : o.GetComponentsInChildren<Text>()) {
                if (!text->enabled() || !ShownInHierarchy(text->gameObject())) continue;
                label = text->parsedText();
                labels_.insert(text.get());
                break;
            }
            KV_GCC12_RESTRICT_BEGIN
            content = "[" + label + "]";
            KV_GCC12_RESTRICT_END
            if (!button->IsInteractable()) content += " (off)";
        }
        if (auto list = o.GetComponent<Dropdown>()) {
            // The chosen option, then every option to choose from.
            std::string options;
            for (const auto& option : list->options()) options += (options.empty() ? "" : " | ") + option;
            content += "<" + list->selectedText() + "> (" + options + ")";
            if (!list->IsInteractable()) content += " (off)";
        }
        auto text = o.GetComponent<Text>();
        if (text && text->enabled() && !labels_.contains(text.get()))
            if (const auto shown = PictureText(*text); !shown.empty())
                content += (content.empty() ? "\"" : " \"") + shown + "\"";
        auto grey = o.GetComponent<GreyscaleEffect>();
        if (!content.empty() && grey && grey->enabled()) content += " (grey)";
        return content;
    }

    std::set<const Text*> labels_;
};

int SortingOrderOf(Canvas& canvas) {
    for (auto* o = &canvas.gameObject(); o; o = o->parent().get()) {
        auto c = o->GetComponent<Canvas>();
        if (c && c->enabled() && (c->overrideSorting() || c->isRootCanvas())) return c->sortingOrder();
    }
    return canvas.sortingOrder();
}

// Each shown canvas that shows something, in drawing order: its root object, its tree and its line.
template <class Fn>
void ForEachShownCanvas(Fn fn) {
    Renderer renderer;
    for (auto& drawn : detail::DrawOrder()) {
        auto& o = *drawn.object;
        if (&drawn.canvas->gameObject() != &o || !ShownInHierarchy(o)) continue;
        auto node = renderer.Visit(o);
        if (node.content.empty() && node.children.empty()) continue;
        const std::string line = node.label + " (canvas " + std::to_string(SortingOrderOf(*drawn.canvas)) + ")";
        fn(o, std::move(node), line);
    }
}

}  // namespace

std::string RenderTextView() {
    std::string out;
    ForEachShownCanvas([&](GameObject&, Node node, const std::string& line) {
        node.label = line;
        Renderer::Write(node, 0, out);
    });
    return out;
}

std::vector<TextViewPart> RenderTextViewParts(std::size_t width) {
    std::vector<TextViewPart> parts;
    ForEachShownCanvas([&](GameObject& o, Node node, const std::string& canvas) {
        // The canvas's own texts and buttons, and the lines it draws, make a part of their own.
        if (!node.content.empty() || std::any_of(node.children.begin(), node.children.end(), [](const Node& n) { return n.verbatim; })) {
            Node own{node.label, node.content, {}, false, &o};
            for (auto& child : node.children)
                if (child.verbatim) own.children.push_back(child);
            std::string text;
            Renderer::Write(own, 1, text, width);
            parts.push_back({canvas, node.label, o.ref(), std::move(text)});
        }
        for (auto& child : node.children) {
            if (child.verbatim) continue;
            std::string text;
            Renderer::Write(child, 1, text, width);
            parts.push_back({canvas, child.label, child.object ? child.object->ref() : Ref<GameObject>(), std::move(text)});
        }
    });
    return parts;
}

}  // namespace platform

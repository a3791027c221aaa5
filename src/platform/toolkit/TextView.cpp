#include "platform/toolkit/TextView.h"

#include <set>
#include <vector>

#include "platform/Diagnostics.h"
#include "platform/toolkit/Button.h"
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
        Node node{o.name(), Own(o), {}};
        for (auto& c : o.components())
            if (auto* drawn = dynamic_cast<const TextViewContent*>(c.get()); drawn && c->enabled())
                for (auto& line : drawn->TextViewLines()) node.children.push_back({line, {}, {}, true});
        for (auto& child : o.children()) {
            if (!child->activeSelf() || child->IsDestroyed() || Transparent(*child) || HasLiveCanvas(*child)) continue;
            auto sub = Visit(*child);
            if (!sub.content.empty() || !sub.children.empty()) node.children.push_back(Collapse(std::move(sub)));
        }
        return node;
    }

    static void Write(const Node& node, int depth, std::string& out) {
        out.append(static_cast<std::size_t>(depth) * 2, ' ');
        out += node.label;
        if (!node.content.empty()) {
            // A text of several lines goes on over lines of its own, one step deeper.
            const std::string indent = "\n" + std::string(static_cast<std::size_t>(depth) * 2 + 2, ' ');
            out += " ";
            for (const char c : node.content) {
                if (c == '\n')
                    out += indent;
                else
                    out.push_back(c);
            }
        }
        out += "\n";
        for (auto& child : node.children) Write(child, depth + 1, out);
    }

private:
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
        auto text = o.GetComponent<Text>();
        if (text && text->enabled() && !labels_.contains(text.get()) && !text->parsedText().empty())
            content += (content.empty() ? "\"" : " \"") + text->parsedText() + "\"";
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

}  // namespace

std::string RenderTextView() {
    std::string out;
    Renderer renderer;
    for (auto& drawn : detail::DrawOrder()) {
        auto& o = *drawn.object;
        if (&drawn.canvas->gameObject() != &o || !ShownInHierarchy(o)) continue;
        auto node = renderer.Visit(o);
        if (node.content.empty() && node.children.empty()) continue;
        node.label += " (canvas " + std::to_string(SortingOrderOf(*drawn.canvas)) + ")";
        Renderer::Write(node, 0, out);
    }
    return out;
}

}  // namespace platform

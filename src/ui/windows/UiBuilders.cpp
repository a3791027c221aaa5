/*
 * Builds interface objects in code by creating a child, giving it a rectangle through Stretch or
 * Centred, then adding its graphics. The larger builders reuse the smaller ones: MakeButton calls
 * Label, and the Key overloads build with empty text and let Translate fill it.
 */
#include "ui/windows/UiBuilders.h"

#include "foundation/i18n/I18n.h"
#include "foundation/i18n/I18nTranslatableObject.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"

namespace game::ui {

using namespace platform;

Ref<RectTransform> Stretch(const Ref<GameObject>& o) {
    auto rt = o->AddComponent<RectTransform>();
    // Anchors on the parent's opposite corners with a zero size delta make the rectangle follow
    // the parent's size.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    return rt;
}

Ref<RectTransform> Centred(const Ref<GameObject>& o, Vector2 size, Vector2 offset) {
    auto rt = o->AddComponent<RectTransform>();
    rt->SetAnchoredPosition(offset);
    rt->SetSizeDelta(size);
    return rt;
}

Ref<Text> Label(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset,
                const std::string& text) {
    auto o = GameObject::Create(name, parent);
    Centred(o, size, offset);
    auto label = o->AddComponent<Text>();
    label->SetText(text);
    // A touch on the text passes through to the image behind it, so a button's label does not
    // block its button.
    label->SetRaycastTarget(false);
    return label;
}

void Translate(const Ref<Text>& text, const std::string& key) {
    auto& o = text->gameObject();
    // A text that already has a marker is given the new key instead of a second marker.
    if (auto marker = o.GetComponent<I18nText>()) {
        marker->translationKey = key;
        marker->Translate();
        return;
    }
    auto marker = o.AddComponent<I18nText>(key);
    // An object built inactive (a window before its builder is done) wakes later: filled at once all
    // the same, so that the built tree reads its texts.
    if (!o.activeInHierarchy()) marker->Translate();
}

Ref<Text> Label(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset, const Key& key) {
    auto label = Label(name, parent, size, offset);
    Translate(label, key.key);
    return label;
}

Ref<GameObject> WindowObject(const std::string& name, const Ref<GameObject>& parent) {
    auto o = GameObject::Create(name, parent);
    // Inactive before anything is added, so components wait to wake until the builder has set
    // their fields and activates the object.
    o->SetActive(false);
    Stretch(o);
    o->AddComponent<CanvasGroup>();
    return o;
}

Ref<Image> Shade(const Ref<GameObject>& window, Color color) {
    auto o = GameObject::Create("Background", window);
    Stretch(o);
    auto image = o->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

Ref<Button> MakeButton(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset,
                       const std::string& text, Ref<Text>* label) {
    auto o = GameObject::Create(name, parent);
    Centred(o, size, offset);
    o->AddComponent<Image>();
    auto button = o->AddComponent<Button>();
    auto l = Label("Label", o, size, {}, text);
    if (label) *label = l;
    return button;
}

Ref<Button> MakeButton(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset,
                       const Key& key, Ref<Text>* label) {
    // A local receives the label because Translate needs it even when the caller passed null.
    Ref<Text> l;
    auto button = MakeButton(name, parent, size, offset, "", &l);
    Translate(l, key.key);
    if (label) *label = l;
    return button;
}

}  // namespace game::ui

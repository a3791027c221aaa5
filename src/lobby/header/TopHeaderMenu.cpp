/*
 * Runs the menu as a small state machine around one fade tween. Show activates the panel, raises
 * it and the button onto their own canvases and puts a click catcher behind them; Hide lowers the
 * canvases and fades out. Both return at once while a fade is active, and the shown state flips
 * when the fade completes, so Toggle decides on a settled state.
 */
#include "lobby/header/TopHeaderMenu.h"

#include "foundation/ui/UIUtils.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/UiTweens.h"

namespace game {

using namespace platform;

namespace {

// The object's own canvas, made on first use and switched off until needed.
Ref<Canvas> LayerOf(GameObject& object) {
    auto canvas = object.GetComponent<Canvas>();
    if (!canvas) {
        canvas = object.AddComponent<Canvas>();
        canvas->SetEnabled(false);
        object.AddComponent<GraphicRaycaster>();
    }
    return canvas;
}

// Starts at the parent, so the object's own canvas is not considered. Each enabled canvas found on
// the way up replaces the previous one, which leaves the topmost, or null if there is none.
Ref<Canvas> RootCanvasAbove(GameObject& object) {
    Ref<Canvas> root;
    for (auto* o = object.parent().get(); o; o = o->parent().get())
        if (auto c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

}  // namespace

void TopHeaderMenu::Start() {
    if (hamburgerButton) {
        _hamburgerButtonImage = hamburgerButton->GetComponent<Image>();
        hamburgerButton->onClick().Subscribe([this](Unit) { Toggle(); }).AddTo(*this);
    }
    if (_hamburgerButtonImage) _hamburgerButtonImage->SetSprite(hamburgerIcon);
    if (!menuCanvasGroup) return;
    menuCanvasGroup->SetAlpha(0);
    menuCanvasGroup->gameObject().SetActive(false);
    // The panel was deactivated just above, so the search has to include inactive objects or it
    // would find no items.
    for (auto& item : menuCanvasGroup->gameObject().GetComponentsInChildren<TopHeaderMenuItem>(true))
        if (item->button) item->button->onClick().Subscribe([this](Unit) { Hide(); }).AddTo(*this);
}

void TopHeaderMenu::OnDestroy() {
    // The fade's completion callback uses this component, so the tween must not outlive it.
    _tween.Kill();
    if (_blocker) GameObject::Destroy(_blocker);
}

void TopHeaderMenu::Toggle() {
    if (_isShown)
        Hide();
    else
        Show();
}

void TopHeaderMenu::SetLayers(bool on) {
    auto& panel = menuCanvasGroup->gameObject();
    auto panelLayer = LayerOf(panel);
    panelLayer->SetOverrideSorting(on);
    // The button is sorted one step above the panel, 30001 over 30000, so it stays visible and
    // clickable as the close button.
    panelLayer->SetSortingOrder(kPanelSortingOrder);
    panelLayer->SetEnabled(on);
    if (hamburgerButtonContainer) {
        auto buttonLayer = LayerOf(*hamburgerButtonContainer);
        buttonLayer->SetOverrideSorting(on);
        buttonLayer->SetSortingOrder(kButtonSortingOrder);
        buttonLayer->SetEnabled(on);
    }
}

void TopHeaderMenu::Show() {
    if (_tween.IsActive() || !menuCanvasGroup) return;
    if (_hamburgerButtonImage) _hamburgerButtonImage->SetSprite(closeMenuIcon);
    auto& panel = menuCanvasGroup->gameObject();
    panel.SetActive(true);
    SetLayers(true);
    if (_blocker) GameObject::Destroy(_blocker);
    // Comes after SetLayers because the catcher is made from the panel's canvas, which must
    // already be enabled and sorted.
    _blocker = UIUtils::CreateFullscreenBlockerForUiElement(RootCanvasAbove(panel), LayerOf(panel));
    if (_blocker)
        if (auto button = _blocker->GetComponent<Button>())
            button->onClick().Subscribe([this](Unit) { Hide(); }).AddTo(*this);
    Fade(true);
}

void TopHeaderMenu::Hide() {
    if (_tween.IsActive() || !menuCanvasGroup) return;
    if (_hamburgerButtonImage) _hamburgerButtonImage->SetSprite(hamburgerIcon);
    // The layers drop as the fade begins, while the catcher remains until the fade has finished.
    SetLayers(false);
    Fade(false);
}

// Input is blocked for the length of the fade and given back in the completion callback for both
// directions. The panel is deactivated there too, since doing it earlier would cut the fade-out
// short.
void TopHeaderMenu::Fade(bool show) {
    if (hamburgerButton) hamburgerButton->SetInteractable(false);
    menuCanvasGroup->SetInteractable(false);
    _tween = FadeTo(*menuCanvasGroup, show ? 1.0f : 0.0f, fadeAnimationDuration).OnComplete([this, show] {
        if (!show) {
            if (menuCanvasGroup) menuCanvasGroup->gameObject().SetActive(false);
            if (_blocker) GameObject::Destroy(_blocker);
        }
        if (hamburgerButton) hamburgerButton->SetInteractable(true);
        if (menuCanvasGroup) menuCanvasGroup->SetInteractable(true);
        _isShown = show;
    });
}

}  // namespace game

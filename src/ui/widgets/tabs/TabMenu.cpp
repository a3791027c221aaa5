/*
 * Carries a tab selection from click or code through to the page change. Start hides the standing
 * pages, binds the buttons and usually selects the first item; clicks and SelectPage then meet in
 * Navigate, which refuses while a fade runs and otherwise starts NavigationRoutine. That routine
 * marks the tab, obtains the page, waits for the animator and only then retires the old page and
 * makes the new one current. The animator's stored tween is the state that the refusal depends on.
 */
#include "ui/widgets/tabs/TabMenu.h"

#include <stdexcept>
#include <string>

#include "foundation/extensions/CanvasGroupExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/Effects.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"

namespace game {

using namespace platform;

namespace {

// Leaves the alpha alone, unlike Hide, so a page can stay visible through a transition without
// reacting to touches.
void InputOff(const Ref<TabMenuItemPage>& page) {
    if (!page || !page->CanvasGroup()) return;
    page->CanvasGroup()->SetBlocksRaycasts(false);
    page->CanvasGroup()->SetInteractable(false);
}

void SetAlpha(const Ref<TabMenuItemPage>& page, float alpha) {
    if (page && page->CanvasGroup()) page->CanvasGroup()->SetAlpha(alpha);
}

}  // namespace

// ---- pages and buttons -----------------------------------------------------------------------

void TabMenuItemPage::Show() {
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(1);
    CanvasGroupExtensions::EnableInput(*canvasGroup);
}

void TabMenuItemPage::Hide() {
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(0);
    canvasGroup->SetBlocksRaycasts(false);
    canvasGroup->SetInteractable(false);
}

void TabMenuButton::MenuButtonStyle::Apply(bool selected) const {
    for (const auto& image : buttonImages) {
        if (!image) continue;
        switch (type) {
            case Type::TINT: image->SetColor(selected ? selectedColor : unselectedColor); break;
            case Type::IMAGE:
                image->SetSprite(selected ? selectedSprite : unselectedSprite);
                // White drops any tint the image had, so the sprite shows in its own colours.
                image->SetColor(Color::white());
                break;
            case Type::GRADIENT_VERTICAL:
                if (auto gradient = image->GetComponent<UiGradient>()) {
                    gradient->color1 = selected ? selectedTopColor : unselectedTopColor;
                    gradient->color2 = selected ? selectedBottomColor : unselectedBottomColor;
                }
                break;
        }
    }
}

// Without a button the stream never emits, so BindItems can subscribe without checking for one.
Observable<Unit> TabMenuButton::OnClickAsObservable() const {
    return button ? button->onClick() : Observable<Unit>::Create([](const Observer<Unit>&) { return Disposable(); });
}

void TabMenuButton::Initialize(const std::string& title, const Sprite& icon) {
    UpdateTitle(title);
    UpdateIcon(icon);
}

void TabMenuButton::UpdateTitle(const std::string& title) {
    if (titleText) titleText->SetText(title);
}

void TabMenuButton::UpdateIcon(const Sprite& icon) {
    if (iconImage) iconImage->SetSprite(icon);
}

// Styles run in list order, so for an image shared by two of them the later one decides the
// colour: TINT then IMAGE ends white, IMAGE then TINT ends tinted.
void TabMenuButton::ApplyStyles(bool selected) {
    for (const auto& style : styles) style.Apply(selected);
}

void TabMenuButton::Select() {
    ApplyStyles(true);
    if (onButtonSelected) onButtonSelected();
}

// MarkSelected and BindItems call this on buttons that may not be selected, so onButtonDeselected
// must tolerate repeated calls.
void TabMenuButton::UnSelect() {
    ApplyStyles(false);
    if (onButtonDeselected) onButtonDeselected();
}

// Only swaps the objects; the picture comes from SetAvatar, which may be called before or after.
void TabMenuButtonWithAvatarPlace::ShowAvatar() {
    if (avatarContainer) avatarContainer->SetActive(true);
    if (iconImage) iconImage->gameObject().SetActive(false);
}

void TabMenuButtonWithAvatarPlace::SetAvatar(const Sprite& avatar) {
    if (avatarImage) avatarImage->SetSprite(avatar);
}

void TabMenuButtonWithClubAvatarPlace::ShowAvatar() {
    if (avatarContainer) avatarContainer->SetActive(true);
    if (iconImage) iconImage->gameObject().SetActive(false);
}

void TabMenuButtonWithClubAvatarPlace::InitializeClubAvatarView(std::int32_t clubAvatarId,
                                                                std::optional<ClubLeagueKey> league) {
    if (clubAvatarView) clubAvatarView->Initialize(clubAvatarId, league);
}

// ---- transitions -----------------------------------------------------------------------------

Routine TabMenuPageTransitionAnimator::StartPageAnimation(Ref<TabMenuItemPage> current, Ref<TabMenuItemPage> target,
                                                          Type type) {
    switch (type) {
        case Type::CROSS_FADE: return StartCrossFadeAnimation(std::move(current), std::move(target));
        case Type::INSTANT: return StartInstantAnimation(std::move(current), std::move(target));
    }
    // Reached when the stored value matches no enumerator, for example 7. This function is not
    // itself a coroutine, so the error is raised at the call, before any routine exists.
    throw std::invalid_argument("Unknown page transition type: " + std::to_string(static_cast<int>(type)));
}

Routine TabMenuPageTransitionAnimator::StartCrossFadeAnimation(Ref<TabMenuItemPage> current,
                                                               Ref<TabMenuItemPage> target) {
    auto sequence = Tweens::NewSequence();
    if (current && current->CanvasGroup()) sequence.Join(FadeTo(*current->CanvasGroup(), 0, kCrossFadeSeconds));
    if (target && target->CanvasGroup()) {
        target->CanvasGroup()->SetAlpha(0);
        sequence.Join(FadeTo(*target->CanvasGroup(), 1, kCrossFadeSeconds));
    }
    // Stored before the wait, because DuringAnimation reads this tween to refuse other selections.
    _currentTween = sequence;
    auto wait = WaitForTween(sequence);
    co_await wait;
}

Routine TabMenuPageTransitionAnimator::StartInstantAnimation(Ref<TabMenuItemPage> current,
                                                             Ref<TabMenuItemPage> target) {
    SetAlpha(current, 0);
    SetAlpha(target, 1);
    co_await NextFrame();
}

// ---- providers -------------------------------------------------------------------------------

Ref<RectTransform> TabMenuItemsProvider::MenuItemParent() const {
    return menuLayoutGroup ? menuLayoutGroup->GetComponent<RectTransform>() : Ref<RectTransform>();
}

void DynamicTabMenuItemsProvider::ChangeMenuItemsList(TabMenuItems items) {
    _tabMenuItems = std::move(items);
    // Published after the list is stored, so a subscriber that calls GetMenuItems already gets the
    // new items.
    OnViewsListChangedSubject.OnNext(_tabMenuItems);
}

// ---- controller ------------------------------------------------------------------------------

void TabMenuController::Start() {
    if (!menuItemsProvider) return;
    for (const auto& item : menuItemsProvider->GetMenuItems()) {
        if (item.InstantiatePageOnEverySelection() || !item.TabMenuItemPageView()) continue;
        // Show and Hide change only the canvas group, so the object itself has to be active for
        // the page to appear later.
        item.TabMenuItemPageView()->gameObject().SetActive(true);
        item.TabMenuItemPageView()->Hide();
    }
    // Tied to the controller's lifetime, since the handler uses this directly.
    menuItemsProvider->OnViewsListChanged().Subscribe([this](const TabMenuItems& items) { BindItems(items); }).AddTo(*this);
    const auto& items = menuItemsProvider->GetMenuItems();
    BindItems(items);
    // A page chosen from code before the start may still be fading in: the first tab then waits its
    // turn like a click would, and the tab of that page stays marked, so the tab marked is always the
    // page shown.
    const bool first = selectFirstPageAtStart && !items.empty() && Navigate(items.front(), items, 0);
    // BindItems has just unselected every button, so the tab of a page chosen earlier must be
    // marked again. With no page chosen the index is -1 and nothing is marked.
    if (!first && _currentPageIndex >= 0 && _currentPageIndex < static_cast<int>(items.size()))
        MarkSelected(items[static_cast<std::size_t>(_currentPageIndex)], items);
}

void TabMenuController::BindItems(const TabMenuItems& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& button = items[i].TabMenuButton();
        if (!button) continue;
        button->UnSelect();
        // The subscription lives as long as the button, which may outlast the controller, so the
        // handler goes through self and checks it. The index, item and list are copies from the
        // moment of binding.
        auto self = RefAs<TabMenuController>();
        button->OnClickAsObservable()
            .Subscribe([self, i, item = items[i], items](Unit) {
                if (auto* controller = self.get()) controller->OnItemClicked(static_cast<int>(i), item, items);
            })
            .AddTo(*button);
    }
}

void TabMenuController::OnItemClicked(int index, const TabMenuItem& item, const TabMenuItems& items) {
    // Only clicks are filtered here; SelectPage with the current index navigates again.
    if (index == _currentPageIndex) return;
    Navigate(item, items, index);
}

void TabMenuController::SelectPage(const TabMenuItem& item, int pageIndex) {
    // Without a provider the list is empty, so MarkSelected unselects nothing and just selects the
    // item's own button.
    static const TabMenuItems none;
    Navigate(item, menuItemsProvider ? menuItemsProvider->GetMenuItems() : none, pageIndex);
}

void TabMenuController::OnMenuItemSelected(const TabMenuItem& item, const TabMenuItems& items) {
    Navigate(item, items, std::nullopt);
}

// The index changes only once the selection is accepted, so a refused one leaves it as it was.
// Start uses the result to decide whether to restore the mark.
bool TabMenuController::Navigate(const TabMenuItem& item, const TabMenuItems& items, std::optional<int> index) {
    if (_pageTransitionAnimator.DuringAnimation()) return false;
    if (index) _currentPageIndex = *index;
    StartRoutine(NavigationRoutine(item, items));
    return true;
}

void TabMenuController::MarkSelected(const TabMenuItem& item, const TabMenuItems& items) {
    for (const auto& other : items)
        if (other.TabMenuButton()) other.TabMenuButton()->UnSelect();
    if (item.TabMenuButton()) item.TabMenuButton()->Select();
}

// Takes the item and the list by value: the caller's references may point into the provider's
// list, which can be replaced while the routine waits.
Routine TabMenuController::NavigationRoutine(TabMenuItem item, TabMenuItems items) {
    if (_pageTransitionAnimator.DuringAnimation()) co_return;
    MarkSelected(item, items);
    Ref<TabMenuItemPage> page;
    if (item.InstantiatePageOnEverySelection()) {
        if (!pageContainer) throw std::logic_error("A tab menu whose pages are made on selection needs a page container");
        page = item.TabMenuItemPageTemplate().Instantiate(pageContainer->gameObject().ref());
    } else {
        page = item.TabMenuItemPageView();
        if (page) page->Show();
    }
    // Show has just enabled input on a standing page, so this must follow it; neither page reacts
    // until the transition ends.
    InputOff(_currentPage);
    InputOff(page);
    co_await _pageTransitionAnimator.StartPageAnimation(_currentPage, page, pageTransitionType);
    // _currentPage is still the old page here. The comparison keeps a page selected again from
    // being hidden or destroyed as its own predecessor.
    if (_currentPage && _currentPage != page) {
        if (item.InstantiatePageOnEverySelection())
            GameObject::Destroy(_currentPage->gameObject().ref());
        else
            _currentPage->Hide();
    }
    // Until this point CurrentPage returns the old page. An item without a page leaves it empty,
    // after the old page has faded out.
    _currentPage = page;
    if (page && page->CanvasGroup()) CanvasGroupExtensions::EnableInput(*page->CanvasGroup());
}

}  // namespace game

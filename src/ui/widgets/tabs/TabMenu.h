// Tab menus: a row of tab buttons over several pages, one page shown at a time. The controller binds
// the buttons of its items provider, marks the selected tab with the buttons' styles and changes
// pages with a cross-fade (0.25 s) or at once. While a cross-fade runs every other selection, by a
// click or from code, is refused, so the page shown, the selected index and the marked tab always
// agree. Pages are either shown and hidden (their canvas group's alpha and input) or made afresh from
// a template on every selection and destroyed once the next selection's transition ends. Scene
// components; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "ui/clubs/ClubAvatarView.h"

namespace game {

// The base of the pages behind tabs.
class TabMenuItemPage : public platform::Component {
public:
    platform::Ref<platform::CanvasGroup> canvasGroup;

    platform::Ref<platform::CanvasGroup> CanvasGroup() const { return canvasGroup; }
    // Opaque and reacting.
    void Show();
    // Transparent, letting touches through and not reacting.
    void Hide();
};

class TabMenuButton : public platform::Component {
public:
    struct MenuButtonStyle {
        enum class Type { TINT = 0, IMAGE = 1, GRADIENT_VERTICAL = 2 };
        Type type = Type::TINT;
        platform::Sprite unselectedSprite;
        platform::Sprite selectedSprite;
        platform::Color unselectedColor = platform::Color::white();
        platform::Color selectedColor = platform::Color::white();
        platform::Color selectedTopColor = platform::Color::white();
        platform::Color selectedBottomColor = platform::Color::white();
        platform::Color unselectedTopColor = platform::Color::white();
        platform::Color unselectedBottomColor = platform::Color::white();
        std::vector<platform::Ref<platform::Image>> buttonImages;

        bool IsTintType() const { return type == Type::TINT; }
        bool IsImageType() const { return type == Type::IMAGE; }
        bool IsVerticalGradientType() const { return type == Type::GRADIENT_VERTICAL; }
        void Apply(bool selected) const;
    };

    // Editor values; the title and the icon are optional.
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Image> iconImage;
    platform::Ref<platform::Text> titleText;
    std::vector<MenuButtonStyle> styles;
    std::function<void()> onButtonSelected;
    std::function<void()> onButtonDeselected;

    platform::Observable<platform::Unit> OnClickAsObservable() const;

    void Initialize(const std::string& title, const platform::Sprite& icon);
    void UpdateTitle(const std::string& title);
    void UpdateIcon(const platform::Sprite& icon);
    void Select();
    void UnSelect();
    void TestSelecting() { Select(); }
    void TestUnselecting() { UnSelect(); }

private:
    void ApplyStyles(bool selected);
};

class TabMenuButtonWithAvatarPlace : public TabMenuButton {
public:
    platform::Ref<platform::GameObject> avatarContainer;
    platform::Ref<platform::Image> avatarImage;

    // Shows the avatar in place of the icon.
    void ShowAvatar();
    void SetAvatar(const platform::Sprite& avatar);
};

class TabMenuButtonWithClubAvatarPlace : public TabMenuButton {
public:
    platform::Ref<platform::GameObject> avatarContainer;
    platform::Ref<ClubAvatarView> clubAvatarView;

    void ShowAvatar();
    void InitializeClubAvatarView(std::int32_t clubAvatarId, std::optional<ClubLeagueKey> league);
};

// One tab: its button and its page, or the template of its page when a fresh page is made on every
// selection (under the controller's pageContainer).
class TabMenuItem {
public:
    TabMenuItem(platform::Ref<game::TabMenuButton> button, platform::Ref<TabMenuItemPage> page)
        : tabMenuButton(std::move(button)), tabMenuItemPageView(std::move(page)) {}
    TabMenuItem(platform::Ref<game::TabMenuButton> button, platform::Template<TabMenuItemPage> pageTemplate)
        : tabMenuButton(std::move(button)), tabMenuItemPageTemplate(std::move(pageTemplate)),
          instantiatePageOnEverySelection(true) {}

    const platform::Ref<game::TabMenuButton>& TabMenuButton() const { return tabMenuButton; }
    const platform::Ref<TabMenuItemPage>& TabMenuItemPageView() const { return tabMenuItemPageView; }
    const platform::Template<TabMenuItemPage>& TabMenuItemPageTemplate() const { return tabMenuItemPageTemplate; }
    bool InstantiatePageOnEverySelection() const { return instantiatePageOnEverySelection; }

private:
    platform::Ref<game::TabMenuButton> tabMenuButton;
    platform::Ref<TabMenuItemPage> tabMenuItemPageView;
    platform::Template<TabMenuItemPage> tabMenuItemPageTemplate;
    bool instantiatePageOnEverySelection = false;
};

using TabMenuItems = std::vector<TabMenuItem>;

class TabMenuPageTransitionAnimator {
public:
    enum class Type { CROSS_FADE = 0, INSTANT = 1 };
    static constexpr double kCrossFadeSeconds = 0.25;

    // While the cross-fade runs.
    bool DuringAnimation() const { return _currentTween.IsActive(); }

    // Either page may be none. A type that is neither kind raises an error naming it.
    platform::Routine StartPageAnimation(platform::Ref<TabMenuItemPage> current, platform::Ref<TabMenuItemPage> target,
                                         Type type);
    platform::Routine StartCrossFadeAnimation(platform::Ref<TabMenuItemPage> current,
                                              platform::Ref<TabMenuItemPage> target);
    platform::Routine StartInstantAnimation(platform::Ref<TabMenuItemPage> current,
                                            platform::Ref<TabMenuItemPage> target);

private:
    platform::Tween _currentTween;
};

// Where a tab menu's items come from.
class TabMenuItemsProvider : public platform::Component {
public:
    platform::Ref<platform::HorizontalOrVerticalLayoutGroup> menuLayoutGroup;

    // The rectangle the tab buttons live in.
    platform::Ref<platform::RectTransform> MenuItemParent() const;
    platform::Observable<TabMenuItems> OnViewsListChanged() const { return OnViewsListChangedSubject.AsObservable(); }
    virtual const TabMenuItems& GetMenuItems() const = 0;

protected:
    platform::Subject<TabMenuItems> OnViewsListChangedSubject;
};

// Items set in the scene; never changes.
class SerializedTabMenuItemsProvider : public TabMenuItemsProvider {
public:
    TabMenuItems menuItems;
    const TabMenuItems& GetMenuItems() const override { return menuItems; }
};

// Items built from code; each change is published.
class DynamicTabMenuItemsProvider : public TabMenuItemsProvider {
public:
    void ChangeMenuItemsList(TabMenuItems items);
    const TabMenuItems& GetMenuItems() const override { return _tabMenuItems; }

private:
    TabMenuItems _tabMenuItems;
};

class TabMenuController : public platform::Component {
public:
    // Editor values.
    platform::Ref<TabMenuItemsProvider> menuItemsProvider;
    TabMenuPageTransitionAnimator::Type pageTransitionType = TabMenuPageTransitionAnimator::Type::CROSS_FADE;
    platform::Ref<platform::RectTransform> pageContainer;
    bool selectFirstPageAtStart = true;

    // Selects a page from code; refused while a transition runs.
    void SelectPage(const TabMenuItem& item, int pageIndex);
    // Navigates to the item without touching the index.
    void OnMenuItemSelected(const TabMenuItem& item, const TabMenuItems& items);

    int CurrentPageIndex() const { return _currentPageIndex; }
    platform::Ref<TabMenuItemPage> CurrentPage() const { return _currentPage; }
    bool DuringTransition() const { return _pageTransitionAnimator.DuringAnimation(); }

protected:
    void Start() override;

private:
    void BindItems(const TabMenuItems& items);
    void OnItemClicked(int index, const TabMenuItem& item, const TabMenuItems& items);
    // Starts the navigation when no transition runs; the index, when given, then changes with it.
    bool Navigate(const TabMenuItem& item, const TabMenuItems& items, std::optional<int> index);
    platform::Routine NavigationRoutine(TabMenuItem item, TabMenuItems items);
    static void MarkSelected(const TabMenuItem& item, const TabMenuItems& items);

    TabMenuPageTransitionAnimator _pageTransitionAnimator;
    platform::Ref<TabMenuItemPage> _currentPage;
    int _currentPageIndex = -1;
};

}  // namespace game

// The clubs screen: a header with the player's club (or the label for players without one), a side
// menu of tabs that fit the player's membership, and the page of the selected tab, built fresh on
// every selection. On start it asks the server for the player's club and role and stores both in
// the shared User; any profile-changed event flips the tabs and reopens the seventh tab. Names of
// clubs are escaped before they enter rich text. Scene components; main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "clubs/panel/LevelTooltipToggle.h"
#include "foundation/i18n/ITranslationsReloader.h"
#include "foundation/model/Club.h"
#include "foundation/model/User.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "ui/clubs/ClubAvatarView.h"

namespace game {

// Marker of every page of the clubs panel; a page lives exactly as long as its tab is shown.
class ClubsPage : public platform::Component {};

// A page whose content is not in this build yet: it says so.
class ClubsPlaceholderPage : public ClubsPage {};

class ClubsMainPanel : public platform::Component, public ITranslationsReloader {
public:
    struct Item {
        std::string menuItemLabelTranslationKey;
        platform::Template<ClubsPage> page;
        bool visibleForClubMember = false;
        bool visibleForNonClubMember = false;
    };

    class MenuItem : public platform::Component, public ITranslationsReloader {
    public:
        platform::Ref<platform::Button> button;
        platform::Ref<platform::Text> label;
        platform::Ref<platform::GameObject> highlight;

        void Init(const Item& item);
        platform::Observable<platform::Unit> OnClickAsObservable() const;
        void SetHighlight(bool on);
        void ReloadTranslations() override;
        const Item& GetItem() const { return _item; }

    private:
        Item _item;
    };

    static constexpr std::size_t kFirstPageIndex = 6;

    // Configuration: the tabs in menu order (at least seven) and the views.
    std::vector<Item> items;
    platform::Ref<platform::GameObject> headerContainer;
    platform::Ref<platform::GameObject> noClubLabel;
    platform::Ref<platform::Text> clubNameText;
    platform::Ref<platform::Text> clubLevelText;
    platform::Ref<platform::Text> clubProgressText;
    platform::Ref<platform::Image> levelProgressBar;
    platform::Ref<ClubAvatarView> clubAvatarView;
    platform::Ref<platform::GameObject> levelTooltip;
    platform::Ref<platform::Text> tooltipExperienceText;
    platform::Ref<platform::Text> tooltipNextLevelTitle;
    platform::Ref<platform::Text> tooltipNextLevelValue;
    platform::Ref<platform::GameObject> nextLevelContainer;
    platform::Ref<platform::Button> levelButton;
    platform::Template<MenuItem> menuItemTemplate;
    platform::Ref<platform::GameObject> menuContainer;
    platform::Ref<platform::GameObject> pageContainer;

    void ReloadTranslations() override;

    // For views and tests: the tabs, the one open and its page.
    const std::vector<platform::Ref<MenuItem>>& MenuItems() const { return _menuItems; }
    const platform::Ref<MenuItem>& CurrentMenuItem() const { return _currentlySelectedMenuItem; }
    const platform::Ref<ClubsPage>& CurrentPage() const { return _currentlySelectedPage; }
    std::int64_t CurrentClubId() const { return _currentClubId; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateTabs(const std::optional<Club>& club);
    void ShowPage(const platform::Template<ClubsPage>& page, const platform::Ref<MenuItem>& tab);
    void UpdateCurrentClubLabel(const std::optional<Club>& club);
    void ShowCurrentUserClub(const Club& club);
    void ShowNoClubLabel();
    void ToggleLevelTooltip();
    static std::string NextLevelTitle(const Club& club);

    std::vector<platform::Ref<MenuItem>> _menuItems;
    platform::Ref<MenuItem> _lastSelectedMenuItem;
    platform::Ref<MenuItem> _currentlySelectedMenuItem;
    platform::Ref<ClubsPage> _currentlySelectedPage;
    std::int64_t _currentClubId = 0;
    // In place at anchored Y -75, lifted away to 51.
    LevelTooltipToggle _levelTooltipToggle{-75, 51};
    platform::CompositeDisposable _subscriptions;
};

// The lobby button that opens the clubs scene behind the loading screen.
class ClubsButton : public platform::Component {
public:
    platform::Ref<platform::Button> button;

protected:
    void Start() override;
};

// Keeps the analytics user property "ClubMember" in step with the player's membership: sent once at
// start and again on every change; a failed call is tried again the next frame.
class ClubAnalyticsPropertyUpdater : public platform::Component {
public:
    void UpdateClubAnalyticsData();

protected:
    void Update() override { UpdateClubAnalyticsData(); }

private:
    std::optional<bool> _hasClub;
};

}  // namespace game

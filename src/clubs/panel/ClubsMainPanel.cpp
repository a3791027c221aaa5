/*
 * Draws the clubs screen from the club stored in the shared user. The server's reply writes that
 * club, profile events announce changes to it, and the handlers read it back through ProfileClub
 * before redrawing. UpdateTabs picks the visible tabs and opens the page at kFirstPageIndex,
 * UpdateCurrentClubLabel fills or hides the header, and both tab clicks and UpdateTabs go through
 * ShowPage to swap pages. The lobby button and the analytics updater work without the panel; the
 * updater polls the same stored club.
 */
#include "clubs/panel/ClubsMainPanel.h"

#include <cmath>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/analytics/GameAnalytics.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/sound/SoundController.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Culture.h"
#include "platform/services/Log.h"
#include "platform/services/NumberFormat.h"
#include "server/rest/RestClient.h"
#include "startup/common/Placeholders.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

namespace {

// Empty when there is no user, no profile or no club, so callers treat all three as a player
// without a club. The result is a copy and doesn't follow later changes.
std::optional<Club> ProfileClub() {
    const auto& user = GameData::User();
    if (!user || !user->profile) return std::nullopt;
    return user->profile->club;
}

void SetActive(const platform::Ref<platform::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

const platform::NumberFormatInfo& Invariant() { return platform::NumberFormatInfo::InvariantInfo(); }

}  // namespace

void ClubsMainPanel::MenuItem::Init(const Item& item) {
    // Stored before ReloadTranslations, which takes the label key from _item.
    _item = item;
    gameObject().SetName("Tab_" + item.menuItemLabelTranslationKey);
    ReloadTranslations();
}

platform::Observable<platform::Unit> ClubsMainPanel::MenuItem::OnClickAsObservable() const {
    return button ? button->onClick() : platform::Observable<platform::Unit>::Never();
}

void ClubsMainPanel::MenuItem::SetHighlight(bool on) { SetActive(highlight, on); }

void ClubsMainPanel::MenuItem::ReloadTranslations() { SetText(label, I18n::Get(_item.menuItemLabelTranslationKey)); }

void ClubsMainPanel::Start() {
    auto self = RefAs<ClubsMainPanel>();
    const auto& user = GameData::User();
    if (user && user->profile)
        _subscriptions.Add(user->profile->ClubDataChangedEvent().Subscribe([self](platform::Unit) {
            if (self) self->UpdateCurrentClubLabel(ProfileClub());
        }));
    if (clubAvatarView)
        _subscriptions.Add(clubAvatarView->OnAvatarClick().Subscribe([self](platform::Unit) {
            // The id is read at the click, not when subscribing, so the card follows a change of
            // club.
            if (self) WindowsSpawner::ClubCard(self->_currentClubId);
        }));
    _subscriptions.Add(RestClient::Clubs().GetUserClub().Subscribe(
        [self](const UserClubResponse& reply) {
            if (!self) return;
            if (auto& user = GameData::User(); user && user->profile) {
                user->UpdateUserClub(reply.club, true, false);
                user->ClubMemberRole = reply.clubMemberRoleResponse;
            }
            // Only the tabs are redrawn here; the header is redrawn by the two profile event
            // handlers.
            self->UpdateTabs(ProfileClub());
            LoadingScreenManager::HideLoadingScreen();
        },
        [self](std::exception_ptr error) {
            const auto parsed = ExceptionExtensions::ParsePotentialWwwErrorMessage(error);
            if (self && parsed.hasCustomErrorMessage) {
                // The server's answer for a player without a club.
                if (auto& user = GameData::User(); user && user->profile) user->UpdateUserClub(std::nullopt, true, false);
                self->UpdateTabs(std::nullopt);
            } else {
                // This branch leaves the stored club and the tabs as they were, so no page is
                // opened by it.
                DialogBuilder(I18n::Get("INFORMATION"), parsed.message).Simple([] {}, "").Show();
            }
            LoadingScreenManager::HideLoadingScreen();
        }));
    for (const auto& item : items) {
        // Without a template or a container no tab is made, and UpdateTabs then stops at its size
        // check.
        if (!menuItemTemplate || !menuContainer) break;
        auto tab = menuItemTemplate.Instantiate(menuContainer);
        if (!tab) continue;
        _menuItems.push_back(tab);
        tab->Init(item);
        _subscriptions.Add(tab->OnClickAsObservable().Subscribe([self, tab](platform::Unit) {
            SoundController::PlayBaseButtonSound();
            // A tap on the open tab plays the sound but doesn't rebuild its page, which would lose
            // what the page holds.
            if (!self || !tab || tab == self->_lastSelectedMenuItem) return;
            self->_lastSelectedMenuItem = tab;
            self->ShowPage(tab->GetItem().page, tab);
        }));
    }
    if (user && user->profile)
        _subscriptions.Add(user->profile->ProfileDataChangedEvent().Subscribe([self](platform::Unit) {
            if (!self) return;
            self->UpdateTabs(ProfileClub());
            self->UpdateCurrentClubLabel(ProfileClub());
        }));
    if (levelButton)
        _subscriptions.Add(levelButton->onClick().Subscribe([self](platform::Unit) {
            if (self) self->ToggleLevelTooltip();
        }));
}

void ClubsMainPanel::OnDestroy() { _subscriptions.Dispose(); }

// Also reopens the first page when it is already open, so whatever page the player was on is
// destroyed and its state lost.
void ClubsMainPanel::UpdateTabs(const std::optional<Club>& club) {
    for (const auto& tab : _menuItems) {
        if (!tab) continue;
        tab->ReloadTranslations();
        const auto& item = tab->GetItem();
        tab->gameObject().SetActive(club ? item.visibleForClubMember : item.visibleForNonClubMember);
    }
    // Visibility is already set by now; with 6 tabs or fewer index 6 doesn't exist, and the open
    // page stays.
    if (_menuItems.size() <= kFirstPageIndex) {
        platform::Log::Error("The clubs panel needs at least seven tabs");
        return;
    }
    const auto& first = _menuItems[kFirstPageIndex];
    ShowPage(first->GetItem().page, first);
    // Recorded here because ShowPage doesn't do it; otherwise the click handler would compare with
    // the tab opened before.
    _lastSelectedMenuItem = first;
}

void ClubsMainPanel::ShowPage(const platform::Template<ClubsPage>& page, const platform::Ref<MenuItem>& tab) {
    // Off before on: when the same tab is opened again, the reverse order would leave it without
    // its highlight.
    if (_currentlySelectedMenuItem) _currentlySelectedMenuItem->SetHighlight(false);
    _currentlySelectedMenuItem = tab;
    if (tab) tab->SetHighlight(true);
    if (_currentlySelectedPage) platform::GameObject::Destroy(_currentlySelectedPage->gameObject().ref());
    // Cleared first, so that without a page template or container CurrentPage is empty instead of
    // naming the destroyed page.
    _currentlySelectedPage = {};
    if (page && pageContainer) _currentlySelectedPage = page.Instantiate(pageContainer);
}

void ClubsMainPanel::UpdateCurrentClubLabel(const std::optional<Club>& club) {
    if (club)
        ShowCurrentUserClub(*club);
    else
        ShowNoClubLabel();
}

// A club at level 9 gets "10" as the placeholder's value, as long as MaxLevel is above 9; from
// MaxLevel on it is the translated "MAX".
std::string ClubsMainPanel::NextLevelTitle(const Club& club) {
    return FormatPlaceholders(I18n::Get("TO_LEVEL"),
                              {club.level >= Club::MaxLevel ? I18n::Get("MAX") : std::to_string(club.level + 1)});
}

void ClubsMainPanel::ShowCurrentUserClub(const Club& club) {
    _currentClubId = club.id;
    if (clubAvatarView) clubAvatarView->Initialize(club.avatarId, club.LeagueKey());
    SetText(clubNameText, platform::EscapeRichText(club.name));
    SetText(clubLevelText, std::to_string(club.level));
    if (levelProgressBar) levelProgressBar->SetFillAmount(static_cast<float>(club.pointsNorm));
    // pointsNorm is a fraction: 0.4567 fills the bar to 45.67 percent and reads "45.67 %", with a
    // decimal point in every language.
    SetText(clubProgressText, platform::FormatNumber(club.pointsNorm * 100, "0.00", Invariant()) + " %");
    const bool max = club.level >= Club::MaxLevel;
    SetActive(nextLevelContainer, !max);
    SetText(tooltipExperienceText, max ? I18n::Get("MAX")
                                       : EngineeringNotation::Convert(club.points, 5) + " / " +
                                             EngineeringNotation::Convert(static_cast<double>(club.requiredPoints), 5));
    SetText(tooltipNextLevelTitle, NextLevelTitle(club));
    // Points still missing: 1500 required and 250.5 earned give "1,249.5". At the top level
    // nothing is missing, hence "0".
    SetText(tooltipNextLevelValue,
            max ? "0" : platform::FormatNumber(static_cast<double>(club.requiredPoints) - club.points, "#,##0.##", Invariant()));
    SetActive(headerContainer, true);
    SetActive(noClubLabel, false);
    // Each redraw closes an open tooltip at once, without its animation; the next tap then finds
    // it inactive and shows it.
    SetActive(levelTooltip, false);
}

void ClubsMainPanel::ShowNoClubLabel() {
    _currentClubId = 0;
    SetActive(headerContainer, false);
    SetActive(noClubLabel, true);
}

void ClubsMainPanel::ToggleLevelTooltip() { _levelTooltipToggle.Toggle(levelTooltip); }

void ClubsMainPanel::ReloadTranslations() {
    // The tabs translate their own labels; of the header's texts only this title is rebuilt here.
    if (const auto club = ProfileClub()) SetText(tooltipNextLevelTitle, NextLevelTitle(*club));
}

void ClubsButton::Start() {
    if (!button) return;
    button->onClick()
        .Subscribe([](platform::Unit) {
            LoadingScreenManager::ShowLoadingScreen();
            NavigationManager::LoadSceneOrFail("Clubs");
        })
        .AddTo(*this);
}

void ClubAnalyticsPropertyUpdater::UpdateClubAnalyticsData() {
    const auto club = ProfileClub();
    const bool member = club.has_value();
    // _hasClub is empty until a first send succeeds, so that send happens whether or not the
    // player is a member; later frames stop here while membership is unchanged.
    if (_hasClub && *_hasClub == member) return;
    try {
        GameAnalytics::SetUserPropertyClubMember(member);
        // Set only after the call returns: if it throws, the old value stays and the next frame's
        // Update tries again.
        _hasClub = member;
        platform::Log::Info(std::string("Updating Analytics User Property: 'ClubMember'=") + (member ? "True" : "False"));
    } catch (const std::exception& e) {
        platform::Log::Exception(e);
    }
}

}  // namespace game

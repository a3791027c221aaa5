/*
 * Fills the club card with a club's data and keeps it current. ClubCardWindow::Init either shows a
 * club it is given and then refreshes it, or fetches one by id first; both paths end in
 * DisplayClubData, and the reply also goes to the player's own profile if it is their club. The
 * members page loads its list by itself once it has both a club and a ready table, in whichever
 * order they come. Replies may arrive after the window is gone, so handlers that touch the window
 * or the members page test their reference first.
 */
#include "clubs/card/ClubCardWindow.h"

#include <cmath>

#include "clubs/ClubWidgets.h"
#include "clubs/assets/ClubAssets.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Culture.h"
#include "platform/services/NumberFormat.h"
#include "server/rest/RestClient.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

namespace {

void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetActive(const platform::Ref<platform::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// .NET's "0.#": at most one decimal, none when it is zero.
std::string OneDecimal(double value) {
    return platform::FormatNumber(value, "0.#", platform::NumberFormatInfo::InvariantInfo());
}

}  // namespace

// General page.

std::string ClubCardGeneralPage::ProgressText(double pointsNorm) {
    // Rounds down: 0.999 gives 99% and 0.5 gives 50%.
    const float percent = static_cast<float>(pointsNorm) * 100.0f;
    return std::to_string(static_cast<long long>(std::floor(percent))) + "%";
}

void ClubCardGeneralPage::Start() {
    if (!levelButton) return;
    // AddTo ends the subscription with this component, which is why the handler may hold this
    // directly.
    levelButton->onClick()
        .Subscribe([this](platform::Unit) { _levelTooltipToggle.Toggle(levelTooltip); })
        .AddTo(*this);
}

void ClubCardGeneralPage::Init(const Club& club) {
    if (levelBar) levelBar->SetFillAmount(static_cast<float>(club.pointsNorm));
    SetText(levelText, std::to_string(club.level));
    SetText(leagueText, club.leagueMember ? club.leagueMember->league.GetLeagueName() : std::string());
    // Text that comes with the club is escaped so that markup characters in it show as typed
    // instead of formatting the label.
    SetText(creationDateText, platform::EscapeRichText(club.createdAt));
    SetText(clubLeaderText, platform::EscapeRichText(club.leader));
    // 12.5 points of 40 read "12.5 / 40"; a plain 12 shows no decimal.
    SetText(levelTooltipText, OneDecimal(club.points) + " / " + OneDecimal(static_cast<double>(club.requiredPoints)));
    SetText(membersText, std::to_string(club.membersCount) + "/" + std::to_string(club.maxMembersCount));
    SetText(clubStatusText, clubui::StatusText(club.status));
    SetText(levelProgressText, ProgressText(club.pointsNorm));
}

// Member row.

void ClubCardMemberRow::Init(const ClubMemberProfile& member) {
    _userId = member.id;
    // Relies on the numeric order of the roles: values below 2 wear a crown, the leader's for
    // LEADER and the deputy's for another such value. Renumbering the enum changes who is crowned.
    const bool crowned = static_cast<int>(member.role) < 2;
    if (crownIcon) {
        crownIcon->gameObject().SetActive(crowned);
        if (crowned) crownIcon->SetSprite(member.role == ClubMemberRole::LEADER ? leaderCrown : deputyLeaderCrown);
    }
    SetText(nickname, platform::EscapeRichText(member.nick));
    SetText(level, std::to_string(member.level));
    if (avatar) avatar->Bind(member.id, member.avatarId, member.frameId, member.avatarUrl);
    // Drops the handlers of an earlier Init, so a row given a new member does not open the
    // previous one's profile as well.
    _clicks.Clear();
    const auto id = _userId;
    for (const auto& button : {rowButton, profileButton})
        if (button) _clicks.Add(button->onClick().Subscribe([id](platform::Unit) {
            if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->PlayerProfile(id);
        }));
}

// Members page.

void ClubCardMembersPage::Start() {
    if (!kvTable) return;
    auto self = RefAs<ClubCardMembersPage>();
    _subscriptions.Add(kvTable->OnTableReady().Subscribe([self](const platform::Ref<platform::Component>& row) {
        if (!self) return;
        // The table's example row becomes the pattern for the rows built later. If the club is not
        // here yet, the flag below leaves the first load to Init.
        self->_memberRow = row ? row->GetComponent<ClubCardMemberRow>() : platform::Ref<ClubCardMemberRow>();
        if (self->_club)
            self->GetMembers(*self->_club, "role", "ASC");
        else
            self->_loadWhenClubArrives = true;
    }));
    _subscriptions.Add(kvTable->OnSortingCriteriaChanged().Subscribe([self](const SortingCriteria& criteria) {
        // A sort chosen before the club is known is dropped; the first load then uses role ASC.
        if (!self || !self->_club) return;
        self->ClearRows();
        self->GetMembers(*self->_club, criteria.sortingField, criteria.sortingTypeString);
    }));
}

void ClubCardMembersPage::Init(const Club& club) {
    _club = club;
    _clubMembersService.emplace(RestClient::Clubs());
    // Holds when the table was ready first and handed over a row. If the table is still to come,
    // nothing is requested here, and Start's handler loads once it reports, finding _club set.
    if (_loadWhenClubArrives && _memberRow) {
        _loadWhenClubArrives = false;
        GetMembers(club, "role", "ASC");
    }
}

void ClubCardMembersPage::GetMembers(const Club& club, const std::string& sortField, const std::string& order) {
    if (!_clubMembersService) _clubMembersService.emplace(RestClient::Clubs());
    SetActive(progressBar, true);
    auto self = RefAs<ClubCardMembersPage>();
    // Ends the request before, so that after two quick changes of sorting the reply to the first
    // cannot replace the rows of the second.
    _loading.Dispose();
    _loading = _clubMembersService->GetMembersList(club.id, sortField, order)
                   .Subscribe(
                       [self](const std::vector<ClubMemberProfile>& members) {
                           if (!self) return;
                           self->SpawnMembersList(members);
                           SetActive(self->progressBar, false);
                       },
                       [](std::exception_ptr error) {
                           DialogBuilder(I18n::Get("INFORMATION"),
                                         ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message)
                               .Simple([] {}, "")
                               .Show();
                       });
    _subscriptions.Add(_loading);
}

void ClubCardMembersPage::ClearRows() {
    if (!membersContainer) return;
    // Goes from the last child to the first, since taking a child out would shift those behind it.
    // With three rows i is 2, 1, 0; with none the body does not run.
    for (std::size_t i = membersContainer->childCount(); i-- > 0;) {
        auto child = membersContainer->GetChild(i);
        // Taken out at once so that the rows built next have the container to themselves.
        child->SetParent({});
        child->SetActive(false);
        platform::GameObject::Destroy(child);
    }
}

void ClubCardMembersPage::SpawnMembersList(const std::vector<ClubMemberProfile>& members) {
    if (!membersContainer || !rowFactory) return;
    ClearRows();
    for (std::size_t i = 0; i < members.size(); ++i) {
        auto row = rowFactory(_memberRow, membersContainer, i);
        if (!row) continue;
        row->gameObject().SetActive(true);
        row->Init(members[i]);
    }
}

// Window.

void ClubCardWindow::TryToUpdateUserClub(const Club& club) {
    auto& user = GameData::User();
    // Passes a club on only when it is the one in the player's profile; no user, no profile or no
    // club there ends it.
    if (!user || !user->profile || !user->profile->club || user->profile->club->id != club.id) return;
    user->UpdateUserClub(club, false, false);
}

void ClubCardWindow::Init(const Club& club) {
    if (membersPage) membersPage->Init(club);
    DisplayClubData(club);
    SetActive(progressBar, false);
    auto self = RefAs<ClubCardWindow>();
    _request.Dispose();
    _request = RestClient::Clubs().GetClubById(club.id).Subscribe(
        [self](const Club& reply) {
            // Comes before the test of self, so the profile takes the fresh club even if the
            // window has been closed meanwhile.
            TryToUpdateUserClub(reply);
            if (self) self->DisplayClubData(reply);
        },
        // A failed refresh leaves the given club on screen.
        [](std::exception_ptr) {});
}

void ClubCardWindow::Init(std::int64_t clubId) {
    SetActive(progressBar, true);
    auto self = RefAs<ClubCardWindow>();
    _request.Dispose();
    _request = RestClient::Clubs().GetClubById(clubId).Subscribe(
        [self](const Club& reply) {
            TryToUpdateUserClub(reply);
            if (!self) return;
            if (self->membersPage) self->membersPage->Init(reply);
            self->DisplayClubData(reply);
        },
        [self](std::exception_ptr error) {
            (void)ExceptionExtensions::ParsePotentialWwwErrorMessage(error);
            if (!self) return;
            SetActive(self->contentScreen, false);
            // An error ends the stream without the completion handler below, so the spinner is
            // hidden here as well.
            SetActive(self->progressBar, false);
            SetActive(self->clubNoLongerExistMessage, true);
        },
        [self] {
            if (self) SetActive(self->progressBar, false);
        });
}

void ClubCardWindow::DisplayClubData(const Club& club) {
    if (generalPage) generalPage->Init(club);
    if (avatarView) avatarView->Initialize(club.avatarId, club.LeagueKey());
    SetText(clubNameText, platform::EscapeRichText(club.name));
    // What follows is about the emblem alone, so fields that do not depend on it belong above this
    // return.
    if (!clubLeagueImage) return;
    const auto key = club.LeagueKey();
    // A club without a league key and a tier missing from the data both give null, which hides the
    // emblem and turns the shine off.
    const auto* tier = key ? ClubAssets::Get().leagues.GetClubLeagueSetDetails(key->league, key->leagueLevel) : nullptr;
    // A tier the data lacks shows no emblem.
    clubLeagueImage->gameObject().SetActive(tier != nullptr);
    if (tier) clubLeagueImage->SetSprite(tier->leagueArm);
    if (auto shine = clubLeagueImage->GetComponent<platform::ShineEffect>()) shine->SetEnabled(tier && tier->isAnimated);
}

void ClubCardWindow::Start() {
    IClubCardWindow::Start();
    if (!closeButton) return;
    closeButton->onClick()
        .Subscribe([self = RefAs<ClubCardWindow>()](platform::Unit) {
            if (self) self->CloseWindow();
        })
        .AddTo(*this);
}

void ClubCardWindow::OnDestroy() {
    // Ends a request still under way before the base class does its own part of the teardown.
    _request.Dispose();
    IClubCardWindow::OnDestroy();
}

}  // namespace game

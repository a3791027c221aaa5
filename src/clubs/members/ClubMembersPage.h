// The club's members page: the members in a sortable table (the columns' sort fields are the member
// record's field names), each row with the member's figures, a crown for the leader and the deputy
// leaders and a light for how long ago the member last signed in; any row opens the member's player
// profile, and the leader and the deputies get a details button that opens the member details
// window. The page applies the window's outcomes (a kick, a new role, a new leader) to its rows and
// keeps the signed-in player's own role record in step with the list. Names players chose are escaped
// before they enter rich text. Scene components; main thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "clubs/panel/ClubsMainPanel.h"
#include "clubs/services/ClubServices.h"
#include "foundation/i18n/ITranslationsReloader.h"
#include "foundation/model/Club.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "startup/profile/PlayerAvatarView.h"
#include "ui/widgets/KvTable.h"

namespace game {

using LoginAge = std::chrono::milliseconds;

// The texts of how long ago a member last signed in.
class ClubMemberProfileExtensions {
public:
    // "NO_DATA" without a last sign-in, else the text of the time since it on the game's clock.
    static std::string GetLastLoginTimeString(const ClubMemberProfile& member);
    // Exactly one whole day: "YESTERDAY"; more: "DAYS_AGO" with the days; less and at most 5 hours:
    // "TODAY"; else "HOURS_AGO" with the hours.
    static std::string GetLastLoginTimeStringFromLoginTime(LoginAge sinceLastLogin);
    // The time since the member's last sign-in; none without one.
    static std::optional<LoginAge> SinceLastLogin(const ClubMemberProfile& member);
};

// The activity light: green under a day, orange up to 7 days, red from 8 days, grey without data;
// a tap shows the last sign-in as a tooltip.
class ClubMemberActivityIndicator : public platform::Component, public ITranslationsReloader {
public:
    platform::Ref<platform::Image> activityIndicatorImage;
    platform::Ref<platform::Button> activityIndicatorButton;
    platform::Ref<platform::GameObject> activityTooltip;
    platform::Ref<platform::Text> activityTooltipText;
    platform::Color colorRed{1, 0, 0, 1};
    platform::Color colorOrange{1, 0.55f, 0, 1};
    platform::Color colorGreen{0, 1, 0, 1};
    static constexpr platform::Color kGrey{0.5f, 0.5f, 0.5f, 1};

    void Init(std::optional<LoginAge> timeSinceLastLogin);
    void SetTooltipText();
    void SetIndicatorColor();
    void ReloadTranslations() override;
    const std::string& TooltipMessage() const { return _tooltipMessage; }

protected:
    void OnDestroy() override { _click.Dispose(); }

private:
    std::optional<LoginAge> _timeSinceLastLogin;
    std::string _tooltipMessage;
    platform::Disposable _click;
};

class ClubMemberListRow : public platform::Component {
public:
    platform::Ref<platform::Image> background;
    platform::Ref<platform::Button> backgroundButton;
    platform::Color currentUserBgColor{0.2f, 0.3f, 0.5f, 1};
    platform::Color backgroundColor1{4 / 255.0f, 10 / 255.0f, 18 / 255.0f, 1};
    platform::Color backgroundColor2{8 / 255.0f, 10 / 255.0f, 28 / 255.0f, 1};
    platform::Ref<platform::Text> nickText;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Text> pointsText;
    platform::Ref<platform::Text> coinsText;
    platform::Ref<platform::Text> tokensText;
    platform::Ref<ClubMemberActivityIndicator> lastLoginIndicator;
    platform::Ref<PlayerAvatarView> avatar;
    platform::Ref<platform::Button> avatarButton;
    platform::Ref<platform::Image> crownIcon;
    platform::Sprite leaderCrown = "club_crown_leader";
    platform::Sprite deputyLeaderCrown = "club_crown_deputy";
    platform::Ref<platform::Button> memberDetailsButton;

    void Init(const ClubMemberProfile& member);
    void UpdateUi(const ClubMemberProfile& member);
    void UpdateUserAvatar(const ClubMemberProfile& member);
    void SetupActivityIndicator(const ClubMemberProfile& member);
    void UpdateTextData(const ClubMemberProfile& member);
    void SetupMemberDetailsButton();
    void SetupCrownIcon(const ClubMemberProfile& member);
    void SetBackgroundColor(std::int64_t index, std::int64_t userId);
    platform::Observable<platform::Unit> OnBackgroundClick() const;
    platform::Observable<platform::Unit> OnAvatarClick() const;
    platform::Observable<platform::Unit> OnMemberDetailsClick() const;
};

class ClubMembersListController : public ClubsPage {
public:
    platform::Ref<platform::GameObject> progressBar;
    platform::Ref<platform::GameObject> membersList;
    platform::Ref<KvTable> kvTable;
    // Builds a row like the example row under the list; set by the page's builder.
    std::function<platform::Ref<ClubMemberListRow>(const platform::Ref<ClubMemberListRow>& example,
                                                   const platform::Ref<platform::GameObject>& parent, std::size_t index)>
        rowFactory;

    void GetMembers(const std::string& sortBy, const std::string& order);
    void SpawnClubMembers(const std::vector<ClubMemberProfile>& members);
    void RefreshMemberRowsUi();
    static void UpdateCurrentUserPermissionsIfNeeded(const std::vector<ClubMemberProfile>& members);
    platform::Ref<ClubMemberListRow> GetRowById(std::int64_t id) const;
    const ClubMemberProfile* GetMemberProfileById(std::int64_t id) const;
    // The members in the order of the rows.
    std::vector<std::int64_t> MemberIds() const { return _order; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The first list, sorted by role, once: when the table is ready or the page starts.
    void LoadFirstList(const platform::Ref<platform::Component>& row);
    void SetupMemberRow(std::int64_t id);
    void OnRowBackgroundClick(std::int64_t id);
    void OnRowMemberDetailsButtonClick(std::int64_t id);
    void ClearRows();
    void RemoveMember(std::int64_t id);
    void PutMember(const ClubMemberProfile& member);

    platform::Ref<ClubMemberListRow> _membersListRowTemplate;
    std::map<std::int64_t, platform::Ref<ClubMemberListRow>> _memberRowsDict;
    // Members by id, in the order the rows were made (_order).
    std::map<std::int64_t, ClubMemberProfile> _membersDict;
    std::vector<std::int64_t> _order;
    bool _firstListAsked = false;
    std::optional<ClubMembersService> _clubMembersService;
    platform::CompositeDisposable _subscriptions;
    platform::Disposable _loading;
};

// The members page's template as this library builds it.
platform::Template<ClubsPage> ClubMembersPageTemplate();

}  // namespace game

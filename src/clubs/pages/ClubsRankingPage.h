// The club ranking page: the yearly ranking of all clubs or the ranking inside one league tier,
// switched by two buttons and a pop-up list of the tiers, filtered by club name and loaded page by
// page as the player scrolls to the end. It opens on the player's own league tier, or on the yearly
// ranking without a club. No ranking is asked for before the league list has arrived, which is asked
// for again every 3 s until it does. The place a row shows counts the rows loaded; in a league
// ranking the places that lead up or down are marked, except down in the lowest tier. A switch,
// search or reset while a page loads never mixes the lists. Names are escaped before they enter
// rich text. Scene components; main thread.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "clubs/ClubWidgets.h"
#include "clubs/pages/PagedListLoader.h"
#include "clubs/panel/ClubsMainPanel.h"
#include "clubs/services/ClubServices.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Controls.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "ui/clubs/ClubAvatarView.h"
#include "ui/widgets/KvScrollRect.h"

namespace game {

// Base of both ranking rows.
class ClubsRow : public platform::Component {
public:
    float referenceWidth = 1300;
    platform::Ref<platform::Image> background;
    platform::Color currentClubColor{0.5f, 0.5f, 0.5f, 1};
    platform::Ref<ClubAvatarView> clubAvatarView;
    platform::Ref<platform::Text> clubNameText;
    platform::Ref<platform::Text> clubLevelText;
    platform::Ref<platform::Text> clubLeaderText;
    platform::Ref<platform::Button> clubLeaderButton;
    platform::Ref<platform::Button> clubCardButton;
    platform::Ref<platform::RectTransform> columnsContainer;
    std::vector<platform::Ref<platform::RectTransform>> columns;

    // A club given takes the place of the entry's club fields.
    virtual void Init(const std::optional<Club>& club, const ClubRankingEntry& entry, std::int64_t rowIndex);
    virtual void SetPlace(std::int32_t place) = 0;

protected:
    void Start() override;
    void OnDestroy() override { _clicks.Dispose(); }

private:
    platform::CompositeDisposable _clicks;
};

class ClubsYearlyRankingRow : public ClubsRow {
public:
    platform::Ref<platform::Text> clubPlaceText;
    platform::Ref<platform::Text> clubPointsText;
    platform::Ref<platform::Text> clubLeagueText;
    platform::Ref<platform::Image> clubLeagueImage;

    void Init(const std::optional<Club>& club, const ClubRankingEntry& entry, std::int64_t rowIndex) override;
    void SetPlace(std::int32_t place) override;
};

class ClubsLeagueRankingRow : public ClubsRow {
public:
    platform::Ref<platform::Text> clubPlaceText;
    platform::Ref<platform::Text> clubPointsText;
    platform::Ref<platform::Text> clubMembersText;
    platform::Ref<platform::Image> indicator;
    platform::Sprite indicatorUp = "club_rank_up";
    platform::Sprite indicatorDown = "club_rank_down";

    void Init(const std::optional<Club>& club, const ClubRankingEntry& entry, std::int64_t rowIndex) override;
    void SetPlace(std::int32_t place) override;
    void ShowUpIndicator();
    void ShowDownIndicator();
};

class LeagueListRow : public platform::Component {
public:
    platform::Ref<platform::Text> leagueText;
    platform::Ref<platform::Button> selectableButton;
    platform::Ref<platform::Image> clubLeagueImage;

    void Init(const ClubLeague& clubLeague, std::function<void()> onLeagueSelected);
    const ClubLeague& GetClubLeague() const { return _clubLeague; }

protected:
    void OnDestroy() override { _click.Dispose(); }

private:
    ClubLeague _clubLeague;
    platform::Disposable _click;
};

class ClubsRankingController : public ClubsPage, public IDataSource<ClubRankingEntry> {
public:
    static constexpr double kLeaguesRetrySeconds = 3;

    platform::Template<ClubsYearlyRankingRow> yearlyRankingRow;
    platform::Ref<platform::Button> yearlyRankButton;
    platform::Ref<platform::GameObject> yearlyRankingHeader;
    platform::Template<ClubsLeagueRankingRow> leagueRankingRow;
    platform::Ref<platform::Button> leaguesRankButton;
    platform::Ref<platform::GameObject> leagueRankingHeader;
    platform::Ref<platform::GameObject> leaguesListContainer;
    platform::Ref<platform::GameObject> leaguesList;
    platform::Template<LeagueListRow> leagueListRow;
    std::vector<platform::Ref<platform::GameObject>> cupIcons;
    std::vector<platform::Ref<platform::Image>> leagueImages;
    platform::Color activeButtonColor{1, 0.8f, 0.2f, 1};
    platform::Color inactiveButtonColor{0.4f, 0.4f, 0.4f, 1};
    platform::Ref<platform::GameObject> rankingContainer;
    platform::Ref<KvScrollRect> scroll;
    platform::Ref<platform::InputField> filter;
    platform::Ref<platform::GameObject> progressBar;
    float rowHeight = 80;

    platform::Observable<Page<ClubRankingEntry>> LoadData(std::int32_t page, const std::string& filter,
                                                          const std::string& sortBy, const std::string& order) override;

    ClubRankingType SelectedRanking() const { return _selectedRanking; }
    const std::optional<ClubLeagueKey>& SelectedLeague() const { return _selectedLeague; }
    bool LeaguesArrived() const { return _leaguesDataByLeague.has_value(); }
    void OnScrolled(platform::Vector2 position);
    void ResetRanking();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RequestLeagues();
    void OnLeagues(const std::vector<ClubLeague>& leagues);
    void LoadNextPage(const std::string& filterText);
    void AddRow(const ClubRankingEntry& entry);
    void SelectYearly();
    void SelectLeague(const ClubLeague& league);
    void ShowLeaguesList(bool shown);
    void ApplyMode();
    void UpdateSelectedLeague(const std::optional<ClubLeagueKey>& league);
    void OnSearched(const std::string& text);
    void ClearFilter();

    ClubRankingType _selectedRanking = ClubRankingType::YEARLY;
    clubui::EndOfList _end;
    std::optional<ClubRankingService> _clubRankingService;
    std::optional<ClubLeagueKey> _selectedLeague;
    std::unique_ptr<PagedListLoader<ClubRankingEntry>> _loader;
    std::int32_t _lastPlace = 0;
    std::optional<std::map<std::pair<League, std::int32_t>, ClubLeague>> _leaguesDataByLeague;
    std::optional<double> _leaguesRetryAt;
    platform::CompositeDisposable _subscriptions;
    platform::Disposable _leaguesRequest;
    platform::Tween _leaguesListTween;
};

platform::Template<ClubsPage> ClubsRankingPageTemplate();

}  // namespace game

// The clubs list page: every club page by page, the server filtering by name and sorting by the
// column whose header the player taps; a row opens the club's card or its leader's profile, and its
// join button joins an open club or applies to one that takes applications, after the membership
// checks a player with a club needs. A new search or sort empties the list and starts again from
// page 0; a page that was asked for before it never joins the new list. Club and leader names are
// escaped before they enter rich text. Scene components; main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "clubs/ClubWidgets.h"
#include "clubs/pages/PagedListLoader.h"
#include "clubs/panel/ClubsMainPanel.h"
#include "clubs/services/ClubServices.h"
#include "foundation/i18n/ITranslationsReloader.h"
#include "foundation/paging/IDataSource.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Controls.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ShineEffect.h"
#include "platform/toolkit/Text.h"
#include "ui/clubs/ClubAvatarView.h"
#include "ui/widgets/KvScrollRect.h"
#include "ui/widgets/KvTable.h"

namespace game {


class ClubsListRow : public platform::Component, public ITranslationsReloader {
public:
    platform::Ref<platform::Image> background;
    platform::Ref<platform::Button> backgroundButton;
    platform::Color currentClubColor{0.5f, 0.5f, 0.5f, 1};
    platform::Ref<ClubAvatarView> clubAvatarView;
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Text> leagueText;
    platform::Ref<platform::Image> leagueImage;
    platform::Ref<platform::Text> membersText;
    platform::Ref<platform::Text> leaderText;
    platform::Ref<platform::Button> leaderButton;
    platform::Ref<platform::Text> statusText;
    platform::Ref<platform::Button> joinButton;

    void Init(const Club& club, std::int64_t rowIndex);
    void SetupJoinButtonAction(std::function<void()> action);
    void HideJoinButton();
    void ReloadTranslations() override;
    const Club& GetClub() const { return _club; }

protected:
    void OnDestroy() override { _clicks.Dispose(); }

private:
    Club _club;
    platform::CompositeDisposable _clicks;
    platform::Disposable _join;
};

class ClubsListController : public ClubsPage, public IDataSource<Club> {
public:
    platform::Ref<KvScrollRect> scroll;
    platform::Ref<platform::GameObject> rowsContainer;
    platform::Ref<platform::InputField> filter;
    platform::Ref<platform::GameObject> loadingIndicator;
    platform::Ref<KvTable> table;
    float rowHeight = 80;
    // Builds a row like the example row under the container; set by the page's builder.
    std::function<platform::Ref<ClubsListRow>(const platform::Ref<ClubsListRow>& example,
                                              const platform::Ref<platform::GameObject>& parent, std::size_t index)>
        rowFactory;

    platform::Observable<Page<Club>> LoadData(std::int32_t page, const std::string& filter, const std::string& sortBy,
                                              const std::string& order) override;
    void OnSearched(const std::string& text);
    void OnScrolled(platform::Vector2 position);
    // The shown rows, in order.
    std::vector<platform::Ref<ClubsListRow>> Rows() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadNextPage();
    void Restart();
    void ClearRows();
    void AddRow(const Club& club);
    void Join(const platform::Ref<ClubsListRow>& row);
    void SendJoin(const platform::Ref<ClubsListRow>& row);

    std::optional<ClubInfoService> _clubInfoService;
    std::unique_ptr<PagedListLoader<Club>> _loader;
    platform::Ref<ClubsListRow> _clubRow;
    clubui::EndOfList _end;
    bool _reported = false;
    std::string _currentFilter;
    SortingCriteria _sortingCriteria;
    std::int32_t _rowIndex = 0;
    platform::CompositeDisposable _subscriptions;
};

// The clubs list page's template as this library builds it.
platform::Template<ClubsPage> ClubsListPageTemplate();

}  // namespace game

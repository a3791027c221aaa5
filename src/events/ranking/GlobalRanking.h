// The global player ranking: every player in the server's order, loaded a page at a time as the
// player scrolls to the list's end (one request at a time; a loading row closes the list until the
// last page has come), with the signed-in player's own row pinned over the list while the real one
// is out of view. A tap on an avatar opens that player's profile. The endpoint retries a failed page
// every 3 s; a page that cannot be read is logged, and the end of the list asks for it again.
// Nicknames and club names are escaped before they enter rich text. Scene components; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/paging/IDataSource.h"
#include "foundation/paging/PageManager.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/RecyclingListView.h"
#include "platform/toolkit/ScrollRect.h"
#include "platform/toolkit/Text.h"
#include "server/rest/GlobalRankingWS.h"
#include "startup/profile/PlayerAvatarView.h"
#include "ui/decorations/PlayerDecorations.h"
#include "ui/layout/DisplayHelpers.h"
#include "ui/layout/ViewFollower.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class GlobalRankingDataProvider : public Singleton<GlobalRankingDataProvider> {
public:
    platform::Observable<UserRankingStateForUserResponse> LoadGlobalRankingPage(std::int32_t page);
};

// What the loading row shows: a marker component of the loading row's template.
class GlobalRankingLoadingRow : public platform::Component {};

// A row of the list; the same view shows another player (or the loading row) once recycled.
class GlobalRankingRow : public platform::Component {
public:
    platform::Ref<PlayerAvatarView> avatarView;
    platform::Ref<platform::Button> avatarButton;
    platform::Ref<platform::RectTransform> element;
    // Everything of a player's row, hidden while the view is the loading row.
    platform::Ref<platform::GameObject> content;
    platform::Ref<platform::Text> nickText;
    platform::Ref<platform::Text> clubText;
    platform::Ref<platform::Text> levelText;
    platform::Ref<RankingPlace> placeView;
    platform::Ref<ListRowBackground> mainBackground;
    platform::Ref<ListRowBackground> placeBackground;
    platform::Ref<BackgroundSkinLoader> backgroundSkinLoader;

    void Init(const RankUserResponse& user);
    // The view as the list's loading row, made from the template on first use.
    void ShowLoadingRow(const platform::Template<GlobalRankingLoadingRow>& loadingRowTemplate);
    bool IsLoadingRow() const { return _loadingRow && _loadingRow->gameObject().activeSelf(); }
    std::optional<std::int64_t> UserId() const { return _userId; }

protected:
    void OnDestroy() override { _avatarClick.Dispose(); }

private:
    std::optional<std::int64_t> _userId;
    bool _avatarButtonBound = false;
    platform::Disposable _avatarClick;
    platform::Ref<GlobalRankingLoadingRow> _loadingRow;
};

class GlobalRankingWindowController : public platform::Component,
                                      public IDataSource<RankUserResponse>,
                                      public platform::IRecyclingListViewDataSource {
public:
    platform::Ref<platform::RecyclingListView> listView;
    platform::Ref<platform::ScrollRect> scroll;
    platform::Template<GlobalRankingRow> rowTemplate;
    platform::Template<GlobalRankingLoadingRow> loadingRowTemplate;
    // The height of the row template's element: every cell has it.
    float rowHeight = 110;
    platform::Ref<GlobalRankingRow> ownRow;
    platform::Ref<ViewFollower> ownRowFollower;

    // The page's rows; filter, sort field and order are not the ranking's.
    platform::Observable<Page<RankUserResponse>> LoadData(std::int32_t page, const std::string& filter,
                                                          const std::string& sortBy, const std::string& order) override;
    void LoadNextPage();
    void OnRankPageLoaded(const Page<RankUserResponse>& page);
    // The list moved: at its end the next page is asked for.
    void OnScrolled();

    int GetRowCount(platform::RecyclingListView& list) override;
    float GetRowHeight(platform::RecyclingListView& list, int index) override;
    platform::Ref<platform::GameObject> GetRowView(platform::RecyclingListView& list, int index) override;

    const std::vector<RankUserResponse>& Rows() const { return _rows; }
    bool IsLastPageLoaded() const { return _pageManager && _pageManager->IsLastPageLoaded(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<PageManager<RankUserResponse>> _pageManager;
    std::vector<RankUserResponse> _rows;
    platform::CompositeDisposable _subscriptions;
};

class GlobalRankingWindow : public BaseWindowScript {
public:
    platform::Ref<platform::Button> closeButton;

protected:
    void Start() override;
};

}  // namespace game

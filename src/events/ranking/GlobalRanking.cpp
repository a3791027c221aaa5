/*
 * Shows the global ranking as a paged, endlessly scrolling list, with the player's own position in
 * a separate row. The controller is the list view's data source: pages come from the server
 * through the page manager, are appended to one vector of users, and the list is reloaded from
 * that vector. Scrolling near the end asks for the next page, and until the last one is loaded an
 * extra loading row closes the list. Row objects are recycled, so one row may show a user, then
 * the loading state, then another user.
 */
#include "events/ranking/GlobalRanking.h"

#include <algorithm>
#include <cctype>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/SignedInUser.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/Unit.h"
#include "server/rest/RestClient.h"
#include "ui/widgets/KvScrollRect.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

namespace {

// An empty string counts as blank too, since all_of holds for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values, which bytes of UTF-8 text can give
// where char is signed.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

platform::Observable<UserRankingStateForUserResponse> GlobalRankingDataProvider::LoadGlobalRankingPage(std::int32_t page) {
    return RestClient::GlobalRanking().GetGlobalRankUsers(page);
}

// ---- row ---------------------------------------------------------------------------------------

void GlobalRankingRow::Init(const RankUserResponse& user) {
    // Undoes ShowLoadingRow, because a recycled row may last have stood for the loading state.
    if (_loadingRow) _loadingRow->gameObject().SetActive(false);
    if (content) content->SetActive(true);
    _userId = user.userId;
    const bool own = SignedInUserId() == user.userId;
    if (mainBackground) mainBackground->Init(own);
    if (placeBackground) placeBackground->Init(own);
    if (placeView) placeView->Init(user.rankingPosition);
    if (avatarView) avatarView->Bind(user.userId, user.avatarId, user.frameId, user.avatarUrl);
    if (backgroundSkinLoader) backgroundSkinLoader->SetUpBackgroundSkin(user.backgroundId);
    // Init runs again for each user the row is reused for, so the click is bound only once. The
    // handler reads _userId at the time of the click and so opens the profile of the user shown
    // then.
    if (!_avatarButtonBound && avatarButton) {
        _avatarButtonBound = true;
        auto self = RefAs<GlobalRankingRow>();
        _avatarClick = avatarButton->onClick().Subscribe([self](platform::Unit) {
            if (!self || !self->_userId || !WindowsSpawner::instanceExists()) return;
            WindowsSpawner::instance()->PlayerProfile(*self->_userId);
        });
    }
    SetText(nickText, platform::EscapeRichText(user.nick));
    // A missing club name and one of only spaces both end as empty text, which also clears the
    // club of the row's previous user.
    const auto club = user.clubName.value_or(std::string());
    SetText(clubText, Blank(club) ? std::string() : platform::EscapeRichText(club));
    SetText(levelText, std::to_string(user.level));
}

void GlobalRankingRow::ShowLoadingRow(const platform::Template<GlobalRankingLoadingRow>& loadingRowTemplate) {
    // With no user id, a click on the avatar does nothing while the row is loading.
    _userId.reset();
    if (content) content->SetActive(false);
    if (!_loadingRow && loadingRowTemplate) _loadingRow = loadingRowTemplate.Instantiate(gameObject().ref());
    if (_loadingRow) _loadingRow->gameObject().SetActive(true);
}

// ---- list --------------------------------------------------------------------------------------

void GlobalRankingWindowController::Awake() { _pageManager = std::make_unique<PageManager<RankUserResponse>>(*this); }

void GlobalRankingWindowController::Start() {
    if (listView) listView->SetDataSource(this);
    auto self = RefAs<GlobalRankingWindowController>();
    if (scroll)
        _subscriptions.Add(scroll->onValueChanged().Subscribe([self](platform::Vector2) {
            if (self) self->OnScrolled();
        }));
    // Stays hidden until the answer below brings the player's own position; if that request fails,
    // it remains hidden.
    if (ownRow) ownRow->gameObject().SetActive(false);
    // This request for page 0 serves only the own row. The list gets its users separately, through
    // LoadNextPage.
    if (auto* provider = GlobalRankingDataProvider::instance())
        _subscriptions.Add(provider->LoadGlobalRankingPage(0).Subscribe(
            [self](const UserRankingStateForUserResponse& state) {
                if (!self || !self->ownRow) return;
                self->ownRow->gameObject().SetActive(true);
                self->ownRow->Init(state.userRankingPosition);
            },
            [](std::exception_ptr error) { ExceptionExtensions::LogException(error); }));
    LoadNextPage();
}

void GlobalRankingWindowController::OnDestroy() {
    _subscriptions.Dispose();
    // The list was given a plain pointer to this controller, so it has to be detached before the
    // controller goes.
    if (listView) listView->SetDataSource(nullptr);
}

platform::Observable<Page<RankUserResponse>> GlobalRankingWindowController::LoadData(std::int32_t page, const std::string&,
                                                                                     const std::string&, const std::string&) {
    auto* provider = GlobalRankingDataProvider::instance();
    if (!provider) return platform::Observable<Page<RankUserResponse>>::Never();
    // The page manager needs only the page of users, so the player's own position is dropped here.
    return provider->LoadGlobalRankingPage(page).Select(
        [](const UserRankingStateForUserResponse& state) { return state.rankingPage; });
}

void GlobalRankingWindowController::LoadNextPage() {
    // Scrolling can call this many times in a row; the manager's readiness check decides whether a
    // request goes out.
    if (!_pageManager || !_pageManager->IsReadyForLoadingNextPage()) return;
    auto self = RefAs<GlobalRankingWindowController>();
    // The manager logs a failure; the list stays as it was and its end asks again.
    _subscriptions.Add(_pageManager->LoadNextPage("", "", "").Subscribe(
        [self](const Page<RankUserResponse>& page) {
            if (self) self->OnRankPageLoaded(page);
        },
        [](std::exception_ptr) {}));
}

void GlobalRankingWindowController::OnRankPageLoaded(const Page<RankUserResponse>& page) {
    _rows.insert(_rows.end(), page.content.begin(), page.content.end());
    if (!listView) return;
    // New users are added at the end, so restoring the old offset after the reload keeps the same
    // rows in view.
    const auto offset = listView->ScrollOffset();
    listView->ReloadData();
    listView->SetScrollOffset(offset);
}

void GlobalRankingWindowController::OnScrolled() {
    if (!listView) return;
    const float range = listView->ContentHeight() - listView->ViewportHeight();
    // Position runs from 0 at the top to 1 at the end: with content 2000 high and a viewport of
    // 800, an offset of 600 gives 600 / 1200 = 0.5. Content that fits the viewport counts as the
    // end, which also avoids dividing by zero.
    const float position = range <= 0 ? 1.0f : listView->ScrollOffset() / range;
    if (position >= 1.0f - KvScrollRect::kEndThreshold) LoadNextPage();
}

int GlobalRankingWindowController::GetRowCount(platform::RecyclingListView&) {
    // With 50 users loaded and more pages to come this gives 51, and index 50 is the loading row.
    return static_cast<int>(_rows.size()) + (IsLastPageLoaded() ? 0 : 1);
}

float GlobalRankingWindowController::GetRowHeight(platform::RecyclingListView&, int) { return rowHeight; }

platform::Ref<platform::GameObject> GlobalRankingWindowController::GetRowView(platform::RecyclingListView& list, int index) {
    // An index equal to the number of users is let through, as it may be the loading row.
    if (index < 0 || index > static_cast<int>(_rows.size())) return {};
    platform::Ref<GlobalRankingRow> row;
    if (auto recycled = list.DequeueReusableRow()) row = recycled->GetComponent<GlobalRankingRow>();
    // Reached when there is nothing to reuse or the reused object has no ranking row on it.
    if (!row) {
        if (!rowTemplate) return {};
        row = rowTemplate.Instantiate(list.content() ? list.content()->gameObject().ref() : list.gameObject().ref());
    }
    if (index == static_cast<int>(_rows.size())) {
        if (IsLastPageLoaded()) return {};
        row->ShowLoadingRow(loadingRowTemplate);
        return row->gameObject().ref();
    }
    const auto& user = _rows[static_cast<std::size_t>(index)];
    row->Init(user);
    // Runs each time the player's own row is filled, since recycling can put that user on a
    // different row object.
    if (ownRowFollower && SignedInUserId() == user.userId)
        ownRowFollower->SetViewToFollow(row->element ? row->element : row->GetComponent<platform::RectTransform>());
    return row->gameObject().ref();
}

// ---- window ------------------------------------------------------------------------------------

void GlobalRankingWindow::Start() {
    if (closeButton)
        closeButton->onClick()
            .Subscribe([self = RefAs<GlobalRankingWindow>()](platform::Unit) {
                if (self) self->CloseWindow();
            })
            .AddTo(*this);
}

}  // namespace game

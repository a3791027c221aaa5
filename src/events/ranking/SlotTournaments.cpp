/*
 * Loads one ranking per tournament page and shows it in a list that reuses its row views. The
 * window's Awake makes the tab buttons and hands them, with their page templates, to the tab
 * provider. When a page starts, its controller becomes the list's data source, asks the data
 * provider for the ranking of its type and the current slot, and sets up the header. The reply
 * fills _rows, and the list then pulls row views through GetRowView, which binds them with Init.
 * The header works on its own, counting down each frame to an end time computed from the clock.
 */
#include "events/ranking/SlotTournaments.h"

#include <stdexcept>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/SignedInUser.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/rewards/RewardsExtensions.h"
#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/TimeSpanExtensions.h"
#include "foundation/ui/UIUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/Unit.h"
#include "platform/services/Log.h"
#include "server/rest/RestClient.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

namespace {

constexpr std::int64_t kHourMillis = 3'600'000;
constexpr std::int64_t kDayMillis = 24 * kHourMillis;

// Rounds down to a multiple of unit, also below zero, where % alone would give a negative rest.
// For -1 and an hour the rest is 3,599,999, so the result is -3,600,000 and not 0.
std::int64_t FloorTo(std::int64_t millis, std::int64_t unit) {
    const auto rest = ((millis % unit) + unit) % unit;
    return millis - rest;
}

std::string OutOfRange(SlotTournamentType type) {
    return "There is no slot tournament of type " + std::to_string(static_cast<int>(type));
}

// Labels are optional: an unset one is skipped.
void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

std::string SlotTournamentUtils::GetTournamentTypeString(SlotTournamentType type) {
    switch (type) {
        case SlotTournamentType::HOUR: return I18n::Get("HOURLY");
        case SlotTournamentType::DAY: return I18n::Get("DAILY");
        case SlotTournamentType::WEEK: return I18n::Get("WEEKLY");
    }
    // Reached only by a value outside the three enumerators, such as one cast from a number.
    throw std::out_of_range(OutOfRange(type));
}

std::string SlotTournamentUtils::GetTitle(SlotTournamentType type) {
    switch (type) {
        case SlotTournamentType::HOUR: return I18n::Get("HOURLY_TOURNAMENT");
        case SlotTournamentType::DAY: return I18n::Get("DAILY_TOURNAMENT");
        case SlotTournamentType::WEEK: return I18n::Get("WEEKLY_TOURNAMENT");
    }
    throw std::out_of_range(OutOfRange(type));
}

// The end is always later than nowMillis: at exactly 3,600,000 the hourly end is 7,200,000,
// because a full unit is added to the rounded-down time.
std::int64_t SlotTournamentUtils::TournamentEnd(SlotTournamentType type, std::int64_t nowMillis) {
    const auto today = FloorTo(nowMillis, kDayMillis);
    switch (type) {
        case SlotTournamentType::HOUR: return FloorTo(nowMillis, kHourMillis) + kHourMillis;
        case SlotTournamentType::DAY: return today + kDayMillis;
        case SlotTournamentType::WEEK: {
            // 1970-01-01 was a Thursday: three days after a Monday.
            const auto daysSinceMonday = ((today / kDayMillis + 3) % 7 + 7) % 7;
            // Adds 1 to 7 days. On Thursday 1970-01-01 daysSinceMonday is 3, so the end is 4 days
            // on, Monday the 5th; on a Monday it is 0 and the end is a whole week away.
            return today + (7 - daysSinceMonday) * kDayMillis;
        }
    }
    throw std::out_of_range(OutOfRange(type));
}

std::chrono::milliseconds SlotTournamentUtils::GetTimeLeftToTournamentEnd(SlotTournamentType type) {
    // The clock is read once for both the end and the difference. Two reads on either side of a
    // boundary could give a negative time left.
    const auto now = AbsoluteTime::GetUTCTimeMillis();
    return std::chrono::milliseconds(TournamentEnd(type, now) - now);
}

platform::Observable<SlotTournamentRankingResponse> SlotTournamentDataProvider::LoadSlotTournamentRanking(
    SlotTournamentType type, std::int64_t slotId) {
    return RestClient::SlotTournaments().GetSlotRankingPage(type, slotId);
}

// ---- row ---------------------------------------------------------------------------------------

void SlotTournamentRankingEntry::Init(const std::optional<SlotTournamentUser>& user) {
    // Without a user the view is left as it was, still showing whomever it was last bound to.
    if (!user) return;
    _userId = user->userId;
    if (placeView) placeView->Init(user->place);
    if (avatarView) avatarView->Bind(user->userId, user->avatarId, user->frameId, user->avatarUrl);
    if (backgroundSkinLoader) backgroundSkinLoader->SetUpBackgroundSkin(user->backgroundId);
    // Subscribed on the first Init only, since Init runs again each time the view is recycled. The
    // handler reads _userId at the tap, so it opens the profile of the player shown then, not of
    // the first one.
    if (!_avatarButtonBound && avatarButton) {
        _avatarButtonBound = true;
        auto self = RefAs<SlotTournamentRankingEntry>();
        _avatarClick = avatarButton->onClick().Subscribe([self](platform::Unit) {
            if (!self || !self->_userId || !WindowsSpawner::instanceExists()) return;
            WindowsSpawner::instance()->PlayerProfile(*self->_userId);
        });
    }
    const bool own = SignedInUserId() == user->userId;
    if (mainBackground) mainBackground->Init(own);
    if (placeBackground) placeBackground->Init(own);
    SetText(nickText, platform::EscapeRichText(user->nick));
    // A missing club writes an empty text, which clears the club of the player the view showed
    // before.
    SetText(clubText, platform::EscapeRichText(user->clubName.value_or(std::string())));
    SetText(pointsText, ToEngineeringNotation(user->collectedPoints, 4));
    UpdateRewards(user->reward);
}

void SlotTournamentRankingEntry::UpdateRewards(const std::optional<Reward>& reward) {
    // A missing reward and one without components are treated alike: the section is hidden and the
    // views made earlier are kept for the next user.
    const bool shown = reward && !reward->components.empty();
    if (rewardsSection) rewardsSection->SetActive(shown);
    if (!shown || !rewardViewTemplate || !rewardsContainer) return;
    const auto components =
        RewardsExtensions::OrderByComponent(reward->components, [](const RewardComponent& c) { return &c; }).ToList();
    // Views in _rewardViews are used again before new ones are made, so the vector can hold more
    // views than this reward has components.
    UIUtils::UpdateListWithReusedItems(&components, rewardViewTemplate, _rewardViews, rewardsContainer,
                              [](RewardView& view, const RewardComponent& component, int) {
                                  view.BindWithSingleComponent(component);
                              });
    // The section's row, laid out at once: the views side by side from the left.
    float x = 0;
    for (const auto& view : _rewardViews) {
        // Hidden leftovers from a longer reward take no space. Three visible views 80 wide stand
        // at 0, 90 and 180.
        if (!view->gameObject().activeSelf()) continue;
        if (auto rect = view->GetComponent<platform::RectTransform>()) {
            rect->SetAnchoredPosition({x, 0});
            x += rect->sizeDelta().x + 10;
        }
    }
}

// ---- page header -------------------------------------------------------------------------------

void SlotTournamentRankingPage::Init(SlotTournamentType type) {
    // Storing the type is what switches on Update and ReloadTranslations; before this both do
    // nothing.
    _type = type;
    SetText(titleText, SlotTournamentUtils::GetTitle(type));
    const auto& slot = GameData::CurrentSlot();
    SetText(subtitleText, slot ? slot->name : std::string());
}

void SlotTournamentRankingPage::ReloadTranslations() {
    // Running Init again looks the title up anew in the current language.
    if (_type) Init(*_type);
}

void SlotTournamentRankingPage::Update() {
    if (!_type) return;
    // When the tournament ends, the next one's end takes over, so the countdown jumps back to a
    // full period without reaching a negative value.
    SetText(timeLeftText, TimeSpanExtensions::StandardFormat(SlotTournamentUtils::GetTimeLeftToTournamentEnd(*_type)));
}

// ---- page --------------------------------------------------------------------------------------

void SlotTournamentRankingPageController::Start() {
    // The list gets a raw pointer to this controller, which OnDestroy has to take back.
    if (listView) listView->SetDataSource(this);
    if (ownRow) ownRow->gameObject().SetActive(false);
    const auto& slot = GameData::CurrentSlot();
    // With no current slot there is no id to load by: the error is logged, the loading indicator
    // stays, and the header still gets its title with an empty subtitle.
    if (!slot) {
        platform::Log::Error("The slot tournaments need the machine being played");
    } else if (auto* provider = SlotTournamentDataProvider::instance()) {
        auto self = RefAs<SlotTournamentRankingPageController>();
        // The subscription is kept in _load so that OnDestroy can end it if the page closes before
        // the reply.
        _load = provider->LoadSlotTournamentRanking(tournamentType, slot->id)
                    .Subscribe(
                        [self](const SlotTournamentRankingResponse& response) {
                            if (self) self->OnSlotRankingLoaded(response);
                        },
                        [](std::exception_ptr error) { ExceptionExtensions::LogException(error); });
    }
    if (pageHeader) pageHeader->Init(tournamentType);
}

void SlotTournamentRankingPageController::OnDestroy() {
    _load.Dispose();
    if (listView) listView->SetDataSource(nullptr);
}

void SlotTournamentRankingPageController::OnSlotRankingLoaded(const SlotTournamentRankingResponse& response) {
    if (loadingIndicator) loadingIndicator->SetActive(false);
    // Rows are appended, not replaced, so a second call with the same response would list every
    // player twice.
    _rows.insert(_rows.end(), response.ranking.begin(), response.ranking.end());
    if (listView) {
        // The scroll offset is saved and put back around the reload, so the list stays where the
        // player had it.
        const auto offset = listView->ScrollOffset();
        listView->ReloadData();
        listView->SetScrollOffset(offset);
    }
    if (ownRow) {
        // The pinned row appears only if the reply has a ranking for the player.
        ownRow->gameObject().SetActive(response.userRanking.has_value());
        if (response.userRanking) ownRow->Init(response.userRanking);
    }
}

int SlotTournamentRankingPageController::GetRowCount(platform::RecyclingListView&) { return static_cast<int>(_rows.size()); }

float SlotTournamentRankingPageController::GetRowHeight(platform::RecyclingListView&, int) { return rowHeight; }

platform::Ref<platform::GameObject> SlotTournamentRankingPageController::GetRowView(platform::RecyclingListView& list,
                                                                                   int index) {
    // An index outside the rows gives an empty view instead of reading past the vector.
    if (index < 0 || static_cast<std::size_t>(index) >= _rows.size()) return {};
    platform::Ref<SlotTournamentRankingEntry> row;
    // A recycled view comes first. A new one is made only if the list has none to give or the
    // object has no entry component.
    if (auto recycled = list.DequeueReusableRow()) row = recycled->GetComponent<SlotTournamentRankingEntry>();
    if (!row) {
        if (!rowTemplate) return {};
        row = rowTemplate.Instantiate(list.content() ? list.content()->gameObject().ref() : list.gameObject().ref());
    }
    const auto& user = _rows[static_cast<std::size_t>(index)];
    row->Init(user);
    // Repeated at every binding, because after recycling the player's row may be shown by a
    // different view. The row's element is followed, or its own rectangle if element is unset.
    if (ownRowFollower && SignedInUserId() == user.userId)
        ownRowFollower->SetViewToFollow(row->element ? row->element : row->GetComponent<platform::RectTransform>());
    return row->gameObject().ref();
}

// ---- window ------------------------------------------------------------------------------------

void SlotRankingWindow::Awake() {
    BaseWindowScript::Awake();
    if (!dynamicTabProvider) return;
    // Clears whatever the tab container holds already. The loop runs over a copy of the children,
    // so destroying them cannot disturb the iteration.
    if (auto parent = dynamicTabProvider->MenuItemParent())
        for (auto& child : std::vector(parent->gameObject().children())) platform::GameObject::Destroy(child->ref());
    const auto parent = dynamicTabProvider->MenuItemParent();
    const auto& container = parent ? parent->gameObject().ref() : dynamicTabProvider->gameObject().ref();
    TabMenuItems items;
    _tabButtons.clear();
    auto addTab = [&](const std::string& name, const std::string& title, const platform::Sprite& icon,
                      const platform::Template<TabMenuItemPage>& page) {
        if (!tabButtonTemplate) return;
        auto button = tabButtonTemplate.Instantiate(container);
        button->gameObject().SetName("Tab_" + name);
        button->Initialize(title, icon);
        // Buttons and items are added together, so both lists keep the order of the tabs.
        _tabButtons.push_back(button);
        items.emplace_back(button, page);
    };
    for (const auto& tab : tournamentTabs)
        addTab(std::string(EnumToName(tab.type).value_or("TOURNAMENT")), SlotTournamentUtils::GetTournamentTypeString(tab.type),
               tab.icon, tab.page);
    // Added after the tournaments, so that a button's index equals its index in tournamentTabs.
    // ReloadTranslations relies on this.
    addTab("FAQ", "FAQ", faqIcon, faqPage);
    dynamicTabProvider->ChangeMenuItemsList(std::move(items));
}

void SlotRankingWindow::Start() {
    if (closeButton)
        closeButton->onClick()
            .Subscribe([self = RefAs<SlotRankingWindow>()](platform::Unit) {
                if (self) self->CloseWindow();
            })
            .AddTo(*this);
}

void SlotRankingWindow::ReloadTranslations() {
    // Both bounds matter: with 3 tournaments and 4 buttons the loop stops before the FAQ tab,
    // whose title is fixed, and if Awake made no buttons it does not run.
    for (std::size_t i = 0; i < _tabButtons.size() && i < tournamentTabs.size(); ++i)
        if (_tabButtons[i]) _tabButtons[i]->UpdateTitle(SlotTournamentUtils::GetTournamentTypeString(tournamentTabs[i].type));
}

}  // namespace game

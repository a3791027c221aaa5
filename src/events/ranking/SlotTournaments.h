// The slot tournaments of the machine being played: its hourly, daily and weekly rankings by the
// points the players collected there, each on a tab of the window (plus a FAQ tab), with the
// player's own row pinned over the list while the real one is out of view, the tournament's title,
// the machine's name and the time left. The end times are the client's own: the next full UTC hour,
// the next UTC midnight and the next Monday 00:00 UTC. Each tab makes its page afresh, which loads its
// ranking once (the endpoint retries a failed load every 3 s; a reply that cannot be read is logged
// and the loading indicator stays). Nicknames and club names are escaped before they enter rich
// text. Scene components; main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/i18n/ITranslationsReloader.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RecyclingListView.h"
#include "platform/toolkit/Text.h"
#include "server/rest/SlotTournamentWS.h"
#include "startup/profile/PlayerAvatarView.h"
#include "ui/decorations/PlayerDecorations.h"
#include "ui/layout/DisplayHelpers.h"
#include "ui/layout/ViewFollower.h"
#include "ui/rewards/RewardView.h"
#include "ui/widgets/tabs/TabMenu.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class SlotTournamentUtils {
public:
    SlotTournamentUtils() = delete;

    // The tab's title: "HOURLY", "DAILY", "WEEKLY" translated.
    static std::string GetTournamentTypeString(SlotTournamentType type);
    // The page's title: "HOURLY_TOURNAMENT", "DAILY_TOURNAMENT", "WEEKLY_TOURNAMENT" translated.
    static std::string GetTitle(SlotTournamentType type);
    // From the server-anchored now to the tournament's end.
    static std::chrono::milliseconds GetTimeLeftToTournamentEnd(SlotTournamentType type);
    // The end of the tournament running at nowMillis (milliseconds since 1970-01-01 UTC).
    static std::int64_t TournamentEnd(SlotTournamentType type, std::int64_t nowMillis);
};

class SlotTournamentDataProvider : public Singleton<SlotTournamentDataProvider> {
public:
    platform::Observable<SlotTournamentRankingResponse> LoadSlotTournamentRanking(SlotTournamentType type,
                                                                                 std::int64_t slotId);
};

// A row of a ranking; the same view shows another user once the list recycles it.
class SlotTournamentRankingEntry : public platform::Component {
public:
    platform::Ref<platform::RectTransform> element;
    platform::Ref<PlayerAvatarView> avatarView;
    platform::Ref<platform::Button> avatarButton;
    platform::Ref<platform::Text> nickText;
    platform::Ref<platform::Text> clubText;
    platform::Ref<platform::Text> pointsText;
    platform::Ref<platform::GameObject> rewardsSection;
    platform::Ref<platform::GameObject> rewardsContainer;
    platform::Template<RewardView> rewardViewTemplate;
    platform::Ref<RankingPlace> placeView;
    platform::Ref<ListRowBackground> mainBackground;
    platform::Ref<ListRowBackground> placeBackground;
    platform::Ref<BackgroundSkinLoader> backgroundSkinLoader;

    void Init(const std::optional<SlotTournamentUser>& user);
    std::optional<std::int64_t> UserId() const { return _userId; }
    // The reward views made so far, shown or hidden.
    const std::vector<platform::Ref<RewardView>>& RewardViews() const { return _rewardViews; }

protected:
    void OnDestroy() override { _avatarClick.Dispose(); }

private:
    void UpdateRewards(const std::optional<Reward>& reward);

    std::optional<std::int64_t> _userId;
    bool _avatarButtonBound = false;
    platform::Disposable _avatarClick;
    std::vector<platform::Ref<RewardView>> _rewardViews;
};

// The header of a tournament page: its title, the machine's name and the time left, redrawn every
// frame.
class SlotTournamentRankingPage : public platform::Component, public ITranslationsReloader {
public:
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> subtitleText;
    platform::Ref<platform::Text> timeLeftText;

    void Init(SlotTournamentType type);
    const std::optional<SlotTournamentType>& Type() const { return _type; }
    void ReloadTranslations() override;

protected:
    void Update() override;

private:
    std::optional<SlotTournamentType> _type;
};

class SlotTournamentRankingPageController : public platform::Component, public platform::IRecyclingListViewDataSource {
public:
    SlotTournamentType tournamentType = SlotTournamentType::HOUR;
    platform::Ref<platform::RecyclingListView> listView;
    platform::Template<SlotTournamentRankingEntry> rowTemplate;
    // The height of the row template's element: every row has it.
    float rowHeight = 110;
    platform::Ref<SlotTournamentRankingEntry> ownRow;
    platform::Ref<ViewFollower> ownRowFollower;
    platform::Ref<SlotTournamentRankingPage> pageHeader;
    platform::Ref<platform::GameObject> loadingIndicator;

    int GetRowCount(platform::RecyclingListView& list) override;
    float GetRowHeight(platform::RecyclingListView& list, int index) override;
    platform::Ref<platform::GameObject> GetRowView(platform::RecyclingListView& list, int index) override;

    void OnSlotRankingLoaded(const SlotTournamentRankingResponse& response);
    const std::vector<SlotTournamentUser>& Rows() const { return _rows; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<SlotTournamentUser> _rows;
    platform::Disposable _load;
};

// The window: one tab per configured tournament, then "FAQ"; every page is made anew on selection.
class SlotRankingWindow : public BaseWindowScript, public ITranslationsReloader {
public:
    struct TournamentMenuItem {
        SlotTournamentType type = SlotTournamentType::HOUR;
        platform::Sprite icon;
        platform::Template<TabMenuItemPage> page;
    };

    platform::Ref<DynamicTabMenuItemsProvider> dynamicTabProvider;
    platform::Template<TabMenuButton> tabButtonTemplate;
    std::vector<TournamentMenuItem> tournamentTabs;
    platform::Sprite faqIcon;
    platform::Template<TabMenuItemPage> faqPage;
    platform::Ref<platform::Button> closeButton;

    void ReloadTranslations() override;
    const std::vector<platform::Ref<TabMenuButton>>& TabButtons() const { return _tabButtons; }

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<platform::Ref<TabMenuButton>> _tabButtons;
};

}  // namespace game

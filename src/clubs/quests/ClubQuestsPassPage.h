// The club quests in the quest pass window: the club tab's page lists the club's quests, each at
// its running part, and counts down to their next daily change (to 00:15 UTC, then to midnight,
// "REFRESHING" for 10 s between), loading the quests afresh at each start of the countdown. A tap
// plays an unfinished quest's machine, takes a reached one to the clubs scene, where its reward is
// redeemed, and opens the store page for a machine this build lacks. A player without a club sees
// only a text and asks for nothing. The page holds one set of countdown subscriptions however often
// it is enabled. Scene components; main thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/model/SlotData.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "server/rest/ClubsWS.h"
#include "ui/widgets/CountdownTimer.h"

namespace game {

class ClubQuestItem : public platform::Component {
public:
    platform::Ref<platform::Image> questImage;
    platform::Ref<platform::Text> title;
    platform::Ref<platform::Text> coinsRewardText;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Text> progressText;
    platform::Ref<platform::Image> progressBar;
    platform::Sprite completedProgressBarSprite;
    platform::Sprite unknownSlotSprite;

    void Init(const ClubQuestModel& part, const std::optional<SlotData>& slot) { UpdateUi(slot, part); }
    void UpdateUi(const std::optional<SlotData>& slot, const ClubQuestModel& part);
    void UpdateQuestProgress(const ClubQuestModel& part);
    platform::Observable<platform::Unit> OnButtonClick() const;

private:
    std::optional<platform::Sprite> _barSprite;
};

class ClubQuestsPage : public platform::Component {
public:
    platform::Template<ClubQuestItem> clubQuestItemTemplate;
    platform::Ref<platform::GameObject> clubQuestsContainer;
    platform::Ref<platform::GameObject> clubMemberInfoText;
    platform::Ref<platform::GameObject> timerContainer;
    platform::Ref<platform::GameObject> container;
    platform::Ref<platform::Text> timeLeftText;
    platform::Ref<platform::Text> timePrefix;
    platform::Ref<CountdownTimer> timer;
    platform::Ref<platform::GameObject> progressBar;
    float itemWidth = 420;

    static constexpr double kRefreshingSeconds = 10;

    void SetupTimer();
    void StartCounter();
    void GetQuestsList();
    void SpawnQuests(const std::vector<std::vector<ClubQuestModel>>& quests);
    static std::optional<ClubQuestModel> SelectCurrentQuestPart(const std::vector<ClubQuestModel>& parts);
    static void TryToSelectSlot(const SlotData& slot);
    static std::string GetFormattedTimerText(std::chrono::milliseconds duration);
    static void MoveToClubsScene();

    const std::vector<platform::Ref<ClubQuestItem>>& Items() const { return _items; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool _timerSetUp = false;
    std::optional<double> _refreshLeft;
    std::vector<platform::Ref<ClubQuestItem>> _items;
    platform::CompositeDisposable _subscriptions;
};

// Builds the page under the quest pass's club tab object.
platform::Ref<ClubQuestsPage> BuildClubQuestsPassPage(const platform::Ref<platform::GameObject>& parent);

}  // namespace game

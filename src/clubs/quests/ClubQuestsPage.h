// The club's quests page: the club's current quests, each made of consecutive parts on one machine
// (the row shows the part running now, one bar per part, and plays its machine), and the rewards the
// server granted the player from reached parts, redeemed one at a time or all at once. A text above
// the quests counts down to the quests' next daily change; the quests reload at 12:00, 00:15 and
// midnight UTC. A quest that arrives without parts is logged and shows no row. Scene components;
// main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "clubs/panel/ClubsMainPanel.h"
#include "clubs/services/ClubServices.h"
#include "foundation/i18n/ITranslationsReloader.h"
#include "foundation/model/SlotData.h"
#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "ui/widgets/Tooltip.h"

namespace game {

// The part of a quest that runs at the moment: the first whose expiry lies after it, else the last;
// none for a quest without parts.
std::optional<ClubQuestModel> CurrentQuestPart(const std::vector<ClubQuestModel>& parts, std::int64_t nowMillis);
// A part's progress, points over the goal; a goal of 0 or less counts as reached.
float QuestPartProgress(const ClubQuestModel& part);
// The quests that have parts; each one without is logged.
std::vector<std::vector<ClubQuestModel>> QuestsWithParts(const std::vector<std::vector<ClubQuestModel>>& quests);
// The title of a part: its goal on the machine, or the update text for a machine this build lacks.
std::string ClubQuestTitle(const ClubQuestModel& part, const std::optional<SlotData>& slot);

class ClubQuestProgressBar : public platform::Component {
public:
    platform::Ref<platform::Image> progressBar;
    platform::Ref<platform::Image> icon;
    platform::Sprite doneIcon;
    platform::Sprite failIcon;
    platform::Ref<platform::Button> tooltipButton;
    platform::Ref<Tooltip> tooltip;

    void Init(const ClubQuestModel& part);
    void UpdateProgress(float progress, bool iconVisible, bool isSuccess);
    const std::string& TooltipMessage() const { return _tooltipMessage; }

protected:
    void Start() override;

private:
    std::string _tooltipMessage;
};

class ClubQuest : public platform::Component, public ITranslationsReloader {
public:
    platform::Ref<platform::Image> questImage;
    platform::Ref<platform::Text> title;
    platform::Ref<platform::Text> timer;
    platform::Template<ClubQuestProgressBar> clubQuestProgressBar;
    platform::Ref<platform::GameObject> progressBarContainer;
    platform::Ref<platform::Text> coinsText;
    platform::Ref<platform::GameObject> coinsContainer;
    platform::Ref<platform::Text> tokensText;
    platform::Ref<platform::GameObject> tokensContainer;
    platform::Ref<platform::Button> playButton;
    platform::Sprite unknownSlotSprite;
    platform::Sprite downloadIcon;

    // False (logged, nothing drawn) for a quest without parts.
    bool Init(const std::vector<ClubQuestModel>& parts);
    void ReloadTranslations() override;
    const std::optional<ClubQuestModel>& CurrentPart() const { return _currentQuestPart; }
    const std::vector<platform::Ref<ClubQuestProgressBar>>& Bars() const { return _bars; }

protected:
    void Start() override;
    void Update() override;

private:
    void Play();

    std::optional<ClubQuestModel> _currentQuestPart;
    std::optional<SlotData> _slotData;
    std::vector<platform::Ref<ClubQuestProgressBar>> _bars;
};

class ClubQuestReward : public platform::Component {
public:
    platform::Ref<platform::Button> bgButton;
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> timeToExpireText;
    platform::Ref<platform::Text> coinsText;
    platform::Ref<platform::GameObject> coinsContainer;
    platform::Ref<platform::Text> tokensText;
    platform::Ref<platform::GameObject> tokensContainer;

    void Init(const ClubReward& reward, std::function<void()> redeemButtonAction, std::function<void()> expirationAction);
    void SetIsRedeeming(bool redeeming) { _isRedeeming = redeeming; }
    bool IsRedeeming() const { return _isRedeeming; }
    std::int64_t Prize() const { return _prize; }
    const ClubReward& BoundReward() const { return _clubReward; }

protected:
    void Start() override;
    void Update() override;

private:
    ClubReward _clubReward;
    std::int64_t _prize = 0;
    bool _isRedeeming = false;
    bool _expired = false;
    std::function<void()> _redeemAction;
    std::function<void()> _expirationAction;
};

class ClubQuestsController : public ClubsPage, public ITranslationsReloader {
public:
    platform::Template<ClubQuest> clubQuest;
    platform::Ref<platform::GameObject> questsContainer;
    platform::Ref<platform::Text> questResetTimeText;
    platform::Ref<platform::GameObject> rewardsContainer;
    platform::Template<ClubQuestReward> clubQuestReward;
    platform::Ref<platform::Button> redeemAllRewardsButton;
    platform::Ref<platform::Text> redeemAllRewardsButtonText;
    platform::Ref<platform::GameObject> noQuestsText;
    platform::Ref<platform::GameObject> noRewardsText;
    platform::Ref<platform::GameObject> rewardsProgressBar;
    platform::Ref<platform::GameObject> questsProgressBar;
    platform::AudioClipPtr redeemRewardSound;
    float questRowHeight = 150;
    float rewardRowHeight = 110;

    void RedeemReward(std::int64_t rewardId, const platform::Ref<ClubQuestReward>& row);
    void RedeemAllRewards(std::int64_t clubId);
    void ReloadTranslations() override;
    void UpdateRedeemAllRewardsButtonText();
    void UpdateNoRewardsText();
    void UpdateNoQuestsText();
    void RemoveAllQuests();

    // The countdown's text at a moment (milliseconds since 1970-01-01 UTC).
    static std::string CountdownText(std::int64_t nowMillis);
    // The reload moments of a page opened at a moment: 12:00 and 00:15 today while ahead, and the
    // next midnight.
    static std::vector<std::int64_t> ReloadTimes(std::int64_t nowMillis);

    const std::vector<platform::Ref<ClubQuestReward>>& Rewards() const { return _clubQuestRewards; }
    const std::vector<platform::Ref<ClubQuest>>& Quests() const { return clubQuests; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadRewards();
    void LoadQuests();
    void RemoveReward(const platform::Ref<ClubQuestReward>& row);
    void AfterRewardsChanged();
    void LayOutQuests();
    void LayOutRewards();

    std::optional<ClubQuestsService> questsService;
    std::vector<platform::Ref<ClubQuestReward>> _clubQuestRewards;
    std::vector<platform::Ref<ClubQuest>> clubQuests;
    bool redeemingSingleReward = false;
    std::vector<std::int64_t> _reloadTimes;
    platform::CompositeDisposable _subscriptions;
};

platform::Template<ClubsPage> ClubQuestsPageTemplate();

}  // namespace game

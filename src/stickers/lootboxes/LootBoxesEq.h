// The owned loot boxes and what a box can give: the header's button counting every owned box (it
// opens the owned-boxes window), the owned-boxes window with one row per box (its open button opens
// the box's window, its info button the probabilities; closing a box's window reloads the list), and
// the probabilities window, which also serves as a panel inside the box's window: every possible
// reward with its chance per draw (ascending, then by reward kind, a reward without components last)
// and how many rewards one opening draws. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "server/rest/LootBoxesWS.h"
#include "ui/rewards/RewardTypeIconResources.h"
#include "ui/rewards/RewardView.h"
#include "ui/windows/LootBoxWindows.h"

namespace game {

class LootBoxesEqButton : public platform::Component {
public:
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Text> counterText;
    platform::Ref<platform::GameObject> indicatorDot;

    // Below 1: no dot and not interactable, the text as it was; else the total, "9+" from 10.
    void UpdateLootboxesCount(std::int64_t total);

protected:
    void Start() override;
};

class LootBoxRewardProbabilityRow : public platform::Component {
public:
    platform::Ref<RewardView> rewardView;
    platform::Ref<platform::Text> probabilityText;

    void Init(const LootBoxRewardResponse& reward);
    // The current culture's percent format: the fraction times 100 with two decimals.
    static std::string FormatProbability(double probability);
};

class LootBoxProbabilitiesWindow : public ILootBoxProbabilitiesWindow {
public:
    platform::Ref<platform::CanvasGroup> content;
    platform::Ref<platform::Text> rewardsInBoxText;
    platform::Template<LootBoxRewardProbabilityRow> rowTemplate;
    platform::Ref<platform::GameObject> rowsContainer;
    platform::Ref<platform::GameObject> progressIndicator;
    platform::Ref<platform::Button> closeButton;

    void Init(const std::vector<LootBoxRewardResponse>& rewards, std::int32_t rewardsInBox);
    void Init(std::int64_t boxId) override;
    const std::vector<platform::Ref<LootBoxRewardProbabilityRow>>& Rows() const { return _rows; }
    // The display order of the rows.
    static std::vector<LootBoxRewardResponse> Ordered(std::vector<LootBoxRewardResponse> rewards);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SpawnRewards(const std::vector<LootBoxRewardResponse>& rewards);
    void SetRewardsInBox(const std::string& count);

    std::vector<platform::Ref<LootBoxRewardProbabilityRow>> _rows;
    platform::Tween _fade;
};

class LootBoxEqItem : public platform::Component {
public:
    platform::Ref<platform::Text> countText;
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Image> boxIcon;
    platform::Ref<platform::Button> infoButton;
    platform::Ref<platform::Button> openButton;
    platform::Ref<platform::Button> openButtonBackground;
    std::shared_ptr<const RewardTypeIconResources> icons;

    void Bind(const LootBoxEqResponse& box);
    void OpenLootBox(std::int64_t boxId);
    void OpenPropabilitiesWindow(std::int64_t boxId);
    platform::Observable<platform::Unit> OnLootBoxWindowClosed() const { return _closed.AsObservable(); }
    std::int64_t BoxId() const { return _boxId; }

private:
    platform::Subject<platform::Unit> _closed;
    bool _initialised = false;
    std::int64_t _boxId = 0;
};

class LootBoxesEqWindow : public BaseWindowScript {
public:
    platform::Ref<platform::GameObject> rowsContainer;
    platform::Ref<platform::GameObject> emptyListText;
    platform::Template<LootBoxEqItem> rowTemplate;
    platform::Ref<platform::GameObject> progressIndicator;
    platform::Ref<platform::GameObject> blockingMask;
    platform::Ref<platform::Button> closeButton;

    const std::vector<platform::Ref<LootBoxEqItem>>& Rows() const { return _rows; }
    // Loads of the list so far (the first and every reload).
    std::int32_t Loads() const { return _loads; }

protected:
    void Awake() override;
    void Start() override;

private:
    void Load(bool reload);
    void OnBoxesDataLoaded(const std::vector<LootBoxEqResponse>& boxes);
    void OnBoxesDataReloaded(const std::vector<LootBoxEqResponse>& boxes);
    void Watch(const platform::Ref<LootBoxEqItem>& item);
    void SetBusy(bool busy);

    std::vector<platform::Ref<LootBoxEqItem>> _rows;
    std::vector<const LootBoxEqItem*> _watched;
    std::int32_t _loads = 0;
};

}  // namespace game

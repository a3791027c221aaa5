/*
 * Draws a quest row for whichever of two quest kinds was bound last and routes its taps. The two
 * Bind overloads fill the same widgets, keep a copy of the quest and clear the other kind's copy,
 * so the tap handler and ReloadTranslations know what the row shows. Tapping a claimable partner
 * quest runs CollectQuest, whose answer starts RewardRoutine, which ends by asking the data source
 * for a new state. Widgets are tested before use, so a row may leave some unset.
 */
#include "events/partner/VarnholdQuestView.h"

#include <vector>

#include "events/partner/VarnholdEventDataSource.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonEnum.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/tween/UiTweens.h"
#include "questpass/window/QuestPassWindow.h"
#include "stickers/lootboxes/LootBoxDataSource.h"
#include "store/state/LootBoxesInventoryDataSource.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/standins/NeighbourServices.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

namespace {

// The key's text, "{0}" given the required points.
std::string Description(const std::string& key, std::int64_t requiredPoints) {
    auto text = I18n::Get(key);
    // Replaces the first placeholder only; a text without one comes back unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(requiredPoints));
    return text;
}

}  // namespace

void VarnholdQuestView::Start() {
    if (!collectButton) return;
    auto self = RefAs<VarnholdQuestView>();
    collectButton->onClick()
        .Subscribe([self](Unit) {
            if (self) self->OnQuestButtonClicked();
        })
        .AddTo(*this);
}

// The pulse loops without end, so it has to be stopped when the row goes.
void VarnholdQuestView::OnDestroy() { _highlightAnimation.Kill(); }

void VarnholdQuestView::Bind(const VarnholdZrvQuest& quest) {
    _isVarnholdQuest = false;
    _zrvQuest = quest;
    // ReloadTranslations passes in the row's own stored quest, so the parameter may refer to
    // _zrvQuest. Only the other kind's copy may be reset here, or the reference would dangle in
    // the lines below.
    _varnholdQuest.reset();
    const bool completed = quest.IsCompleted();
    if (icon) {
        const auto found = zrvQuestIcons.find(quest.type);
        icon->SetSprite(found != zrvQuestIcons.end() ? found->second : defaultZrvIcon);
    }
    if (checkMark) checkMark->SetActive(completed);
    if (descriptionText) {
        descriptionText->SetText(
            Description("VARNHOLD_ZRV_QUEST_" + std::string(EnumToName(quest.type).value_or("")), quest.requiredPoints));
        descriptionText->SetColor(completed ? kCompletedTextColor : Color::white());
    }
    if (varnholdRewardView) varnholdRewardView->gameObject().SetActive(false);
    if (zrvRewardContainer) zrvRewardContainer->SetActive(true);
    if (collectButton) {
        // A reused row may have shown a claimed partner quest, which left the button off.
        collectButton->SetInteractable(true);
        collectButton->gameObject().SetName(std::string(EnumToName(quest.type).value_or("Quest")));
    }
    UpdateProgressBar(quest.points, quest.requiredPoints);
    // App quests are not claimed here, so a pulse left over from an earlier partner quest is faded
    // out.
    UpdateCollectAnimationState(false);
}

void VarnholdQuestView::Bind(const VarnholdQuest& quest) {
    _isVarnholdQuest = true;
    _varnholdQuest = quest;
    _zrvQuest.reset();
    const bool claimable = quest.IsClaimable();
    const bool completed = quest.completedAt.has_value();
    if (icon) icon->SetSprite(varnholdIcon);
    if (checkMark) checkMark->SetActive(completed);
    if (descriptionText)
        descriptionText->SetText(Description("VARNHOLD_ZRV_QUEST_VELK_" + std::string(EnumToName(quest.type).value_or("")),
                                             quest.requiredPoints));
    if (varnholdRewardView) {
        varnholdRewardView->BindReward(quest.rewardResponse);
        varnholdRewardView->gameObject().SetActive(true);
    }
    if (zrvRewardContainer) zrvRewardContainer->SetActive(false);
    if (collectButton) {
        collectButton->SetInteractable(!quest.rewardClaimed);
        collectButton->gameObject().SetName(std::string(EnumToName(quest.type).value_or("Quest")));
    }
    // A partner quest carries no running count here: it reads "0 / 1" until completedAt is set,
    // then counts as done.
    UpdateProgressBar(completed ? 1 : 0, 1);
    if (descriptionText) descriptionText->SetColor(quest.rewardClaimed ? kCompletedTextColor : Color::white());
    // Must follow UpdateProgressBar, because it replaces the text and the greyscale factor just
    // set there: a waiting reward reads COLLECT on a coloured bar instead of COMPLETED on a grey
    // one.
    if (claimable) {
        if (progressText) progressText->SetText(I18n::Get("COLLECT"));
        if (progressBarGreyscale) progressBarGreyscale->effectFactor = 0;
    }
    UpdateCollectAnimationState(claimable);
}

void VarnholdQuestView::UpdateProgressBar(std::int64_t points, std::int64_t requiredPoints) {
    // Zero required points count as done even with zero points. Otherwise 3 of 12 reads "3 / 12"
    // and fills a quarter of the bar.
    const bool done = points >= requiredPoints;
    if (progressText)
        progressText->SetText(done ? I18n::Get("COMPLETED") : std::to_string(points) + " / " + std::to_string(requiredPoints));
    if (progressBar) {
        // A quest that needs nothing is done: a full bar, never a division by zero.
        progressBar->SetFillAmount(requiredPoints > 0 ? static_cast<float>(static_cast<double>(points) / static_cast<double>(requiredPoints))
                                                      : 1.0f);
        progressBar->SetSprite(done ? completedBarSprite : progressBarSprite);
    }
    if (progressBarGreyscale) progressBarGreyscale->effectFactor = done ? 1.0f : 0.0f;
}

void VarnholdQuestView::UpdateCollectAnimationState(bool on) {
    // The old tween goes first, so that two of them never write the highlight's alpha at once.
    _highlightAnimation.Kill();
    if (!highlight) return;
    auto color = highlight->color();
    if (on) {
        // Starting from transparent makes the Yoyo loop swing between alpha 0 and 0.34. Without
        // the reset, it would swing between 0.34 and whatever alpha an interrupted fade had left.
        color.a = 0;
        highlight->SetColor(color);
        _highlightAnimation = FadeTo(*highlight, 0.34f, 0.68).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
    } else if (color.a != 0) {
        _highlightAnimation = FadeTo(*highlight, 0, 0.34);
    }
}

void VarnholdQuestView::OnQuestButtonClicked() {
    if (_isVarnholdQuest && _varnholdQuest) {
        // A quest that is completed but no longer claimable matches neither branch, so the tap
        // does nothing.
        if (_varnholdQuest->IsClaimable())
            CollectQuest();
        else if (!_varnholdQuest->completedAt)
            DialogBuilder::ShowSimpleInformationDialog(I18n::Get("VARNHOLD_ZRV_INFO_QUEST_VARNHOLD_NOTICE"));
        return;
    }
    if (!_zrvQuest) return;
    if (_zrvQuest->IsCompleted())
        DialogBuilder::ShowSimpleInformationDialog(I18n::Get("VARNHOLD_ZRV_INFO_QUEST_REWARD_NOTICE"));
    else
        NavigateToQuestTarget();
}

void VarnholdQuestView::CollectQuest() {
    if (!_varnholdQuest || !VarnholdEventDataSource::instanceExists()) return;
    auto self = RefAs<VarnholdQuestView>();
    // The subscription belongs to the row, so an answer that comes after the row is destroyed
    // starts no routine. On an error the row keeps its look, since the failure is only logged.
    VarnholdEventDataSource::instance()
        ->CollectQuestReward(_varnholdQuest->questId)
        .Subscribe(
            [self](const CollectRewardResponse& answer) {
                if (self) self->StartRoutine(self->RewardRoutine(answer));
            },
            [](std::exception_ptr error) { ExceptionExtensions::LogException(error); })
        .AddTo(*this);
}

// The answer is taken by value because the routine suspends and outlives the reference given to
// the subscriber.
Routine VarnholdQuestView::RewardRoutine(CollectRewardResponse answer) {
    Ref<RewardsWindow> window;
    if (WindowsSpawner::instanceExists()) window = WindowsSpawner::instance()->RewardsWindow();
    // An answer without a claimed reward still opens the window, with an empty Reward.
    if (window) window->ShowRewardsWindow(answer.claimedReward.value_or(Reward{}), "");
    if (const auto& user = GameData::User()) user->UpdateAll(answer.updatedUser);
    if (LootBoxesInventoryDataSource::instanceExists())
        for (const auto& box : LootBoxDataSource::UserLootBoxes(answer))
            LootBoxesInventoryDataSource::instance()->UpdateBoxCount(box.boxId, box.count);
    // The ref turns false once the window is destroyed. If no window was opened it is false from
    // the start, and the wait has nothing to hold it.
    WaitUntil gone([window] { return !window; });
    co_await gone;
    // Asked for last, so the rows are not rebuilt while the rewards are on screen. The instance is
    // checked after the wait because it may have gone in the meantime.
    if (VarnholdEventDataSource::instanceExists()) VarnholdEventDataSource::instance()->RequestStateUpdate();
}

void VarnholdQuestView::NavigateToQuestTarget() {
    if (!_zrvQuest) return;
    switch (_zrvQuest->type) {
        case VarnholdZrvQuest::Type::ACCOUNT_INTEGRATION:
        case VarnholdZrvQuest::Type::GAME_LOGIN: return;
        case VarnholdZrvQuest::Type::USER_LEVEL:
        case VarnholdZrvQuest::Type::SPIN: OpenRandomSlot(); return;
        case VarnholdZrvQuest::Type::COMPLETE_QUEST_PASS_QUEST: {
            if (!WindowsSpawner::instanceExists()) return;
            auto* spawner = WindowsSpawner::instance();
            // The event window is closed before the quest pass is asked for, so the two do not
            // stack.
            if (auto open = spawner->VarnholdEventWindow()) open->CloseWindow();
            if (auto window = spawner->QuestPassWindow())
                if (auto questPass = window->gameObject().GetComponent<QuestPassWindow>()) questPass->OverrideInitialPage(1);
            return;
        }
    }
}

void VarnholdQuestView::OpenRandomSlot() {
    std::vector<SlotData> open;
    for (auto& slot : NeighbourServices::AllSlotsData())
        if (slot.SlotInfo && slot.SlotInfo->SlotRequirementsMet()) open.push_back(slot);
    // Has to come before the draw, since an empty list has no valid index.
    if (open.empty()) {
        Log::Warning("[VarnholdQuestView] No machine meets the player's level; no machine to open");
        return;
    }
    if (!NavigationManager::instanceExists()) return;
    // The result indexes the list directly, so the size serves as an exclusive upper bound: four
    // open machines give 0 to 3.
    const auto index = Engine::Current().Service<Random>().Range(0, static_cast<int>(open.size()));
    NavigationManager::instance()->NavigateToSlot(open[static_cast<std::size_t>(index)]);
}

void VarnholdQuestView::ReloadTranslations() {
    // Binding the stored quest again fetches the texts anew; a row never bound has neither copy
    // and stays as it is.
    if (_varnholdQuest) Bind(*_varnholdQuest);
    else if (_zrvQuest) Bind(*_zrvQuest);
}

}  // namespace game

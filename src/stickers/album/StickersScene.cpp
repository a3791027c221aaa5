/*
 * Runs the album screen: which panels are visible, which season and collection are selected, and
 * how pages and background tints fade. StickersUIManager loads a season, publishes it through
 * SelectedSeason and SelectedCollection, and only then asks StickersNavigationManager for a new
 * state. The navigation manager keeps the back stack and announces state changes. The page
 * transition manager cross-fades whole pages independently of that stack. The background overlay
 * listens to all three and derives its tints from the last season and collection it was given.
 */
#include "stickers/album/StickersScene.h"

#include <map>

#include "foundation/i18n/I18n.h"
#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/DateTimeUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/NavigationManager.h"

namespace game {

using namespace platform;

namespace {

constexpr const char* kLobbyScene = "MainMenu";
constexpr std::int64_t kDayMillis = 24LL * 3600 * 1000;

// Accepts a null object, so panels left unassigned in a scene are skipped.
void SetShown(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

// --- StickersNavigationManager

void StickersNavigationManager::Start() {
    auto self = RefAs<StickersNavigationManager>();
    if (backButton)
        backButton->onClick()
            .Subscribe([self](Unit) {
                if (self) self->NavigateBack();
            })
            .AddTo(*this);
    if (leftNavButton)
        leftNavButton->onClick()
            .Subscribe([self](Unit) {
                // There is no current state until the first ChangeState. A state whose left button
                // is of another type, such as POSTER, ignores the click here.
                if (!self || !self->currentState_) return;
                if (self->currentState_->leftNavButtonType == NavigationState::LeftButtonType::SEASONS_LIST)
                    self->ChangeState(self->currentState_->leftButtonTargetState);
            })
            .AddTo(*this);
}

// Moves forward to a state, remembering the one being left; a null state is ignored. Going from A
// to B pushes A, so NavigateBack returns to A with an empty stack.
void StickersNavigationManager::ChangeState(const SharedNavigationState& state) {
    if (!state) return;
    if (currentState_) backStack_.push(currentState_);
    // Clears after the push, so a root state also discards the state just left and Back from it
    // leaves the album.
    if (state->isRootState) backStack_ = {};
    // Announced before currentState_ is assigned: a subscriber must use the state it is passed,
    // since the stored one is still the previous state. NavigateBack assigns first.
    stateChanged_.OnNext(state);
    currentState_ = state;
    UpdateStateUI(*state);
}

void StickersNavigationManager::NavigateBack() {
    // Nothing to return to means leaving for the lobby. The return is needed because top() and
    // pop() are undefined on an empty stack.
    if (backStack_.empty()) {
        LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN,
                                                [] { NavigationManager::LoadSceneOrFail(kLobbyScene); });
        return;
    }
    currentState_ = backStack_.top();
    backStack_.pop();
    stateChanged_.OnNext(currentState_);
    UpdateStateUI(*currentState_);
}

void StickersNavigationManager::UpdateStateUI(const NavigationState& state) {
    // Reads the stack, so both callers must finish pushing, clearing or popping before they call
    // this. An empty stack shows the close picture because the next press leaves the album.
    if (backButton)
        if (auto image = backButton->GetComponent<Image>())
            image->SetSprite(backStack_.empty() ? closeButtonSprite : backButtonSprite);
    if (rewardTitleText) rewardTitleText->SetText(state.rewardsTitleKey.empty() ? "" : I18n::Get(state.rewardsTitleKey));
    SetShown(rewardsPanel, state.ShowRewardsPanel());
    SetShown(seasonProgressBar, state.showTimer);
    if (leftNavButton) SetShown(leftNavButton->gameObject().ref(), state.leftNavButtonType == NavigationState::LeftButtonType::SEASONS_LIST);
    if (posterButton) SetShown(posterButton->gameObject().ref(), state.leftNavButtonType == NavigationState::LeftButtonType::POSTER);
    SetShown(packsContainer, state.showStickersPacks);
    for (const auto& container : dataSetsContainer)
        SetShown(container.dataContainerObject, container.dataSet == state.selectedDataSet);
}

// --- StickersUIManager

void StickersUIManager::Start() {
    // Pack openings and collected rewards bring newer season data; until a season is selected,
    // ProcessExternalDataUpdate ignores it.
    LoadInitialData();
    auto self = RefAs<StickersUIManager>();
    if (openingDataProvider)
        openingDataProvider->PackOpenedCommand
            .Subscribe([self](const StickersPackOpeningResponse& answer) {
                if (self) self->ProcessExternalDataUpdate(answer.season);
            })
            .AddTo(*this);
    if (rewardsDataProvider)
        rewardsDataProvider->OnRewardCollected
            .Subscribe([self](const StickersCollectRewardResponse& answer) {
                if (self) self->ProcessExternalDataUpdate(answer.seasonUpdate);
            })
            .AddTo(*this);
}

void StickersUIManager::LoadInitialData() {
    if (!dataManager) return;
    auto self = RefAs<StickersUIManager>();
    dataManager->LoadInitialData()
        .Subscribe(
            [self](const StickersSeasonsResponse& seasons) {
                if (!self) return;
                // Exactly one active season opens directly. With none, or with two or more, the
                // player gets the list.
                if (seasons.activeSeasons.size() == 1)
                    self->LoadSeason(seasons.activeSeasons.front().id);
                else
                    self->ShowSeasonsList();
            },
            [](std::exception_ptr) { ShowStickersConnectionError(); })
        .AddTo(*this);
}

void StickersUIManager::LoadSeason(std::int64_t seasonId) {
    if (!dataManager) return;
    LoadingScreenManager::UpdateProgressBar(0);
    auto [season, progress] = dataManager->ChangeSelectedSeason(seasonId);
    progress.Subscribe([](float fraction) { LoadingScreenManager::UpdateProgressBar(fraction); }).AddTo(*this);
    // Ends the subscription to an earlier load, so a slow answer for a season chosen before cannot
    // replace the one chosen now.
    seasonLoad_.Dispose();
    auto self = RefAs<StickersUIManager>();
    seasonLoad_ = season.Subscribe(
        [self](const SharedCompoundSeason& loaded) {
            if (self) self->OnSeasonDataLoaded(loaded);
        },
        [](std::exception_ptr error) {
            // Neither the details nor the record came: the player must not wait under the loading screen.
            Log::Exception(error);
            ShowStickersConnectionError();
        });
    seasonLoad_.AddTo(*this);
    // The details always come on a later frame, so the season never arrives before this.
    LoadingScreenManager::ShowLoadingScreen();
}

void StickersUIManager::OnSeasonDataLoaded(const SharedCompoundSeason& season) {
    // Cleared before the season changes, so that no view pairs the new season with a collection of
    // the old one. Navigation follows both values because its listeners work from them, and the
    // loading screen is hidden last, over panels that are already switched.
    SelectedCollection.SetValueAndForceNotify(nullptr);
    SelectedSeason.SetValueAndForceNotify(season);
    if (tutorialController) tutorialController->InitializeTutorial();
    // A null season takes the inactive state, like a completed one.
    if (navigationManager) navigationManager->ChangeState(season && season->IsActive ? seasonState : inactiveSeasonState);
    LoadingScreenManager::HideLoadingScreen();
}

void StickersUIManager::SelectCollection(const SharedCompoundCollection& collection) {
    // Published before the state change: the background overlay repaints on that change from the
    // collection it last received.
    SelectedCollection.SetValueAndForceNotify(collection);
    const auto& season = SelectedSeason.Value();
    if (navigationManager)
        navigationManager->ChangeState(season && season->IsActive ? collectionState : inactiveSeasonCollectionState);
}

void StickersUIManager::ShowSeasonsList() {
    if (navigationManager) navigationManager->ChangeState(seasonsListState);
    LoadingScreenManager::HideLoadingScreen();
}

// Merges a newer server copy into the selected season without replacing its records. Collections
// and stickers the update does not mention keep their data, and those the season does not already
// hold are not added.
void StickersUIManager::ProcessExternalDataUpdate(const StickersSeasonDetailsResponse& update) {
    const auto season = SelectedSeason.Value();
    if (!season) return;
    if (update.season.id != season->Id) {
        Log::Info("Skipped external season data update. (season_update(" + std::to_string(update.season.id) +
                  ") != current_season(" + std::to_string(season->Id) + "))");
        return;
    }
    // Both maps point into `update` and are used only within this call. Stickers of every
    // collection share one map, so they are matched by sticker id alone; for a repeated id the
    // first entry counts.
    std::map<std::int64_t, const StickersCollectionResponse*> collections;
    std::map<std::int64_t, const StickersStickerResponse*> stickers;
    for (const auto& collection : update.collections) {
        collections.emplace(collection.collectionId, &collection);
        for (const auto& sticker : collection.stickers) stickers.emplace(sticker.stickerId, &sticker);
    }
    season->SeasonReward = update.seasonReward;
    for (const auto& collection : season->Collections()) {
        if (const auto found = collections.find(collection->Data.collectionId); found != collections.end())
            collection->Data = *found->second;
        for (const auto& sticker : collection->Stickers())
            if (const auto found = stickers.find(sticker->Data.stickerId); found != stickers.end())
                sticker->Data = *found->second;
    }
    // The pointer is the same as before, only its contents changed, so the notification has to be
    // forced for views to read the new data.
    SelectedSeason.SetValueAndForceNotify(season);
    const auto& state = navigationManager ? navigationManager->CurrentState() : SharedNavigationState();
    // Outside the collection panel the selection is dropped, also when there is no navigation
    // manager or state. Inside it, the shown collection is announced again only if the update
    // contained it.
    if (!state || state->selectedDataSet != NavigationState::DataSet::COLLECTION) {
        SelectedCollection.SetValueAndForceNotify(nullptr);
    } else if (const auto& shown = SelectedCollection.Value(); shown && collections.contains(shown->Data.collectionId)) {
        SelectedCollection.SetValueAndForceNotify(shown);
    }
}

// --- StickersPageTransitionManager

void StickersPageTransitionManager::Start() {
    // Brings every page to a known state. If initialPage has no entry, current_ stays empty and
    // ChangePage does nothing from then on.
    for (auto& [page, data] : states) {
        if (page == initialPage) {
            SetCurrent(page);
            if (data.root) data.root->SetActive(true);
            if (data.group) data.group->SetAlpha(1);
        } else {
            if (data.root) data.root->SetActive(false);
            if (data.group) data.group->SetAlpha(0);
        }
    }
}

void StickersPageTransitionManager::SetCurrent(Page page) {
    // Keeps a copy of the page's data. Both callers pass a page that has an entry in `states`.
    current_ = std::make_pair(page, states[page]);
    CurrentPage.SetValueAndForceNotify(page);
}

// Fades and scales the old page out during the first half, then the new one in during the second.
// With a duration of 0.6 s, the old page is gone at 0.3 s, CurrentPage changes there, and the new
// page is complete at 0.6 s. An unknown page, the current page or a missing start page gives an
// empty sequence.
Sequence StickersPageTransitionManager::ChangePage(Page page) {
    auto sequence = Tweens::NewSequence();
    const auto target = states.find(page);
    if (target == states.end() || !current_ || current_->first == page) return sequence;
    const PageData from = current_->second;
    const PageData to = target->second;
    // Neither page takes input while they cross. The new one gets it back at the end; the old one
    // stays off until it is itself a target.
    if (from.group) from.group->SetInteractable(false);
    if (to.group) to.group->SetInteractable(false);
    // Activated at once but transparent and at the outgoing scale, so it is ready to grow in at
    // the half without showing earlier.
    if (to.root) {
        to.root->SetActive(true);
        if (auto rect = to.root->GetComponent<RectTransform>()) rect->SetLocalScale({transitionOutTargetScale, transitionOutTargetScale, 1});
    }
    if (to.group) to.group->SetAlpha(0);
    // Fires half a transition before CurrentPage changes, which lets the background fade along
    // with the outgoing page.
    transitionStarted_.OnNext(page);
    const double half = transitionDuration / 2;
    if (from.group) sequence = sequence.Insert(0, FadeTo(*from.group, 0, half));
    if (from.root)
        if (auto rect = from.root->GetComponent<RectTransform>()) sequence = sequence.Insert(0, ScaleTo(*rect, transitionOutTargetScale, half));
    auto self = RefAs<StickersPageTransitionManager>();
    sequence = sequence.InsertCallback(half, [self, page] {
        if (self) self->SetCurrent(page);
    });
    if (to.group) sequence = sequence.Insert(half, FadeTo(*to.group, 1, half));
    if (to.root)
        if (auto rect = to.root->GetComponent<RectTransform>()) sequence = sequence.Insert(half, ScaleTo(*rect, 1.0f, half));
    // Captures copies of both page records, so the callback does not depend on `states` or
    // current_, which by now names the new page.
    sequence = sequence.AppendCallback([from, to] {
        if (to.group) to.group->SetInteractable(true);
        if (from.root) from.root->SetActive(false);
    });
    return sequence.SetTarget(*this);
}

void StickersTransitionButtonTrigger::Awake() {
    if (!transitionManager)
        Log::Error("StickersPageTransitionManager reference of Component(StickersTransitionButtonTrigger) named '" +
                   gameObject().name() + "' is null!");
}

void StickersTransitionButtonTrigger::Start() {
    auto button = GetComponent<Button>();
    // Without a Button on the same object the trigger does nothing. The target page is read at the
    // click, so a later change of targetPage takes effect.
    if (!button) return;
    button->onClick()
        .Subscribe([self = RefAs<StickersTransitionButtonTrigger>()](Unit) {
            if (self && self->transitionManager) self->transitionManager->ChangePage(self->targetPage);
        })
        .AddTo(*this);
}

// --- StickersBackgroundOverlay

void StickersBackgroundOverlay::Start() {
    auto self = RefAs<StickersBackgroundOverlay>();
    if (stickersUIManager) {
        stickersUIManager->SelectedSeason.Subscribe([self](const SharedCompoundSeason& s) {
            if (self) self->SeasonRule(s);
        }).AddTo(*this);
        stickersUIManager->SelectedCollection.Subscribe([self](const SharedCompoundCollection& c) {
            if (self) self->CollectionRule(c);
        }).AddTo(*this);
    }
    if (navigationManager)
        navigationManager->OnNavigationStateChanged()
            .Subscribe([self](const SharedNavigationState& state) {
                if (!self || !state) return;
                const bool album = state->selectedDataSet != NavigationState::DataSet::PAST_SEASONS;
                if (self->overlay) FadeTo(*self->overlay, album ? 1.0f : 0.0f, kFadeSeconds).SetTarget(*self);
                // Returning to a panel brings no new selection, so the tint is recomputed from the
                // remembered collection or season.
                if (state->selectedDataSet == NavigationState::DataSet::COLLECTION && self->collection_) {
                    self->CollectionRule(self->collection_);
                } else if (state->selectedDataSet == NavigationState::DataSet::SEASON && self->season_) {
                    // NavigateBack leaves SelectedCollection as it was, so the overlay forgets the
                    // collection itself when the season panel returns.
                    self->collection_ = nullptr;
                    self->SeasonRule(self->season_);
                }
            })
            .AddTo(*this);
    if (pageTransitionManager)
        pageTransitionManager->OnPageTransitionStarted()
            .Subscribe([self](StickersPageTransitionManager::Page page) {
                if (!self || !self->overlay) return;
                using Page = StickersPageTransitionManager::Page;
                // Pack opening hides the overlay at once; other pages fade it, to full for
                // STICKERS and to nothing for the rest.
                if (page == Page::PACK_OPENING)
                    self->overlay->SetAlpha(0);
                else
                    FadeTo(*self->overlay, page == Page::STICKERS ? 1.0f : 0.0f, kFadeSeconds).SetTarget(*self);
            })
            .AddTo(*this);
    if (completedTint) completedTint->SetAlpha(0);
    if (endingTint) endingTint->SetAlpha(0);
}

bool StickersBackgroundOverlay::Ending() const {
    if (!season_ || !season_->IsActive) return false;
    const auto end = DateTimeUtil::ToUnixMillis(season_->EndTime);
    // True when less than the bound is left. With a bound of 3 days, a season with 2 days left is
    // ending and one with exactly 3 is not; a season past its end still counts while it is marked
    // active.
    return end - StickersUIManager::RunningOutOfTimeDaysBound * kDayMillis < AbsoluteTime::GetUTCTimeMillis();
}

// Completion wins over running out of time, so at most one tint is targeted at full. Both fades
// are started each time, so the tint that no longer applies goes out.
void StickersBackgroundOverlay::Tint(bool complete, bool ending) {
    if (completedTint) FadeTo(*completedTint, complete ? 1.0f : 0.0f, kFadeSeconds).SetTarget(*this);
    if (endingTint) FadeTo(*endingTint, ending && !complete ? 1.0f : 0.0f, kFadeSeconds).SetTarget(*this);
}

void StickersBackgroundOverlay::SeasonRule(const SharedCompoundSeason& season) {
    // Stored first because Ending() reads season_. A reward that can be collected counts as
    // complete even before it is collected.
    season_ = season;
    const bool complete = season && (season->SeasonReward.redeemed || season->SeasonReward.redeemable);
    Tint(complete, Ending());
}

void StickersBackgroundOverlay::CollectionRule(const SharedCompoundCollection& collection) {
    collection_ = collection;
    // The conditional yields a temporary copy whose life the reference extends, so a null
    // collection reads as an empty reward.
    const auto& reward = collection ? collection->Data.collectionReward : StickersRewardResponse();
    Tint(collection && (reward.redeemed || reward.redeemable), Ending());
    // Without a collection the season decides, and its fades follow those just started. With no
    // season either, both tints fade out.
    if (!collection && season_) SeasonRule(season_);
}

}  // namespace game

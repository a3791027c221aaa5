/*
 * Fills the club's quest and reward lists and keeps them current. Start requests both lists
 * through one service; the replies turn records into rows instantiated from templates, and the
 * rows then run on their own, counting down in Update and, for rewards, handing clicks and expiry
 * back to the controller through callbacks. The controller's row lists are the shared state: the
 * "none" texts, the redeem-all button and its sum derive from them, so they are refreshed after a
 * list changes. Replies come later than the requests, so the handlers check that the page still
 * exists before they touch it.
 */
#include "clubs/quests/ClubQuestsPage.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "clubs/ClubWidgets.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/sound/SoundController.h"
#include "foundation/sound/SoundsExtensions.h"
#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/TimeSpanExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/NumberFormat.h"
#include "questpass/quests/QuestPassQuestsPage.h"
#include "server/rest/RestClient.h"
#include "slots/engine/navigator/SlotNavigator.h"
#include "startup/common/Placeholders.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/dialogs/DialogsSpawner.h"
#include "ui/questpass/QuestPassUtils.h"

namespace game {

using clubui::SetActive;
using clubui::SetText;
using platform::Ref;

namespace {

// The product fits an int; the day below is multiplied in 64 bits because this constant already is
// one.
constexpr std::int64_t kHourMillis = 3600 * 1000;
constexpr std::int64_t kDayMillis = 24 * kHourMillis;
constexpr std::int64_t kResetMillis = 15 * 60 * 1000;

std::int64_t Now() { return AbsoluteTime::GetUTCTimeMillis(); }

// Midnight UTC at or before the given moment. The double modulo keeps the remainder between 0 and
// a day minus 1 even for negative input: for -1 the remainder is 86,399,999, so the result is
// -86,400,000 and not 0.
std::int64_t DayStart(std::int64_t now) { return now - ((now % kDayMillis) + kDayMillis) % kDayMillis; }

std::string TwoDigits(std::int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

// A failed list: an unreadable reply is logged, naming its record; the player sees the connection
// error either way.
void ShowListFailure(std::exception_ptr error) {
    ExceptionExtensions::LogException(error);
    DialogsSpawner::ShowCriticalError(I18n::Get("CONNECTION_ERROR_MSG"));
}

void ShowInformation(const std::string& message) {
    DialogBuilder(I18n::Get("INFORMATION"), message).Simple([] {}, "").Show();
}

// Coins and tokens of a reward, each shown only when not 0.
void ShowPrize(std::int64_t coins, std::int64_t tokens, const Ref<platform::GameObject>& coinsContainer,
               const Ref<platform::Text>& coinsText, const Ref<platform::GameObject>& tokensContainer,
               const Ref<platform::Text>& tokensText) {
    SetActive(coinsContainer, coins != 0);
    SetText(coinsText, EngineeringNotation::Convert(static_cast<double>(coins), 4));
    SetActive(tokensContainer, tokens != 0);
    SetText(tokensText, EngineeringNotation::Convert(static_cast<double>(tokens), 4));
}

}  // namespace

std::optional<ClubQuestModel> CurrentQuestPart(const std::vector<ClubQuestModel>& parts, std::int64_t nowMillis) {
    if (parts.empty()) return std::nullopt;
    // Takes the first match, so the parts must come in order of expiry. With expiries 100, 200 and
    // 300 and a time of 200 the third is chosen, because a part that expires at this very moment
    // no longer runs.
    for (const auto& part : parts)
        if (part.expirationDate > nowMillis) return part;
    return parts.back();
}

float QuestPartProgress(const ClubQuestModel& part) {
    // Also keeps the division below away from a zero goal.
    if (part.pointsNeeded <= 0) return 1;
    // Not limited to 1: 150 points of 100 give 1.5. Callers that fill a bar cut it off themselves.
    return static_cast<float>(part.points / static_cast<double>(part.pointsNeeded));
}

std::vector<std::vector<ClubQuestModel>> QuestsWithParts(const std::vector<std::vector<ClubQuestModel>>& quests) {
    std::vector<std::vector<ClubQuestModel>> kept;
    for (std::size_t i = 0; i < quests.size(); ++i) {
        if (quests[i].empty()) {
            // The number is the position in the received list, counted from 1. Row names count
            // shown rows instead: when the second of three quests is empty, this logs 2 and the
            // third quest becomes "Quest2".
            platform::Log::Warning("Club quest " + std::to_string(i + 1) + " of the list has no parts; it is not shown");
            continue;
        }
        kept.push_back(quests[i]);
    }
    return kept;
}

std::string ClubQuestTitle(const ClubQuestModel& part, const std::optional<SlotData>& slot) {
    if (!slot) return I18n::Get("UPDATE_GAME_TO_GET_QUEST");
    // The slot's name is escaped so that characters in it that look like markup are shown as text.
    return FormatPlaceholders(I18n::Get("GET_X_POINTS_ON_X_SLOT"),
                              {EngineeringNotation::Convert(static_cast<double>(part.pointsNeeded), 4),
                               platform::EscapeRichText(slot->name)});
}

// --- one part's bar ---

void ClubQuestProgressBar::Init(const ClubQuestModel& part) {
    const float progress = QuestPartProgress(part);
    // A part that ran out short of its goal gets a full red bar with the fail icon. Otherwise the
    // bar is green and filled by progress, with the done icon appearing once the goal is reached;
    // a reached part stays green after its expiry.
    if (part.expirationDate < Now() && progress < 1)
        UpdateProgress(1, true, false);
    else
        UpdateProgress(progress, progress >= 1, true);
    // The pattern "#,#" has no mandatory digit, so zero is written out by hand.
    const auto points = part.points == 0 ? std::string("0") : platform::FormatNumber(part.points, "#,#");
    _tooltipMessage = points + "/" + std::to_string(part.pointsNeeded);
}

void ClubQuestProgressBar::UpdateProgress(float progress, bool iconVisible, bool isSuccess) {
    if (progressBar) {
        progressBar->SetColor(isSuccess ? platform::Color{0, 1, 0, 1} : platform::Color{1, 0, 0, 1});
        // Points may exceed the goal, so the fill is cut to the range 0 to 1.
        progressBar->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
    }
    if (icon) {
        icon->gameObject().SetActive(iconVisible);
        icon->SetSprite(isSuccess ? doneIcon : failIcon);
    }
}

void ClubQuestProgressBar::Start() {
    if (!tooltipButton) return;
    // The message is read when the click comes, not when subscribing, so the tooltip shows what
    // the latest Init stored.
    tooltipButton->onClick()
        .Subscribe([self = RefAs<ClubQuestProgressBar>()](platform::Unit) {
            if (!self || !self->tooltip) return;
            self->tooltip->gameObject().SetActive(true);
            self->tooltip->Show(self->_tooltipMessage);
        })
        .AddTo(*this);
}

// --- a quest's row ---

bool ClubQuest::Init(const std::vector<ClubQuestModel>& parts) {
    // Chosen once per Init. The row does not move on to the next part by itself; that happens when
    // the page reloads the quests and builds new rows.
    _currentQuestPart = CurrentQuestPart(parts, Now());
    if (!_currentQuestPart) {
        platform::Log::Warning("A club quest without parts is not shown");
        return false;
    }
    const auto& part = *_currentQuestPart;
    std::size_t index = 0;
    for (const auto& each : parts) {
        // Without a template or container the row has no bars, but its prize, picture and title
        // are still filled in below.
        if (!clubQuestProgressBar || !progressBarContainer) break;
        auto bar = clubQuestProgressBar.Instantiate(progressBarContainer);
        if (!bar) continue;
        // Places bars 120 apart, starting at -120: three parts land at -120, 0 and 120, centred on
        // the container. A bar that could not be instantiated leaves no gap, since index has not
        // advanced.
        if (auto rect = bar->gameObject().GetComponent<platform::RectTransform>())
            rect->SetAnchoredPosition({-120.0f + 120.0f * static_cast<float>(index), 0});
        // Advances index after the position has used it, so names start at "Part1". The page later
        // builds the tooltip buttons' names from these.
        bar->gameObject().SetName("Part" + std::to_string(++index));
        bar->Init(each);
        _bars.push_back(bar);
    }
    ShowPrize(part.coinsReward, part.tokensReward, coinsContainer, coinsText, tokensContainer, tokensText);
    // Empty when no slot is found for the id. The row then shows the unknown picture, the download
    // icon and the update title, and Play opens the store page.
    _slotData = QuestPassUtils::FindSlot(part.slotId);
    if (questImage) questImage->SetSprite(_slotData ? _slotData->icon : unknownSlotSprite);
    if (!_slotData && playButton)
        if (auto picture = playButton->gameObject().GetComponent<platform::Image>()) picture->SetSprite(downloadIcon);
    SetText(title, ClubQuestTitle(part, _slotData));
    return true;
}

void ClubQuest::Start() {
    if (playButton)
        playButton->onClick()
            .Subscribe([self = RefAs<ClubQuest>()](platform::Unit) {
                SoundController::PlayBaseButtonSound();
                if (self) self->Play();
            })
            .AddTo(*this);
}

void ClubQuest::Play() {
    if (!_currentQuestPart) return;
    if (!_slotData) {
        OpenGameStorePage();
        return;
    }
    // A slot without SlotInfo is treated like one whose requirements are not met: the player gets
    // the message instead of the machine.
    if (_slotData->SlotInfo && _slotData->SlotInfo->SlotRequirementsMet()) {
        SlotNavigator::NavigateToSlot(*_slotData);
        return;
    }
    ShowInformation(I18n::Get("SLOT_UNLOCK_REQUIREMENTS_NOT_MET"));
}

void ClubQuest::Update() {
    if (!_currentQuestPart || !timer) return;
    const auto left = _currentQuestPart->expirationDate - Now();
    // The text stays at zero until the quests reload, because the row keeps its part.
    if (left <= 0) {
        timer->SetText("00h 00m 00s");
        return;
    }
    // Whole seconds, rounded down: 3,725,999 ms become 3725 and read "01h 02m 05s".
    const auto seconds = left / 1000;
    timer->SetText(TwoDigits(seconds / 3600 % 24) + "h " + TwoDigits(seconds / 60 % 60) + "m " + TwoDigits(seconds % 60) + "s");
}

void ClubQuest::ReloadTranslations() {
    // Rebuilt from the part and slot kept by Init, so no new request is needed. Before Init there
    // is no part and the title is left alone.
    if (_currentQuestPart) SetText(title, ClubQuestTitle(*_currentQuestPart, _slotData));
}

// --- a reward's row ---

void ClubQuestReward::Init(const ClubReward& reward, std::function<void()> redeemButtonAction,
                           std::function<void()> expirationAction) {
    // Copied, because Update reads the expiry long after the list that held the reward is gone.
    _clubReward = reward;
    _redeemAction = std::move(redeemButtonAction);
    _expirationAction = std::move(expirationAction);
    // Coins alone; tokens therefore do not enter the sum on the redeem-all button.
    _prize = reward.coinsReward;
    SetText(titleText, platform::EscapeRichText(reward.title));
    ShowPrize(reward.coinsReward, reward.tokensReward, coinsContainer, coinsText, tokensContainer, tokensText);
}

void ClubQuestReward::Start() {
    if (!bgButton) return;
    bgButton->onClick()
        .Subscribe([self = RefAs<ClubQuestReward>()](platform::Unit) {
            // Clicks are ignored from the first one until the controller calls
            // SetIsRedeeming(false).
            if (!self || self->_isRedeeming) return;
            // Set before the action runs: the controller may release the row within that very
            // call, when another redemption is in progress, and setting it afterwards would leave
            // the row locked.
            self->_isRedeeming = true;
            if (self->_redeemAction) self->_redeemAction();
        })
        .AddTo(*this);
}

void ClubQuestReward::Update() {
    const auto left = _clubReward.expirationDate - Now();
    SetText(timeToExpireText, I18n::Get("EXPIRES_IN") + ": " + TimeSpanExtensions::StandardFormat(std::chrono::milliseconds(left)));
    // The order of the tests matters: _expired is touched only once the time is up, and the
    // exchange lets the action run a single time although Update keeps being called.
    if (left <= 0 && !std::exchange(_expired, true) && _expirationAction) _expirationAction();
}

// --- the page ---

std::string ClubQuestsController::CountdownText(std::int64_t nowMillis) {
    const auto day = DayStart(nowMillis);
    const auto reset = day + kResetMillis;
    // At exactly 00:15 the second text is still used. Later, the time left to midnight is below
    // 23:45:00, so the hours need no wrapping: 13:30:15 gives "10:29:45".
    if (nowMillis > reset) {
        const auto seconds = (day + kDayMillis - nowMillis) / 1000;
        return FormatPlaceholders(I18n::Get("QUESTS_RESET_TIME"),
                                  {TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60)});
    }
    // The added 1 counts the minute under way: at 00:10:30 four whole minutes are left and the
    // text says 5; at 00:14:30 it says 1 rather than 0.
    const auto minutes = (reset - nowMillis) / 60000 % 60;
    return FormatPlaceholders(I18n::Get("NEXT_QUEST_AVAILABLE_IN"), {std::to_string(minutes + 1)});
}

std::vector<std::int64_t> ClubQuestsController::ReloadTimes(std::int64_t nowMillis) {
    const auto day = DayStart(nowMillis);
    std::vector<std::int64_t> times;
    // Moments already reached are left out, since Start loads the quests anyway. A page opened at
    // 00:05 gets noon, the next midnight and 00:15; one opened at 13:00 gets just midnight. The
    // order is free, as Update checks the whole list.
    if (nowMillis < day + 12 * kHourMillis) times.push_back(day + 12 * kHourMillis);
    times.push_back(day + kDayMillis);
    if (nowMillis < day + kResetMillis) times.push_back(day + kResetMillis);
    return times;
}

void ClubQuestsController::Start() {
    // Must come first: both loads below call through this optional.
    questsService.emplace(RestClient::Clubs());
    LoadRewards();
    LoadQuests();
    _reloadTimes = ReloadTimes(Now());
    if (redeemAllRewardsButton)
        _subscriptions.Add(redeemAllRewardsButton->onClick().Subscribe([self = RefAs<ClubQuestsController>()](platform::Unit) {
            SoundController::PlayBaseButtonSound();
            // The club is looked up at the click, so the request uses the club the player is in by
            // then.
            const auto club = clubui::OwnClub();
            if (self && club) self->RedeemAllRewards(club->id);
        }));
}

void ClubQuestsController::Update() {
    const auto now = Now();
    SetText(questResetTimeText, CountdownText(now));
    // Collects the moments that have passed and drops them, so none triggers twice. If several
    // passed since the last frame, they lead to one reload.
    const auto due = std::remove_if(_reloadTimes.begin(), _reloadTimes.end(), [now](std::int64_t at) { return at <= now; });
    const bool reload = due != _reloadTimes.end();
    _reloadTimes.erase(due, _reloadTimes.end());
    if (reload) LoadQuests();
}

// Ends the subscriptions to requests and to the redeem-all button along with the page.
void ClubQuestsController::OnDestroy() { _subscriptions.Dispose(); }

// Adds rows without removing earlier ones, unlike LoadQuests. It runs once, from Start; a second
// call would show the rewards twice.
void ClubQuestsController::LoadRewards() {
    const auto club = clubui::OwnClub();
    if (!club) return;
    SetActive(rewardsProgressBar, true);
    auto self = RefAs<ClubQuestsController>();
    _subscriptions.Add(questsService->GetClubRewards(club->id).Subscribe(
        [self](const std::vector<ClubReward>& rewards) {
            if (!self) return;
            for (const auto& reward : rewards) {
                if (!self->clubQuestReward || !self->rewardsContainer) break;
                auto row = self->clubQuestReward.Instantiate(self->rewardsContainer);
                if (!row) continue;
                // Copied for the callbacks, which run long after the reply's list, and the
                // reference into it, have gone.
                const auto id = reward.id;
                auto weak = platform::Ref<ClubQuestReward>(row);
                row->Init(
                    reward,
                    [self, id, weak] {
                        if (self) self->RedeemReward(id, weak);
                    },
                    [self, weak] {
                        if (self) self->RemoveReward(weak);
                    });
                self->_clubQuestRewards.push_back(row);
                // Numbered from 1, because the row is already in the list. The names stay as they
                // are when other rows are removed.
                row->gameObject().SetName("Reward" + std::to_string(self->_clubQuestRewards.size()));
                if (row->bgButton) row->bgButton->gameObject().SetName("RedeemReward" + std::to_string(self->_clubQuestRewards.size()));
            }
            // Once after the loop, so layout, text and sum are worked out for the finished list
            // rather than per row.
            self->AfterRewardsChanged();
            SetActive(self->rewardsProgressBar, false);
        },
        [](std::exception_ptr error) { ShowListFailure(error); }));
}

void ClubQuestsController::LoadQuests() {
    const auto club = clubui::OwnClub();
    if (!club) return;
    SetActive(questsProgressBar, true);
    auto self = RefAs<ClubQuestsController>();
    _subscriptions.Add(questsService->GetQuestsList(club->id).Subscribe(
        [self](const std::vector<std::vector<ClubQuestModel>>& quests) {
            if (!self) return;
            // The old rows go when the reply is here, not when the request starts, so the player
            // keeps seeing them while a reload runs.
            self->RemoveAllQuests();
            for (const auto& parts : QuestsWithParts(quests)) {
                if (!self->clubQuest || !self->questsContainer) break;
                auto row = self->clubQuest.Instantiate(self->questsContainer);
                if (!row) continue;
                // A row that refused its parts already stands in the container and must be
                // destroyed, or it would take up a place in the layout.
                if (!row->Init(parts)) {
                    platform::GameObject::Destroy(row->gameObject().ref());
                    continue;
                }
                self->clubQuests.push_back(row);
                const auto number = std::to_string(self->clubQuests.size());
                row->gameObject().SetName("Quest" + number);
                if (row->playButton) row->playButton->gameObject().SetName("PlayQuest" + number);
                // Possible only after Init, which creates the bars. The second bar of the first
                // quest gets a button named "Quest1Part2".
                for (const auto& bar : row->Bars())
                    if (bar->tooltipButton) bar->tooltipButton->gameObject().SetName("Quest" + number + bar->gameObject().name());
            }
            self->LayOutQuests();
            self->UpdateNoQuestsText();
            SetActive(self->questsProgressBar, false);
        },
        [](std::exception_ptr error) { ShowListFailure(error); }));
}

// The scene rows and the list are emptied together; the "no quests" text and the row numbers go by
// the list, the layout by the container.
void ClubQuestsController::RemoveAllQuests() {
    clubui::ClearRows(questsContainer);
    clubQuests.clear();
}

void ClubQuestsController::LayOutQuests() { clubui::LayOutRows(questsContainer, questRowHeight, {}); }

void ClubQuestsController::LayOutRewards() { clubui::LayOutRows(rewardsContainer, rewardRowHeight, {}); }

void ClubQuestsController::UpdateNoQuestsText() { SetActive(noQuestsText, clubQuests.empty()); }

void ClubQuestsController::UpdateNoRewardsText() { SetActive(noRewardsText, _clubQuestRewards.empty()); }

void ClubQuestsController::UpdateRedeemAllRewardsButtonText() {
    double sum = 0;
    // Reads the prizes stored by Init, so a row must be initialised before it enters the list.
    for (const auto& row : _clubQuestRewards)
        if (row) sum += static_cast<double>(row->Prize());
    SetText(redeemAllRewardsButtonText, I18n::Get("REDEEM_ALL_REWARDS") + " " + EngineeringNotation::Convert(sum, 4));
}

// Has to follow every change of _clubQuestRewards: loading, removing one row and redeeming all end
// here. An empty list shows the "no rewards" text and hides the button.
void ClubQuestsController::AfterRewardsChanged() {
    LayOutRewards();
    UpdateNoRewardsText();
    UpdateRedeemAllRewardsButtonText();
    if (redeemAllRewardsButton) redeemAllRewardsButton->gameObject().SetActive(!_clubQuestRewards.empty());
}

// Reached both from a successful redemption and from a row's expiry.
void ClubQuestsController::RemoveReward(const Ref<ClubQuestReward>& row) {
    // Leaves the list before AfterRewardsChanged runs, so the sum and the empty check no longer
    // count it.
    std::erase(_clubQuestRewards, row);
    if (row) {
        // Taken out at once, so that the rows left close up now.
        auto object = row->gameObject().ref();
        object->SetParent({});
        object->SetActive(false);
        platform::GameObject::Destroy(object);
    }
    AfterRewardsChanged();
}

void ClubQuestsController::RedeemReward(std::int64_t rewardId, const Ref<ClubQuestReward>& row) {
    if (redeemingSingleReward) {
        // The click has already locked this row; it is released so that it can be tried again once
        // the other redemption is done.
        if (row) row->SetIsRedeeming(false);
        return;
    }
    // Set before subscribing, so that it is in place however quickly the reply comes. Success and
    // failure both clear it.
    redeemingSingleReward = true;
    auto self = RefAs<ClubQuestsController>();
    _subscriptions.Add(questsService->RedeemReward(rewardId).Subscribe(
        [self, row](const UserProfile& profile) {
            if (!self) return;
            SoundsExtensions::PlaySound(self->redeemRewardSound);
            if (auto& user = GameData::User()) user->UpdateUserProfile(profile, false);
            // Released before RemoveReward, which destroys the row.
            if (row) row->SetIsRedeeming(false);
            self->redeemingSingleReward = false;
            self->RemoveReward(row);
        },
        [self, row](std::exception_ptr error) {
            // The row stays in the list and becomes clickable again. Other failures than an
            // unreadable reply leave no log entry here.
            if (ExceptionExtensions::IsUnreadableReply(error)) ExceptionExtensions::LogException(error);
            if (row) row->SetIsRedeeming(false);
            if (self) self->redeemingSingleReward = false;
        }));
}

void ClubQuestsController::RedeemAllRewards(std::int64_t clubId) {
    // Refused while a single redemption is running, whose reply still has to remove its own row.
    if (redeemingSingleReward) return;
    SetActive(rewardsProgressBar, true);
    auto self = RefAs<ClubQuestsController>();
    _subscriptions.Add(questsService->RedeemAllRewards(clubId).Subscribe(
        [self](const UserProfile& profile) {
            if (!self) return;
            SoundsExtensions::PlaySound(self->redeemRewardSound);
            if (auto& user = GameData::User()) user->UpdateUserProfile(profile, false);
            // Clears everything in one go, so the layout and sum are refreshed once instead of per
            // RemoveReward.
            clubui::ClearRows(self->rewardsContainer);
            self->_clubQuestRewards.clear();
            self->AfterRewardsChanged();
            SetActive(self->rewardsProgressBar, false);
        },
        [self](std::exception_ptr error) {
            if (ExceptionExtensions::IsUnreadableReply(error)) ExceptionExtensions::LogException(error);
            // The player is told even if the page is gone by now; just the progress bar depends on
            // it.
            ShowInformation(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
            if (self) SetActive(self->rewardsProgressBar, false);
        }));
}

// The countdown and expiry texts are rebuilt in Update and the quest rows reload their own titles,
// which leaves this one text.
void ClubQuestsController::ReloadTranslations() { UpdateRedeemAllRewardsButtonText(); }

}  // namespace game

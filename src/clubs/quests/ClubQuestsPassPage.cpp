/*
 * Runs the compact club quests page, which shows members a countdown and one tile per quest, and
 * others a notice. The countdown drives the loading: OnEnable starts it, its start event requests
 * the list, and the reply rebuilds the tiles. When it completes, a short wait counted in Update
 * leads to the next start and so to the next load. The subscriptions to the timer must therefore
 * exist before the first start. The builder at the end assembles the page and the tile template in
 * code.
 */
#include "clubs/quests/ClubQuestsPassPage.h"

#include <algorithm>

#include "clubs/ClubWidgets.h"
#include "clubs/ClubsScene.h"
#include "clubs/quests/ClubQuestsPage.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "questpass/quests/QuestPassQuestsPage.h"
#include "server/rest/RestClient.h"
#include "slots/engine/navigator/SlotNavigator.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/dialogs/DialogsSpawner.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/questpass/QuestPassUtils.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using clubui::SetActive;
using clubui::SetText;
using platform::GameObject;
using platform::Image;
using platform::Ref;

namespace {

// The LL suffix makes the multiplication 64-bit from its first factor.
constexpr std::int64_t kDayMillis = 24LL * 3600 * 1000;
constexpr std::int64_t kResetMillis = 15 * 60 * 1000;

std::string TwoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

void CloseAllWindows() {
    // Asks first whether the spawner exists, as there may be none to close windows on.
    if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->CloseAllWindows();
}

}  // namespace

// --- one quest ---

void ClubQuestItem::UpdateUi(const std::optional<SlotData>& slot, const ClubQuestModel& part) {
    // An empty slot means the machine is not found here: the tile shows the unknown picture, and
    // ClubQuestTitle supplies the update text.
    if (questImage) questImage->SetSprite(slot ? slot->icon : unknownSlotSprite);
    SetText(title, ClubQuestTitle(part, slot));
    SetText(coinsRewardText, EngineeringNotation::Convert(static_cast<double>(part.coinsReward), 4));
    UpdateQuestProgress(part);
}

void ClubQuestItem::UpdateQuestProgress(const ClubQuestModel& part) {
    const float progress = QuestPartProgress(part);
    const bool reached = progress >= 1;
    // Reached goals show the word alone; otherwise points and goal are shortened separately and
    // joined by a slash.
    SetText(progressText, reached ? I18n::Get("COMPLETED")
                                  : EngineeringNotation::Convert(part.points, 4) + " / " +
                                        EngineeringNotation::Convert(static_cast<double>(part.pointsNeeded), 4));
    if (!progressBar) return;
    // Remembers the normal sprite on the first call, before the completed one can replace it.
    // Without this, a tile updated from reached back to unreached could not get its normal bar
    // back.
    if (!_barSprite) _barSprite = progressBar->sprite();
    // Progress can exceed 1 when points pass the goal, so the fill is capped.
    progressBar->SetFillAmount(std::min(progress, 1.0f));
    progressBar->SetSprite(reached ? completedProgressBarSprite : *_barSprite);
}

platform::Observable<platform::Unit> ClubQuestItem::OnButtonClick() const {
    // Never emits nothing and does not complete, so callers can subscribe without checking for a
    // button.
    return button ? button->onClick() : platform::Observable<platform::Unit>::Never();
}

// --- the page ---

void ClubQuestsPage::OnEnable() {
    const bool member = clubui::OwnClub().has_value();
    SetActive(clubMemberInfoText, !member);
    // Switched on before StartCounter, because the timer component sits on this very object.
    SetActive(timerContainer, member);
    if (!member) return;
    // Before StartCounter: the start event is what loads the quests, and a start without the
    // subscription would load nothing.
    SetupTimer();
    StartCounter();
}

void ClubQuestsPage::OnDisable() { SetActive(timerContainer, false); }

void ClubQuestsPage::OnDestroy() { _subscriptions.Dispose(); }

void ClubQuestsPage::SetupTimer() {
    // One set for the page's life: each start of the countdown loads the quests once, however often
    // the page was enabled.
    if (_timerSetUp || !timer) return;
    _timerSetUp = true;
    auto self = RefAs<ClubQuestsPage>();
    _subscriptions.Add(timer->OnTick().Subscribe([self](std::chrono::milliseconds left) {
        if (self) SetText(self->timeLeftText, GetFormattedTimerText(left));
    }));
    // The countdown is not restarted here. Setting _refreshLeft hands over to Update, which
    // restarts it after the wait, with the "refreshing" text shown meanwhile.
    _subscriptions.Add(timer->OnCountDownComplete().Subscribe([self](platform::Unit) {
        if (!self) return;
        SetText(self->timeLeftText, "");
        SetText(self->timePrefix, I18n::Get("REFRESHING"));
        self->_refreshLeft = kRefreshingSeconds;
    }));
    _subscriptions.Add(timer->OnCountDownStarted().Subscribe([self](platform::Unit) {
        if (self) self->GetQuestsList();
    }));
}

void ClubQuestsPage::Update() {
    // An empty _refreshLeft means no wait is running, which is the usual state. The wait uses
    // unscaled time, so slowing or pausing the game's time scale does not stretch it.
    if (!_refreshLeft) return;
    *_refreshLeft -= platform::Time::unscaledDeltaTime();
    if (*_refreshLeft > 0) return;
    _refreshLeft.reset();
    StartCounter();
}

void ClubQuestsPage::StartCounter() {
    if (!timer) return;
    // Drops a wait still running, for instance when the page is enabled again during it; otherwise
    // Update would start the countdown, and with it a load, a second time.
    _refreshLeft.reset();
    const auto now = AbsoluteTime::GetUTCTimeMillis();
    const auto day = now - now % kDayMillis;
    // Between midnight and 00:15 UTC the countdown aims at 00:15 today, after that at the next
    // midnight. Opened at 00:05 it runs 10 minutes under "NEW_QUESTS_IN"; at 09:00 it runs 15
    // hours under "RESET_IN".
    const bool afterReset = now > day + kResetMillis;
    SetText(timePrefix, I18n::Get(afterReset ? "RESET_IN" : "NEW_QUESTS_IN"));
    const auto end = afterReset ? day + kDayMillis : day + kResetMillis;
    timer->StartCountdown(MarkedDateTime::FromFieldsUnixMillis(end, DateTimeKind::Utc), 1);
}

std::string ClubQuestsPage::GetFormattedTimerText(std::chrono::milliseconds duration) {
    // Leading units that are zero are dropped and the first shown hour has no padding: 3,725,000
    // ms give "1h 02m 05s", 125,000 ms give "02m 05s" and 9,000 ms give "9s".
    const auto seconds = duration.count() / 1000;
    const auto hours = seconds / 3600 % 24;
    const auto minutes = seconds / 60 % 60;
    if (hours > 0) return std::to_string(hours) + "h " + TwoDigits(minutes) + "m " + TwoDigits(seconds % 60) + "s";
    if (minutes > 0) return TwoDigits(minutes) + "m " + TwoDigits(seconds % 60) + "s";
    return std::to_string(seconds % 60) + "s";
}

void ClubQuestsPage::GetQuestsList() {
    const auto club = clubui::OwnClub();
    if (!club) return;
    SetActive(progressBar, true);
    auto self = RefAs<ClubQuestsPage>();
    // The tiles of the previous load stay in place until SpawnQuests replaces them, and they also
    // stay if the request fails.
    _subscriptions.Add(RestClient::Clubs().GetClubQuests(club->id).Subscribe(
        [self](const std::vector<std::vector<ClubQuestModel>>& quests) {
            if (!self) return;
            SetActive(self->progressBar, false);
            self->SpawnQuests(quests);
        },
        [self](std::exception_ptr error) {
            ExceptionExtensions::LogException(error);
            // The bar needs the page, the log entry and the dialog do not, so a failure is
            // reported even after the page is gone.
            if (self) SetActive(self->progressBar, false);
            DialogsSpawner::ShowCriticalError(I18n::Get("CONNECTION_ERROR_MSG"));
        }));
}

std::optional<ClubQuestModel> ClubQuestsPage::SelectCurrentQuestPart(const std::vector<ClubQuestModel>& parts) {
    return CurrentQuestPart(parts, AbsoluteTime::GetUTCTimeMillis());
}

void ClubQuestsPage::SpawnQuests(const std::vector<std::vector<ClubQuestModel>>& quests) {
    clubui::ClearRows(clubQuestsContainer);
    _items.clear();
    for (const auto& parts : QuestsWithParts(quests)) {
        if (!clubQuestItemTemplate || !clubQuestsContainer) return;
        // Holds a value for certain, because QuestsWithParts has dropped the quests without parts;
        // the dereferences below rely on that.
        const auto part = SelectCurrentQuestPart(parts);
        const auto slot = QuestPassUtils::FindSlot(part->slotId);
        auto item = clubQuestItemTemplate.Instantiate(clubQuestsContainer);
        if (!item) continue;
        _items.push_back(item);
        item->gameObject().SetName("ClubQuestItem" + std::to_string(_items.size()));
        // Starts one and a half widths left of the centre, so four tiles are centred: with a width
        // of 400 they stand at -600, -200, 200 and 600. The item is already in _items, hence the
        // minus 1.
        if (auto rect = item->gameObject().GetComponent<platform::RectTransform>())
            rect->SetAnchoredPosition({-itemWidth * 1.5f + itemWidth * static_cast<float>(_items.size() - 1), 0});
        item->UpdateUi(slot, *part);
        // Fixed when the tile is built; the click handler uses this value until the next load
        // creates new tiles.
        const bool reached = QuestPartProgress(*part) >= 1;
        item->OnButtonClick()
            .Subscribe([slot, reached](platform::Unit) {
                // Without a slot the click opens the store page and leaves the windows open. In
                // the other two cases it goes to the machine or, for a reached part, to the clubs
                // scene, and closes them.
                if (!slot) {
                    OpenGameStorePage();
                    return;
                }
                if (!reached)
                    TryToSelectSlot(*slot);
                else
                    MoveToClubsScene();
                CloseAllWindows();
            })
            .AddTo(*item);
    }
}

void ClubQuestsPage::TryToSelectSlot(const SlotData& slot) {
    // The player is already at this machine, so nothing is loaded; the click handler still closes
    // the windows on top of it.
    if (platform::Engine::Current().scenes().ActiveSceneName() == slot.scene) return;
    if (slot.SlotInfo && slot.SlotInfo->SlotRequirementsMet()) {
        SlotNavigator::NavigateToSlot(slot);
        return;
    }
    // Also reached when the slot has no SlotInfo.
    DialogBuilder(I18n::Get("INFORMATION"), I18n::Get("SLOT_UNLOCK_REQUIREMENTS_NOT_MET")).Simple([] {}, "").Show();
}

void ClubQuestsPage::MoveToClubsScene() {
    if (platform::Engine::Current().scenes().ActiveSceneName() == kClubsSceneName) return;
    // The scene change is passed as a callback to the loading screen, and closes whatever windows
    // are open when it runs.
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN, [] {
        CloseAllWindows();
        NavigationManager::LoadSceneOrFail(kClubsSceneName);
    });
}

Ref<ClubQuestsPage> BuildClubQuestsPassPage(const Ref<GameObject>& parent) {
    auto root = GameObject::Create("ClubQuestsPage", parent);
    ui::Stretch(root);
    auto page = root->AddComponent<ClubQuestsPage>();
    auto info = GameObject::Create("ClubMemberInfo", root);
    ui::Centred(info, {1200, 100});
    ui::Label("Text", info, {1200, 100}, {}, ui::Key("CLUB_QUESTS_NO_CLUB"));
    // Hidden at first; OnEnable decides between this notice and the timer box.
    info->SetActive(false);
    page->clubMemberInfoText = info;
    auto timerBox = GameObject::Create("ClubQuestsTimer", root);
    ui::Centred(timerBox, {800, 60}, {0, 240});
    page->container = timerBox;
    page->timePrefix = ui::Label("TimePrefix", timerBox, {420, 60}, {-200, 0});
    page->timeLeftText = ui::Label("TimeLeft", timerBox, {300, 60}, {170, 0});
    // Placed on the box that OnEnable and OnDisable switch, so hiding the countdown deactivates
    // its timer too.
    page->timer = timerBox->AddComponent<CountdownTimer>();
    timerBox->SetActive(false);
    page->timerContainer = timerBox;
    auto list = GameObject::Create("ClubQuestsList", root);
    ui::Centred(list, {1700, 420}, {0, -40});
    page->clubQuestsContainer = list;
    page->progressBar = clubui::Busy("ClubQuestsLoading", root, {0, -40});
    // Describes how to build one tile; SpawnQuests runs it through Instantiate for each quest it
    // shows.
    page->clubQuestItemTemplate = platform::Template<ClubQuestItem>::Of<ClubQuestItem>([](const Ref<GameObject>& itemParent) {
        auto o = GameObject::Create("ClubQuestItem", itemParent);
        // Kept inactive while it is put together and activated at the end, so the components do
        // not start with fields still unset.
        o->SetActive(false);
        ui::Centred(o, {400, 400});
        o->AddComponent<Image>();
        auto item = o->AddComponent<ClubQuestItem>();
        item->button = o->AddComponent<platform::Button>();
        auto picture = GameObject::Create("QuestImage", o);
        ui::Centred(picture, {160, 160}, {0, 100});
        item->questImage = picture->AddComponent<Image>();
        // The picture, like the bar below, lets clicks through to the tile's own button.
        item->questImage->SetRaycastTarget(false);
        item->unknownSlotSprite = "Clubs/unknown_slot";
        item->title = ui::Label("Title", o, {380, 90}, {0, -30});
        auto bar = GameObject::Create("Progress", o);
        ui::Centred(bar, {340, 40}, {0, -110});
        item->progressBar = bar->AddComponent<Image>();
        // The fill amount set by UpdateQuestProgress takes effect on a filled image.
        item->progressBar->SetType(platform::ImageType::Filled);
        // This is the sprite UpdateQuestProgress remembers as the normal one, so it has to be set
        // before the first update.
        item->progressBar->SetSprite("QuestPass/quest_progress");
        item->progressBar->SetRaycastTarget(false);
        item->completedProgressBarSprite = "QuestPass/quest_progress_completed";
        item->progressText = ui::Label("ProgressText", bar, {340, 40}, {});
        item->coinsRewardText = ui::Label("CoinsReward", o, {300, 50}, {0, -165});
        o->SetActive(true);
        return item;
    });
    return page;
}

}  // namespace game

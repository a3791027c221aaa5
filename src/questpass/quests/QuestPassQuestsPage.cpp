/*
 * Shows the quests of one period as a row of tiles and turns a tap on a tile into a purchase
 * offer, a collection or a trip to the place where the quest is played. States arrive through
 * QuestPassStateFeed; the controller filters and sorts the quests for the selector's current
 * period and binds them to reused tiles, each of which returns a stream of its taps. A period
 * change redraws from the latest state without a request. Collections go to the data source, and
 * the page changes when a new state is published. The builder at the end wires tabs, badges, list,
 * club area and reset button together.
 */
#include "questpass/quests/QuestPassQuestsPage.h"

#include <algorithm>
#include <exception>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/ui/UIUtils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/AppState.h"
#include "platform/services/Browser.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/tween/UiTweens.h"
#include "questpass/window/QuestPassControls.h"
#include "questpass/window/QuestPassWindow.h"
#include "startup/common/StartupSettings.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/questpass/QuestPassUtils.h"
#include "ui/windows/WindowsSpawner.h"
#include "ui/standins/NeighbourServices.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;

namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Judged by the latest published state, not by the quest alone. While there is no state, nothing
// counts as locked.
bool LockedForPlayer(const QuestPassQuest& quest) {
    const auto* state = QuestPassStateFeed::Latest();
    return state && quest.premium && !state->user.isPremium;
}

// Components of the same type are not added up: coins of 500 followed by coins of 200 give 500. A
// reward without the type gives 0, which the tile shows as it is.
std::int64_t FirstOfType(const Reward& reward, RewardType type) {
    for (const auto& component : reward.components)
        if (component.type == type) return component.value;
    return 0;
}

void NavigateToRandomSlot() {
    std::vector<SlotData> open;
    for (auto& slot : NeighbourServices::AllSlotsData())
        if (slot.SlotInfo && slot.SlotInfo->SlotRequirementsMet()) open.push_back(slot);
    // The empty list has to be ruled out before the draw, because the drawn number indexes the
    // list directly. With three open slots, Range(0, 3) has to give 0, 1 or 2.
    if (open.empty() || !NavigationManager::instanceExists()) return;
    const auto index = Engine::Current().Service<Random>().Range(0, static_cast<int>(open.size()));
    NavigationManager::instance()->NavigateToSlot(open[static_cast<std::size_t>(index)]);
}

// The meaning of conditionValue depends on the quest type: it names the slot for SLOT_SPIN and the
// box for OPEN_LOOT_BOX. Each case returns, so the warning at the end is reached only by a type
// without a case. Where a case needs the navigation manager and there is none, the tap does
// nothing.
void GoToQuestPlace(const QuestPassQuest& quest) {
    auto* navigation = NavigationManager::instanceExists() ? NavigationManager::instance() : nullptr;
    switch (quest.questName) {
        case QuestType::ANY_SLOT_SPIN:
        case QuestType::SPIN_ON_SPIN_BOX: NavigateToRandomSlot(); return;
        case QuestType::SLOT_SPIN: {
            const auto slot = QuestPassUtils::FindSlot(quest.conditionValue);
            // A slot that this client can't find is answered with the offer to update the app.
            if (!slot) {
                ShowQuestUpdateDialog();
                return;
            }
            if (navigation) navigation->NavigateToSlot(*slot);
            return;
        }
        case QuestType::PLAY_ON_LUMORA_BET:
            if (navigation) navigation->OpenBetsScene();
            return;
        case QuestType::PLAY_ON_MINI_ROULETTE:
            if (navigation) navigation->OpenMiniRouletteScene();
            return;
        case QuestType::OPEN_STICKERS_PACK:
            if (navigation) navigation->OpenStickersScene();
            return;
        case QuestType::WHEEL_SPIN_BRONZE:
        case QuestType::WHEEL_SPIN_SILVER:
        case QuestType::WHEEL_SPIN_GOLD:
            if (navigation) navigation->OpenWheelOfFortuneScene();
            return;
        case QuestType::MINI_BOX_SPIN:
            // The mini box's id comes from the game data, not from the quest, and may be absent;
            // it is checked before it is dereferenced.
            if (!GameData::MiniBoxId()) {
                Log::Error("MiniBoxId can't be null!");
                return;
            }
            WindowsSpawner::OpenLootBox(*GameData::MiniBoxId());
            return;
        case QuestType::OPEN_LOOT_BOX: WindowsSpawner::OpenLootBox(quest.conditionValue); return;
        case QuestType::PLAY_ON_TREASURE_MAP: WindowsSpawner::OpenTreasureHunt(); return;
    }
    Log::Warning("Quest type not implemented! " + std::to_string(static_cast<int>(quest.questName)));
}

}  // namespace

// Any platform other than the iPhone player opens the Google Play page.
void OpenGameStorePage() {
    auto& engine = Engine::Current();
    engine.Service<Browser>().OpenURL(engine.Service<AppState>().platform() == RuntimePlatform::IPhonePlayer
                                          ? StartupSettings::AppStorePageUrl
                                          : StartupSettings::GooglePlayPageUrl);
}

void ShowQuestUpdateDialog() {
    // The skip callback must exist before Show returns the window it closes, so both share a
    // holder that is filled afterwards. Closing on any button is switched off: the update button
    // opens the store page and leaves the dialog up, and only the skip callback closes it here.
    auto dialog = std::make_shared<Ref<DialogWindow>>();
    *dialog = DialogBuilder(I18n::Get("UPDATE_AVAILABLE"), I18n::Get("APPLICATION_UPDATE_TEXT"), false)
                  .Alert(
                      [] { OpenGameStorePage(); },
                      [dialog] {
                          if (*dialog) (*dialog)->CloseWindow();
                      },
                      I18n::Get("UPDATE"), I18n::Get("SKIP"))
                  .CloseWindowOnAnyButtonClick(false)
                  .Show();
}

// --- quest tile ---

void QuestPassQuestView::Awake() {
    // The button is subscribed once for the tile's whole life and passes clicks to whichever
    // signal Bind made last. Subscribing in Bind instead would add another handler each time the
    // tile is reused.
    if (button)
        button->onClick()
            .Subscribe([self = RefAs<QuestPassQuestView>()](Unit) {
                // The signal is null until the first Bind, so an earlier click is ignored.
                if (self && self->_taps) self->_taps->OnNext({});
            })
            .AddTo(*this);
}

// The highlight's pulse loops without end, so it has to be stopped here or it would outlive the
// image it fades.
void QuestPassQuestView::OnDestroy() {
    if (_highlight) _highlight.Kill();
}

// Tiles are reused, so each visual property must be set for both outcomes; one set only when true
// would carry over from the previous quest. The returned stream belongs to this binding alone:
// after the next Bind, clicks go to a new signal and this one stays silent.
Observable<Unit> QuestPassQuestView::Bind(const QuestPassQuest& quest) {
    _boundQuest = quest;
    const bool collected = quest.isCollected;
    const bool completed = quest.IsCompleted();
    if (button) button->SetInteractable(!collected);
    // The original sprites are kept at the first binding, before the lines below replace them with
    // the gold background or the completed bar. Later bindings need them to turn the tile back.
    if (backgroundImage && !_background) _background = backgroundImage->sprite();
    if (progressBar && !_barSprite) _barSprite = progressBar->sprite();
    if (backgroundImage) {
        auto colour = backgroundImage->color();
        colour.a = collected ? 0.75f : 1.0f;
        backgroundImage->SetColor(colour);
    }
    if (checkMark) checkMark->SetActive(collected);
    if (iconView) {
        // A failure while choosing the icon is logged and the rest of the tile is still drawn. The
        // description below is treated the same way.
        try {
            iconView->UpdateIcon(quest);
        } catch (...) {
            ExceptionExtensions::LogException(std::current_exception());
        }
    }
    if (progressBar) {
        progressBar->SetSprite(completed ? progressBarCompletedSprite : _barSprite.value_or(Sprite()));
        progressBar->SetColor(collected ? kGrey : Color::white());
        progressBar->SetFillAmount(QuestPassProgress(quest.points, quest.requiredPoints));
    }
    if (progressBarGrayEffect) progressBarGrayEffect->effectFactor = collected ? 1.0f : 0.0f;
    if (progressText) {
        // With 3 of 10 points the text is "3/10". A completed quest shows the translated "COLLECT"
        // until it is collected, then "COMPLETED".
        if (!completed)
            progressText->SetText(std::to_string(quest.points) + "/" + std::to_string(quest.requiredPoints));
        else
            progressText->SetText(I18n::Get(collected ? "COMPLETED" : "COLLECT"));
    }
    if (descriptionText) {
        std::string description;
        try {
            description = QuestPassUtils::GetQuestDescription(quest.questName, quest.requiredPoints, quest.conditionValue);
        } catch (...) {
            ExceptionExtensions::LogException(std::current_exception());
        }
        // Stands outside the try block, so the notice about the unavailable slot appears even when
        // the description could not be made and is still empty.
        if (quest.questName == QuestType::SLOT_SPIN && !QuestPassUtils::FindSlot(quest.conditionValue))
            description += " " + I18n::Get("SLOT_UNAVAILABLE_IN_QUEST_MESSAGE");
        descriptionText->SetText(description);
    }
    if (rpRewardText) rpRewardText->SetText(std::to_string(FirstOfType(quest.rewardResponse, RewardType::QUEST_PASS_RP)));
    if (coinsRewardText)
        coinsRewardText->SetText(ToEngineeringNotation(FirstOfType(quest.rewardResponse, RewardType::COINS), 4));

    // The previous quest's tween is stopped before the alpha is read or set; otherwise two tweens
    // could drive the same image.
    if (_highlight) _highlight.Kill();
    _pulsing = false;
    if (highlightImage) {
        auto& highlight = *highlightImage;
        // A collectable quest starts at alpha 0 and swings to availableForCollectionAlpha and back
        // for as long as it stays bound. Any other quest fades out what is left of an earlier
        // pulse in half that time; with alpha already 0 no tween is started.
        if (quest.CanBeCollected()) {
            auto colour = highlight.color();
            colour.a = 0;
            highlight.SetColor(colour);
            _pulsing = true;
            _highlight = FadeTo(highlight, availableForCollectionAlpha, availableForCollectionTime)
                             .SetEase(availableForCollectionEase)
                             .SetLoops(-1, LoopType::Yoyo)
                             .SetTarget(*this);
        } else if (highlight.color().a > 0) {
            _highlight = FadeTo(highlight, 0, availableForCollectionTime / 2.0).SetTarget(*this);
        }
    }

    const bool locked = LockedForPlayer(quest);
    if (lockChain) lockChain->SetActive(locked);
    // Gold marks a premium quest whether or not the player may use it; the chain and the grey
    // below depend on the lock. White is set explicitly to undo the grey once the player has the
    // premium pass.
    if (backgroundImage) backgroundImage->SetSprite(quest.premium ? goldBackground : _background.value_or(Sprite()));
    for (const auto& text : textsToDarken)
        if (text) text->SetColor(locked ? kGrey : Color::white());
    for (const auto& image : imagesToDarken)
        if (image) image->SetColor(locked ? kGrey : Color::white());

    // A fresh signal for each binding cuts off subscribers of the previous quest, so a tap can't
    // be reported for a quest the tile no longer shows.
    _taps = std::make_shared<Signal>();
    return _taps->AsObservable();
}

// --- period tabs ---

void QuestPassQuestPeriodSelector::Start() {
    // _sprites runs parallel to buttons: an entry without a button or image still adds an empty
    // sprite, so that index i means the same tab in both lists.
    for (const auto& entry : buttons) {
        auto image = entry.button ? entry.button->gameObject().GetComponent<Image>() : Ref<Image>{};
        _sprites.push_back(image ? image->sprite() : Sprite());
        if (entry.button)
            entry.button->onClick()
                .Subscribe([self = RefAs<QuestPassQuestPeriodSelector>(), period = entry.period](Unit) {
                    if (self) self->ChangeSelection(period);
                })
                .AddTo(*this);
    }
    if (clubButton) {
        if (auto image = clubButton->gameObject().GetComponent<Image>()) _clubSprite = image->sprite();
        clubButton->onClick()
            .Subscribe([self = RefAs<QuestPassQuestPeriodSelector>()](Unit) {
                if (self) self->SelectClub();
            })
            .AddTo(*this);
    }
    // From here on ShowSelected may run, as the normal sprites are recorded. A period chosen
    // before Start only sets SelectedTimePeriod, and the loop below then marks its tab; marking it
    // earlier would have recorded the selected sprite as the normal one.
    _spritesKept = true;
    for (const auto& entry : buttons)
        if (entry.period == SelectedTimePeriod.Value()) ShowSelected(entry.button);
    UpdateObjectsActive(false);
    QuestPassStateFeed::FollowQuestsReset(*this, [this] { ScrollToStart(); });
}

// Repaints all tabs and the club button together, so that choosing one clears the other. Anything
// that is not the given button gets its recorded sprite back.
void QuestPassQuestPeriodSelector::ShowSelected(const Ref<Button>& selected) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto& entry = buttons[i];
        auto image = entry.button ? entry.button->gameObject().GetComponent<Image>() : Ref<Image>{};
        if (image)
            image->SetSprite(entry.button == selected ? selectedButtonStateSprite
                                                      : (i < _sprites.size() ? _sprites[i] : Sprite()));
    }
    if (clubButton)
        if (auto image = clubButton->gameObject().GetComponent<Image>())
            image->SetSprite(clubButton == selected ? selectedButtonStateSprite : _clubSprite);
}

void QuestPassQuestPeriodSelector::ChangeSelection(QuestTimePeriod period) {
    Ref<Button> selected;
    for (const auto& entry : buttons)
        if (entry.period == period) selected = entry.button;
    if (_spritesKept) ShowSelected(selected);
    SelectedTimePeriod.SetValue(period);
    // The lists are switched here and not by a subscriber of the period: SelectClub leaves the
    // period as it was, so going from the club back to the same tab may report no change.
    UpdateObjectsActive(false);
    ScrollToStart();
}

// The club is not a period. SelectedTimePeriod keeps its value, and the regular list behind goes
// on following that period.
void QuestPassQuestPeriodSelector::SelectClub() {
    if (_spritesKept) ShowSelected(clubButton);
    UpdateObjectsActive(true);
}

// The two lists are opposites: exactly one group is active for either value of the flag.
void QuestPassQuestPeriodSelector::UpdateObjectsActive(bool clubSelected) {
    for (const auto& object : objectsEnabledInClubQuestsSelection)
        if (object) object->SetActive(clubSelected);
    for (const auto& object : objectsEnabledInRegularQuestsSelection)
        if (object) object->SetActive(!clubSelected);
}

void QuestPassQuestPeriodSelector::ScrollToStart() {
    // Position 0 is the left end, where the first tile stands.
    if (scrollView) scrollView->SetHorizontalNormalizedPosition(0);
}

// --- the page ---

std::vector<QuestPassQuest> QuestPassQuestsController::QuestsOf(const QuestPassState& state, QuestTimePeriod period) {
    std::vector<QuestPassQuest> quests;
    for (const auto& quest : state.quests)
        if (quest.questPeriodType == period) quests.push_back(quest);
    // Works on copies, so the published state keeps its order. Uncollected quests come first, then
    // premium ones, then collectable ones, then the lower id. For example, 1 (collected), 2
    // (regular, collectable), 3 (premium, unfinished) and 4 (regular, unfinished) are shown as 3,
    // 2, 4, 1.
    std::stable_sort(quests.begin(), quests.end(), [](const QuestPassQuest& a, const QuestPassQuest& b) {
        if (a.isCollected != b.isCollected) return !a.isCollected;
        if (a.premium != b.premium) return a.premium;
        if (a.CanBeCollected() != b.CanBeCollected()) return a.CanBeCollected();
        return a.id < b.id;
    });
    return quests;
}

void QuestPassQuestsController::OnQuestTapped(const QuestPassQuest& quest) {
    // The lock is tested before completion, so a finished premium quest leads a player without the
    // pass to the purchase window and not to a collection.
    if (LockedForPlayer(quest)) {
        QuestPassWindows::OpenPurchaseWindow();
        return;
    }
    if (quest.CanBeCollected()) {
        auto* source = QuestPassStateFeed::Source();
        if (!source) return;
        const auto id = quest.id;
        // Only a daily quest, and only while doubling is available, goes through the rewards
        // window, where the player chooses. All others are collected at once, without doubling or
        // coupon.
        if (quest.questPeriodType != QuestTimePeriod::DAILY || !QuestPassDataSource::DailyRewardDoublingAvailable()) {
            source->CollectQuestReward(id, false, false);
            return;
        }
        if (auto window = QuestPassWindow::Find())
            window->ShowRewardsWindowInDeferredMode(quest.rewardResponse, [id](RewardsWindow::DeferredModeCallback choice) {
                // The player's choice comes later, so the data source is looked up again instead
                // of keeping the earlier pointer. For the same reason the callback captures only
                // the quest's id.
                if (auto* live = QuestPassStateFeed::Source())
                    live->CollectQuestReward(id, choice.DoubleRewardForAd, choice.UseAdCoupon);
            });
        return;
    }
    GoToQuestPlace(quest);
}

// Two triggers lead to Redraw: a new state from the feed and a new period from the selector. A
// period chosen before any state draws nothing, but the reset button still learns of it.
void QuestPassQuestsController::Start() {
    QuestPassStateFeed::Follow(*this, [this](const QuestPassState& state) { Redraw(state); });
    if (questPeriodSelector)
        questPeriodSelector->SelectedTimePeriod.Changes()
            .Subscribe([this](QuestTimePeriod period) {
                if (const auto* state = QuestPassStateFeed::Latest()) Redraw(*state);
                if (questResetButton) questResetButton->ChangeTimePeriod(period);
            })
            .AddTo(*this);
}

void QuestPassQuestsController::OnEnable() {
    // The reset button is built beside the page, not inside it, so hiding the page would not hide
    // the button; OnEnable and OnDisable pass the change on. The null check matters while the page
    // is being built, when the button is assigned last.
    if (questResetButton) questResetButton->gameObject().SetActive(true);
}

void QuestPassQuestsController::OnDisable() {
    if (questResetButton) questResetButton->gameObject().SetActive(false);
}

void QuestPassQuestsController::Redraw(const QuestPassState& state) {
    const auto period = questPeriodSelector ? questPeriodSelector->SelectedTimePeriod.Value() : QuestTimePeriod::DAILY;
    const auto quests = QuestsOf(state, period);
    // Drops the subscriptions of the previous drawing before the tiles are bound again; without
    // this the collection would grow with each redraw.
    _taps.Clear();
    UIUtils::UpdateListWithReusedItems(&quests, questView, _questViews, contentParent,
                                       [this](QuestPassQuestView& view, const QuestPassQuest& quest, int index) {
                                           // The tiles run left to right.
                                           if (auto rect = view.gameObject().GetComponent<RectTransform>())
                                               rect->SetAnchoredPosition({-650.0f + 400.0f * static_cast<float>(index), 0});
                                           // The tap handler holds its own copy of the quest,
                                           // because the local list is gone once Redraw returns. A
                                           // tap is therefore judged by the quest as it was drawn.
                                           _taps.Add(view.Bind(quest).Subscribe([quest](Unit) { OnQuestTapped(quest); }));
                                       });
}

// --- period badge ---

std::int64_t QuestPassQuestsActivityIndicator::CountFor(const QuestPassState& state, Type type) {
    std::int64_t count = 0;
    for (const auto& quest : state.quests) {
        // The periods are compared by number, so the values of Type other than ALL must stay equal
        // to those of QuestTimePeriod.
        if (type != Type::ALL && static_cast<int>(quest.questPeriodType) != static_cast<int>(type)) continue;
        // Premium quests count only for a premium player: with one regular and one premium quest
        // ready, the badge shows 1 without the pass and 2 with it.
        if (quest.CanBeCollected() && (!quest.premium || state.user.isPremium)) ++count;
    }
    return count;
}

void QuestPassQuestsActivityIndicator::Start() {
    // Hidden at first, so no badge appears before the first state gives a count.
    if (indicator) indicator->SetActive(false);
    QuestPassStateFeed::Follow(*this, [this](const QuestPassState& state) {
        const auto count = CountFor(state, type);
        if (indicator) indicator->SetActive(count > 0);
        if (indicatorText) indicatorText->SetText(std::to_string(count));
    });
}

// --- layout ---

namespace {

Template<QuestPassQuestView> QuestViewTemplate() {
    return Template<QuestPassQuestView>::Of<QuestPassQuestView>([](const Ref<GameObject>& parent) {
        auto root = GameObject::Create("QuestPassQuest", parent);
        // The tile is inactive while it is put together and activated last, so that Awake finds
        // the button it subscribes to.
        root->SetActive(false);
        ui::Centred(root, {380, 520});
        auto view = root->AddComponent<QuestPassQuestView>();
        view->backgroundImage = root->AddComponent<Image>();
        view->backgroundImage->SetSprite("QuestPass/quest_background");
        view->goldBackground = "QuestPass/quest_background_gold";
        view->button = root->AddComponent<Button>();
        auto icon = GameObject::Create("Icon", root);
        ui::Centred(icon, {160, 160}, {0, 150});
        view->iconView = icon->AddComponent<QuestPassQuestIconView>();
        view->iconView->icon = icon->AddComponent<Image>();
        view->descriptionText = ui::Label("Description", root, {340, 110}, {0, 10});
        auto bar = GameObject::Create("Progress", root);
        ui::Centred(bar, {320, 40}, {0, -90});
        view->progressBar = bar->AddComponent<Image>();
        view->progressBar->SetType(ImageType::Filled);
        view->progressBar->SetSprite("QuestPass/quest_progress");
        view->progressBarCompletedSprite = "QuestPass/quest_progress_completed";
        view->progressBarGrayEffect = bar->AddComponent<UiColorEffect>();
        view->progressBarGrayEffect->mode = UiColorEffect::Mode::Grayscale;
        view->progressText = ui::Label("ProgressText", bar, {320, 40}, {});
        view->rpRewardText = ui::Label("RpReward", root, {150, 50}, {-90, -170});
        view->coinsRewardText = ui::Label("CoinsReward", root, {150, 50}, {90, -170});
        auto highlight = GameObject::Create("Highlight", root);
        ui::Centred(highlight, {390, 530});
        view->highlightImage = highlight->AddComponent<Image>();
        // A clear highlight has alpha 0, so a new tile with nothing to collect starts no fade in
        // Bind.
        view->highlightImage->SetColor(Color::clear());
        view->highlightImage->SetRaycastTarget(false);
        auto check = GameObject::Create("CheckMark", root);
        ui::Centred(check, {70, 70}, {150, 220});
        check->AddComponent<Image>()->SetSprite("QuestPass/check");
        view->checkMark = check;
        auto chain = GameObject::Create("LockChain", root);
        ui::Centred(chain, {380, 520});
        chain->AddComponent<Image>()->SetSprite("QuestPass/lock_chain");
        view->lockChain = chain;
        // Bind greys exactly the members of these two lists for a locked quest. A text or image
        // added to the tile stays bright unless it is listed here.
        view->textsToDarken = {view->descriptionText, view->rpRewardText, view->coinsRewardText};
        view->imagesToDarken = {view->iconView->icon};
        root->SetActive(true);
        return view;
    });
}

}  // namespace

// Returns a reference to one shared builder, which callers may assign. It is read once, while the
// page is built, so it has to be set before BuildQuestPassQuestsPage runs; with none set, the club
// area gets a plain label.
std::function<void(const Ref<GameObject>&)>& ClubQuestsPageBuilder() {
    static std::function<void(const Ref<GameObject>&)> builder;
    return builder;
}

Ref<QuestPassQuestsController> BuildQuestPassQuestsPage(const Ref<GameObject>& parent) {
    auto page = GameObject::Create("QuestsPage", parent);
    ui::Stretch(page);
    auto selectorObject = GameObject::Create("PeriodTabs", page);
    ui::Centred(selectorObject, {1700, 90}, {0, 300});
    auto selector = selectorObject->AddComponent<QuestPassQuestPeriodSelector>();
    selector->selectedButtonStateSprite = "QuestPass/tab_selected";
    // Each row pairs a period with the badge type that counts it, and the two must agree or a tab
    // would show another period's count. Tabs 260 wide at steps of 300 leave gaps of 40; the club
    // button continues the row at 300.
    const struct {
        QuestTimePeriod period;
        QuestPassQuestsActivityIndicator::Type badge;
        const char* name;
        const char* key;
        float x;
    } tabs[] = {
        {QuestTimePeriod::DAILY, QuestPassQuestsActivityIndicator::Type::DAILY, "DailyTab", "DAILY_2", -600},
        {QuestTimePeriod::WEEKLY, QuestPassQuestsActivityIndicator::Type::WEEKLY, "WeeklyTab", "WEEKLY_2", -300},
        {QuestTimePeriod::MONTHLY, QuestPassQuestsActivityIndicator::Type::MONTHLY, "MonthlyTab", "MONTHLY", 0},
    };
    for (const auto& tab : tabs) {
        auto button = ui::MakeButton(tab.name, selectorObject, {260, 80}, {tab.x, 0}, ui::Key(tab.key));
        selector->buttons.push_back({tab.period, button});
        auto indicator = button->gameObject().AddComponent<QuestPassQuestsActivityIndicator>();
        indicator->type = tab.badge;
        indicator->indicator = BuildQuestPassBadge(button->gameObject().ref(), {120, 35}, indicator->indicatorText);
    }
    // Kept out of the selector's buttons, since those entries each need a period.
    selector->clubButton = ui::MakeButton("ClubTab", selectorObject, {260, 80}, {300, 0}, ui::Key("CLUB_QUESTS"));

    auto listObject = GameObject::Create("Quests", page);
    auto viewport = ui::Centred(listObject, {1700, 540}, {0, -30});
    auto content = GameObject::Create("Content", listObject);
    auto contentRect = content->AddComponent<RectTransform>();
    contentRect->SetSizeDelta({1700, 540});
    auto scroll = listObject->AddComponent<ScrollRect>();
    scroll->SetContent(contentRect);
    scroll->SetViewport(viewport);
    scroll->SetVertical(false);
    selector->scrollView = scroll;
    // The list and the club area are registered in opposite groups, which is what lets
    // UpdateObjectsActive swap them.
    selector->objectsEnabledInRegularQuestsSelection.push_back(listObject);
    auto club = GameObject::Create("ClubQuests", page);
    // Hidden until its tab is chosen, so that the page built in it starts only then.
    club->SetActive(false);
    ui::Centred(club, {1700, 540}, {0, -30});
    if (const auto& builder = ClubQuestsPageBuilder())
        builder(club);
    else
        ui::Label("Text", club, {1200, 80}, {}, ui::Key("CLUB_QUESTS"));
    selector->objectsEnabledInClubQuestsSelection.push_back(club);

    auto controller = page->AddComponent<QuestPassQuestsController>();
    controller->contentParent = content;
    controller->questView = QuestViewTemplate();
    controller->questPeriodSelector = selector;

    // Created under the parent and not under the page, which is why the controller shows and hides
    // it itself.
    auto reset = ui::MakeButton("QuestResetButton", parent, {360, 90}, {600, -340});
    auto resetButton = reset->gameObject().AddComponent<QuestResetButton>();
    resetButton->button = reset;
    resetButton->timeText = ui::Label("Time", reset->gameObject().ref(), {200, 40}, {-60, 20});
    resetButton->priceText = ui::Label("Price", reset->gameObject().ref(), {120, 40}, {-60, -20});
    auto tokens = GameObject::Create("TokenIcon", reset->gameObject().ref());
    ui::Centred(tokens, {50, 50}, {60, -20});
    tokens->AddComponent<Image>()->SetSprite("Store/tokens");
    resetButton->tokenIcon = tokens;
    // Has the same place and size as the token icon, so showing both at once would draw one over
    // the other.
    auto advert = GameObject::Create("AdIcon", reset->gameObject().ref());
    ui::Centred(advert, {50, 50}, {60, -20});
    advert->AddComponent<Image>()->SetSprite("Store/advert");
    resetButton->adIcon = advert;
    controller->questResetButton = resetButton;
    return controller;
}

}  // namespace game

/*
 * The lobby side of the event calendar decides whether its button appears, loads the calendars and
 * opens the window, either after a tap or by itself once a day. The season file and the build's
 * environment control visibility, while a per-user preference remembers the day of the last
 * opening. Lists arrive from the shared data source by two paths: its state stream updates the
 * button, and the controller's own load can also open the window. The rest builds the window's
 * object tree and the lobby button in code and wires their references, which have to be in place
 * before the components start.
 */
#include "events/calendar/EventCalendarMainMenu.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>

#include "events/calendar/EventCalendarDays.h"
#include "events/calendar/EventCalendarPageSwiper.h"
#include "events/calendar/EventCalendarProgressBar.h"
#include "events/calendar/EventCalendarWindow.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/config/BuildInfo.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/services/Resources.h"
#include "platform/toolkit/CanvasGroup.h"
#include "slots/machines/ZiviVizori/ui/ZiviVizoriBonusGameBackgroundTransition.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/animations/SmallAnimations.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/layout/ProgressBars.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/rewards/RewardsSpawner.h"
#include "ui/rewards/RewardsTemplates.h"
#include "ui/tutorial/TutorialsManager.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::GameObject;
using platform::Ref;

// ---- EventCalendarConfig ----

EventCalendarConfig EventCalendarConfig::Load() {
    EventCalendarConfig config;
    // Until the file is read the season lies in the far future, so a missing or unreadable file
    // hides the calendar instead of showing it all year.
    config.showFromDate = config.showToDate = "9999-12-31";
    try {
        const auto text = platform::Engine::Current().Service<platform::Resources>().LoadText(kFile);
        if (!text) throw std::runtime_error(std::string("The event calendar's season \"") + kFile + "\" is missing");
        const auto json = nlohmann::json::parse(*text);
        // The values are taken one after another, and one of the wrong type throws. Those read
        // before it stay, the rest keep their defaults, and the error is only logged.
        config.showFromDate = json.value("showFromDate", std::string());
        config.showToDate = json.value("showToDate", std::string());
        config.alwaysShowInDevEnvironment = json.value("alwaysShowInDevEnvironment", false);
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
    }
    return config;
}

std::optional<MarkedDateTime> EventCalendarConfig::ParseDate(const std::string& text) {
    DateTime date;
    char rest = 0;
    // The date part only: a time after it is allowed and not read.
    const int read = std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &date.year, &date.month, &date.day, &rest);
    if ((read == 3 || (read == 4 && (rest == ' ' || rest == 'T'))) && date.IsValid())
        return MarkedDateTime{date, 0, DateTimeKind::Utc};
    platform::Log::Warning("[EventCalendarMainMenuController]: Failed to parse ('" + text + "') to DateTime");
    return std::nullopt;
}

bool EventCalendarConfig::IsCalendarAvailableToday() const {
    const auto today = AbsoluteTime::GetUtcTime().Date();
    const auto from = ParseDate(showFromDate);
    const auto to = ParseDate(showToDate);
    // Both ends are inclusive, so equal dates give a season of one day. A bound that cannot be
    // parsed does not limit its side.
    return (!from || *from <= today) && (!to || today <= *to);
}

bool EventCalendarConfig::IsCalendarAvailable() const {
    // The flag in the file has an effect only in a development environment; elsewhere the dates
    // alone decide.
    return IsCalendarAvailableToday() || (alwaysShowInDevEnvironment && BuildInfo::Get().isDevelopmentEnvironment);
}

// ---- EventCalendarButton ----

platform::Observable<platform::Unit> EventCalendarButton::OnClick() const {
    // A stream that never fires lets callers subscribe without checking for a missing button.
    return button ? button->onClick() : platform::Observable<platform::Unit>::Never();
}

void EventCalendarButton::ShowIndicator(bool shown) {
    if (indicator) indicator->SetActive(shown);
}

void EventCalendarButton::SetInteractable(bool interactable) {
    if (button) button->SetInteractable(interactable);
    if (greyscale) greyscale->SetEnabled(!interactable);
}

// ---- EventCalendarUtil ----

namespace {

platform::Preferences& Prefs() { return platform::Engine::Current().Service<platform::Preferences>(); }

// Adds the lengths of the months before this one to the day of the month: 1 March is 31 + 28 + 1 =
// 60, or 61 in a leap year. It uses UTC, so the day changes at the same moment for every time
// zone.
int TodaysDayOfYear() {
    const auto today = AbsoluteTime::GetUtcTime().Date();
    int day = today.fields.day;
    for (int month = 1; month < today.fields.month; ++month) day += DateTime::DaysInMonth(today.fields.year, month);
    return day;
}

}  // namespace

std::string EventCalendarUtil::EventCalendarKey() {
    const auto& user = GameData::User();
    // The user's id is part of the key, so accounts sharing a device each get their own daily
    // opening. Without a user the id is 0.
    return "event_calendar_dialog_open_day_user_" + std::to_string(user ? user->id : 0);
}

// A day of the year is at least 1, so the default of -1 means a user without an entry has not seen
// the calendar today.
bool EventCalendarUtil::WasCalendarShownToday() { return Prefs().GetInt(EventCalendarKey(), -1) == TodaysDayOfYear(); }

void EventCalendarUtil::MarkCalendarAsShownToday() {
    Prefs().SetInt(EventCalendarKey(), TodaysDayOfYear());
    Prefs().Save();
}

// ---- EventCalendarMainMenuController ----

void EventCalendarMainMenuController::Start() {
    if (!button) return;
    // The season is checked once, here; a date that changes while the lobby stays open does not
    // show or hide the button.
    if (!config.IsCalendarAvailable() || !calendarWindow) {
        button->gameObject().SetActive(false);
        return;
    }
    button->gameObject().SetActive(true);
    button->ShowIndicator(false);
    // With a tutorial active the button stays visible, but neither taps nor data are wired, so
    // this controller cannot open the window over it.
    if (TutorialsManager::instanceExists() && TutorialsManager::instance()->IsAnyTutorialActive()) return;
    auto self = RefAs<EventCalendarMainMenuController>();
    button->OnClick()
        .Subscribe([self](platform::Unit) {
            if (self) self->OnCalendarButtonClicked();
        })
        .AddTo(*button);
    if (!EventCalendarDataSource::instanceExists()) return;
    auto* data = EventCalendarDataSource::instance();
    // A list already held arrives at once, so the dot is right as soon as the lobby is entered
    // again. Later automatic reloads also come this way and update only the button.
    subscriptions_.Add(data->CalendarState().Subscribe([self](const EventCalendarDataSource::CalendarList& list) {
        if (self) self->OnCalendarStateChanged(list);
    }));
    // The window opens by itself only from the callback of this load, so entering the lobby with a
    // list already held does not open it.
    if (!data->CurrentState()) LoadCalendarData();
}

void EventCalendarMainMenuController::OnDestroy() {
    load_.Dispose();
    subscriptions_.Dispose();
}

void EventCalendarMainMenuController::OnCalendarStateChanged(const EventCalendarDataSource::CalendarList& list) {
    if (!button || !list) return;
    // One collectable day in any of the calendars is enough for the dot.
    const bool collectable = std::any_of(list->begin(), list->end(), [](const EventCalendarResponse& calendar) {
        return std::any_of(calendar.daysRewards.begin(), calendar.daysRewards.end(),
                           [](const EventCalendarUserRewardResponse& day) { return day.isPossibleToCollect; });
    });
    button->ShowIndicator(collectable);
    // An answer without calendars greys the button out, because there would be nothing to show.
    button->SetInteractable(!list->empty());
}

void EventCalendarMainMenuController::OnCalendarButtonClicked() {
    if (!EventCalendarDataSource::instanceExists()) return;
    if (EventCalendarDataSource::instance()->CurrentState()) {
        ShowCalendar();
        return;
    }
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN);
    // Must be set before the load starts: the callback reads it to open the window even if it was
    // already shown today, and to know that a loading screen has to be hidden.
    openingRequested_ = true;
    LoadCalendarData();
}

// A window that is already closing does not count as open.
bool EventCalendarMainMenuController::WindowOpen() const { return opened_ && !opened_->IsDestroyRequested(); }

void EventCalendarMainMenuController::LoadCalendarData() {
    // Cancels a load still running, so its callbacks cannot open a second window. A disposed
    // serial holder would dispose whatever is set into it next, hence the fresh one.
    load_.Dispose();
    load_ = platform::SerialDisposable();
    auto self = RefAs<EventCalendarMainMenuController>();
    auto finish = [self] {
        if (!self) return;
        // Only a tap brings the loading screen up, so a silent load at the start must not hide one
        // that belongs to something else.
        if (self->openingRequested_) LoadingScreenManager::HideLoadingScreen();
        self->openingRequested_ = false;
    };
    load_.Set(EventCalendarDataSource::instance()->LoadData().Subscribe(
        [self, finish](const std::vector<EventCalendarResponse>& list) {
            if (!self) return;
            // A tap opens the window regardless of the daily mark. Without a tap it opens only if
            // it was not shown today and is not open now. An empty list never opens it.
            if (!list.empty() && ((!EventCalendarUtil::WasCalendarShownToday() && !self->WindowOpen()) ||
                                  self->openingRequested_))
                self->ShowCalendar();
            finish();
        },
        [self, finish](std::exception_ptr error) {
            // Only a player who tapped gets a dialog; a failed silent load stays in the log. The
            // flag has to be read before finish clears it.
            if (self && self->openingRequested_)
                DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
            finish();
        }));
}

void EventCalendarMainMenuController::ShowCalendar() {
    if (!calendarWindow || !WindowsSpawner::instanceExists()) {
        platform::Log::Warning("Attempt to open calendar failed, due to lack of reference to calendar window!");
        return;
    }
    opened_ = WindowsSpawner::instance()->OpenWindow(calendarWindow);
    // Marked only after the window was requested, so an attempt that stops at the check above does
    // not use up the day's automatic opening.
    EventCalendarUtil::MarkCalendarAsShownToday();
}

// ---- The window's template and the lobby's button ----

namespace {

// One row describes one page: the event it belongs to, the key of its title, the prefix of its
// door objects' names and how many doors it has. A calendar with more entries than doors would not
// show the surplus, because a page fills only the doors it has.
struct CalendarPageLook {
    const char* eventName;
    const char* titleKey;
    const char* doorPrefix;
    int doors;
};

// The order of the rows is the order in which the pages reach the controller.
constexpr CalendarPageLook kPages[] = {
    {"ADVENT_CALENDAR", "ADVENT_CALENDAR_TITLE", "AdventDoor", 24},
    {"WINTER_CALENDAR", "WINTER_CALENDAR_TITLE", "WinterDoor", 10},
};
constexpr int kThresholds = 5;
constexpr platform::Vector2 kPageSize{1500, 560};

Ref<EventCalendarDayView> Door(const Ref<GameObject>& page, const std::string& name, int index) {
    constexpr int kColumns = 8;
    // Doors fill rows of eight from the top left: index 0 sits at (-630, 200), index 7 at (630,
    // 200), index 8 at (-630, 20) and index 23 at (630, -160). Three rows fit the page's height of
    // 560; a fourth, centred at -340, would fall outside it.
    const float x = -630 + static_cast<float>(index % kColumns) * 180;
    const float y = 200 - static_cast<float>(index / kColumns) * 180;
    auto button = ui::MakeButton(name, page, {160, 160}, {x, y});
    auto& object = button->gameObject();
    auto view = object.AddComponent<EventCalendarDayView>();
    view->redeemButton = button;
    auto image = object.AddComponent<EventCalendarDayImage>();
    image->mainImage = button->GetComponent<platform::Image>();
    image->colorEffect = object.AddComponent<platform::UiColorEffect>();
    auto glow = object.AddComponent<LightUpAnimation>();
    // The glow and the door's picture work on the same effect component, which is why binding a
    // door stops the glow before setting the factor.
    glow->effect = image->colorEffect;
    image->glow = glow;
    view->dayImage = image;
    view->dayNumberText = ui::Label("Number", object.ref(), {140, 60}, {0, 30}, "");
    auto collected = GameObject::Create("Collected", object.ref());
    ui::Centred(collected, {90, 90}, {0, -20});
    view->collectedIcon = collected->AddComponent<platform::Image>();
    view->collectedIcon->SetSprite("event_calendar_collected");
    // The mark and the price start hidden; the door's Init switches them on to suit its day.
    collected->SetActive(false);
    auto skipped = GameObject::Create("Price", object.ref());
    ui::Centred(skipped, {140, 50}, {0, -45});
    // The group contains the price text as a child, so fading the group fades the whole content
    // when a bought-back day opens.
    view->skippedDayContent = skipped->AddComponent<platform::CanvasGroup>();
    view->priceText = ui::Label("PriceText", skipped, {140, 50}, {}, "");
    skipped->SetActive(false);
    return view;
}

}  // namespace

// The lambda builds the complete tree below the parent it is given and returns the window
// component. Parts are created before the components that refer to them, so moving a block can
// leave a reference unset.
platform::Template<EventCalendarWindow> EventCalendarWindowTemplate() {
    return platform::Template<EventCalendarWindow>::Of<EventCalendarWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("EventCalendarWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {1700, 1000});
        auto window = root->AddComponent<EventCalendarWindow>();
        window->contentWindow = panelRect;

        // The two looks of the background, behind everything else.
        auto background = GameObject::Create("Background", panel);
        auto backgroundParent = ui::Stretch(background);
        auto slide = GameObject::Create("Slide", background);
        // Twice the panel's width of 1700, which leaves the picture room to slide sideways behind
        // it.
        auto slideRect = ui::Centred(slide, {3400, 1000});
        auto transition = background->AddComponent<ZiviVizoriBonusGameBackgroundTransition>();
        transition->backgroundRT = slideRect;
        transition->backgroundParent = backgroundParent;
        auto first = slide->AddComponent<platform::Image>();
        first->SetSprite("event_calendar_background");
        // The second look is a child of the sliding object, so it moves together with the first
        // and covers the same area.
        auto secondObject = GameObject::Create("Second", slide);
        ui::Stretch(secondObject);
        auto second = secondObject->AddComponent<platform::Image>();
        second->SetSprite("event_calendar_background_winter");
        transition->bonusGameTransparentImages = {first};
        transition->bonusGameOpaqueImages = {second};

        window->titleText = ui::Label("Title", panel, {1000, 80}, {0, 440}, ui::Key("EVENT_CALENDAR"));
        window->closeButton = ui::MakeButton("CloseButton", panel, {90, 90}, {800, 440}, "X");
        window->levelUpEffect = MachineLevelUpEffectTemplate();
        window->infoButton = ui::MakeButton("CalendarInfoButton", panel, {90, 90}, {-800, 440}, "i");
        auto loading = GameObject::Create("Loading", panel);
        ui::Centred(loading, {80, 80}, {700, 440});
        loading->AddComponent<platform::Image>()->SetSprite("loading_spinner");
        loading->SetActive(false);
        window->loadingIndicator = loading;

        auto controller = root->AddComponent<EventCalendarController>();
        controller->window = window;
        auto pagesArea = GameObject::Create("Pages", panel);
        auto swiperRect = ui::Centred(pagesArea, kPageSize, {0, 90});
        (void)swiperRect;
        for (const auto& look : kPages) {
            auto pageObject = GameObject::Create(std::string(look.eventName) + "Page", pagesArea);
            auto pageRect = pageObject->AddComponent<platform::RectTransform>();
            pageRect->SetSizeDelta(kPageSize);
            auto page = pageObject->AddComponent<EventCalendarPageBehaviour>();
            for (int i = 0; i < look.doors; ++i)
                page->days.push_back(Door(pageObject, look.doorPrefix + std::to_string(i + 1), i));
            controller->pages.push_back({look.eventName, page, look.titleKey});
        }

        // The bar: two parts, each with its two fills, and the main rewards below it.
        auto barObject = GameObject::Create("ProgressBar", panel);
        auto barRect = ui::Centred(barObject, {1400, 40}, {0, -260});
        auto bar = barObject->AddComponent<EventCalendarProgressBar>();
        bar->rectTransform = barRect;
        bar->canvasGroup = barObject->AddComponent<platform::CanvasGroup>();
        for (int part = 0; part < 2; ++part) {
            auto fill = [&](const std::string& name, const char* sprite) {
                auto o = GameObject::Create(name, barObject);
                // Each part is 690 wide and centred at -350 or 350, so the two cover -695 to -5
                // and 5 to 695 with a gap of 10 between them.
                ui::Centred(o, {690, 40}, {-350.f + 700.f * static_cast<float>(part), 0});
                auto filling = o->AddComponent<FillingProgressBar>();
                filling->progressBar = o->AddComponent<platform::Image>();
                filling->progressBar->SetSprite(sprite);
                return filling;
            };
            const auto n = std::to_string(part + 1);
            // A braced list is evaluated from left to right, so today's fill is created first and
            // the collected fill becomes the later child, lying above it.
            bar->progressBarParts.push_back({fill("TodayFill" + n, "event_calendar_fill_today"),
                                             fill("CollectedFill" + n, "event_calendar_fill")});
        }
        for (int k = 0; k < kThresholds; ++k) {
            auto clickable = ui::MakeButton("MainReward" + std::to_string(k + 1), panel, {260, 150},
                                            {-560.f + 280.f * static_cast<float>(k), -380});
            auto& object = clickable->gameObject();
            auto threshold = object.AddComponent<EventCalendarMainRewardThreshold>();
            threshold->button = clickable;
            threshold->image = clickable->GetComponent<platform::Image>();
            threshold->colorEffect = object.AddComponent<platform::UiColorEffect>();
            threshold->title = ui::Label("Title", object.ref(), {260, 40}, {0, 55}, "");
            auto rewards = GameObject::Create("Rewards", object.ref());
            auto rewardsRect = ui::Centred(rewards, {240, 100}, {0, -15});
            threshold->rewardsLayout = rewards->AddComponent<RewardsSpawner>();
            // The spawner places its reward views in this area, which is smaller than the button
            // and sits below the title.
            threshold->rewardsLayout->rewardsContainer = rewardsRect;
            threshold->rewardsLayout->rewardView = RewardViewTemplate();
            bar->thresholds.push_back(threshold);
        }
        controller->progressBar = bar;

        auto buttons = GameObject::Create("PageButtons", panel);
        // Stretched over the panel, this object shares its centre, so the arrows' offsets count
        // from the same point as those of the other controls.
        ui::Stretch(buttons);
        auto buttonsGroup = buttons->AddComponent<platform::CanvasGroup>();
        auto previous = ui::MakeButton("PreviousCalendarButton", buttons, {90, 120}, {-800, 90}, "<");
        auto next = ui::MakeButton("NextCalendarButton", buttons, {90, 120}, {800, 90}, ">");
        // Added after the bar, the title, the arrows and the background, because it needs a
        // reference to each of them.
        auto swiper = pagesArea->AddComponent<EventCalendarPageSwiper>();
        swiper->progressBarRect = barRect;
        swiper->titleRect = window->titleText->rectTransform();
        swiper->pageButtonsGroup = buttonsGroup;
        swiper->backgroundTransition = transition;
        previous->onClick()
            .Subscribe([swiper](platform::Unit) {
                if (swiper) swiper->TransitionToPreviousPage();
            })
            .AddTo(*previous);
        next->onClick()
            .Subscribe([swiper](platform::Unit) {
                if (swiper) swiper->TransitionToNextPage();
            })
            .AddTo(*next);
        controller->pageSwiper = swiper;
        // Activation comes last, when every reference above has been set.
        root->SetActive(true);
        return window;
    });
}

Ref<EventCalendarMainMenuController> AddEventCalendarLobbyEntry(const Ref<GameObject>& canvas, platform::Vector2 position) {
    auto clickable = ui::MakeButton("EventCalendarButton", canvas, {220, 90}, position, ui::Key("EVENT_CALENDAR"));
    auto& object = clickable->gameObject();
    auto button = object.AddComponent<EventCalendarButton>();
    button->button = clickable;
    button->greyscale = object.AddComponent<platform::UiColorEffect>();
    button->greyscale->mode = platform::UiColorEffect::Mode::Grayscale;
    // The grey effect starts switched off; SetInteractable turns it on whenever the button is
    // disabled.
    button->greyscale->SetEnabled(false);
    auto dot = GameObject::Create("Indicator", object.ref());
    ui::Centred(dot, {30, 30}, {100, 35});
    dot->AddComponent<platform::Image>()->SetSprite("notification_dot");
    dot->SetActive(false);
    button->indicator = dot;
    // The controller gets an object of its own beside the button, because its Start may deactivate
    // the button's object.
    auto controller = GameObject::Create("EventCalendarMainMenuController", canvas)->AddComponent<EventCalendarMainMenuController>();
    controller->button = button;
    controller->calendarWindow = EventCalendarWindowTemplate();
    // The button, the window template and the season must all be set before Start runs, since it
    // reads them to decide whether the entry appears. The season file is read once for each entry
    // created.
    controller->config = EventCalendarConfig::Load();
    return controller;
}

}  // namespace game

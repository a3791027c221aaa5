/*
 * Turns in-app notification messages from the socket into a banner that slides in at the top of
 * the screen. The data source decodes each message and publishes quest completions; the controller
 * only queues them as they come, and its Update binds and animates one at a time through the view.
 * BuildInGameNotifications puts the canvas, banner and controller together, but the data source
 * has to exist by the time the controller starts, or nothing is subscribed.
 */
#include "ui/notifications/InGameNotifications.h"

#include <stdexcept>

#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonRecord.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/toolkit/Canvas.h"
#include "platform/tween/UiTweens.h"
#include "server/socket/UniversalWebSocketManager.h"
#include "ui/questpass/QuestPassUtils.h"
#include "ui/windows/UiBuilders.h"

namespace game {

// The payload is itself JSON text inside a string, so OnMessage decodes in two steps: this
// envelope first, then the payload once the type is known.
JSON_RECORD(InGameNotification, type, payload)

void InGameNotificationsDataSource::Start() {
    auto messages = UniversalWebSocketManager::OnMessageReceived();
    if (!messages) return;  // the lookup logged it
    messages->Subscribe([this](const UniversalSocketMessage& message) {
                 if (message.Type != UniversalSocketMessageType::IN_APP_NOTIFICATION) return;
                 OnMessage(message.MessageString);
             })
        .AddTo(*this);
}

void InGameNotificationsDataSource::OnMessage(const std::string& messageString) {
    // A message that is malformed, empty or of another type is logged and dropped here, so its
    // exception doesn't travel back into the socket's stream.
    try {
        const auto notification = JsonSettings::Deserialize<std::optional<InGameNotification>>(messageString);
        if (!notification || notification->type != InGameNotificationType::QUEST)
            throw std::out_of_range("Not a known in-game notification: " + messageString);
        _questCompletionSubject.OnNext(
            JsonSettings::Deserialize<QuestPassQuestCompletionEventNotification>(notification->payload));
    } catch (const std::exception& e) {
        platform::Log::Exception(e, gameObject().name());
    }
}

void InGameNotificationView::Awake() { _rectTransform = GetComponent<platform::RectTransform>(); }

void InGameNotificationView::Bind(const QuestPassQuestCompletionEventNotification& completion) {
    const char* periodKey = nullptr;
    switch (completion.timePeriod) {
        case QuestTimePeriod::DAILY: periodKey = "DAILY_2"; break;
        case QuestTimePeriod::WEEKLY: periodKey = "WEEKLY_2"; break;
        case QuestTimePeriod::MONTHLY: periodKey = "MONTHLY"; break;
    }
    // Checked before any text is set, so a completion of an unknown period leaves the banner
    // untouched and the controller can go on to the next.
    if (!periodKey)
        throw std::out_of_range("Unknown quest period " + std::to_string(static_cast<int>(completion.timePeriod)));
    std::string title = I18n::Get("X_QUEST_COMPLETED");
    // Replaces the three characters of the placeholder: "{0} done" with "Daily" becomes "Daily
    // done". A translation without it is shown as it stands.
    if (const auto at = title.find("{0}"); at != std::string::npos) title.replace(at, 3, I18n::Get(periodKey));
    if (titleText) titleText->SetText(title);
    if (iconView)
        iconView->UpdateIcon(QuestPassQuest(completion.type, completion.timePeriod, completion.conditionValue,
                                            completion.requiredPoints, completion.requiredPoints));
    if (descriptionText)
        descriptionText->SetText(
            QuestPassUtils::GetQuestDescription(completion.type, completion.requiredPoints, completion.conditionValue));
    if (rpText) rpText->SetText(std::to_string(completion.rpReward));
    if (coinsText) coinsText->SetText(EngineeringNotation::Convert(static_cast<double>(completion.coinsReward)));
}

// Read from the rectangle at each use, so the next banner picks up a change of size; 0 without a
// view.
float InGameNotificationsController::BannerHeight() const {
    auto* rect = notificationView ? notificationView->RectTransform() : nullptr;
    return rect ? rect->rect().height : 0;
}

void InGameNotificationsController::Start() {
    if (InGameNotificationsDataSource::instanceExists()) {
        InGameNotificationsDataSource::instance()
            ->QuestCompletionEvent()
            .Subscribe([this](const QuestPassQuestCompletionEventNotification& completion) {
                _notificationsQueue.push_back(completion);
            })
            .AddTo(*this);
    } else {
        InGameNotificationsDataSource::instance();  // logs that it is missing
    }
    // Parks the banner one height above its resting place until the first completion.
    if (auto* rect = notificationView ? notificationView->RectTransform() : nullptr)
        rect->SetAnchoredPosition({0, BannerHeight()});
}

void InGameNotificationsController::Update() {
    if (_notificationsQueue.empty()) return;
    // One banner at a time: while the sequence plays, completions stay in the queue in order of
    // arrival.
    if (_notificationAnimationTween.IsActive() && _notificationAnimationTween.IsPlaying()) return;
    auto* rect = notificationView ? notificationView->RectTransform() : nullptr;
    if (!rect) return;
    while (!_notificationsQueue.empty()) {
        // Copied and removed before Bind, so an entry that throws can't stay at the front and
        // block those behind it.
        const auto completion = _notificationsQueue.front();
        _notificationsQueue.pop_front();
        try {
            notificationView->Bind(completion);
        } catch (const std::exception& e) {
            platform::Log::Exception(e, gameObject().name());  // dropped; the next one shows instead
            continue;
        }
        const float height = BannerHeight();
        // With a height of 120 the banner slides from 120 to 0, rests for animationIntervalTime
        // and slides back to 120; the whole run lasts twice appearAnimationTime plus the rest.
        _notificationAnimationTween = platform::Tweens::NewSequence()
                                          .Append(platform::MoveAnchoredTo(*rect, {0, 0}, appearAnimationTime))
                                          .AppendInterval(animationIntervalTime)
                                          .Append(platform::MoveAnchoredTo(*rect, {0, height}, appearAnimationTime))
                                          .SetEase(platform::Ease::Linear)
                                          .SetTarget(*notificationView);
        return;
    }
}

platform::Ref<InGameNotificationsController> BuildInGameNotifications(const platform::Ref<platform::GameObject>& parent) {
    auto canvasObject = platform::GameObject::Create("InGameNotifications", parent);
    ui::Stretch(canvasObject);
    auto canvas = canvasObject->AddComponent<platform::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(900);  // over the scenes' own canvases and windows
    auto banner = platform::GameObject::Create("Banner", canvasObject);
    auto rect = banner->AddComponent<platform::RectTransform>();
    // Anchor and pivot both sit at the top centre, so position 0 lies flush with the parent's top
    // edge and a y equal to the banner's height puts it just outside.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({600, 120});
    auto view = banner->AddComponent<InGameNotificationView>();
    auto icon = platform::GameObject::Create("Icon", banner);
    ui::Centred(icon, {80, 80}, {-250, 0});
    view->iconView = icon->AddComponent<QuestPassQuestIconView>();
    view->iconView->icon = icon->AddComponent<platform::Image>();
    view->titleText = ui::Label("Title", banner, {560, 40}, {0, 35});
    view->descriptionText = ui::Label("Description", banner, {560, 30}, {0, 0});
    view->rpText = ui::Label("Rp", banner, {200, 30}, {-150, -35});
    view->coinsText = ui::Label("Coins", banner, {200, 30}, {150, -35});
    auto controller = canvasObject->AddComponent<InGameNotificationsController>();
    // Has to be set before the controller's Start, which uses it to move the banner out of view.
    controller->notificationView = view;
    return controller;
}

}  // namespace game

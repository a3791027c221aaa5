// In-game notifications: the server's news of events on its side (today a completed quest) arrive
// over the notifications socket as IN_APP_NOTIFICATION messages and show as a banner that slides in
// from the top edge, stays a moment and slides out again. Banners never overlap: what arrives while
// one shows waits in a queue, oldest first. Main thread only.
//
// - InGameNotificationsDataSource (single instance) reads the socket's messages and publishes each
//   quest completion; a malformed message or an unknown kind is logged and dropped.
// - InGameNotificationsController keeps the queue and runs the banner's animation: at anchored y 0
//   after appearAnimationTime, there for animationIntervalTime, back above the edge (y = the banner's
//   height) after another appearAnimationTime, linearly. A completion the banner cannot show (an
//   unknown period) is logged and dropped, so the ones behind it still show.
// - InGameNotificationView is the one banner, reused for every notification; it has no tap action.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "foundation/Singleton.h"
#include "foundation/json/JsonFwd.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "server/rest/QuestPassRecords.h"
#include "ui/questpass/QuestPassQuestIconView.h"

namespace game {

enum class InGameNotificationType { QUEST = 0 };
JSON_ENUM(InGameNotificationType, QUEST)

struct InGameNotification {
    InGameNotificationType type = InGameNotificationType::QUEST;
    std::string payload;  // the kind's own record as JSON text
};
JSON_DECLARE(InGameNotification);

class InGameNotificationsDataSource : public Singleton<InGameNotificationsDataSource> {
public:
    // One event per completed quest, on the main thread.
    platform::Observable<QuestPassQuestCompletionEventNotification> QuestCompletionEvent() const {
        return _questCompletionSubject.AsObservable();
    }

protected:
    void Start() override;

private:
    void OnMessage(const std::string& messageString);

    platform::Subject<QuestPassQuestCompletionEventNotification> _questCompletionSubject;
};

class InGameNotificationView : public platform::Component {
public:
    // Editor values.
    platform::Ref<QuestPassQuestIconView> iconView;
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> descriptionText;
    platform::Ref<platform::Text> rpText;
    platform::Ref<platform::Text> coinsText;

    // Fills the banner; throws std::out_of_range (changing nothing) for a period it does not know.
    void Bind(const QuestPassQuestCompletionEventNotification& completion);

    platform::RectTransform* RectTransform() const { return _rectTransform.get(); }

protected:
    void Awake() override;

private:
    platform::Ref<platform::RectTransform> _rectTransform;
};

class InGameNotificationsController : public platform::Component {
public:
    // Editor values.
    platform::Ref<InGameNotificationView> notificationView;
    float appearAnimationTime = 0.5f;
    float animationIntervalTime = 3.0f;

    std::size_t QueuedCount() const { return _notificationsQueue.size(); }
    bool IsShowing() const { return _notificationAnimationTween.IsActive(); }

protected:
    void Start() override;
    void Update() override;

private:
    float BannerHeight() const;

    std::deque<QuestPassQuestCompletionEventNotification> _notificationsQueue;
    platform::Tween _notificationAnimationTween;
};

// The banner over every scene: a canvas above the others under parent, holding the banner (anchored at
// the top edge, hanging down from it when shown) and its controller.
platform::Ref<InGameNotificationsController> BuildInGameNotifications(const platform::Ref<platform::GameObject>& parent);

}  // namespace game

/*
 * Links the lobby's quest pass controls to the published state and to the scene's windows spawner.
 * Each control subscribes once in Start and ties the subscription to its own lifetime, so nothing
 * here unsubscribes by hand. State flows one way: a publication sets sprites, badges or
 * visibility, while taps only open windows.
 */
#include "questpass/window/QuestPassControls.h"

#include "foundation/GameData.h"
#include "foundation/remote/RemoteConfig.h"
#include "platform/engine/GameObject.h"
#include "questpass/window/QuestPassStateFeed.h"
#include "questpass/window/QuestPassWindow.h"
#include "ui/tutorial/TutorialsManager.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

Ref<QuestPassWindow> QuestPassWindows::OpenQuestPassWindow() {
    if (!WindowsSpawner::instanceExists()) return {};
    auto window = WindowsSpawner::instance()->QuestPassWindow();
    // The spawner hands back the window as its base type; looking up the component on the same
    // object recovers the concrete one.
    return window ? window->gameObject().GetComponent<QuestPassWindow>() : Ref<QuestPassWindow>{};
}

Ref<BaseWindowScript> QuestPassWindows::OpenPurchaseWindow() {
    if (!WindowsSpawner::instanceExists()) return {};
    return WindowsSpawner::instance()->QuestPassPurchaseWindow();
}

Ref<GameObject> BuildQuestPassBadge(const Ref<GameObject>& parent, Vector2 offset, Ref<Text>& text) {
    auto badge = GameObject::Create("Badge", parent);
    ui::Centred(badge, {56, 56}, offset);
    badge->AddComponent<Image>()->SetSprite("Lobby/badge");
    // The label is a child of the badge, so toggling the badge alone hides the number too.
    text = ui::Label("Count", badge, {56, 56}, {});
    badge->SetActive(false);
    return badge;
}

void QuestPassButton::Start() {
    if (button) button->onClick().Subscribe([](Unit) { QuestPassWindows::OpenQuestPassWindow(); }).AddTo(*this);
}

void QuestPassMenuButton::Start() {
    QuestPassStateFeed::Follow(*this, [this](const QuestPassState& state) {
        _hasState = true;
        _somethingCollectable = QuestPassStateFeed::WaitingItems(state) > 0;
        auto type = RemoteConfig::GetString(RemoteConfig::Keys::QuestPassMenuButtonType);
        if (type.empty()) type = "BLUE";
        // The default sprite needs both nothing waiting and type BLUE, which an empty setting also
        // means. With any other type the available sprite stays on even at 0 waiting items.
        if (image) image->SetSprite(!_somethingCollectable && type == "BLUE" ? buttonDefaultSprite : buttonAvailableSprite);
    });
}

void QuestPassMenuButton::Update() {
    // Tutorial activity is polled here because the state feed doesn't announce it; until a first
    // state arrives the shine is left as it was.
    if (!_hasState || !shine) return;
    const bool tutorialActive = TutorialsManager::instanceExists() && TutorialsManager::instance()->IsAnyTutorialActive();
    const bool on = _somethingCollectable && !tutorialActive;
    if (shine->enabled() != on) shine->SetEnabled(on);
}

void QuestPassActivityIndicator::Start() {
    // Hiding comes before the launch check, so an early return leaves the badge hidden rather than
    // showing a stale count.
    if (indicator) indicator->SetActive(false);
    if (!GameData::WasProperlyLaunched()) return;
    QuestPassStateFeed::Follow(*this, [this](const QuestPassState& state) {
        const auto count = QuestPassStateFeed::WaitingItems(state);
        if (indicator) indicator->SetActive(count > 0);
        if (indicatorText) indicatorText->SetText(QuestPassStateFeed::BadgeText(count));
    });
}

void QuestPassActivatePremiumButton::Start() {
    // This must precede Follow, which can deliver the last state at once: hiding afterwards would
    // undo that first result and keep the button hidden until the next publication.
    gameObject().SetActive(false);
    QuestPassStateFeed::Follow(*this, [this](const QuestPassState& state) { gameObject().SetActive(!state.user.isPremium); });
    if (button) button->onClick().Subscribe([](Unit) { QuestPassWindows::OpenPurchaseWindow(); }).AddTo(*this);
}

}  // namespace game

/*
 * Assembles interface objects in code: each helper creates an object, places it through the ui
 * functions and returns what the caller goes on with. TableAvatar is built on TablePicture, so
 * both its images let touches through. The rules window is returned as a template instead, whose
 * function builds the window when it is run.
 */
#include "bets/common/TableSceneParts.h"

#include "platform/toolkit/Canvas.h"
#include "startup/scenes/StartupScenes.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/UiRoot.h"

namespace game {

platform::Ref<platform::GameObject> TableSceneCanvas(const std::string& name) {
    EnsurePersistentManagers();
    BuildUiRoot();
    auto canvasObject = platform::GameObject::Create(name);
    // Still inactive on return: the caller activates it once its content is in place.
    canvasObject->SetActive(false);
    ui::Stretch(canvasObject);
    canvasObject->AddComponent<platform::Canvas>();
    canvasObject->AddComponent<platform::GraphicRaycaster>();
    return canvasObject;
}

platform::Ref<platform::Image> TablePicture(const std::string& name, const platform::Ref<platform::GameObject>& parent,
                                            platform::Vector2 size, platform::Vector2 offset) {
    auto o = platform::GameObject::Create(name, parent);
    ui::Centred(o, size, offset);
    auto image = o->AddComponent<platform::Image>();
    image->SetRaycastTarget(false);
    return image;
}

platform::Ref<PlayerAvatarView> TableAvatar(const platform::Ref<platform::GameObject>& parent, platform::Vector2 offset) {
    auto picture = TablePicture("Avatar", parent, {70, 70}, offset);
    auto view = picture->gameObject().AddComponent<PlayerAvatarView>();
    view->avatarImage = picture;
    // A child of the picture without an offset, so it moves with it; 80 against 70 leaves a 5 unit
    // border on each side.
    view->frameImage = TablePicture("Frame", picture->gameObject().ref(), {80, 80}, {});
    return view;
}

platform::Template<BaseWindowScript> TableRulesWindow(const std::string& name, const std::string& titleKey, const std::string& rulesKey) {
    using platform::GameObject;
    using platform::Ref;
    // The strings are captured by value because the function can run after this call's arguments
    // are gone.
    return platform::Template<BaseWindowScript>::Of<BaseWindowScript>([name, titleKey, rulesKey](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject(name, parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {1000, 640});
        panel->AddComponent<platform::Image>();
        ui::Label("Title", panel, {900, 80}, {0, 260}, ui::Key(titleKey));
        ui::Label("Rules", panel, {900, 420}, {0, -20}, ui::Key(rulesKey));
        auto close = ui::MakeButton("CloseButton", panel, {80, 80}, {460, 280}, "X");
        auto window = root->AddComponent<BaseWindowScript>();
        window->contentWindow = panelRect;
        // The subscription is tied to the window, and the reference is checked before use in case
        // the window is already gone.
        close->onClick().Subscribe([window](platform::Unit) {
            if (window) window->CloseWindow();
        }).AddTo(*window);
        root->SetActive(true);
        return window;
    });
}

}  // namespace game

/*
 * Builds the rate-us window's object tree in code and hands back its window component. The
 * template holds a function that runs with the parent to build under: it makes a shaded root, a
 * centred panel with the texts, stars and buttons, and stores the parts the window works with in
 * its public fields. Choosing a star, sending and showing the coins are left to the window class;
 * the close button is the one control bound here.
 */
#include "ui/apprate/AppRateTemplates.h"

#include <string>

#include "foundation/i18n/I18n.h"
#include "platform/toolkit/Image.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;
using ui::Centred;
using ui::Label;
using ui::MakeButton;

Template<AppRateDialogWindow> AppRateDialogWindowTemplate() {
    return Template<AppRateDialogWindow>::Of<AppRateDialogWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("AppRateDialogWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = Centred(panel, {1100, 650});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<AppRateDialogWindow>();
        window->windowAnimationType = BaseWindowScript::WindowAnimationType::ANCHORED;
        window->contentWindow = panelRect;
        Label("Title", panel, {900, 80}, {0, 260}, ui::Key("APP_RATE_TITLE"));
        Label("Message", panel, {900, 80}, {0, 170}, ui::Key("APP_RATE_MESSAGE"));
        // Stars are numbered from 1 and centred on the third: x is -340 for star 1, 0 for star 3
        // and 340 for star 5. At 150 wide and 170 apart, neighbours keep a gap of 20.
        for (int i = 1; i <= 5; ++i) {
            // Each star's button reads its number, so the terminal can tap it.
            auto button = MakeButton("Star" + std::to_string(i), panel, {150, 150}, {(i - 3) * 170.0f, 10},
                                     std::to_string(i) + "*");
            auto star = button->gameObject().AddComponent<AppRateStar>();
            star->button = button;
            star->starIndex = i;
            auto fill = GameObject::Create("Fill", button->gameObject().ref());
            Centred(fill, {110, 110});
            // The fill lies over the star's button, so it must not take pointer events, or a
            // filled star could no longer be clicked.
            fill->AddComponent<Image>()->SetRaycastTarget(false);
            fill->SetActive(false);
            star->starFillImage = fill;
            window->reviewStars.push_back(star);
        }
        Label("RewardCaption", panel, {400, 60}, {-150, -130}, ui::Key("APP_RATE_REWARD"));
        window->scaledCoinsReward = Label("Reward", panel, {300, 60}, {150, -130});
        window->sendButton = MakeButton("SendButton", panel, {360, 90}, {0, -240}, ui::Key("APP_RATE_SEND"));
        MakeButton("CloseButton", panel, {80, 80}, {500, 270}, "X")
            ->onClick()
            .Subscribe([w = window](Unit) {
                if (w) w->CloseWindow();
            })
            .AddTo(*window);
        root->SetActive(true);
        return window;
    });
}

}  // namespace game

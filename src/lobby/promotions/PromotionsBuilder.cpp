/*
 * Builds the object trees of the two promotion views in code and wires the parts into the
 * controllers' public fields. The big promotion hangs wholly under its backdrop, so switching that
 * one object shows or hides it all. The slider stacks a transparent swipe area, the three banner
 * images, a transparent button and the row of dots, and its sizes all derive from the size passed
 * in.
 */
#include "lobby/promotions/PromotionsBuilder.h"

#include "foundation/i18n/I18n.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/EventSystem.h"
#include "platform/toolkit/LayoutGroup.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/UiRoot.h"

namespace game {

using namespace platform;
using ui::Centred;
using ui::MakeButton;
using ui::Stretch;

Ref<ShopAdsController> BuildShopAdsController(const Ref<GameObject>& parent) {
    auto root = GameObject::Create("ShopAdsController", parent);
    Stretch(root);
    auto canvas = root->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(UiRoot::kWindowsOrder - 1);  // over the lobby, under the windows
    root->AddComponent<GraphicRaycaster>();
    auto backdrop = GameObject::Create("MainAdBackground", root);
    Stretch(backdrop);
    backdrop->AddComponent<Image>()->SetColor({0, 0, 0, 0.6f});
    // The backdrop is itself a button: the controller hides the promotion when it is clicked.
    auto backdropButton = backdrop->AddComponent<Button>();
    // The backdrop's own (empty) label comes before the picture's texts, so that the backdrop is not
    // taken for the picture by what the picture says.
    ui::Label("Label", backdrop, {0, 0}, {});
    Ref<Text> name;
    auto picture = MakeButton("MainAd", backdrop, {1200, 700}, {}, "", &name);
    name->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, 250});
    auto& pictureObject = picture->gameObject();
    auto text = ui::Label("Text", pictureObject.ref(), {1100, 200}, {0, 50});
    auto product = ui::Label("Product", pictureObject.ref(), {1100, 100}, {0, -200});
    // The group lets the controller fade the picture together with its texts and close button
    // through a single alpha.
    auto group = pictureObject.AddComponent<CanvasGroup>();
    auto close = MakeButton("CloseMainAdButton", pictureObject.ref(), {80, 80}, {560, 310}, "X");
    // Only the backdrop is switched off. The controller is added to the root, which is left
    // active, and it reads the backdrop's active state to tell whether a promotion shows.
    backdrop->SetActive(false);
    auto controller = root->AddComponent<ShopAdsController>();
    controller->mainAdBackground = backdropButton;
    controller->mainAd = picture;
    controller->mainAdGroup = group;
    controller->closeMainAdButton = close;
    controller->mainAdName = name;
    controller->mainAdText = text;
    controller->mainAdProduct = product;
    return controller;
}

Ref<AdsSliderController> BuildAdsSlider(const Ref<GameObject>& parent, Vector2 size, Vector2 offset) {
    auto root = GameObject::Create("AdsSlider", parent);
    Centred(root, size, offset);
    auto input = root->AddComponent<SliderInputHandler>();
    root->AddComponent<Image>()->SetColor({0, 0, 0, 0});  // takes the swipes

    auto window = GameObject::Create("Banners", root);
    Stretch(window);
    auto container = GameObject::Create("ImagesContainer", window);
    // The container is exactly one banner wide, and the slider takes its slide distance from this
    // width. It must stay equal to the spacing of the images below.
    auto containerRect = Centred(container, size);
    auto image = [&](const char* name, float x) {
        auto o = GameObject::Create(name, container);
        Centred(o, size, {x, 0});
        auto picture = o->AddComponent<Image>();
        // The pictures take no input, so swipes and taps are left to the root's image and the
        // button.
        picture->SetRaycastTarget(false);
        return picture;
    };
    auto slider = root->AddComponent<AdsSliderController>();
    slider->imagesContainer = containerRect;
    // The images stand one width apart: at a width of 600 their x positions are -600, 0 and 600.
    slider->prevAdImage = image("PrevAd", -size.x);
    slider->currentAdImage = image("CurrentAd", 0);
    slider->nextAdImage = image("NextAd", size.x);
    // Leaves room for the dots. At a height of 300 the button is 240 high and centred at 20, so it
    // covers -100 to 140, while the dots' strip below covers -145 to -115.
    slider->button = MakeButton("PromotionBanner", root, {size.x, size.y - 60}, {0, 20}, ui::Key("PROMOTIONS"));
    slider->button->GetComponent<Image>()->SetColor({0, 0, 0, 0});
    slider->inputHandler = input;

    auto dots = GameObject::Create("PageIndicators", root);
    Centred(dots, {size.x, 30}, {0, -size.y / 2 + 20});
    auto row = dots->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 10;
    auto indicators = root->AddComponent<AdsSliderPageIndicatorsController>();
    indicators->indicatorsContainer = dots;
    indicators->pageIndicatorTemplate = Template<AdsSliderPageIndicator>::Of<AdsSliderPageIndicator>(
        [](const Ref<GameObject>& parent) {
            auto dot = GameObject::Create("PageIndicator", parent);
            Centred(dot, {20, 20});
            auto indicator = dot->AddComponent<AdsSliderPageIndicator>();
            // The image must be set before the dot is returned, since Init colours each new dot at
            // once and a dot without an image is not coloured.
            indicator->indicatorImage = dot->AddComponent<Image>();
            indicator->indicatorImage->SetRaycastTarget(false);
            return indicator;
        });
    slider->indicatorsController = indicators;
    return slider;
}

}  // namespace game

/*
 * Builds the machine's scene object by object on top of the common slot frame.
 * BuildZuDeruvuzaDareziScene gets the frame's parts, registers the two symbol view templates,
 * fills the UI component's fields with layers and screens placed around the reels, and finally
 * hands the UI and its controller to the common builder. The template functions return factories
 * whose lambdas make a fresh object tree on each call, so gnomes, wilds, lights and effects can be
 * created while the machine runs. Positions are worked out from the symbol size and the height of
 * the reels, so the parts stay in line when those change.
 */
#include "slots/machines/ZuDeruvuzaDarezi/ui/ZuDeruvuzaDareziScene.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/LayoutGroup.h"
#include "slots/machines/ZuDeruvuzaDarezi/ZuDeruvuzaDareziSlotController.h"
#include "slots/machines/ZuDeruvuzaDarezi/ui/ZuDeruvuzaDareziSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"
#include "ui/windows/UiBuilders.h"

namespace game {
namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector2;

constexpr Vector2 kDiodeSize{40, 40};
constexpr Vector2 kSizeScreenSize{160, 160};

// Adds the animation and the colour effect it works with to the same object and links them, so a
// caller can store the result in a view directly.
Ref<LightUpAnimation> LightUp(const Ref<GameObject>& object) {
    auto light = object->AddComponent<LightUpAnimation>();
    light->effect = object->AddComponent<platform::UiColorEffect>();
    return light;
}

// The gnome's view: the standard symbol view with its clover particles, full-size glow and fade.
platform::Template<KVSlotSymbolView> GnomeViewTemplate(Vector2 symbolSize) {
    // The template is typed by the base view, so it fits the shared registry, while the object it
    // makes is the gnome's view; SpawnGrowingGnomeSymbolView casts it back. The size is captured
    // by value because the lambda is called after this function has returned.
    return platform::Template<KVSlotSymbolView>::Of<SlotZuDeruvuzaDareziGrowingGnomeSymbolView>(
        [symbolSize](const Ref<GameObject>& parent) {
            auto object = GameObject::Create("Gnome", parent);
            auto rect = object->AddComponent<platform::RectTransform>();
            rect->SetSizeDelta(symbolSize);
            // The pivot is the middle of the top edge. For the growing gnome it is replaced by the
            // top-left corner once the view is placed over the reels.
            rect->SetPivot({0.5f, 1.0f});
            auto image = object->AddComponent<platform::Image>();
            auto clover = GameObject::Create("Clover", object);
            auto view = object->AddComponent<SlotZuDeruvuzaDareziGrowingGnomeSymbolView>();
            view->symbolImage = image;
            view->viewCanvasGroup = object->AddComponent<platform::CanvasGroup>();
            view->cloverParticles = ui::Centred(clover, {0, 0});
            view->cloverParticleSystem = clover->AddComponent<platform::UiParticle>();
            view->symbolMoveSound = platform::MakeClip("zuderuvuzadarezi_gnome_move");
            view->sizeChangeSound = platform::MakeClip("zuderuvuzadarezi_gnome_grow");
            view->maxSizeTexture = "Slots/ZuDeruvuzaDarezi/gnome_full";
            view->lightUpAnimation = LightUp(object);
            return view;
        });
}

// The wild's view: the standard symbol view with its coin.
platform::Template<KVSlotSymbolView> WildViewTemplate(Vector2 symbolSize) {
    return platform::Template<KVSlotSymbolView>::Of<ZuDeruvuzaDareziWildSymbolView>([symbolSize](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Wild", parent);
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta(symbolSize);
        rect->SetPivot({0.5f, 1.0f});
        auto image = object->AddComponent<platform::Image>();
        auto coin = GameObject::Create("Coin", object);
        auto view = object->AddComponent<ZuDeruvuzaDareziWildSymbolView>();
        view->symbolImage = image;
        // The symbol's width sets both sides, so the coin stays square even when a cell is not: a
        // symbol 150 wide gets a coin of 50 by 50.
        view->coinRectTransform = ui::Centred(coin, {symbolSize.x / 3, symbolSize.x / 3});
        coin->AddComponent<platform::Image>();
        // The light-up animation belongs to the coin here, whereas the gnome carries it on its
        // root object.
        view->coinLightUpAnimation = LightUp(coin);
        view->coinCollectionSound = platform::MakeClip("zuderuvuzadarezi_coin_collected");
        return view;
    });
}

// A light is made of two objects so that two things can be animated apart: the root is scaled when
// the light joins or leaves the active block, and the child's opacity tells whether it is lit.
platform::Template<SlotZuDeruvuzaDareziCollectedWildsScreenDiode> DiodeTemplate() {
    return platform::Template<SlotZuDeruvuzaDareziCollectedWildsScreenDiode>::Of<SlotZuDeruvuzaDareziCollectedWildsScreenDiode>(
        [](const Ref<GameObject>& parent) {
            auto object = GameObject::Create("Diode", parent);
            auto diode = object->AddComponent<SlotZuDeruvuzaDareziCollectedWildsScreenDiode>();
            diode->rectTransform = ui::Centred(object, kDiodeSize);
            auto light = GameObject::Create("Light", object);
            ui::Stretch(light);
            diode->lightImage = light->AddComponent<platform::Image>();
            // White at opacity 0, so a new light starts off and Light() gives 0 until LightUp
            // fades it in.
            diode->lightImage->SetColor({1, 1, 1, 0});
            diode->flashingAnimation = light->AddComponent<FlashingAnimation>();
            diode->flashingAnimation->image = diode->lightImage;
            diode->flashingAnimation->animationStartsFromValue = FlashingAnimStartAlphaValue::MAX;
            return diode;
        });
}

platform::Template<ExtraFreeSpinsEffect> ExtraFreeSpinsTemplate() {
    return platform::Template<ExtraFreeSpinsEffect>::Of<ExtraFreeSpinsEffect>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("ExtraFreeSpins", parent);
        ui::Stretch(object);
        auto effect = object->AddComponent<ExtraFreeSpinsEffect>();
        effect->canvasGroup = object->AddComponent<platform::CanvasGroup>();
        effect->extraFreeSpinsCountContainer = ui::Centred(GameObject::Create("Count", object), {300, 120});
        effect->incrementationSounds = {platform::MakeClip("zuderuvuzadarezi_extra_free_spin")};
        return effect;
    });
}

platform::Template<KvSlotEffect> BonusGameHitTemplate() {
    // ShowBonusGameHitEffect waits until the instance is gone, so the lifetime of this effect
    // decides how long the start of the bonus game is held up.
    return platform::Template<KvSlotEffect>::Of<KvSlotEffect>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("BonusGameHit", parent);
        ui::Stretch(object);
        auto effect = object->AddComponent<KvSlotEffect>();
        effect->canvasGroup = object->AddComponent<platform::CanvasGroup>();
        effect->sound = platform::MakeClip("zuderuvuzadarezi_bonus_game_hit");
        effect->customAnimationTime = 2;
        return effect;
    });
}

}  // namespace

void BuildZuDeruvuzaDareziScene() {
    SlotMachineSceneSettings settings{kZuDeruvuzaDareziSceneName, kZuDeruvuzaDareziConfigFile,
                                      MachineConfigKind::Of<ZuDeruvuzaDareziConfiguration>(),
                                      ZuDeruvuzaDareziConfiguration::FreeSpinsProvider};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without the common frame nothing is registered and neither the UI nor the controller is
    // made.
    if (!parts) return;
    const auto symbol = settings.symbolSize;
    // The name must be the one a symbol gives in overrideSymbolView. When the growing gnome's
    // lookup fails, the plain symbol view is tried instead, and as that is not a gnome view, no
    // gnome appears.
    SymbolViewTemplates::Current().Register(SlotZuDeruvuzaDareziGrowingGnomeSymbolView::TemplateName, GnomeViewTemplate(symbol));
    SymbolViewTemplates::Current().Register(ZuDeruvuzaDareziWildSymbolView::TemplateName, WildViewTemplate(symbol));

    auto ui = parts->uiObject->AddComponent<ZuDeruvuzaDareziSlotUI>();
    ui->reelsAnimationController = parts->stops;
    ui->extraFreeSpinsEffect = ExtraFreeSpinsTemplate();
    ui->bonusGameHitEffect = BonusGameHitTemplate();

    // The gnome's layer over the reels, from the top-left corner of the first reel's first row, and
    // the layer above the hit symbols it is lifted into for a line hit.
    const auto& reels = parts->wiring->reels;
    ui->growingGnomeSymbolContainer = SlotMachineSceneBuilder::OverReelsLayer(*parts, "GrowingGnome");
    // The height of the reels' top edge over the screen's centre. The lights are placed from it,
    // and twice this value is the height of the gate's halves: 375 gives 750.
    const float top = ui->growingGnomeSymbolContainer->anchoredPosition().y;
    ui->growingGnomeSymbolHitAnimationContainer = ui::Stretch(GameObject::Create("GrowingGnomeHit", parts->screen));

    auto lights = GameObject::Create("CollectedWilds", parts->screen);
    // The strip is 320 by 40, the room of eight lights side by side. Its centre lies 80 above the
    // reels' top edge, which leaves a gap of 60 below it. The number of lights is set later by
    // Init, not here.
    ui::Centred(lights, {kDiodeSize.x * 8, kDiodeSize.y}, {0, top + kDiodeSize.y * 2});
    auto wilds = lights->AddComponent<SlotZuDeruvuzaDareziCollectedWildsScreen>();
    wilds->diode = DiodeTemplate();
    wilds->diodesContainer = ui::Stretch(GameObject::Create("Diodes", lights));
    // The layout group sets the lights in a row, so Init only has to destroy and add children and
    // gives them no positions.
    wilds->diodesContainer->gameObject().AddComponent<platform::HorizontalLayoutGroup>();
    ui->collectedWildsScreen = wilds;

    auto sizeObject = GameObject::Create("GnomeSize", parts->screen);
    // Five reels reach 2.5 symbol widths to the left of the centre, so the picture's centre lies
    // one more width outside them: with symbols 150 wide, at -525 against an edge at -375.
    ui::Centred(sizeObject, kSizeScreenSize, {-symbol.x * 3.5f, 0});
    auto sizeScreen = sizeObject->AddComponent<ZuDeruvuzaDareziGnomeSymbolSizeScreen>();
    auto picture = GameObject::Create("Picture", sizeObject);
    ui::Stretch(picture);
    sizeScreen->screen = picture->AddComponent<platform::Image>();
    auto particles = GameObject::Create("MaxSizeParticles", sizeObject);
    sizeScreen->maxSizeParticles = particles->AddComponent<platform::ParticleSystem>();
    sizeScreen->particlesCanvasGroup = particles->AddComponent<platform::CanvasGroup>();
    // Hidden until UpdateScreen fades the group in for the full size; ResetScreen fades it out
    // again.
    sizeScreen->particlesCanvasGroup->SetAlpha(0);
    sizeScreen->incrementationSound = platform::MakeClip("zuderuvuzadarezi_gnome_size");
    // The order matters: the picture of size n has to land at entry n - 1, where UpdateScreen
    // looks for it.
    for (int size = 1; size <= ZuDeruvuzaDareziConfiguration::MaxGnomeSymbolSize; ++size)
        sizeScreen->gnomeSymbolSizeRepresentations.push_back("Slots/ZuDeruvuzaDarezi/gnome_size_" + std::to_string(size));
    ui->gnomeSymbolSizeScreen = sizeScreen;

    // The gate: two halves, each as wide as half the screen, beside it while open. Each half is
    // placed by its inner edge: at the centre the gate is closed, a half's width out it is open and
    // leaves the reels' touches to the screen.
    auto gateObject = GameObject::Create("ScreenGate", parts->screen);
    ui::Stretch(gateObject);
    auto gate = gateObject->AddComponent<SlotZuDeruvuzaDareziMachineScreenGate>();
    // Half the width of all reels, so the two halves meet at the centre and cover the reels
    // together: five reels of 150 give 375 for each.
    const float half = symbol.x * static_cast<float>(reels.size()) / 2;
    gate->gateLeft = ui::Centred(GameObject::Create("GateLeft", gateObject), {half, top * 2});
    // With halves 375 wide, the left one covers -375 to 0 when closed and -750 to -375 when open;
    // the right one mirrors it.
    gate->gateLeft->SetPivot({1, 0.5f});
    gate->gateRight = ui::Centred(GameObject::Create("GateRight", gateObject), {half, top * 2});
    gate->gateRight->SetPivot({0, 0.5f});
    gate->gateLeft->gameObject().AddComponent<platform::Image>();
    gate->gateRight->gameObject().AddComponent<platform::Image>();
    gate->gateOpenSound = platform::MakeClip("zuderuvuzadarezi_gate_open");
    gate->gateCloseSound = platform::MakeClip("zuderuvuzadarezi_gate_close");
    ui->screenGate = gate;

    // Made after the UI's fields are filled, since the services are drawn from that UI. The
    // free-spins provider is passed as a plain pointer and stays owned by the assets, which
    // therefore have to outlive the controller.
    auto controller = std::make_unique<ZuDeruvuzaDareziSlotController>(
        SlotMachineSceneBuilder::Services(*parts, *ui), parts->Assets().freeSpinsProvider.get(),
        platform::Engine::Current().Service<platform::Random>());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterZuDeruvuzaDareziScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kZuDeruvuzaDareziSceneName))
        scenes.Register(kZuDeruvuzaDareziSceneName, BuildZuDeruvuzaDareziScene);
}

}  // namespace game

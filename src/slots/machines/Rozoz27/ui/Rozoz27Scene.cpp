/*
 * Builds the machine's scene on top of the common slot scene and registers it by name. The common
 * builder supplies the parts, to which this code adds the wild's view template, the UI component
 * and the multiplier counter. The controller comes after the UI because its services are made from
 * it, and the builder then finishes the scene with both. The helpers create the counter and the
 * wild's view entirely in code, filling the fields an editor would set.
 */
#include "slots/machines/Rozoz27/ui/Rozoz27Scene.h"

#include <string>

#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/Rozoz27/Rozoz27SlotController.h"
#include "slots/machines/Rozoz27/ui/Rozoz27SlotUI.h"
#include "slots/machines/Rozoz27/ui/Rozoz27WildSymbolView.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// The digits, their text rows and the counter's frame are all laid out from this size.
constexpr platform::Vector2 kDigitSize{90, 120};

// One digit: the texts container, three rows tall, the main digit in the middle row.
Ref<Rozoz27MultiplierScreenSingleMultiplier> Digit(const Ref<GameObject>& parent, const std::string& name, float x) {
    auto object = GameObject::Create(name, parent);
    ui::Centred(object, kDigitSize, {x, 0});
    auto digit = object->AddComponent<Rozoz27MultiplierScreenSingleMultiplier>();
    auto texts = GameObject::Create(name + "Texts", object);
    // Roll divides this height by the number of children, so the container must hold exactly the
    // three texts: 360 / 3 = 120, one row. A fourth child would shorten the roll to 90.
    digit->textsContainer = ui::Centred(texts, {kDigitSize.x, 3 * kDigitSize.y});
    // Counting up moves the container up and brings the bottom text into the middle; counting down
    // brings in the top one. The starting texts of both are overwritten when a roll starts.
    digit->supportingTextTop = ui::Label(name + "Top", texts, kDigitSize, {0, kDigitSize.y}, "1");
    digit->mainValueText = ui::Label(name + "Main", texts, kDigitSize, {0, 0}, "0");
    digit->supportingTextBottom = ui::Label(name + "Bottom", texts, kDigitSize, {0, -kDigitSize.y}, "1");
    digit->tickSound = platform::MakeClip("rozoz27_multiplier_tick");
    return digit;
}

Ref<Rozoz27MultiplierScreen> MultiplierScreen(const Ref<GameObject>& screen) {
    auto object = GameObject::Create("MultiplierScreen", screen);
    ui::Centred(object, {2 * kDigitSize.x + 60, kDigitSize.y}, {0, 330});
    auto counter = object->AddComponent<Rozoz27MultiplierScreen>();
    // The sign is centred at -120 and 60 wide, so it ends at -90, where the tens digit begins.
    ui::Label("MultiplierSign", object, {60, kDigitSize.y}, {-kDigitSize.x - 30, 0}, "x");
    // Tens come first, matching the order in which Digits returns them.
    counter->multiplierParts = {Digit(object, "MultiplierTens", -kDigitSize.x / 2),
                                Digit(object, "MultiplierUnits", kDigitSize.x / 2)};
    return counter;
}

// The wild's view: the standard symbol view with a glow overlay that lights up twice.
platform::Template<KVSlotSymbolView> WildViewTemplate(platform::Vector2 symbolSize) {
    // The size is captured by value because the template can be used after the settings it came
    // from are gone.
    return platform::Template<KVSlotSymbolView>::Of<Rozoz27WildSymbolView>([symbolSize](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Symbol", parent);
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta(symbolSize);
        rect->SetPivot({0.5f, 1.0f});
        auto image = object->AddComponent<platform::Image>();
        auto glowObject = GameObject::Create("Glow", object);
        ui::Stretch(glowObject);
        glowObject->AddComponent<platform::Image>();
        auto glowGroup = glowObject->AddComponent<platform::CanvasGroup>();
        // The glow starts invisible over the symbol; the light-up animation works on this group's
        // alpha.
        glowGroup->SetAlpha(0);
        auto view = object->AddComponent<Rozoz27WildSymbolView>();
        view->symbolImage = image;
        view->lightUp = object->AddComponent<LightUpAnimation>();
        // The mode and the mask belong together: the mode selects the canvas group as what is
        // animated, and the next line names which one.
        view->lightUp->animationBasedOn = LightUpAnimation::LightUpBasedOn::CANVAS_GROUP_MASK;
        view->lightUp->canvasGroupMask = glowGroup;
        view->lightUp->animationCycleCount = 2;
        view->lightUp->animationCycleDuration = 0.5f;
        view->lightUp->endEffectFactorValue = 0.8f;
        return view;
    });
}

}  // namespace

void BuildRozoz27Scene() {
    SlotMachineSceneSettings settings{kRozoz27SceneName, kRozoz27ConfigFile, MachineConfigKind::Of<Rozoz27Configuration>(),
                                      Rozoz27Configuration::FreeSpinsProvider};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // If the builder yields no parts, nothing is registered or created.
    if (!parts) return;
    SymbolViewTemplates::Current().Register(Rozoz27WildSymbolView::TemplateName, WildViewTemplate(settings.symbolSize));
    auto ui = parts->uiObject->AddComponent<Rozoz27SlotUI>();
    ui->reelsAnimationController = parts->stops;
    ui->multiplierScreen = MultiplierScreen(parts->screen);
    // The constructor throws if the free-spin provider is null. It keeps only a plain pointer, so
    // the scene's assets must outlive the controller.
    auto controller = std::make_unique<Rozoz27SlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                              parts->Assets().freeSpinsProvider.get());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
    // The free-spin count's transform is the text on the spin button, or the button itself if it
    // has no such text. Without a spin button the field stays unset.
    if (const auto& spin = parts->scene->Board.spinButton)
        ui->freeSpinsCountTextTransform = spin->freeSpinsText ? spin->freeSpinsText->GetComponent<platform::RectTransform>()
                                                              : spin->Transform();
}

void RegisterRozoz27Scene(platform::SceneManager& scenes) {
    // The check makes repeated calls harmless: the scene is registered once under its name.
    if (!scenes.IsRegistered(kRozoz27SceneName)) scenes.Register(kRozoz27SceneName, BuildRozoz27Scene);
}

}  // namespace game

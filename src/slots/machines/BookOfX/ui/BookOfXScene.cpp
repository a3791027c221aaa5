/*
 * Assembles the book machine's scene in code and registers it by name. The scene builder supplies
 * the common parts, BuildBookOfXParts fills in the UI's pictures, sounds, effects and book lines,
 * and the controller is then created over that UI and handed to Finish. Symbol views and the book
 * animation are not built here directly but described as templates, whose functions run whenever a
 * copy is made. The prefix selects the sprites and sounds, so the same parts can serve a machine
 * with other artwork.
 */
#include "slots/machines/BookOfX/ui/BookOfXScene.h"

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/BookOfX/BookOfXSlotController.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// Layers cover their parent completely, so raycasts are turned off to keep them from catching taps
// meant for controls. An empty sprite name leaves the image without a picture, to be set later.
Ref<platform::Image> Layer(const Ref<GameObject>& parent, const std::string& name, const std::string& sprite = "") {
    auto object = GameObject::Create(name, parent);
    ui::Stretch(object);
    auto image = object->AddComponent<platform::Image>();
    if (!sprite.empty()) image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    return image;
}

platform::Template<KVSlotSymbolView> SymbolViewTemplate(platform::Vector2 symbolSize, const std::string& prefix) {
    // The template is typed by the base view but makes BookOfXSymbolView objects, so code that
    // knows only the base type can still create them. Size and prefix are captured by copy because
    // the function runs after this call has returned.
    return platform::Template<KVSlotSymbolView>::Of<BookOfXSymbolView>([symbolSize, prefix](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Symbol", parent);
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta(symbolSize);
        // The pivot is at the top centre, so a symbol's position refers to its upper edge.
        rect->SetPivot({0.5f, 1.0f});
        // Creation order is drawing order: background, then picture, then flash on top. Background
        // and flash start inactive, which leaves a plain symbol until the view turns them on.
        auto background = Layer(object, "Background");
        background->gameObject().SetActive(false);
        auto picture = Layer(object, "Picture");
        auto flash = Layer(object, "Flash", "Slots/" + prefix + "/flash");
        flash->gameObject().SetActive(false);
        auto view = object->AddComponent<BookOfXSymbolView>();
        view->symbolImage = picture;
        view->backgroundImage = background;
        // The view receives both background paths because its one background layer serves the
        // premium and the gold look.
        view->premiumBackgroundSprite = "Slots/" + prefix + "/premium_background";
        view->goldBackgroundSprite = "Slots/" + prefix + "/gold_background";
        view->flashImage = flash;
        view->highlightEffect = object->AddComponent<platform::UiColorEffect>();
        view->highlightEffect->colorMode = platform::UiColorEffect::ColorMode::Add;
        return view;
    });
}

}  // namespace

// Each copy is a full set of parts for BookOfXBonusSymbolDrawEffect, which hides and reveals them
// itself; the order of the children decides what covers what.
platform::Template<BookOfXBonusSymbolDrawEffect> BookOfXBonusSymbolDrawEffectTemplate(const std::string& prefix) {
    return platform::Template<BookOfXBonusSymbolDrawEffect>::Of<BookOfXBonusSymbolDrawEffect>([prefix](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("BookAnimation", parent);
        // Woken once its parts are set.
        object->SetActive(false);
        ui::Stretch(object);
        auto effect = object->AddComponent<BookOfXBonusSymbolDrawEffect>();
        // One canvas group on the root lets CloseEffect fade the whole animation together.
        effect->canvasGroup = object->AddComponent<platform::CanvasGroup>();
        effect->backgroundImage = Layer(object, "Background");
        // The colour is set while the object is inactive, since Awake then takes the alpha to 0.
        // In the other order the black would be opaque from the start.
        effect->backgroundImage->SetColor(platform::Color::black());
        // Placed after the background and before the open book, so the flying books pass over the
        // darkened screen and under the book. Its position is also the point where they meet.
        effect->flyingSymbolsLayer = ui::Centred(GameObject::Create("FlyingSymbols", object), {1, 1});
        effect->bookOpenAnimationImage = Layer(object, "BookOpen", "Slots/" + prefix + "/book_open");
        effect->bookOpenAnimationAnimator = effect->bookOpenAnimationImage->gameObject().AddComponent<platform::Animator>();
        effect->bookOpenUIEffect = effect->bookOpenAnimationImage->gameObject().AddComponent<platform::UiColorEffect>();
        effect->flashImage = Layer(object, "Flash", "Slots/" + prefix + "/book_flash");
        effect->bigBookImage = Layer(object, "BigBook", "Slots/" + prefix + "/big_book");
        effect->bigBookUIEffect = effect->bigBookImage->gameObject().AddComponent<platform::UiColorEffect>();
        auto content = GameObject::Create("BookContent", object);
        ui::Centred(content, {700, 600});
        effect->bookContent = content;
        ui::Label("FreeSpinsTitle", content, {600, 80}, {0, 220}, ui::Key("BOOKOFX_FREE_SPINS"));
        // Left empty here; Play writes the number of free spins when the content is shown.
        effect->freeSpinsCountText = ui::Label("FreeSpinsCount", content, {600, 100}, {0, 140}, "");
        auto group = GameObject::Create("DrawnSymbol", content);
        effect->symbolGroupTransform = ui::Centred(group, {300, 300}, {0, -60});
        effect->drawnSymbolImage = group->AddComponent<platform::Image>();
        // This title and the "press anywhere" text hang on the root and not on the content,
        // because Play shows them at other moments: the title when the book opens, the prompt when
        // closing becomes possible.
        auto text = GameObject::Create("BonusGameText", object);
        ui::Centred(text, {700, 100}, {0, 380});
        ui::Label("Text", text, {700, 100}, {0, 0}, ui::Key("BOOKOFX_BONUS_GAME"));
        effect->bonusGameTextAnimationObject = text;
        auto press = GameObject::Create("PressAnywhere", object);
        ui::Centred(press, {700, 80}, {0, -380});
        ui::Label("Text", press, {700, 80}, {0, 0}, ui::Key("BOOKOFX_PRESS_ANYWHERE"));
        effect->pressAnywhereText = press;
        effect->closeButton = ui::MakeButton("Close", object, {300, 100}, {0, -470}, ui::Key("BOOKOFX_CLOSE"));
        effect->startBonusSound = platform::MakeClip(prefix + "_start_bonus");
        effect->symbolDrawTickSound = platform::MakeClip(prefix + "_symbol_tick");
        effect->symbolHitSound = platform::MakeClip(prefix + "_symbol_hit");
        object->SetActive(true);
        return effect;
    });
}

// Needs parts whose wiring, root, screen and reels are already in place, and has to run before the
// controller is made, since that works with the UI filled in here.
void BuildBookOfXParts(SlotMachineSceneParts& parts, BookOfXSlotUI& ui, const std::string& prefix) {
    const auto size = parts.wiring->symbolSize;
    auto views = SymbolViewTemplate(size, prefix);
    // The same template goes to the shared register and to the wiring, so a view looked up by name
    // and one made by the reels are built alike.
    SymbolViewTemplates::Current().Register(BookOfXSymbolView::TemplateName, views);
    parts.wiring->symbolView = views;
    ui.reelsAnimationController = parts.stops;
    ui.bonusScatterHitEffect = BookOfXBonusSymbolDrawEffectTemplate(prefix);

    auto background = Layer(parts.root, "Background", "Slots/" + prefix + "/background");
    // As first sibling the background is drawn behind everything else under the root.
    background->gameObject().SetAsFirstSibling();
    ui.backgroundAnimator = background->gameObject().AddComponent<platform::Animator>();
    ui.slotMachineCanvasGroup = parts.screen->GetComponent<platform::CanvasGroup>();
    // An existing canvas group is reused; one is added only when the screen has none.
    if (!ui.slotMachineCanvasGroup) ui.slotMachineCanvasGroup = parts.screen->AddComponent<platform::CanvasGroup>();
    auto chalk = GameObject::Create("Chalk", parts.root);
    ui::Centred(chalk, {260, 260}, {-760, 0});
    ui.chalkImage = chalk->AddComponent<platform::Image>();
    ui.chalkImage->SetRaycastTarget(false);
    ui.chalkDissolveEffect = chalk->AddComponent<platform::DissolveEffect>();
    ui.chalkDissolveEffect->SetEffectFactor(1);

    auto plating = parts.root->AddComponent<BookOfXSymbolGoldPlating>();
    plating->reels = parts.wiring->reels;
    ui.goldPlating = plating;

    // The book lines borrow the renderer and containers of the pay-line drawer, so both kinds of
    // line share one look and place. Without a presenter or its drawer, bookLineDrawer is not set
    // here.
    if (const auto& presenter = parts.wiring->lineHitAnimator)
        if (const auto& drawer = presenter->slotLineDrawer) {
            auto book = GameObject::Create("BookLines", parts.root)->AddComponent<BookOfXLineDrawer>();
            book->lineRenderer = drawer->lineRenderer;
            book->linesContainer = drawer->linesContainer;
            book->reelsContainer = drawer->reelsContainer;
            ui.bookLineDrawer = book;
        }
    ui.chalkImageAudioClip = platform::MakeClip(prefix + "_chalk");
    ui.symbolFlashAnimation = platform::MakeClip(prefix + "_symbol_flash");
    ui.bonusGameSoundtrack = platform::MakeClip(prefix + "_bonus_theme");
    ui.bonusGameBellRing = platform::MakeClip(prefix + "_bell");
}

void BuildBookOfXScene() {
    SlotMachineSceneSettings settings{kBookOfXSceneName, kBookOfXConfigFile, MachineConfigKind::Of<BookOfXConfiguration>(),
                                      BookOfXConfiguration::FreeSpinsProvider};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without parts there is nothing to attach to, so no UI or controller is made.
    if (!parts) return;
    auto ui = parts->uiObject->AddComponent<BookOfXSlotUI>();
    BuildBookOfXParts(*parts, *ui, "BookOfX");
    auto controller = std::make_unique<BookOfXSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                              parts->Assets().freeSpinsProvider.get(),
                                                              platform::Engine::Current().Service<platform::Random>());
    // Ownership of the controller passes to the builder here; the local pointer is empty
    // afterwards.
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterBookOfXScene(platform::SceneManager& scenes) {
    // The check makes a repeated call harmless: the name is registered once and later calls do
    // nothing.
    if (!scenes.IsRegistered(kBookOfXSceneName)) scenes.Register(kBookOfXSceneName, BuildBookOfXScene);
}

}  // namespace game

/*
 * Assembles the machine's scene in one pass: the view templates are registered, the common frame
 * is begun, the UI component gets its labels, layers, sounds and transition, and the controller is
 * built over that UI and handed to Finish. The small helpers above the builder make the pictures,
 * animators and wild views that it repeats. Positions and sizes are derived from the symbol size,
 * so a change of cell size carries through the reels, chains and sticky wilds. Objects shown only
 * at certain moments are built complete and then switched off.
 */
#include "slots/machines/RovudoraDirOrezader/ui/RovudoraDirOrezaderScene.h"

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/RovudoraDirOrezader/RovudoraDirOrezaderSlotController.h"
#include "slots/machines/RovudoraDirOrezader/ui/RovudoraDirOrezaderSlotUI.h"
#include "slots/machines/common/DirectionalParticlesLayer.h"
#include "slots/machines/common/JackpotValueText.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

constexpr const char* kSprites = "Slots/RovudoraDirOrezader/";
// Each length serves twice: as the clip's length in the animator and as the time the screen
// transition waits. The totem entry and the exit run their action halfway, so 2.0 puts it 1 second
// after the trigger.
constexpr float kTotemEntryLength = 2.0f;
constexpr float kTreasuryEntryLength = 2.5f;
constexpr float kBonusGameExitLength = 2.0f;

// The shields' draw, kept for the scene's life.
class RovudoraDirOrezaderShieldDraw : public platform::Component {
public:
    // The controller and its bonus game use this provider without owning it, so it has to live at
    // least as long as they do; a component on the scene's root holds it.
    std::unique_ptr<RandomSymbolsProvider> provider;
};

// Raycasts are off, so a picture laid over a button or the reels does not swallow the taps.
Ref<platform::Image> Picture(const Ref<GameObject>& object, const std::string& sprite) {
    auto image = object->AddComponent<platform::Image>();
    image->SetSprite(std::string(kSprites) + sprite);
    image->SetRaycastTarget(false);
    return image;
}

Ref<platform::Animator> AnimatorWith(const Ref<GameObject>& object, std::vector<platform::AnimationClip> clips) {
    auto controller = std::make_shared<platform::RuntimeAnimatorController>();
    // Each clip gets a state of its own name. The loop has to come before the move below, which
    // empties the list.
    for (const auto& clip : clips) controller->states.push_back({clip.name, clip.name});
    controller->animationClips = std::move(clips);
    return object->AddComponent<platform::Animator>(controller);
}

platform::Template<KVSlotSymbolView> ShieldViewTemplate(platform::Vector2 symbolSize) {
    using View = RovudoraDirOrezaderSlotFreeSpinsShieldSymbolView;
    // The size is captured by value, because the template is kept and called long after this
    // function has returned.
    return platform::Template<KVSlotSymbolView>::Of<View>([symbolSize](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Shield", parent);
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta(symbolSize);
        // The pivot is the middle of the top edge, so a view hangs down from its position.
        rect->SetPivot({0.5f, 1.0f});
        // The clear face takes the taps; the cover and what lies under it are its children.
        auto face = object->AddComponent<platform::Image>();
        face->SetColor(platform::Color::clear());
        // Created before the cover, and siblings draw in order, so the cover hides it.
        auto under = GameObject::Create("Underneath", object);
        ui::Stretch(under);
        auto underneath = Picture(under, "collect");
        // Off from the start, so nothing shows through while the cover animates; the view holds
        // the image to fill and show later.
        under->SetActive(false);
        auto cover = GameObject::Create("ShieldCover", object);
        ui::Stretch(cover);
        auto view = object->AddComponent<View>();
        // The view's symbol image is the cover, not the clear face on the root object, so changes
        // to the symbol's picture leave the tap area alone.
        view->symbolImage = Picture(cover, "shield");
        view->freeSpinsAmountImage = underneath;
        view->button = object->AddComponent<KvButton>();
        view->particlesSourcePoint = ui::Centred(GameObject::Create("ParticlesSource", object), {0, 0});
        return view;
    });
}

platform::Template<KVSlotSymbolView> WildViewTemplate(platform::Vector2 symbolSize) {
    using View = RovudoraDirOrezaderSlotWildSymbolView;
    return platform::Template<KVSlotSymbolView>::Of<View>([symbolSize](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Symbol", parent);
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta(symbolSize);
        rect->SetPivot({0.5f, 1.0f});
        // Unlike the shield, the wild draws on its root object and takes no taps.
        auto image = object->AddComponent<platform::Image>();
        image->SetRaycastTarget(false);
        auto view = object->AddComponent<View>();
        view->symbolImage = image;
        // Lets the whole view fade as one, children included.
        view->canvasGroup = object->AddComponent<platform::CanvasGroup>();
        view->wildAnimator = AnimatorWith(object, {{"Entry", 0.6f}, {"Exit", 0.6f}});
        view->particlesSourcePoint = ui::Centred(GameObject::Create("ParticlesSource", object), {0, 0});
        view->hitSound = platform::MakeClip("rovudoradirorezader_wild_hit");
        return view;
    });
}

// A wild view over several cells of the sticky layer, hidden until its merge.
template <typename View>
Ref<View> MergedWild(const Ref<platform::RectTransform>& layer, const std::string& name, const std::string& sprite,
                     platform::Vector2 size, platform::Vector2 at) {
    // Parented to the sticky layer, so the position counts from the layer's origin and not from a
    // corner of the reels.
    auto object = GameObject::Create(name, layer->gameObject().ref());
    ui::Centred(object, size, at);
    auto view = object->AddComponent<View>();
    view->symbolImage = Picture(object, sprite);
    view->canvasGroup = object->AddComponent<platform::CanvasGroup>();
    // The entry of a merged wild lasts 0.8, against 0.6 for a single wild; the exits are equal.
    view->wildAnimator = AnimatorWith(object, {{"Entry", 0.8f}, {"Exit", 0.6f}});
    view->particlesSourcePoint = ui::Centred(GameObject::Create("ParticlesSource", object), {0, 0});
    view->hitSound = platform::MakeClip("rovudoradirorezader_wild_merge");
    // Switched off last, when the view has all its parts.
    object->SetActive(false);
    return view;
}

}  // namespace

void BuildRovudoraDirOrezaderScene() {
    SlotMachineSceneSettings settings{kRovudoraDirOrezaderSceneName, kRovudoraDirOrezaderConfigFile,
                                      MachineConfigKind::Of<RovudoraDirOrezaderConfiguration>(),
                                      RovudoraDirOrezaderConfiguration::FreeSpinsProvider};
    // Both templates are registered by name before the frame is begun, so they are in place for
    // anything that looks them up while the scene is built. They stay registered even if Begin
    // fails.
    SymbolViewTemplates::Current().Register(RovudoraDirOrezaderSlotFreeSpinsShieldSymbolView::TemplateName,
                                            ShieldViewTemplate(settings.symbolSize));
    SymbolViewTemplates::Current().Register(RovudoraDirOrezaderSlotWildSymbolView::TemplateName, WildViewTemplate(settings.symbolSize));
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without a frame there is nothing to attach to, so no UI or controller is made.
    if (!parts) return;
    // One random service feeds both the shields' draw and the controller.
    auto& random = platform::Engine::Current().Service<platform::Random>();
    auto shields = parts->root->AddComponent<RovudoraDirOrezaderShieldDraw>();
    shields->provider = parts->Assets().data.MakeProvider(RovudoraDirOrezaderConfiguration::ShieldsProvider, random);

    const auto size = settings.symbolSize;
    // Five reels of three rows: cells of 200 by 180 would give 1000 by 540. The halves of these
    // two place everything around the reels, whose centre is the screen's origin.
    const float reelsWidth = size.x * RovudoraDirOrezaderConfiguration::Reels;
    const float reelsHeight = size.y * RovudoraDirOrezaderConfiguration::Rows;
    auto ui = parts->uiObject->AddComponent<RovudoraDirOrezaderSlotUI>();
    ui->reelsAnimationController = parts->stops;
    // Stays an empty reference when the frame has no such button.
    ui->screenSpinButton = parts->screenSpinButton ? parts->screenSpinButton->gameObject().ref() : Ref<GameObject>();

    // The decorations: the base screen's and the free spins' (with its title and pay-line count).
    auto normal = GameObject::Create("NormalGameScreen", parts->screen);
    ui::Stretch(normal);
    Picture(normal, "background");
    ui->normalGameScreen = normal;
    auto bonus = GameObject::Create("BonusGameScreen", parts->screen);
    ui::Stretch(bonus);
    Picture(bonus, "free_spins_background");
    // Belongs to the free spins screen and so comes and goes with it, while the multiplier and the
    // side line counts below sit on the common screen and stay.
    ui::Label("FreeSpinsTitle", bonus, {600, 80}, {-220, reelsHeight / 2 + 90}, ui::Key("ROVUDORADIROREZADER_FREE_SPINS"));
    ui->linesAmountBonusGame = ui::Label("LinesAmountBonusGame", bonus, {80, 80}, {-reelsWidth / 2 - 60, -reelsHeight / 2 - 40}, "");
    bonus->SetActive(false);
    ui->bonusGameScreen = bonus;
    // Behind the reels.
    bonus->SetAsFirstSibling();
    // Each call moves its object to the very back, so the later one wins: the base screen ends up
    // behind the free spins screen, and both behind the reels.
    normal->SetAsFirstSibling();

    // Level with the free spins title and mirrored to the right, at 220 against -220.
    ui->roundMultiplier = ui::Label("RoundMultiplier", parts->screen, {240, 90}, {220, reelsHeight / 2 + 90}, "x1");
    ui->linesAmountLeft = ui::Label("LinesAmountLeft", parts->screen, {80, 80}, {-reelsWidth / 2 - 60, 0}, "");
    ui->linesAmountRight = ui::Label("LinesAmountRight", parts->screen, {80, 80}, {reelsWidth / 2 + 60, 0}, "");
    ui->diceParticlesDestination = ui::Centred(GameObject::Create("FreeSpinsTarget", parts->screen), {10, 10}, {0, -reelsHeight / 2 - 80});
    ui->diceParticles = BuildDirectionalParticlesLayer(parts->screen, "DiceParticles", "Dice", 40, {std::string(kSprites) + "dice"}, 6);

    // Chains over each reel, shown on the reels a shield stage locks.
    auto layer = SlotMachineSceneBuilder::OverReelsLayer(*parts, "ReelsChains");
    for (std::int32_t reel = 0; reel < RovudoraDirOrezaderConfiguration::Reels; ++reel) {
        auto object = GameObject::Create("Chains" + std::to_string(reel + 1), layer->gameObject().ref());
        auto rect = ui::Centred(object, {size.x, reelsHeight});
        // Anchored to the layer's top left corner, so x grows to the right from the first reel's
        // edge and y is negative downwards.
        rect->SetAnchors({0, 1}, {0, 1});
        // The half centres the chain on its reel: reel 0 is at 0.5 cells, reel 4 at 4.5.
        rect->SetAnchoredPosition({size.x * (static_cast<float>(reel) + 0.5f), -reelsHeight / 2});
        Picture(object, "chains");
        auto chain = object->AddComponent<RovudoraDirOrezaderChain>();
        chain->chainsAnimator = AnimatorWith(object, {{"Entry", 0.5f}, {"Exit", 0.5f}});
        chain->effectParticles = object->AddComponent<platform::UiParticle>();
        object->SetActive(false);
        // Added in reel order, so the index in the list is the reel's number.
        ui->reelsChains.push_back(chain);
    }

    // The sticky layer's origin is the centre of the middle cell (reel 2, row 1).
    auto corner = SlotMachineSceneBuilder::OverReelsLayer(*parts, "StickyLayer");
    auto centre = ui::Centred(GameObject::Create("StickyWilds", corner->gameObject().ref()), {0, 0});
    centre->SetAnchors({0, 1}, {0, 1});
    // Half of five reels is 2.5 cells and half of three rows is 1.5, which is the middle of reel
    // 2, row 1.
    centre->SetAnchoredPosition({reelsWidth / 2, -reelsHeight / 2});
    ui->stickyLayer = centre;
    // Only the three middle reels have a merged column. Columns 1, 2 and 3 lie at -1, 0 and +1
    // cells from the centre, and the number stored beside each view is its zero-based reel.
    for (std::int32_t column = 1; column <= 3; ++column)
        ui->stickyWildsColumns.push_back(
            {MergedWild<RovudoraDirOrezaderSlotWildColumn>(centre, "WildColumn" + std::to_string(column), "wild_column",
                                                           {size.x, reelsHeight}, {size.x * static_cast<float>(column - 2), 0}),
             column});
    // Three cells wide at the centre, it spans -1.5 to +1.5 cells, the same area as the three
    // columns together. Being created after them, it draws over them.
    ui->largeStickyWildSymbol = MergedWild<RovudoraDirOrezaderSlotLargeWildSymbolView>(centre, "LargeWild", "large_wild",
                                                                                       {size.x * 3, reelsHeight}, {0, 0});
    // Only the recipe is stored here; a hand is made when the template is used.
    ui->helpHandTemplate = platform::Template<platform::RectTransform>::Of<platform::RectTransform>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("HintHand", parent);
        auto rect = ui::Centred(object, {120, 120});
        Picture(object, "hand");
        return rect;
    });
    ui->timeForAutoShieldReveal = 8;
    ui->freeSpinsShieldReelsAnimationTime = 1.2f;
    ui->freeSpinsShieldNumberRevealSound = platform::MakeClip("rovudoradirorezader_shield_number");
    ui->freeSpinsShieldCollectRevealSound = platform::MakeClip("rovudoradirorezader_shield_collect");
    ui->bonusGameSoundtrack = platform::MakeClip("rovudoradirorezader_free_spins_theme");
    ui->jackpotHitSound = platform::MakeClip("rovudoradirorezader_jackpot");

    auto transition = parts->root->AddComponent<RovudoraDirOrezaderSlotScreenTransition>();
    // Takes the group the screen already has and adds one only if there is none. The transition
    // fades this group to hide and show the reels area.
    transition->slotMachineCanvasGroup = parts->screen->GetComponent<platform::CanvasGroup>()
                                             ? parts->screen->GetComponent<platform::CanvasGroup>()
                                             : parts->screen->AddComponent<platform::CanvasGroup>();
    // The clips are named after the triggers that start them, and the transition reads their
    // lengths for its waits, so name and length must stay those given to the animator below.
    transition->totemEntry = {RovudoraDirOrezaderSlotScreenTransition::TotemEntryTrigger, kTotemEntryLength};
    transition->treasuryEntry = {RovudoraDirOrezaderSlotScreenTransition::TreasuryEntryTrigger, kTreasuryEntryLength};
    transition->bonusGameExit = {RovudoraDirOrezaderSlotScreenTransition::BonusGameEndTrigger, kBonusGameExitLength};
    transition->bonusGameTransitionAnimator =
        AnimatorWith(parts->root, {transition->totemEntry, transition->treasuryEntry, transition->bonusGameExit});
    // Placed on the canvas and not on the screen, because the screen's group is faded to 0 while
    // the celebration plays.
    auto celebration = GameObject::Create("JackpotCelebration", parts->canvas);
    ui::Stretch(celebration);
    // This group is the handle by which the transition switches the celebration on, fades it and
    // switches it off.
    transition->jackpotAnimation = celebration->AddComponent<platform::CanvasGroup>();
    ui::Label("JackpotCelebrationTitle", celebration, {800, 120}, {0, 120}, ui::Key("ROVUDORADIROREZADER_JACKPOT"));
    auto counter = celebration->AddComponent<TextValueIncrementationAnimation>();
    // Starts at "0", the value the transition also returns it to after each celebration, so the
    // count runs up from zero.
    counter->text = ui::Label("JackpotCelebrationValue", celebration, {800, 120}, {0, -20}, "0");
    counter->displayMethod = TextValueIncrementationAnimation::DisplayMethod::FULL_VALUE;
    counter->pattern = "#,##0";
    transition->jackpotValue = counter;
    celebration->SetActive(false);
    ui->screenTransition = transition;

    // Comes after the UI, which its services need. The providers are passed as plain pointers and
    // stay owned by the assets and the shield draw; the constructor throws if either is null.
    auto controller = std::make_unique<RovudoraDirOrezaderSlotController>(
        SlotMachineSceneBuilder::Services(*parts, *ui), parts->Assets().freeSpinsProvider.get(), shields->provider.get(), random);
    // Set before Finish, since the controller is moved away there and the local pointer is empty
    // afterwards.
    controller->jackpotValueText =
        BuildJackpotValueText(parts->screen, "Jackpot", ui::Key("ROVUDORADIROREZADER_JACKPOT_LABEL"), {-220, reelsHeight / 2 + 200});
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
    // Until this is set, the transition has no board to move and just waits out the same time.
    transition->boardVisibilityController = parts->scene->Board.visibility;
}

void RegisterRovudoraDirOrezaderScene(platform::SceneManager& scenes) {
    // The check makes repeated calls harmless: the first registration of the name stays.
    if (!scenes.IsRegistered(kRovudoraDirOrezaderSceneName))
        scenes.Register(kRovudoraDirOrezaderSceneName, BuildRovudoraDirOrezaderScene);
}

}  // namespace game

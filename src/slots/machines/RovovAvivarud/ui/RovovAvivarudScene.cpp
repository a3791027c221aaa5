/*
 * Builds the machine's scene on the common frame and registers the builder by name. The frame
 * comes first, then the two run-drawing providers, the UI with its badge and masks, and last the
 * controller, which needs the services made from that UI as well as the free-spin provider. Finish
 * then receives the UI and the controller.
 */
#include "slots/machines/RovovAvivarud/ui/RovovAvivarudScene.h"

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/RovovAvivarud/RovovAvivarudRandomSymbolsProvider.h"
#include "slots/machines/RovovAvivarud/RovovAvivarudSlotController.h"
#include "slots/machines/RovovAvivarud/ui/RovovAvivarudSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// Builds the wall's badge as one object, with its image, label, opacity group, hit animation and
// particles wired before it is returned. It starts inactive, and the UI calls Show on it in a wall
// round. The label's x2 has to agree with the factor in RovovAvivarudRoundResult::GetWonCoins.
Ref<KVSlotMultiplierIndicator> WallBadge(const Ref<GameObject>& screen) {
    auto object = GameObject::Create("WallMultiplier", screen);
    auto rect = ui::Centred(object, {200, 140}, {0, 330});
    auto badge = object->AddComponent<KVSlotMultiplierIndicator>();
    badge->multiplierImage = object->AddComponent<platform::Image>();
    badge->multiplierImage->SetSprite("Slots/RovovAvivarud/multiplier_x2");
    ui::Label("WallMultiplierValue", object, {200, 140}, {}, "x2");
    badge->canvasGroup = object->AddComponent<platform::CanvasGroup>();
    badge->lineHitAnimation = object->AddComponent<KvSlotRewardMultiplierLineHitAnimation>();
    badge->lineHitAnimation->animationObject = rect;
    badge->particles = GameObject::Create("WallMultiplierParticles", object)->AddComponent<platform::ParticleSystem>();
    object->SetActive(false);
    return badge;
}

Ref<RovovAvivarudReelsMask> ReelsMask(const Ref<GameObject>& screen, const std::vector<Ref<BaseReel>>& reels) {
    auto object = GameObject::Create("ReelsMask", screen);
    auto mask = object->AddComponent<RovovAvivarudReelsMask>();
    for (std::size_t i = 0; i < reels.size(); ++i) {
        if (!reels[i]) continue;
        auto cover = GameObject::Create("ReelMask" + std::to_string(i), reels[i]->gameObject().ref());
        ui::Stretch(cover);
        // The black is 60 percent opaque and the group's alpha multiplies it, so a mask at 1
        // darkens its reel without hiding it, and one halfway through a fade dims it by 30
        // percent.
        cover->AddComponent<platform::Image>()->SetColor(platform::Color::black().WithAlpha(0.6f));
        auto group = cover->AddComponent<platform::CanvasGroup>();
        // The reels start uncovered, until a fade raises their masks.
        group->SetAlpha(0);
        mask->reelMasks.push_back(group);
    }
    return mask;
}

}  // namespace

void BuildRovovAvivarudScene() {
    SlotMachineSceneSettings settings{kRovovAvivarudSceneName, kRovovAvivarudConfigFile,
                                      MachineConfigKind::Of<RovovAvivarudConfiguration>(),
                                      RovovAvivarudConfiguration::FreeSpinsProvider};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    if (!parts) return;
    // Both draws build runs of equal symbols, the paid rounds' and the free spins'.
    auto& assets = parts->Assets();
    auto& random = platform::Engine::Current().Service<platform::Random>();
    const auto k = static_cast<const RovovAvivarudConfiguration&>(*assets.data.config).consecutiveSameSymbolsAmount;
    // Both providers are set before the controller is built, since it takes a plain pointer to the
    // free-spin one; replacing that provider afterwards would leave the pointer dangling.
    assets.baseProvider = RovovAvivarudRandomSymbolsProvider::From(assets.data, "base", random, k);
    assets.freeSpinsProvider =
        RovovAvivarudRandomSymbolsProvider::From(assets.data, RovovAvivarudConfiguration::FreeSpinsProvider, random, k);

    auto ui = parts->uiObject->AddComponent<RovovAvivarudSlotUI>();
    ui->reelsAnimationController = parts->stops;
    ui->multiplierIndicator = WallBadge(parts->screen);
    ui->reelsMask = ReelsMask(parts->screen, parts->wiring->reels);
    ui->flyingFreeSpinParticles = platform::Template<platform::ParticleSystem>::Of<platform::ParticleSystem>(
        [](const Ref<GameObject>& parent) {
            return GameObject::Create("FlyingFreeSpinParticles", parent)->AddComponent<platform::ParticleSystem>();
        });
    auto controller = std::make_unique<RovovAvivarudSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                                    assets.freeSpinsProvider.get());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
    // Without a spin button the transform stays unset, and FlyFreeSpins then shrinks each symbol
    // where it stands.
    if (const auto& spin = parts->scene->Board.spinButton) ui->spinButtonTransform = spin->Transform();
}

void RegisterRovovAvivarudScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kRovovAvivarudSceneName)) scenes.Register(kRovovAvivarudSceneName, BuildRovovAvivarudScene);
}

}  // namespace game

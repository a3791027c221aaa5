/*
 * Builds the ZidezirOziz scene on the common machine frame: the UI with its bonus effect, screen
 * fade and card-flip game, then the controller with one label per card. The card game on screen
 * and the labels read the same configuration that Begin loaded. The controller is filled with its
 * labels before it is moved into Finish.
 */
#include "slots/machines/ZidezirOziz/ui/ZidezirOzizScene.h"

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/CanvasGroup.h"
#include "slots/machines/DidovErU/ui/DidovErUScene.h"
#include "slots/machines/ZidezirOziz/ZidezirOzizSlotController.h"
#include "slots/machines/ZidezirOziz/ui/ZidezirOzizSlotUI.h"
#include "slots/machines/common/JackpotValueText.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/presentation/cardflip/CardFlipBonusGameTemplates.h"

namespace game {

void BuildZidezirOzizScene() {
    SlotMachineSceneSettings settings{kZidezirOzizSceneName, kZidezirOzizConfigFile,
                                      MachineConfigKind::Of<ZidezirOzizConfiguration>(), ""};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    if (!parts) return;
    // The static_cast relies on settings naming ZidezirOzizConfiguration as the kind to load; the
    // two types must change together.
    const auto& config = static_cast<const ZidezirOzizConfiguration&>(*parts->Assets().data.config);
    auto ui = parts->uiObject->AddComponent<ZidezirOzizSlotUI>();
    ui->reelsAnimationController = parts->stops;
    ui->bonusGameEffect = WheelBonusGameHitTemplate("zideziroziz_bonus_game_hit");
    auto fade = parts->screen->AddComponent<KvSlotDefaultScreenTransition>();
    fade->machineCanvasGroup = parts->screen->GetComponent<platform::CanvasGroup>();
    // A CanvasGroup already on the screen is reused, and one is added only if there is none, so
    // the fade has a group to work on.
    if (!fade->machineCanvasGroup) fade->machineCanvasGroup = parts->screen->AddComponent<platform::CanvasGroup>();
    fade->transitionDuration = 1;
    ui->defaultScreenTransition = fade;
    // BET_MULTIPLIER matches how the round pays: GetWonCoins multiplies the bet by the drawn
    // value.
    ui->bonusGameUi = BuildCardFlipBonusGame(parts->canvas, config.BonusGameConfig(), CardFlipBonusGameRewardType::BET_MULTIPLIER);

    // Card games here draw from the engine's Random service, while the simulated machine passes
    // the generator of its own parts.
    auto controller = std::make_unique<ZidezirOzizSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                                  platform::Engine::Current().Service<platform::Random>());
    const auto& cards = config.BonusGameConfig().Multipliers();
    // The labels share a width of 900 evenly, each centred in its part: 3 cards give a spacing of
    // 300 and x positions of -300, 0 and 300.
    const float spacing = 900.0f / static_cast<float>(cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const float x = -450.0f + spacing * (static_cast<float>(i) + 0.5f);
        // Pushed in card order, because SetBet pairs label i with card i. The object names count
        // from 1, and the text shows the bare multiplier at first.
        controller->jackpotsValues.push_back(BuildJackpotValueText(parts->screen, "CardValue" + std::to_string(i + 1),
                                                                   "x" + std::to_string(cards[i].multiplier), {x, 330}));
    }
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
    fade->boardVisibilityController = parts->scene->Board.visibility;
}

void RegisterZidezirOzizScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kZidezirOzizSceneName)) scenes.Register(kZidezirOzizSceneName, BuildZidezirOzizScene);
}

}  // namespace game

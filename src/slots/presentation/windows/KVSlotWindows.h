// Opens a machine's windows over it: the auto-play and bet-selection windows when the bottom board
// asks for them, the bonus-purchase window from its button ("BuyBonus", shown only when the machine
// sells bonus games) and the info window from the info button ("Info"), and hands the player's
// choices to the controller. Build makes the buttons and the standard window templates (built in
// code) on the board; a machine may replace a template before the first frame. Main thread.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Button.h"
#include "slots/engine/KVSlotController.h"
#include "slots/presentation/board/KVSlotBoardBinder.h"
#include "slots/presentation/ui/BaseSlotUI.h"
#include "slots/presentation/windows/SlotInfoWindow.h"
#include "slots/presentation/windows/SlotMachineWindows.h"

namespace game {

class KVSlotWindows : public platform::Component {
public:
    static constexpr std::int32_t kMaxAutoSpins = 1000;

    platform::Ref<platform::Button> infoButton;
    platform::Ref<platform::Button> bonusGamePurchaseButton;
    platform::Template<AutoPlayWindow> autoPlayWindow;
    platform::Template<BetsSelectorWindow> betsSelectorWindow;
    platform::Template<BonusGamePurchaseWindow> bonusGamePurchaseWindow;

    // The buttons under board, the standard templates, and the info window template on the UI.
    static platform::Ref<KVSlotWindows> Build(const platform::Ref<platform::GameObject>& board, BaseSlotUI& ui,
                                              const BaseSlotConfig& config, const KVSlotLineHitChecker* hitChecker);

    // Once; the controller, binder, UI and bets live as long as the scene.
    void Bind(KVSlotController& controller, KVSlotBoardBinder& binder, BaseSlotUI& ui, const GlobalSlotsData& bets);

    platform::Ref<AutoPlayWindow> OpenAutoPlayWindow();
    platform::Ref<BetsSelectorWindow> OpenBetsSelectorWindow(std::int32_t currentBetIndex);
    platform::Ref<BonusGamePurchaseWindow> OpenBonusGamePurchaseWindow();
    // One entry per configured package at the current bet.
    std::vector<BonusGamePurchasePackageData> PurchasePackages() const;

private:
    KVSlotController* _controller = nullptr;
    const GlobalSlotsData* _bets = nullptr;
};

// The standard templates, built in code.
platform::Template<AutoPlayWindow> AutoPlayWindowTemplate();
platform::Template<BetsSelectorWindow> BetsSelectorWindowTemplate();
platform::Template<BonusGamePurchaseWindow> BonusGamePurchaseWindowTemplate();
// The info window of a machine; the lines page follows its hit checker (pay lines, all ways or
// symbol groups).
platform::Template<BaseWindowScript> SlotInfoWindowTemplate(const BaseSlotConfig& config,
                                                           const KVSlotLineHitChecker* hitChecker);

}  // namespace game
